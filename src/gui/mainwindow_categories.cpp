// SPDX-License-Identifier: GPL-3.0-or-later
// The category view, the toolbar and reordering.
#include "mainwindow.h"

// The handlers below are filled in as their features land.
void MainWindow::categoryTreeSelected(const QModelIndex &index) {
    Q_UNUSED(index)
}
void MainWindow::clearDownloadList() {}
void MainWindow::moveUpSelected() {}
void MainWindow::moveDownSelected() {}
void MainWindow::toolBarAndContextMenuItems(const QString &category) {
    Q_UNUSED(category)
}
