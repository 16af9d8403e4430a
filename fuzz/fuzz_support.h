// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "useful_tools.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace FuzzSupport {

/// A HOME of the target's own without a configuration folder: the readers
/// log what they skip, and with no folder for the log a record costs one
/// failed open instead of a write to disk for every input. A fixed time
/// zone spares the C library a look at /etc/localtime for each record's
/// time.
inline void ownHome() {
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("TZ", "UTC");
}

inline QByteArray bytes(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

/// A file name that stays in the folder it is put in.
inline bool staysInFolder(const QString &name) {
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

/// Stops the run as a finding, so the fuzzer keeps the input.
#define FUZZ_ASSERT(condition)                                                                     \
    do {                                                                                           \
        if (!(condition))                                                                          \
            std::abort();                                                                          \
    } while (false)

} // namespace FuzzSupport
