// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "external_process.h"
#include "logger.h"
#include "oscommands.h"
#include "useful_tools.h"
#include "windows_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Folder mode for an autostart folder that this code creates itself: the owner may read, write and
// enter it; group and others may only read and enter it.
constexpr QFile::Permissions kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther;
// Entry file mode: the owner reads and writes, and everyone else only reads.
constexpr QFile::Permissions kFileMode =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// Every OS name tested here comes from osAndDesktopEnvironment().first, so an override set there
// decides which branch the public functions below take.
bool isWindows(const QString &osName) {
    return osName == QLatin1String("Windows");
}

bool isDarwin(const QString &osName) {
    return osName == QLatin1String("Darwin");
}

// QSaveFile writes to a temporary file and replaces path only on commit(), so a failed write
// leaves any earlier entry as it was. A failure is logged with Qt's error text and answers false.
bool writeEntry(const QString &path, const QString &text) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    sendToLog(QStringLiteral("start-at-login entry could not be written: ") + path +
                  QStringLiteral(": ") + file.errorString(),
              QStringLiteral("ERROR"));
    return false;
}

// Passes the agent file to launchctl with the given action, such as "load" or "unload"; the
// outcome is not inspected.
void runLaunchctl(const QString &action, const QString &path) {
    // Its exit code says nothing useful: an agent may be loaded already.
    ExternalProcess::run(QStringLiteral("launchctl"), {action, path});
}

} // namespace

// Windows has no file, because its entry is a registry value. Darwin gets a launch agent under
// Library/LaunchAgents. Every other name, including the BSDs and an unknown kernel type, gets the
// autostart desktop file under ~/.config/autostart.
QString startupEntryPath(const QString &osName, const QString &home) {
    if (isWindows(osName))
        return QString();
    if (isDarwin(osName))
        return home + QStringLiteral("/Library/LaunchAgents/com.marrowvaledm.plist");
    return home + QStringLiteral("/.config/autostart/marrowvale.desktop");
}

// Fixed text that does not depend on the program folder, so the Exec line names the command
// without a path. It passes --tray, as the launch agent and the Run value do.
QString startupDesktopEntry() {
    return QStringLiteral("[Desktop Entry]\n"
                          "Name=Marrowvale Download Manager\n"
                          "Name[fa]=\u0645\u0627\u0631\u0648\u0648\u06CC\u0644\n"
                          "Comment=Download Manager\n"
                          "GenericName=Download Manager\n"
                          "GenericName[fa]=\u0646\u0631\u0645 \u0627\u0641\u0632\u0627\u0631 "
                          "\u0645\u062F\u06CC\u0631\u06CC\u062A "
                          "\u0628\u0627\u0631\u06AF\u06CC\u0631\u06CC\n"
                          "Keywords=Internet;WWW;Web;\n"
                          "Terminal=false\n"
                          "Type=Application\n"
                          "Categories=Qt;Network;\n"
                          "StartupNotify=true\n"
                          "Exec=marrowvale --tray\n"
                          "Icon=marrowvale\n"
                          "StartupWMClass=marrowvale-download-Manager\n");
}

// The executable path is HTML-escaped, so an ampersand or angle bracket in the folder name stays
// valid XML. It is written twice: as Program and as the first ProgramArguments entry.
QString startupLaunchAgent(const QString &appFolder) {
    const QString program =
        QString(appFolder + QStringLiteral("/Marrowvale Download Manager")).toHtmlEscaped();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                          "<plist version=\"1.0\">\n"
                          "<dict>\n"
                          "\t<key>Label</key>\n"
                          "\t<string>com.marrowvaledm.marrowvale</string>\n"
                          "\t<key>Program</key>\n"
                          "\t<string>") +
           program +
           QStringLiteral("</string>\n"
                          "\t<key>ProgramArguments</key>\n"
                          "\t<array>\n"
                          "\t\t<string>") +
           program +
           QStringLiteral("</string>\n"
                          "\t\t<string>--tray</string>\n"
                          "\t</array>\n"
                          "\t<key>RunAtLoad</key>\n"
                          "\t<true/>\n"
                          "</dict>\n"
                          "</plist>\n");
}

QString startupRunKey() {
    return QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}

QString startupRunValueName() {
    return QStringLiteral("marrowvale");
}

// The path is quoted because the executable name contains spaces; without quotes the command would
// split at the first space. Example: "C:/Apps" gives "C:\Apps\Marrowvale Download Manager.exe" in
// quotes, followed by --tray.
QString startupRunValue(const QString &appFolder) {
    return QLatin1Char('"') + QDir::toNativeSeparators(appFolder) +
           QStringLiteral("\\Marrowvale Download Manager.exe\" --tray");
}

// Only presence counts: on Windows any value under the name, elsewhere any file at the entry path,
// whatever its contents.
bool checkstartup() {
    const QString osName = osAndDesktopEnvironment().first;
    if (isWindows(osName))
        return WindowsRegistry::value(startupRunKey(), startupRunValueName()).has_value();
    return QFileInfo::exists(startupEntryPath(osName, QDir::homePath()));
}

// The program folder is read once and written into the macOS agent and the Windows value; the
// desktop entry does not use it.
void addstartup() {
    const QString osName = osAndDesktopEnvironment().first;
    const QString appFolder = programFolder();
    if (isWindows(osName)) {
        if (!WindowsRegistry::setValue(startupRunKey(), startupRunValueName(),
                                       startupRunValue(appFolder)))
            sendToLog(QStringLiteral("start-at-login value could not be written"),
                      QStringLiteral("ERROR"));
        return;
    }
    const QString path = startupEntryPath(osName, QDir::homePath());
    if (isDarwin(osName)) {
        // Creates the LaunchAgents folder first. launchctl load runs only when the file was
        // written.
        osCommands::makeDirs(QFileInfo(path).path());
        if (writeEntry(path, startupLaunchAgent(appFolder)))
            runLaunchctl(QStringLiteral("load"), path);
        return;
    }
    // The folder mode is set only when this call created the folder; the permissions of an
    // existing folder are left alone.
    const QString folder = QFileInfo(path).path();
    if (!QFileInfo(folder).isDir() && osCommands::makeDirs(folder))
        QFile::setPermissions(folder, kFolderMode);
    // The file mode is applied only after a successful commit, so a failed write leaves nothing to
    // change.
    if (writeEntry(path, startupDesktopEntry()))
        QFile::setPermissions(path, kFileMode);
}

// Returns at once when there is no entry, so launchctl unload and the removal never run for a
// missing entry.
void removestartup() {
    const QString osName = osAndDesktopEnvironment().first;
    if (!checkstartup())
        return;
    if (isWindows(osName)) {
        if (!WindowsRegistry::removeValue(startupRunKey(), startupRunValueName()))
            sendToLog(QStringLiteral("start-at-login value could not be removed"),
                      QStringLiteral("ERROR"));
        return;
    }
    const QString path = startupEntryPath(osName, QDir::homePath());
    // The agent is unloaded before its file is deleted, while the file launchctl is given still
    // exists.
    if (isDarwin(osName))
        runLaunchctl(QStringLiteral("unload"), path);
    // osCommands::remove answers with a text; only the answer "cant" is logged here.
    if (osCommands::remove(path) == QLatin1String("cant"))
        sendToLog(QStringLiteral("start-at-login entry could not be removed: ") + path,
                  QStringLiteral("ERROR"));
}
