// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The folder of this user's running instance: its lock file and the socket
/// that takes handed-over passwords. It must be a folder only this user can
/// reach, so no other user can take the lock first or listen in its place.
namespace InstanceFolder {

/// Where to look, in order: "marrowvale" in the runtime folder (when
/// runtimeFolder is an absolute path), then "instance" in the configuration
/// folder. None on Windows, where a named mutex is the lock.
QStringList candidates(const QString &osName, const QString &runtimeFolder,
                       const QString &configFolder);

/// Makes the folder (mode 0700) when missing; why it cannot serve, or empty:
/// it is no real folder, another user owns it, or others may enter it and
/// it cannot be closed to them.
QString problem(const QString &path);

struct Choice {
    QString path;    ///< the first candidate that serves; empty when none does
    QString problem; ///< why none serves (every candidate's reason)
};

/// The first candidate that serves, for this process's user and environment.
Choice choose(const QStringList &candidates);
Choice choose();

} // namespace InstanceFolder
