// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QObject;

/// What notifySend needs of the main window: the widgets that show a message.
/// Both are called on the thread of notificationContext().
class NotificationHost {
public:
    virtual ~NotificationHost() = default;
    /// An object that lives on the window thread.
    virtual QObject *notificationContext() = 0;
    /// A balloon of the tray icon, without icon, for timeMs milliseconds.
    virtual void showTrayMessage(const QString &title, const QString &body, int timeMs) = 0;
    /// The program's own notification window (Windows).
    virtual void showWindowsNotification(int timeMs, const QString &title, const QString &body) = 0;
};

/// How a message reaches the user.
enum class NotificationRoute { TrayBalloon, NotifySend, MacCenter, WindowsWindow, None };

/// The route for an OS and the value of "settings/notification".
NotificationRoute notificationRoute(const QString &osName, const QString &notificationSetting);

/// The arguments of notify-send for one message.
QStringList notifySendArguments(int timeMs, const QString &title, const QString &body);

/// Plays the sound of the kind sign, then shows the message. Safe from any
/// thread: widgets are shown on the window thread, and a call made on the
/// window thread does its waiting (the sound) on a worker thread.
void notifySend(const QString &title, const QString &body, int timeMs, const QString &sign,
                NotificationHost *parent);

/// Delivers one macOS user notification after delaySeconds.
void notifyMac(const QString &title, const QString &subtitle, const QString &informativeText,
               int delaySeconds = 0);
