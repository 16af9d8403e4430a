// SPDX-License-Identifier: GPL-3.0-or-later
#include "oscommands.h"

#include "external_process.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <shellapi.h>
#include <windows.h>
#endif

namespace {

// Across file systems the copy is a temporary file beside the target (with
// no name at all where the system allows, else a hidden one) that takes the
// target's name only once it is whole: a full disk, or an end half-way,
// never leaves a partial file under the finished name, and the source goes
// only after that.
bool copyThenRename(const QString &from, const QString &to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo target(to);
    QTemporaryFile copy(target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() +
                                                      QStringLiteral(".XXXXXX")));
    if (!copy.open())
        return false;
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = source.read(block.data(), block.size())) > 0) {
        if (copy.write(block.constData(), read) != read)
            return false;
    }
    if (read < 0 || !copy.flush() || copy.error() != QFileDevice::NoError)
        return false;
    copy.setPermissions(source.permissions());
    // Its rename never replaces a file; once renamed it is kept.
    copy.setAutoRemove(false);
    if (!copy.rename(to)) {
        copy.remove();
        return false;
    }
    // A source that stays means the move did not happen: no second copy.
    if (!source.remove()) {
        QFile::remove(to);
        return false;
    }
    return true;
}

} // namespace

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
    if (QFileInfo::exists(destination))
        return false;
    // QFile::rename refuses to replace an existing file.
    const QString targetFolder = QFileInfo(destination).absolutePath();
    if (QStorageInfo(oldPath).rootPath() == QStorageInfo(targetFolder).rootPath())
        return QFile::rename(oldPath, destination);
    return copyThenRename(oldPath, destination);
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
