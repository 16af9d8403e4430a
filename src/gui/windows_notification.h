// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows_notification_ui.h"

#include <QPoint>
#include <QThread>

class QRect;

/// Sleeps the given time, then says so; stops early when asked to.
class TimerThread : public QThread {
    Q_OBJECT

public:
    TimerThread(int timeMs, QObject *parent);

signals:
    void TIMEISUP();

protected:
    void run() override;

private:
    const int m_timeMs;
};

/// The notification window of Windows: it sits in the bottom-right corner and
/// closes when its time is up or when it is clicked.
class Windows_Notification : public Windows_Notification_UI {
    Q_OBJECT

public:
    Windows_Notification(QWidget *parent, int timeMs, const QString &text1, const QString &text2,
                         QSettings *setting);
    ~Windows_Notification() override;

    /// Where the window goes: a 410 × 120 rectangle from its top-left corner
    /// ends at the bottom-right corner of the available screen area.
    static QPoint placement(const QRect &availableArea);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    TimerThread *m_timer;
};
