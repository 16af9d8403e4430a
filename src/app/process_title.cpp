// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_title.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#elif defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD)
#include <stdlib.h>
#include <unistd.h>
#endif

// The names must match the systems for which setProcessTitle has a branch; osName is compared
// exactly, so "linux" in lower case answers false.
bool setsProcessTitle(const QString &osName) {
    return osName == QLatin1String("Linux") || osName == QLatin1String("FreeBSD") ||
           osName == QLatin1String("OpenBSD");
}

bool setProcessTitle() {
#if defined(Q_OS_LINUX)
    // PR_SET_NAME names the calling thread and keeps at most 15 bytes; the ten letters here fit,
    // and prctl answers 0 on success.
    return prctl(PR_SET_NAME, "marrowvale", 0, 0, 0) == 0;
#elif defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD)
    // The leading "-" drops the "program:" prefix the BSDs add otherwise.
    setproctitle("-%s", "marrowvale");
    // setproctitle returns nothing, so success is assumed.
    return true;
#else
    return false;
#endif
}
