// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "data_base.h"
#include "download.h"

void MainWindow::checkPluginCall() {
    // Reading the new links of the mailbox joins here; the flag-file watcher
    // waits for this mark before it looks for the next flag.
    plugin_links_checked.store(true);
}

DownloadLink::DownloadLink(const QString &gid, MainWindow *window)
    : MainWindowThread(window)
    , m_gid(gid) {}

void DownloadLink::run() {
    if (!m_window->temp_db->insertInSingleTable(m_gid))
        m_window->temp_db->updateSingleTable(
            {{QStringLiteral("gid"), m_gid}, {QStringLiteral("status"), QStringLiteral("active")}});
    downloadAria(m_gid, m_window);
    if (aria2Version().type() != QVariant::Map)
        emit ARIA2NOTRESPOND();
}

void MainWindow::startDownloadLink(const QString &gid) {
    auto *worker = new DownloadLink(gid, this);
    connect(worker, &DownloadLink::ARIA2NOTRESPOND, this, &MainWindow::aria2NotRespond);
    registerThread(worker);
    worker->start();
}
