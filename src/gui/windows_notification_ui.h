// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QSettings;

/// The small frameless window that shows a notification on Windows.
class Windows_Notification_UI : public QWidget {
    Q_OBJECT

public:
    Windows_Notification_UI(QWidget *parent, QSettings *setting);

    QLabel *label1;
    QLabel *label2;
};
