// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// The two results of installing one browser's host manifest.
struct BrowserIntegrationResult {
    bool jsonDone = false;          ///< manifest written (and registered on Windows)
    std::optional<bool> nativeDone; ///< start script written; no value on Windows
};

/// Writes the native-messaging host manifest for browser ("chrome",
/// "chromium", "opera", "vivaldi" or "firefox") where that browser looks for
/// it, and on Linux, the BSDs and macOS the start script it names.
BrowserIntegrationResult browserIntegration(const QString &browser);

// The decisions, per OS name, so that every platform can be checked anywhere.

/// The folder that receives the manifest.
QString nativeMessagingFolder(const QString &osName, const QString &home, const QString &browser);
/// Whether the browser's own folder (the one above the manifest's, or on
/// macOS Firefox's profile folder) is in home, so a manifest written there
/// creates no folder of a browser that is not installed. Always on Windows,
/// where the manifest stays in our own folder.
bool browserSeemsInstalled(const QString &osName, const QString &home, const QString &browser);
/// The program the manifest names: the start script, or on Windows the
/// executable in appFolder (with its backslashes doubled).
QString nativeMessagingHostPath(const QString &osName, const QString &configFolder,
                                const QString &appFolder);
/// The manifest's JSON text, one line.
QString nativeMessagingManifest(const QString &browser, const QString &hostPath);
/// The HKEY_CURRENT_USER key whose default value points at the manifest on Windows.
QString nativeMessagingRegistryKey(const QString &browser);
/// The start script: the shell line and the program with the browser's arguments.
QString startScriptText(const QString &shell, const QString &program);
/// The program the start script runs.
QString startScriptProgram(const QString &osName, const QString &appFolder);
