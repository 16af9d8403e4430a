// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The lock file in the folder of this user's instance (InstanceFolder).
QString lockFilePath(const QString &instanceFolder);

struct InstanceLock {
    enum class Outcome {
        Taken,  ///< this process is the instance
        Held,   ///< another instance of this user holds it
        Failed, ///< it could not be asked: see problem
    };
    Outcome outcome = Outcome::Failed;
    QString problem; ///< why it failed, for the user and the log
    QString folder;  ///< the instance folder it is in; empty on Windows
};

/// Takes the one-instance lock of this user and keeps it for the life of the
/// process: the lock file above (never opened through a symbolic link) with an
/// exclusive record lock, or on Windows the named mutex
/// "marrowvale_download_manager".
InstanceLock takeInstanceLock();

/// The same for an explicit lock-file path (POSIX systems).
InstanceLock takeInstanceLock(const QString &lockFilePath);

/// Gives up the lock this process took, so that another process can take it.
void releaseInstanceLock();
