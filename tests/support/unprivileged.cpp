// SPDX-License-Identifier: GPL-3.0-or-later
#include "unprivileged.h"

#include <pwd.h>
#include <unistd.h>

namespace Unprivileged {

QString userName() {
    return QStringLiteral("marrowvale-test");
}

// Compares the real user id with 0, so only a test process running as root drops privileges.
bool dropsRoot() {
    return getuid() == 0;
}

bool ensureUser() {
    // Without root there is nothing to create, and an existing user is accepted as it is.
    if (!dropsRoot() || getpwnam("marrowvale-test"))
        return true;
    return QProcess::execute(QStringLiteral("useradd"),
                             {QStringLiteral("--create-home"), QStringLiteral("--shell"),
                              QStringLiteral("/bin/sh"), userName()}) == 0 ||
           getpwnam("marrowvale-test"); // a parallel test may have won the race
}

bool giveFolder(const QString &path) {
    if (!dropsRoot())
        return true;
    // chown -R gives the whole tree, owner and group, to the user.
    return QProcess::execute(
               QStringLiteral("chown"),
               {QStringLiteral("-R"), userName() + QStringLiteral(":") + userName(), path}) == 0;
}

void configure(QProcess &process, const QString &program, const QStringList &arguments) {
    if (!dropsRoot()) {
        process.setProgram(program);
        process.setArguments(arguments);
        return;
    }
    const passwd *user = getpwnam("marrowvale-test");
    // If the user cannot be looked up, 65534 is used for both the user id and the group id.
    const QString uid = QString::number(user ? user->pw_uid : 65534);
    const QString gid = QString::number(user ? user->pw_gid : 65534);
    process.setProgram(QStringLiteral("setpriv"));
    // setpriv sets the real and effective user and group ids and the user's supplementary groups.
    // "--" ends setpriv's own options, so program arguments starting with "-" stay the program's.
    process.setArguments(QStringList{QStringLiteral("--reuid=") + uid,
                                     QStringLiteral("--regid=") + gid,
                                     QStringLiteral("--init-groups"), QStringLiteral("--")}
                         << program << arguments);
}

} // namespace Unprivileged
