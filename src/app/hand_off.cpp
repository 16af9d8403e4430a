// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_off.h"

#include "data_base.h"
#include "logger.h"

#include <QDir>
#include <QFile>

namespace HandOff {

bool storePluginLinks(const QList<QVariantMap> &links, const QString &tmpFolder) {
    // A process without the lock may run before any initialization did.
    QDir().mkpath(tmpFolder);
    PluginsDB mailbox(QDir(tmpFolder).filePath(QStringLiteral("plugins.db")));
    DbResult result = mailbox.createTables();
    if (result)
        result = mailbox.insertInPluginsTable(links);
    mailbox.closeConnections();
    if (!result) {
        sendToLog(QStringLiteral("The links could not be stored: ") + result.error,
                  QStringLiteral("ERROR"));
        return false;
    }
    QFile flag(QDir(tmpFolder).filePath(QStringLiteral("marrowvale-plugin-ready")));
    if (!flag.exists() && !flag.open(QIODevice::WriteOnly) && !flag.exists()) {
        sendToLog(QStringLiteral("The flag of new links could not be created: ") +
                      flag.errorString(),
                  QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

bool askToShowWindow(const QString &tmpFolder) {
    QDir().mkpath(tmpFolder);
    QFile flag(QDir(tmpFolder).filePath(QStringLiteral("show-window")));
    if (!flag.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        sendToLog(QStringLiteral("The request to show the window could not be written: ") +
                      flag.errorString(),
                  QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

} // namespace HandOff
