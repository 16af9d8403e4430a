// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The start-at-login entry: an autostart desktop file on Linux and the BSDs,
/// a launch agent on macOS, a "Run" value on Windows. A write or removal that
/// fails is logged; the operations always return.
bool checkstartup();
void addstartup();
void removestartup();

// The decisions, per OS name, so that every platform can be checked anywhere.

/// The entry's file; empty on Windows, where the entry is a registry value.
QString startupEntryPath(const QString &osName, const QString &home);
/// The autostart desktop entry.
QString startupDesktopEntry();
/// The launch agent property list for the executable in appFolder.
QString startupLaunchAgent(const QString &appFolder);
/// The HKEY_CURRENT_USER key and value name of the Windows entry, and its text.
QString startupRunKey();
QString startupRunValueName();
QString startupRunValue(const QString &appFolder);
