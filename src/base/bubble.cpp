// SPDX-License-Identifier: GPL-3.0-or-later
#include "bubble.h"

#include "external_process.h"
#include "logger.h"
#include "play.h"
#include "settings.h"
#include "useful_tools.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

namespace {

// Ten seconds in milliseconds; the tray balloon always uses this, not the caller's timeMs, which
// only the Windows window and notify-send receive.
const int trayMessageTime = 10000;

// Runs on whatever thread called, or on a worker when that was the window thread.
void deliver(const QString &title, const QString &body, int timeMs, const QString &sign,
             NotificationHost *parent, const QPointer<QObject> &context) {
    const QString osName = osAndDesktopEnvironment().first;
    // An empty file name means this OS and sign have no sound, so playback is skipped.
    const QString soundFile = notificationSoundFile(osName, sign);
    if (!soundFile.isEmpty())
        playNotification(soundFile);

    // The setting is read on every delivery, so a change applies from the next message on.
    switch (notificationRoute(osName, Settings::text(QStringLiteral("notification")))) {
    case NotificationRoute::TrayBalloon:
        // context is a QPointer, so it reads as null once the window's object is destroyed and the
        // message is dropped. invokeMethod with that context runs the lambda on the context's
        // thread, where the widgets live.
        if (context)
            QMetaObject::invokeMethod(context, [parent, title, body] {
                parent->showTrayMessage(title, body, trayMessageTime);
            });
        break;
    case NotificationRoute::WindowsWindow:
        if (context)
            QMetaObject::invokeMethod(context, [parent, timeMs, title, body] {
                parent->showWindowsNotification(timeMs, title, body);
            });
        break;
    case NotificationRoute::NotifySend:
        // notify-send is started detached, so this thread does not wait for it; a failed start is
        // only logged.
        if (!ExternalProcess::startDetached(QStringLiteral("notify-send"),
                                            notifySendArguments(timeMs, title, body)))
            sendToLog(QStringLiteral("notify-send could not be started"),
                      QStringLiteral("WARNING"));
        break;
    case NotificationRoute::MacCenter:
        notifyMac(QStringLiteral("Marrowvale Download Manager"), title, body);
        break;
    case NotificationRoute::None:
        break;
    }
}

} // namespace

NotificationRoute notificationRoute(const QString &osName, const QString &notificationSetting) {
    // "QT notification" wins on every OS before the OS name is looked at. An OS not named below
    // gets None, and deliver then shows nothing.
    if (notificationSetting == QLatin1String("QT notification"))
        return NotificationRoute::TrayBalloon;
    if (osName == QLatin1String("Linux") || osName == QLatin1String("FreeBSD") ||
        osName == QLatin1String("OpenBSD"))
        return NotificationRoute::NotifySend;
    if (osName == QLatin1String("Darwin"))
        return NotificationRoute::MacCenter;
    if (osName == QLatin1String("Windows"))
        return NotificationRoute::WindowsWindow;
    return NotificationRoute::None;
}

// Example: timeMs 5000, title "Done", body "a.zip" gives --icon marrowvale --app-name …
// --expire-time 5000 Done a.zip; title and body come last, as notify-send's summary and body.
QStringList notifySendArguments(int timeMs, const QString &title, const QString &body) {
    return {QStringLiteral("--icon"),
            QStringLiteral("marrowvale"),
            QStringLiteral("--app-name"),
            QStringLiteral("Marrowvale Download Manager"),
            QStringLiteral("--expire-time"),
            QString::number(timeMs),
            title,
            body};
}

void notifySend(const QString &title, const QString &body, int timeMs, const QString &sign,
                NotificationHost *parent) {
    // Without a parent the context is null, so the tray and Windows routes skip the call and never
    // touch the null parent.
    const QPointer<QObject> context = parent ? parent->notificationContext() : nullptr;
    // On the window thread the sound would block the interface, so deliver runs on the global
    // pool; the lambda captures by value because this call returns before it runs.
    if (onWindowThread())
        QThreadPool::globalInstance()->start(
            [=] { deliver(title, body, timeMs, sign, parent, context); });
    else
        deliver(title, body, timeMs, sign, parent, context);
}

#ifndef Q_OS_MACOS
// Lets builds for other systems link: the call only logs a warning.
void notifyMac(const QString &title, const QString &subtitle, const QString &informativeText,
               int delaySeconds) {
    Q_UNUSED(title)
    Q_UNUSED(subtitle)
    Q_UNUSED(informativeText)
    Q_UNUSED(delaySeconds)
    sendToLog(QStringLiteral("macOS notifications are not available on this system"),
              QStringLiteral("WARNING"));
}
#endif
