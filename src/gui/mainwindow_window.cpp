// SPDX-License-Identifier: GPL-3.0-or-later
// The tray, the window's view options, keeping awake, icons and web pages.
#include "mainwindow.h"

#include "about.h"
#include "buildconfig.h"
#include "checkupdate.h"
#include "logger.h"
#include "oscommands.h"
#include "setting.h"
#include "settings.h"
#include "translation_contexts.h"
#include "window_setup.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMenuBar>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QToolBar>

QString MainWindow::iconTheme() const {
    // icons is ":/" + theme + "/".
    return icons.mid(2, icons.size() - 3);
}

void MainWindow::offerWindowToggle(bool windowShown) {
    minimizeAction->setText(windowShown ? mainwindow_src_ui_tr::tr("Minimize to system tray")
                                        : mainwindow_src_ui_tr::tr("Show main Window"));
    minimizeAction->setIcon(windowSetup::themeIcon(
        iconTheme(), windowShown ? QStringLiteral("minimize") : QStringLiteral("window")));
}

void MainWindow::putWindowAway() {
    // Asked each time: a tray that appears later is used. Without a tray to
    // bring the window back it would be out of the user's reach.
    if (trayAction->isChecked() && QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
    } else {
        sendToLog(QStringLiteral("No system tray to hide the window in: it is minimized instead"),
                  QStringLiteral("WARNING"));
        showMinimized();
    }
    offerWindowToggle(false);
}

void MainWindow::changeEvent(QEvent *event) {
    // Minimized or restored by the window manager too, the action offers
    // the opposite of what the window is now.
    if (event->type() == QEvent::WindowStateChange) {
        offerWindowToggle(isVisible() && !isMinimized());
        selectionMayChange();
    }
    MainWindow_Ui::changeEvent(event);
}

// A window restored maximized changes its state before it is shown, so
// showing and hiding set the action too.
void MainWindow::showEvent(QShowEvent *event) {
    MainWindow_Ui::showEvent(event);
    offerWindowToggle(!isMinimized());
    selectionMayChange();
}

void MainWindow::hideEvent(QHideEvent *event) {
    MainWindow_Ui::hideEvent(event);
    offerWindowToggle(false);
    selectionMayChange();
}

void MainWindow::minMaxTray() {
    if (isVisible() && !isMinimized())
        putWindowAway();
    else
        showMainWindow();
}

void MainWindow::systemTrayPressed(int reason) {
    if (reason == QSystemTrayIcon::Trigger)
        minMaxTray();
}

void MainWindow::showMainWindow() {
    showNormal();
    raise();
    activateWindow();
    offerWindowToggle(true);
}

void MainWindow::showTray() {
    const bool shown = trayAction->isChecked();
    system_tray_icon->setVisible(shown);
    minimizeAction->setEnabled(shown);
    Settings::setFlag(QStringLiteral("tray-icon"), shown);
    Settings::sync(*marrowvale_setting);
}

void MainWindow::showMenuBar() {
    const bool shown = showMenuBarAction->isChecked();
    menubar->setVisible(shown);
    toolBar2->setVisible(!shown);
    Settings::setFlag(QStringLiteral("show-menubar"), shown);
    Settings::sync(*marrowvale_setting);
}

void MainWindow::showSidePanel() {
    const bool shown = showSidePanelAction->isChecked();
    category_tree_qwidget->setVisible(shown);
    Settings::setFlag(QStringLiteral("show-sidepanel"), shown);
    Settings::sync(*marrowvale_setting);
}

void MainWindow::changeIcon(const QString &icons) {
    this->icons = QStringLiteral(":/") + icons + QLatin1Char('/');
    applyIconTheme(icons);
    offerWindowToggle(isVisible() && !isMinimized());
    // The row commands take their single or multiple icons.
    selectDownloads();
}

void MainWindow::openPreferences() {
    // A second window's "OK" would write back what the first one changed.
    if (!preferenceswindow)
        preferenceswindow = new PreferencesWindow(this, marrowvale_setting);
    preferenceswindow->show();
    preferenceswindow->raise();
    preferenceswindow->activateWindow();
}

void MainWindow::reportIssue() {
    osCommands::xdgOpen(QStringLiteral(MARROWVALE_ISSUE_URL));
}

void MainWindow::openAbout() {
    auto *window = new AboutWindow(marrowvale_setting);
    about_window_list.append(window);
    window->show();
}

void MainWindow::newUpdate() {
    auto *window = new checkupdate(marrowvale_setting);
    checkupdatewindow_list.append(window);
    window->show();
}

void MainWindow::marrowvaleHelp() {
    osCommands::xdgOpen(QStringLiteral(MARROWVALE_HELP_URL));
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
