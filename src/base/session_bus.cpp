// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_bus.h"

#include <QFileInfo>

namespace SessionBus {

bool launchesWithoutAddress(const QString &osName) {
    return osName == QLatin1String("Linux") || osName == QLatin1String("FreeBSD") ||
           osName == QLatin1String("OpenBSD");
}

QString address(const QString &given, const QString &runtimeFolder) {
    // The marker address means no bus at all, and any other given address wins.
    if (given == noBusAddress())
        return QString();
    if (!given.isEmpty())
        return given;
    // Where libdbus and GLib look when no address is given.
    const QString socket = runtimeFolder + QStringLiteral("/bus");
    if (runtimeFolder.isEmpty() || !QFileInfo::exists(socket))
        return QString();
    return QStringLiteral("unix:path=") + socket;
}

QString noBusAddress() {
    return QStringLiteral("unix:path=/dev/null/no-session-bus");
}

void keepFromLaunching(const QString &osName) {
    // Acts only where no address would be found: the variable then names a path under /dev/null,
    // which is no folder, so clients fail to connect instead of launching a bus.
    if (!launchesWithoutAddress(osName) ||
        !address(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                 qEnvironmentVariable("XDG_RUNTIME_DIR"))
             .isEmpty())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", noBusAddress().toLatin1());
}

} // namespace SessionBus
