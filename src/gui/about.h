// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about_ui.h"

/// Shows the program's name, version, pages, people and licence.
class AboutWindow : public AboutWindow_Ui {
    Q_OBJECT

public:
    explicit AboutWindow(QSettings *setting);

protected:
    void closeEvent(QCloseEvent *event) override;
};
