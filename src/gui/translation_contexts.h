// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// Translation contexts whose texts are set from more than one file. lupdate
// reads `context::tr("...")` wherever it stands; a text kept in a variable is
// marked with QT_TRANSLATE_NOOP where it is written.

// The main window's controller: status bar, notifications, message boxes.
struct mainwindow_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(mainwindow_src_ui_tr)
};

// The main window's layout, and the labels the controller sets on it.
struct mainwindow_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(mainwindow_ui_tr)
};

// The text-file and browser-links dialogs.
struct text_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(text_ui_tr)
};

// The video finder's dialog.
struct ytaddlink_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(ytaddlink_src_ui_tr)
};

// The preferences window's controller and its folder changes.
struct setting_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(setting_src_ui_tr)
};
