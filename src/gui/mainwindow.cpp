// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "windows_notification.h"

#include <QIcon>
#include <QSystemTrayIcon>

MainWindow::MainWindow(QSettings *marrowvale_setting, QWidget *parent)
    : MainWindow_Ui(marrowvale_setting, parent)
    , system_tray_icon(
          new QSystemTrayIcon(QIcon::fromTheme(QStringLiteral("marrowvale-tray"),
                                               QIcon(QStringLiteral(":/marrowvale-tray.svg"))),
                              this)) {
    resize(900, 500);
}

void MainWindow::showTrayMessage(const QString &title, const QString &body, int timeMs) {
    system_tray_icon->showMessage(title, body, QSystemTrayIcon::NoIcon, timeMs);
}

void MainWindow::showWindowsNotification(int timeMs, const QString &title, const QString &body) {
    (new Windows_Notification(this, timeMs, title, body, marrowvale_setting))->show();
}

// The handlers below are filled in as their features land.
void MainWindow::addLinkButtonPressed() {}
void MainWindow::importText() {}
void MainWindow::showVideoFinderAddLinkWindow() {}
void MainWindow::resumeButtonPressed() {}
void MainWindow::pauseButtonPressed() {}
void MainWindow::stopButtonPressed() {}
void MainWindow::stopAllDownloads() {}
void MainWindow::propertiesButtonPressed() {}
void MainWindow::progressButtonPressed() {}
void MainWindow::openFile() {}
void MainWindow::openDownloadFolder() {}
void MainWindow::openDefaultDownloadFolder() {}
void MainWindow::removeSelected() {}
void MainWindow::deleteSelected() {}
void MainWindow::moveSelectedDownloads() {}
void MainWindow::createQueue() {}
void MainWindow::removeQueue() {}
void MainWindow::startQueue() {}
void MainWindow::stopQueue() {}
void MainWindow::sortByName() {}
void MainWindow::sortBySize() {}
void MainWindow::sortByFirstTry() {}
void MainWindow::sortByLastTry() {}
void MainWindow::sortByStatus() {}
void MainWindow::showTray() {}
void MainWindow::showMenuBar() {}
void MainWindow::showSidePanel() {}
void MainWindow::minMaxTray() {}
void MainWindow::closeAction() {}
void MainWindow::openPreferences() {}
void MainWindow::openAbout() {}
void MainWindow::reportIssue() {}
void MainWindow::newUpdate() {}
void MainWindow::showLog() {}
void MainWindow::marrowvaleHelp() {}
void MainWindow::categoryTreeSelected(const QModelIndex &index) {
    Q_UNUSED(index)
}
void MainWindow::clearDownloadList() {}
void MainWindow::moveUpSelected() {}
void MainWindow::moveDownSelected() {}
