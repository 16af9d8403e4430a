// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include <QIcon>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent) {
    setWindowTitle(tr("Marrowvale Download Manager"));
    setWindowIcon(QIcon(QStringLiteral(":/marrowvale.svg")));
    resize(850, 500);
}
