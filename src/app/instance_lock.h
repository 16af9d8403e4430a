// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The per-user lock file: "/tmp/marrowvale_exec_" + the third component of
/// the home path + ".lock" (/home/alice gives alice). A shorter home path
/// ("/", "/root") or an empty third component takes "uid" + the user id, so
/// users never share a lock.
QString lockFileName(const QString &home, unsigned int uid);

/// Takes the one-instance lock of this user and keeps it for the life of the
/// process: the lock file above (never opened through a symbolic link) with an
/// exclusive record lock, or on Windows the named mutex
/// "marrowvale_download_manager". False when another process holds it, or
/// when the lock file cannot be opened.
bool takeInstanceLock();

/// The same for an explicit lock-file path (POSIX systems).
bool takeInstanceLock(const QString &lockFilePath);

/// Gives up the lock this process took, so that another process can take it.
void releaseInstanceLock();
