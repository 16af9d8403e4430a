// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "settings.h"
#include "window_setup.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QSettings>

void MainWindow::showMainWindow() {
    showNormal();
    activateWindow();
    minimizeAction->setText(
        QCoreApplication::translate("mainwindow_src_ui_tr", "Minimize to system tray"));
    minimizeAction->setIcon(windowSetup::themeIcon(Settings::text(QStringLiteral("icons")),
                                                   QStringLiteral("minimize")));
}

QPoint keepAwakeNudge(bool awake, int ongoingDownloads, bool forward, bool boxTicked) {
    if (!awake || ongoingDownloads == 0)
        return QPoint();
    return forward && boxTicked ? QPoint(1, 1) : QPoint(-1, -1);
}

void MainWindow::keepAwake(bool forward) {
    const QPoint nudge =
        keepAwakeNudge(Settings::flag(QStringLiteral("awake")), ongoing_downloads.load(), forward,
                       keep_awake_checkBox->isChecked());
    if (!nudge.isNull())
        QCursor::setPos(QCursor::pos() + nudge);
}

void MainWindow::keepAwakeCheckBoxToggled(bool) {
    const bool ticked = keep_awake_checkBox->isChecked();
    Settings::setFlag(QStringLiteral("awake"), ticked);
    keep_awake_checkBox->setChecked(ticked);
    Settings::sync(*marrowvale_setting);
}
