// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_lock.h"

#include "instance_folder.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The folder stays empty here; only the POSIX takeInstanceLock() fills it in afterwards.
InstanceLock answer(InstanceLock::Outcome outcome, const QString &problem = QString()) {
    InstanceLock lock;
    lock.outcome = outcome;
    lock.problem = problem;
    return lock;
}

} // namespace

QString lockFilePath(const QString &instanceFolder) {
    return QDir(instanceFolder).filePath(QStringLiteral("instance.lock"));
}

#ifdef Q_OS_WIN

namespace {
// Null whenever this process owns no mutex; releaseInstanceLock relies on that.
HANDLE heldMutex = nullptr;
}

InstanceLock takeInstanceLock() {
    // The handle stays open until the process ends; so does the ownership.
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, L"marrowvale_download_manager");
    if (mutex == nullptr)
        return answer(
            InstanceLock::Outcome::Failed,
            QStringLiteral("the named mutex cannot be created (error %1)").arg(GetLastError()));
    // When the name exists already, CreateMutexW still returns a handle but grants no ownership;
    // closing that handle leaves the other instance's mutex intact.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return answer(InstanceLock::Outcome::Held);
    }
    heldMutex = mutex;
    return answer(InstanceLock::Outcome::Taken);
}

void releaseInstanceLock() {
    if (heldMutex == nullptr)
        return;
    ReleaseMutex(heldMutex);
    CloseHandle(heldMutex);
    heldMutex = nullptr;
}

// The path is ignored: Windows always uses the named mutex.
InstanceLock takeInstanceLock(const QString &) {
    return takeInstanceLock();
}

#else

namespace {
int heldLockFile = -1;
}

InstanceLock takeInstanceLock() {
    const InstanceFolder::Choice folder = InstanceFolder::choose();
    if (folder.path.isEmpty())
        return answer(InstanceLock::Outcome::Failed, folder.problem);
    // The folder is recorded for all three outcomes, so a Held answer still tells where the
    // running instance lives.
    InstanceLock lock = takeInstanceLock(lockFilePath(folder.path));
    lock.folder = folder.path;
    return lock;
}

InstanceLock takeInstanceLock(const QString &lockFilePath) {
    // O_NOFOLLOW: a link planted at this name is never written through.
    const int fd = open(QFile::encodeName(lockFilePath).constData(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return answer(InstanceLock::Outcome::Failed, lockFilePath +
                                                         QStringLiteral(" cannot be opened: ") +
                                                         QString::fromLocal8Bit(strerror(errno)));
    // F_TLOCK fails at once instead of waiting; EACCES and EAGAIN both mean another process holds
    // the lock, so they answer Held rather than Failed.
    if (lockf(fd, F_TLOCK, 0) != 0) {
        // errno is saved first, because close can overwrite it.
        const int error = errno;
        close(fd);
        if (error == EACCES || error == EAGAIN)
            return answer(InstanceLock::Outcome::Held);
        return answer(InstanceLock::Outcome::Failed, lockFilePath +
                                                         QStringLiteral(" cannot be locked: ") +
                                                         QString::fromLocal8Bit(strerror(error)));
    }
    // Left open: the lock lasts until the process ends or gives it up.
    heldLockFile = fd;
    return answer(InstanceLock::Outcome::Taken);
}

void releaseInstanceLock() {
    // A -1 means nothing is held, so calling this twice, or without a lock taken, does nothing.
    if (heldLockFile < 0)
        return;
    // Closing the file drops its record lock.
    close(heldLockFile);
    heldLockFile = -1;
}

#endif
