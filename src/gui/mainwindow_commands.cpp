// SPDX-License-Identifier: GPL-3.0-or-later
// Commands on the selected downloads.
#include "mainwindow.h"

// The handlers below are filled in as their features land.
void MainWindow::aria2NotRespond() {}
void MainWindow::checkSelectedRow() {}
void MainWindow::selectedRow() {}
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
void MainWindow::progressBarOpen(const QString &) {}
