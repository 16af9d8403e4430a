// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_notification.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QRect>
#include <QScreen>

TimerThread::TimerThread(int timeMs, QObject *parent)
    : QThread(parent)
    , m_timeMs(timeMs) {}

void TimerThread::run() {
    // Sleeps in short steps so a window closed early does not wait for it.
    const QDeadlineTimer deadline(m_timeMs);
    while (!deadline.hasExpired()) {
        if (isInterruptionRequested())
            return;
        // remainingTime is clamped to 0..50, so each nap is at most 50 ms and never runs past the
        // deadline. Example: 120 ms gives naps of 50, 50 and 20.
        msleep(static_cast<unsigned long>(qBound<qint64>(0, deadline.remainingTime(), 50)));
    }
    // This is only reached when the deadline passes, never after an interruption.
    emit TIMEISUP();
}

Windows_Notification::Windows_Notification(QWidget *parent, int timeMs, const QString &text1,
                                           const QString &text2, QSettings *setting)
    : Windows_Notification_UI(parent, setting)
    , m_timer(new TimerThread(timeMs, this)) {
    // Closing deletes the window, and its destructor then stops the timer thread.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a primary screen, the window keeps the position Qt gives it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(placement(screen->availableGeometry()));
    label1->setText(text1);
    label2->setText(text2);
    connect(m_timer, &TimerThread::TIMEISUP, this, &QWidget::close);
    m_timer->start();
}

Windows_Notification::~Windows_Notification() {
    // The thread is asked to stop and then waited for, so it ends before the window is gone. The
    // wait lasts at most about one 50 ms step.
    m_timer->requestInterruption();
    m_timer->wait();
}

QPoint Windows_Notification::placement(const QRect &availableArea) {
    // Example: an area at (0, 0) of 1920 × 1040 gives (1510, 920).
    return {availableArea.x() + availableArea.width() - 410,
            availableArea.y() + availableArea.height() - 120};
}

void Windows_Notification::mousePressEvent(QMouseEvent *event) {
    // A click anywhere on the window closes it at once.
    Q_UNUSED(event)
    close();
}
