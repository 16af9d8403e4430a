// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bubble.h"
#include "mainwindow_ui.h"

class QSystemTrayIcon;

/// The controller of the program's one main window.
class MainWindow : public MainWindow_Ui, public NotificationHost {
    Q_OBJECT

public:
    /// Without a settings store the window uses the program's own.
    explicit MainWindow(QSettings *marrowvale_setting = nullptr, QWidget *parent = nullptr);

    QSystemTrayIcon *system_tray_icon;

    // Notifications (shown on the window thread).
    QObject *notificationContext() override { return this; }
    void showTrayMessage(const QString &title, const QString &body, int timeMs) override;
    void showWindowsNotification(int timeMs, const QString &title, const QString &body) override;

public slots:
    // Adding downloads.
    void addLinkButtonPressed() override;
    void importText() override;
    void showVideoFinderAddLinkWindow() override;

    // Commands on selected downloads.
    void resumeButtonPressed() override;
    void pauseButtonPressed() override;
    void stopButtonPressed() override;
    void stopAllDownloads() override;
    void propertiesButtonPressed() override;
    void progressButtonPressed() override;
    void openFile() override;
    void openDownloadFolder() override;
    void openDefaultDownloadFolder() override;
    void removeSelected() override;
    void deleteSelected() override;
    void moveSelectedDownloads() override;

    // Queues.
    void createQueue() override;
    void removeQueue() override;
    void startQueue() override;
    void stopQueue() override;

    // Sorting, tray, closing and window options.
    void sortByName() override;
    void sortBySize() override;
    void sortByFirstTry() override;
    void sortByLastTry() override;
    void sortByStatus() override;
    void showTray() override;
    void showMenuBar() override;
    void showSidePanel() override;
    void minMaxTray() override;
    void closeAction() override;
    void openPreferences() override;
    void openAbout() override;
    void reportIssue() override;
    void newUpdate() override;
    void showLog() override;
    void marrowvaleHelp() override;

    // Categories.
    void categoryTreeSelected(const QModelIndex &index) override;
    void clearDownloadList() override;
    void moveUpSelected() override;
    void moveDownSelected() override;
};
