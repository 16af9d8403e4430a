// SPDX-License-Identifier: GPL-3.0-or-later
#include "oscommands.h"

#include "external_process.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <shellapi.h>
#include <windows.h>
#endif

namespace osCommands {

void touch(const QString &path) {
    if (QFileInfo(path).isFile())
        return;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Append);
}

QString remove(const QString &path) {
    if (!QFileInfo(path).isFile())
        return QStringLiteral("no");
    return QFile::remove(path) ? QStringLiteral("ok") : QStringLiteral("cant");
}

QString removeDir(const QString &path) {
    const QFileInfo info(path);
    if (!info.isDir())
        return QStringLiteral("no");
    // A link to a folder is not emptied: the contents belong to its target.
    if (info.isSymLink())
        return QStringLiteral("cant");
    return QDir(path).removeRecursively() ? QStringLiteral("ok") : QStringLiteral("cant");
}

bool makeDirs(const QString &path) {
    return QDir().mkpath(path);
}

bool moveFile(const QString &oldPath, const QString &newPath, const QString &type) {
    const QFileInfo source(oldPath);
    if (!source.isFile())
        return false;
    QString destination = newPath;
    if (type == QLatin1String("folder")) {
        if (!QFileInfo(newPath).isDir())
            return false;
        destination = QDir(newPath).filePath(source.fileName());
    }
    // QFile::rename copies and deletes across file systems and refuses to
    // replace an existing file.
    return QFile::rename(oldPath, destination);
}

QString findFileManager() {
    const ExternalProcess::Result result = ExternalProcess::run(
        QStringLiteral("xdg-mime"),
        {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("inode/directory")},
        5000);
    if (!result.succeeded())
        return QString();
    return QString::fromUtf8(result.standardOutput).trimmed().toLower();
}

OpenCommand xdgOpenCommand(const QString &osName, const QString &fileManager, const QString &target,
                           const QString &fType, const QString &path) {
    const bool highlight = fType == QLatin1String("folder") && path == QLatin1String("file");
    using Kind = OpenCommand::Kind;

    if (osName == QLatin1String("Darwin")) {
        if (highlight)
            return {Kind::Run, QStringLiteral("open"), {QStringLiteral("-R"), target}};
        return {Kind::Run, QStringLiteral("open"), {target}};
    }
    if (osName == QLatin1String("Windows")) {
        if (highlight)
            return {
                Kind::Run, QStringLiteral("explorer.exe"), {QStringLiteral("/select,"), target}};
        return {Kind::ShellOpen, QString(), {target}};
    }
    if (!highlight)
        return {Kind::Run, QStringLiteral("xdg-open"), {target}};

    if (fileManager.contains(QLatin1String("dolphin")))
        return {Kind::Run, QStringLiteral("dolphin"), {QStringLiteral("--select"), target}};
    if (fileManager.contains(QLatin1String("dde-file-manager")))
        return {
            Kind::Run, QStringLiteral("dde-file-manager"), {QStringLiteral("--show-item"), target}};
    if (fileManager == QLatin1String("org.gnome.nautilus.desktop"))
        return {Kind::Run, QStringLiteral("nautilus"), {target}};
    if (fileManager == QLatin1String("nemo.desktop"))
        return {Kind::Run, QStringLiteral("nemo"), {target}};
    if (fileManager == QLatin1String("io.elementary.files.desktop"))
        return {Kind::Run, QStringLiteral("io.elementary.files"), {target}};
    // Anything else gets the folder itself, ending in the separator.
    const int cut = target.lastIndexOf(QLatin1Char('/'));
    return {Kind::Run, QStringLiteral("xdg-open"), {target.left(cut + 1)}};
}

void xdgOpen(const QString &target, const QString &fType, const QString &path) {
    const QString os = osAndDesktopEnvironment().first;
    const bool unixDesktop = os != QLatin1String("Darwin") && os != QLatin1String("Windows");
    const bool highlight = fType == QLatin1String("folder") && path == QLatin1String("file");
    const QString fileManager = unixDesktop && highlight ? findFileManager() : QString();

    const OpenCommand command = xdgOpenCommand(os, fileManager, target, fType, path);
    if (command.kind == OpenCommand::Kind::Run) {
        ExternalProcess::startDetached(command.program, command.arguments);
        return;
    }
#ifdef Q_OS_WIN
    ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(target.utf16()), nullptr, nullptr,
                  SW_SHOWNORMAL);
#endif
}

} // namespace osCommands
