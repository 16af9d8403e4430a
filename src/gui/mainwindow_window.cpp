// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "settings.h"
#include "window_setup.h"

#include <QAction>
#include <QCoreApplication>

void MainWindow::showMainWindow() {
    showNormal();
    activateWindow();
    minimizeAction->setText(
        QCoreApplication::translate("mainwindow_src_ui_tr", "Minimize to system tray"));
    minimizeAction->setIcon(windowSetup::themeIcon(Settings::text(QStringLiteral("icons")),
                                                   QStringLiteral("minimize")));
}
