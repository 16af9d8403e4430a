// SPDX-License-Identifier: GPL-3.0-or-later
// Arming and withdrawing a system shutdown after a download, pair or queue.
#include "mainwindow.h"

#include "data_base.h"
#include "shutdown_thread.h"
#include "useful_tools.h"

bool MainWindow::armShutdown(const ShutdownJob &job, QWidget *asker) {
    std::optional<QString> password;
    if (osAndDesktopEnvironment().first != QLatin1String("Windows")) {
        password = askAdministratorPassword(asker);
        if (!password)
            return false;
    }
    // Closing may have begun while the password was asked for.
    if (closing.load())
        return false;
    auto *waiter = new ShutDownThread(this, job, password);
    if (password)
        password->fill(QChar(0));
    registerThread(waiter);
    waiter->start();
    return true;
}

void MainWindow::withdrawShutdown(const QString &gid) {
    const QString shutdown = QStringLiteral("shutdown");
    const QString canceled = QStringLiteral("canceled");
    const QStringList pair = videoFinderPairOf(gid);
    if (pair.isEmpty())
        temp_db->updateSingleTable({{QStringLiteral("gid"), gid}, {shutdown, canceled}});
    else
        temp_db->updateQueueTable(
            {{QStringLiteral("category"), QString(QStringLiteral("video_finder_") + pair.first())},
             {shutdown, canceled}});
}
