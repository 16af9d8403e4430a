// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// File operations that answer a status instead of failing, and opening
/// files, folders and web addresses with the desktop's own tools.
namespace osCommands {

/// Creates an empty file when no file is there.
void touch(const QString &path);
/// Deletes a file: "ok", "cant" when deletion failed, "no" when no file is there.
QString remove(const QString &path);
/// Deletes a folder with its contents: "ok", "cant" or "no" as remove().
QString removeDir(const QString &path);
/// Creates the folder with its parents; an existing folder is fine.
bool makeDirs(const QString &path);
/// Moves a file into an existing folder under its own name (type "folder"), or
/// to the new path itself (any other type). Never replaces an existing file.
bool moveFile(const QString &oldPath, const QString &newPath,
              const QString &type = QStringLiteral("folder"));

/// The desktop's default handler for folders, in lower case; empty when unknown.
QString findFileManager();

/// What opening a target means on one platform.
struct OpenCommand {
    enum class Kind { Run, ShellOpen };
    Kind kind = Kind::Run;
    QString program;       ///< Kind::Run
    QStringList arguments; ///< Kind::Run; Kind::ShellOpen holds the target alone
    bool operator==(const OpenCommand &other) const {
        return kind == other.kind && program == other.program && arguments == other.arguments;
    }
};

/// The command that opens target on the OS osName. fileManager is the answer of
/// findFileManager(); it matters only when highlighting on Linux and the BSDs.
OpenCommand xdgOpenCommand(const QString &osName, const QString &fileManager, const QString &target,
                           const QString &fType, const QString &path);

/// Opens a file, folder or web address with the desktop; with fType "folder"
/// and path "file" it shows the file selected in its folder. Not waited for.
void xdgOpen(const QString &target, const QString &fType = QStringLiteral("file"),
             const QString &path = QStringLiteral("file"));

} // namespace osCommands
