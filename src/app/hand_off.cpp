// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_off.h"

#include "credential_store.h"
#include "data_base.h"
#include "logger.h"
#include "password_hand_off.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace HandOff {

bool storePluginLinks(const QList<QVariantMap> &links, const QString &tmpFolder,
                      const PluginsDB::PasswordRoute &route) {
    // A process without the lock may run before any initialization did.
    QDir().mkpath(tmpFolder);
    // The folder was just made, so the mailbox may be brand new; createTables runs before every
    // insert so that a fresh file gets its tables first.
    PluginsDB mailbox(QDir(tmpFolder).filePath(QStringLiteral("plugins.db")));
    DbResult result = mailbox.createTables();
    // Rows are inserted only when the tables could be made; otherwise result keeps the
    // createTables error for the log line below.
    if (result)
        result = mailbox.insertInPluginsTable(links, route);
    // Closed on the success and failure paths alike, before returning and before any flag exists.
    mailbox.closeConnections();
    if (!result) {
        sendToLog(QStringLiteral("The links could not be stored: ") + result.error,
                  QStringLiteral("ERROR"));
        return false;
    }
    QFile flag(QDir(tmpFolder).filePath(QStringLiteral("marrowvale-plugin-ready")));
    // The flag counts as made when it already existed (it is then not opened, so it is not
    // emptied), when opening creates it, or when opening fails but the file exists anyway, for
    // example because another process created it in between.
    if (!flag.exists() && !flag.open(QIODevice::WriteOnly) && !flag.exists()) {
        sendToLog(QStringLiteral("The flag of new links could not be created: ") +
                      flag.errorString(),
                  QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

PluginsDB::PasswordRoute toRunningInstance(const QString &instanceFolder, bool *lost) {
    // The route copies instanceFolder but keeps only the pointer lost, so *lost must outlive every
    // call of the route.
    return [instanceFolder, lost](const QList<PasswordHandOff::Entry> &passwords) {
        QString problem;
        // Windows has no socket; its credential store always answers.
        const bool channel = PasswordHandOff::channelsExist(osAndDesktopEnvironment().first);
        // A send through the socket that succeeds returns at once and leaves *lost untouched.
        if (channel && PasswordHandOff::send(instanceFolder, passwords, &problem))
            return;
        // Fallback: every password is stored by its token, even when the send was never tried
        // because no channel exists.
        for (const PasswordHandOff::Entry &entry : passwords)
            PluginsDB::storePassword(entry.token, entry.password);
        // A store kept in this process's memory ends with it.
        if (!CredentialStore::usingMemoryFallback()) {
            // Without a channel nothing was tried and problem is empty, so the silent store is the
            // normal path there; only a failed send is worth a warning.
            if (channel)
                sendToLog(QStringLiteral("The passwords of the handed-over links could not reach "
                                         "the running instance (") +
                              problem + QStringLiteral("); they wait in the credential store."),
                          QStringLiteral("WARNING"));
            return;
        }
        *lost = true;
        sendToLog(QStringLiteral("The passwords of the handed-over links could not reach the "
                                 "running instance (") +
                      problem +
                      QStringLiteral(") and no credential store takes them; the links wait "
                                     "without them."),
                  QStringLiteral("WARNING"));
    };
}

void takePasswordsFromInput(bool instance, const QString &instanceFolder, bool *lost) {
    if (!qEnvironmentVariableIsSet(kPasswordsOnInput))
        return;
    // Cleared before reading, so nothing this process starts later inherits it and tries to read
    // standard input again.
    qunsetenv(kPasswordsOnInput);
    QString problem;
    const std::optional<QList<PasswordHandOff::Entry>> passwords =
        PasswordHandOff::receive(0, &problem);
#ifndef Q_OS_WIN
    // Standard input is pointed at /dev/null whether or not receive succeeded, so later reads of
    // descriptor 0 see end of input instead of the pipe.
    const int nowhere = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        dup2(nowhere, 0);
        close(nowhere);
    }
#endif
    if (!passwords) {
        sendToLog(QStringLiteral("The passwords handed to this start did not arrive: ") + problem,
                  QStringLiteral("WARNING"));
        return;
    }
    // An empty list is forwarded nowhere, so a copy handed no passwords never touches the socket
    // or the credential store.
    if (instance)
        PasswordHandOff::keep(*passwords);
    else if (!passwords->isEmpty())
        toRunningInstance(instanceFolder, lost)(*passwords);
}

bool askToShowWindow(const QString &tmpFolder) {
    QDir().mkpath(tmpFolder);
    QFile flag(QDir(tmpFolder).filePath(QStringLiteral("show-window")));
    // Truncate empties a flag left from an earlier request, so the file's presence is the whole
    // message.
    if (!flag.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        sendToLog(QStringLiteral("The request to show the window could not be written: ") +
                      flag.errorString(),
                  QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

} // namespace HandOff
