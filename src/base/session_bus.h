// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The desktop session's message bus. Without an address and with a display,
/// libdbus (behind Qt's tray icon, accessibility bridge and platform theme)
/// and GLib (behind notify-send) launch a bus of their own through
/// dbus-launch, which outlives the program. Where there is no bus, there is
/// none: its users simply go without.
namespace SessionBus {

/// Whether the D-Bus users of this OS launch a bus when given no address.
bool launchesWithoutAddress(const QString &osName);

/// The bus to use: the given address, else the runtime folder's "bus"
/// socket when it exists; empty when there is none (noBusAddress too).
QString address(const QString &given, const QString &runtimeFolder);

/// The address that leads nowhere ("/dev/null" is no folder, so nobody can
/// ever listen there); it stands for "no bus".
QString noBusAddress();

/// Where there is no bus on an OS whose D-Bus users would launch one, sets
/// DBUS_SESSION_BUS_ADDRESS to noBusAddress() for this process and what it
/// starts. Called before any thread starts, as it changes the environment.
void keepFromLaunching(const QString &osName);

} // namespace SessionBus
