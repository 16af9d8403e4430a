// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_folder.h"

#include "useful_tools.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace InstanceFolder {

// Off Windows the runtime candidate comes first and the configuration candidate second. For
// example, runtimeFolder "/run/user/1000" and configFolder "/home/u/.config/app" give
// "/run/user/1000/marrowvale", then "/home/u/.config/app/instance".
QStringList candidates(const QString &osName, const QString &runtimeFolder,
                       const QString &configFolder) {
    if (osName == QLatin1String("Windows"))
        return {};
    QStringList found;
    // A relative runtime folder would depend on where the program starts.
    if (QDir::isAbsolutePath(runtimeFolder))
        found.append(QDir(runtimeFolder).filePath(QStringLiteral("marrowvale")));
    // The configuration candidate is always appended, so off Windows the list is never empty.
    found.append(QDir(configFolder).filePath(QStringLiteral("instance")));
    return found;
}

#ifdef Q_OS_WIN

QString problem(const QString &) {
    return QStringLiteral("no instance folder is used on Windows");
}

#else

QString problem(const QString &path) {
    const QByteArray name = QFile::encodeName(QDir(path).absolutePath());
    // Mode 0700 means a folder made here starts closed to others. EEXIST is accepted, so an
    // existing path goes through the same checks as a new one.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return path + QStringLiteral(" cannot be made: ") + QString::fromLocal8Bit(strerror(errno));
    struct stat info = {};
    // lstat: a link planted there would lead the lock somewhere else.
    if (::lstat(name.constData(), &info) != 0)
        return path + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return path + QStringLiteral(" is no folder");
    // Compared with the effective user id, the id under which this process makes the lock and the
    // socket.
    if (info.st_uid != ::geteuid())
        return path + QStringLiteral(" belongs to another user");
    // Group or other permission bits are not refused at once: the folder is closed with chmod, and
    // only a failing chmod refuses it.
    if ((info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return path + QStringLiteral(" is open to other users");
    return QString();
}

#endif

// Candidates are tried in order, and the first with an empty problem wins; the reasons gathered
// before it are dropped. An empty list, as on Windows, yields "there is no folder for it".
Choice choose(const QStringList &candidates) {
    Choice choice;
    QStringList reasons;
    for (const QString &candidate : candidates) {
        const QString why = problem(candidate);
        if (why.isEmpty()) {
            choice.path = candidate;
            return choice;
        }
        reasons.append(why);
    }
    choice.problem = reasons.isEmpty() ? QStringLiteral("there is no folder for it")
                                       : reasons.join(QStringLiteral("; "));
    return choice;
}

Choice choose() {
    const QString configFolder = determineConfigFolder();
    // The configuration folder may not exist before the first start.
    QDir().mkpath(configFolder);
    return choose(candidates(osAndDesktopEnvironment().first,
                             qEnvironmentVariable("XDG_RUNTIME_DIR"), configFolder));
}

} // namespace InstanceFolder
