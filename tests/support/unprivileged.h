// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

/// Runs the built program as an ordinary user, since it refuses root. When the
/// tests run as root, the user "marrowvale-test" is created when missing and
/// the process is started through setpriv, which keeps the environment as the
/// test set it; otherwise the process runs as the current user.
namespace Unprivileged {

QString userName();
/// True when children started through configure() drop root.
bool dropsRoot();
/// Creates the user when running as root and it does not exist; false on failure.
bool ensureUser();
/// Hands a folder (the test's HOME) to the user, so the program can write there.
bool giveFolder(const QString &path);
/// Sets program and arguments on process so that it runs as the user.
void configure(QProcess &process, const QString &program, const QStringList &arguments);

} // namespace Unprivileged
