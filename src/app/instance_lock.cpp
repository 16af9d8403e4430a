// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_lock.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

QString lockFileName(const QString &home, unsigned int uid) {
    const QStringList components = home.split(QLatin1Char('/'));
    const QString user = components.size() >= 3 && !components.at(2).isEmpty()
                             ? components.at(2)
                             : QStringLiteral("uid") + QString::number(uid);
    return QStringLiteral("/tmp/marrowvale_exec_") + user + QStringLiteral(".lock");
}

#ifdef Q_OS_WIN

namespace {
HANDLE heldMutex = nullptr;
}

bool takeInstanceLock() {
    // The handle stays open until the process ends; so does the ownership.
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, L"marrowvale_download_manager");
    if (mutex == nullptr)
        return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    heldMutex = mutex;
    return true;
}

void releaseInstanceLock() {
    if (heldMutex == nullptr)
        return;
    ReleaseMutex(heldMutex);
    CloseHandle(heldMutex);
    heldMutex = nullptr;
}

bool takeInstanceLock(const QString &) {
    return takeInstanceLock();
}

#else

namespace {
int heldLockFile = -1;
}

bool takeInstanceLock() {
    return takeInstanceLock(lockFileName(QDir::homePath(), getuid()));
}

bool takeInstanceLock(const QString &lockFilePath) {
    // O_NOFOLLOW: a link planted at this name in /tmp is never written through.
    const int fd = open(QFile::encodeName(lockFilePath).constData(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (lockf(fd, F_TLOCK, 0) != 0) {
        close(fd);
        return false;
    }
    // Left open: the lock lasts until the process ends or gives it up.
    heldLockFile = fd;
    return true;
}

void releaseInstanceLock() {
    if (heldLockFile < 0)
        return;
    // Closing the file drops its record lock.
    close(heldLockFile);
    heldLockFile = -1;
}

#endif
