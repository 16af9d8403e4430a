// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_integration.h"

#include "buildconfig.h"
#include "external_process.h"
#include "oscommands.h"
#include "useful_tools.h"
#include "windows_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace {

// Used as the manifest's "name", its file name, the end of the registry key and the start of both
// Firefox extension ids.
const QString kHostName = QStringLiteral("com.marrowvale.mvdchromewrapper");

// A JSON string literal, quotes and escapes included.
QString jsonString(const QString &text) {
    // Serializing a one-element array and dropping its brackets yields the escaped literal, e.g.
    // a"b gives ["a\"b"] and then "a\"b".
    const QString array =
        QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

QString jsonStringList(const QStringList &texts) {
    QStringList items;
    for (const QString &text : texts)
        items.append(jsonString(text));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Every name but "firefox", unknown ones included, takes the Chromium paths, key and origins.
bool isChromiumFamily(const QString &browser) {
    return browser != QLatin1String("firefox");
}

// The first shell of the usual places; /bin/sh is the one POSIX promises.
QString startScriptShell() {
    // The first that exists wins; when none does, /bin/sh is still answered.
    for (const char *shell : {"/bin/bash", "/usr/local/bin/bash", "/bin/sh", "/usr/local/bin/sh",
                              "/bin/ksh", "/bin/tcsh"})
        if (QFileInfo::exists(QLatin1String(shell)))
            return QLatin1String(shell);
    return QStringLiteral("/bin/sh");
}

bool writeFile(const QString &path, const QString &text) {
    // QSaveFile writes to a temporary file and replaces path only on commit, which also fails if
    // an earlier write failed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

bool makeExecutable(const QString &path) {
    // Success is the chmod command's own result.
    return ExternalProcess::run(QStringLiteral("chmod"), {QStringLiteral("+x"), path}).succeeded();
}

} // namespace

// On Windows every Chromium-family browser shares the "chrome" subfolder; elsewhere home gets a
// fixed suffix, e.g. Linux, /home/u and "vivaldi" give
// /home/u/.config/vivaldi/NativeMessagingHosts.
QString nativeMessagingFolder(const QString &osName, const QString &home, const QString &browser) {
    if (osName == QLatin1String("Windows"))
        return determineConfigFolder(osName, home) + QLatin1Char('\\') +
               (isChromiumFamily(browser) ? QStringLiteral("chrome") : QStringLiteral("firefox"));

    const bool mac = osName == QLatin1String("Darwin");
    QString folder;
    if (browser == QLatin1String("chromium"))
        folder = mac ? QStringLiteral("/Library/Application Support/Chromium/NativeMessagingHosts")
                     : QStringLiteral("/.config/chromium/NativeMessagingHosts");
    else if (browser == QLatin1String("chrome"))
        folder =
            mac ? QStringLiteral("/Library/Application Support/Google/Chrome/NativeMessagingHosts")
                : QStringLiteral("/.config/google-chrome/NativeMessagingHosts");
    else if (browser == QLatin1String("firefox"))
        folder = mac ? QStringLiteral("/Library/Application Support/Mozilla/NativeMessagingHosts")
                     : QStringLiteral("/.mozilla/native-messaging-hosts");
    else if (browser == QLatin1String("vivaldi"))
        folder = mac ? QStringLiteral("/Library/Application Support/Vivaldi/NativeMessagingHosts")
                     : QStringLiteral("/.config/vivaldi/NativeMessagingHosts");
    else if (browser == QLatin1String("opera"))
        folder = mac ? QStringLiteral("/Library/Application Support/Opera/NativeMessagingHosts/")
                     : QStringLiteral("/.config/opera/NativeMessagingHosts");
    // An unknown browser leaves folder empty, so home itself is answered.
    return home + folder;
}

bool browserSeemsInstalled(const QString &osName, const QString &home, const QString &browser) {
    // There the manifest goes into our own folder and the registry.
    if (osName == QLatin1String("Windows"))
        return true;
    // cleanPath drops a trailing "/" before path() takes the parent, so
    // /home/u/.config/google-chrome/NativeMessagingHosts checks /home/u/.config/google-chrome.
    QStringList folders{
        QFileInfo(QDir::cleanPath(nativeMessagingFolder(osName, home, browser))).path()};
    // Firefox's own support folder also counts on macOS, where the Mozilla one may not exist yet.
    if (osName == QLatin1String("Darwin") && browser == QLatin1String("firefox"))
        folders.append(home + QStringLiteral("/Library/Application Support/Firefox"));
    return std::any_of(folders.cbegin(), folders.cend(),
                       [](const QString &folder) { return QFileInfo(folder).isDir(); });
}

QString nativeMessagingHostPath(const QString &osName, const QString &configFolder,
                                const QString &appFolder) {
    if (osName == QLatin1String("Windows")) {
        QString exe = QDir::toNativeSeparators(appFolder) +
                      QStringLiteral("\\Marrowvale Download Manager.exe");
        // Each backslash is doubled, e.g. C:\Apps becomes C:\\Apps\\Marrowvale Download
        // Manager.exe.
        return exe.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    }
    // Elsewhere the host is the start script that browserIntegration writes into the config
    // folder.
    return configFolder + QStringLiteral("/marrowvale_run_shell");
}

QString nativeMessagingManifest(const QString &browser, const QString &hostPath) {
    // Members are joined by hand in this order; every value passes through jsonString.
    QStringList members{
        QStringLiteral("\"name\": ") + jsonString(kHostName),
        QStringLiteral("\"type\": \"stdio\""),
        QStringLiteral("\"path\": ") + jsonString(hostPath),
        QStringLiteral("\"description\": ") +
            jsonString(
                QStringLiteral("Integrate Marrowvale with %1 using WebExtensions").arg(browser)),
    };
    if (isChromiumFamily(browser)) {
        // Chromium browsers admit one extension origin, written with its trailing "/".
        members.append(QStringLiteral("\"allowed_origins\": ") +
                       jsonStringList({QStringLiteral("chrome-extension://") +
                                       QLatin1String(MARROWVALE_EXTENSION_ID) + QLatin1Char('/')}));
    } else {
        const QString domain = QStringLiteral("@") + QLatin1String(MARROWVALE_WEBSITE_DOMAIN);
        // Firefox admits two extension ids: the host name plus "@domain", and the host name plus
        // ".offline@domain".
        members.append(
            QStringLiteral("\"allowed_extensions\": ") +
            jsonStringList({kHostName + domain, kHostName + QStringLiteral(".offline") + domain}));
    }
    return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// Every Chromium-family browser registers under Chrome's key.
QString nativeMessagingRegistryKey(const QString &browser) {
    return (isChromiumFamily(browser)
                ? QStringLiteral("SOFTWARE\\Google\\Chrome\\NativeMessagingHosts\\")
                : QStringLiteral("SOFTWARE\\Mozilla\\NativeMessagingHosts\\")) +
           kHostName;
}

// E.g. /bin/sh and marrowvale give two lines, #!/bin/sh and "marrowvale" "$@"; the quotes keep a
// path with spaces as one word and "$@" passes the browser's arguments on unchanged.
QString startScriptText(const QString &shell, const QString &program) {
    return QStringLiteral("#!") + shell + QStringLiteral("\n\"") + program +
           QStringLiteral("\" \"$@\"");
}

// macOS runs the binary inside the app folder by full path; elsewhere the shell finds "marrowvale"
// on PATH.
QString startScriptProgram(const QString &osName, const QString &appFolder) {
    if (osName == QLatin1String("Darwin"))
        return appFolder + QStringLiteral("/Marrowvale Download Manager");
    return QStringLiteral("marrowvale");
}

// The manifest is written first; then Windows records its path in the registry, while other
// systems make it executable and write the start script.
BrowserIntegrationResult browserIntegration(const QString &browser) {
    const QString osName = osAndDesktopEnvironment().first;
    const bool windows = osName == QLatin1String("Windows");
    const QString configFolder = determineConfigFolder();
    const QString appFolder = programFolder();
    const QString hostPath = nativeMessagingHostPath(osName, configFolder, appFolder);
    const QString folder = nativeMessagingFolder(osName, QDir::homePath(), browser);
    const QString manifestPath =
        windows ? folder + QLatin1Char('\\') + kHostName + QStringLiteral(".json")
                : QDir(folder).filePath(kHostName + QStringLiteral(".json"));

    // A file that cannot be written fails both steps.
    BrowserIntegrationResult failed;
    // Windows writes no script, so there nativeDone keeps its default even on failure.
    if (!windows)
        failed.nativeDone = false;
    if (!osCommands::makeDirs(folder) ||
        !writeFile(manifestPath, nativeMessagingManifest(browser, hostPath)))
        return failed;

    BrowserIntegrationResult result;
    if (windows) {
        // The empty value name sets the key's default value, which holds the manifest path.
        result.jsonDone =
            WindowsRegistry::setValue(nativeMessagingRegistryKey(browser), QString(), manifestPath);
        return result;
    }
    // A chmod failure only clears jsonDone; the script is still written.
    result.jsonDone = makeExecutable(manifestPath);
    if (!osCommands::makeDirs(configFolder) ||
        !writeFile(hostPath,
                   startScriptText(startScriptShell(), startScriptProgram(osName, appFolder))))
        return failed;
    // nativeDone reflects only the chmod of the script just written.
    result.nativeDone = makeExecutable(hostPath);
    return result;
}
