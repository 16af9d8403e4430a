// SPDX-License-Identifier: GPL-3.0-or-later
#include "play.h"

#include "external_process.h"
#include "logger.h"
#include "settings.h"
#include "useful_tools.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QThreadPool>

#include <cmath>

namespace {

bool isFreedesktopOs(const QString &osName) {
    return osName == QLatin1String("Linux") || osName == QLatin1String("FreeBSD") ||
           osName == QLatin1String("OpenBSD");
}

// Detached programs are let go; only a waited one that fails is logged, and soundCommands() marks
// only paplay as waited.
void runSoundCommands(const QList<SoundCommand> &commands) {
    for (const SoundCommand &command : commands) {
        if (!command.wait) {
            ExternalProcess::startDetached(command.program, command.arguments);
            continue;
        }
        if (!ExternalProcess::run(command.program, command.arguments).succeeded())
            sendToLog(
                QStringLiteral("paplay not installed!Install it for playing sound notification"),
                QStringLiteral("WARNING"));
    }
}

} // namespace

QString notificationSoundFile(const QString &osName, const QString &kind) {
    static const QHash<QString, QString> files = {
        {QStringLiteral("ok"), QStringLiteral("complete.oga")},
        {QStringLiteral("fail"), QStringLiteral("dialog-error.oga")},
        {QStringLiteral("warning"), QStringLiteral("bell.oga")},
        {QStringLiteral("critical"), QStringLiteral("power-plug.oga")},
        {QStringLiteral("queue"), QStringLiteral("dialog-information.oga")},
    };
    // An unknown kind has no file, and the OS then does not matter.
    const QString file = files.value(kind);
    if (file.isEmpty())
        return {};
    // Linux takes the theme from /usr/share, the BSDs from /usr/local/share; elsewhere the bare
    // name such as "complete.oga" is returned.
    if (osName == QLatin1String("Linux"))
        return QStringLiteral("/usr/share/sounds/freedesktop/stereo/") + file;
    if (isFreedesktopOs(osName))
        return QStringLiteral("/usr/local/share/sounds/freedesktop/stereo/") + file;
    return file;
}

qint64 paplayVolume(const QVariant &percent) {
    bool ok = false;
    // toString covers a number and text alike: "50" gives 65536 × 50 ÷ 100 = 32768, 75.5 gives
    // 49479.68 cut to 49479, and "abc" counts as 100, giving 65536.
    double value = percent.toString().trimmed().toDouble(&ok);
    if (!ok)
        value = 100;
    return static_cast<qint64>(std::trunc(65536.0 * value / 100.0));
}

QList<SoundCommand> soundCommands(const QString &osName, const QString &soundSetting,
                                  const QVariant &volumePercent, const QString &file) {
    if (soundSetting != QLatin1String("yes"))
        return {};
    // Linux and the BSDs wait for paplay; macOS sets the alert volume and beeps with two detached
    // runs, and Windows beeps without the file.
    if (isFreedesktopOs(osName))
        return {{QStringLiteral("paplay"),
                 {QStringLiteral("--volume=") + QString::number(paplayVolume(volumePercent)), file},
                 true}};
    if (osName == QLatin1String("Darwin"))
        return {
            {QStringLiteral("osascript"),
             {QStringLiteral("-e"),
              QStringLiteral("set volume alert volume ") + volumePercent.toString()},
             false},
            {QStringLiteral("osascript"), {QStringLiteral("-e"), QStringLiteral("beep 3")}, false}};
    if (osName == QLatin1String("Windows"))
        return {{QStringLiteral("rundll32"), {QStringLiteral("user32.dll,MessageBeep")}, false}};
    return {};
}

bool onWindowThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application object no thread is the window thread.
    return app && QThread::currentThread() == app->thread();
}

void playNotification(const QString &file) {
    const QList<SoundCommand> commands =
        soundCommands(osAndDesktopEnvironment().first, Settings::text(QStringLiteral("sound")),
                      Settings::value(QStringLiteral("sound-volume")), file);
    if (commands.isEmpty())
        return;
    // Only on the window thread does playing move to the pool; elsewhere the caller waits for
    // paplay.
    if (onWindowThread())
        QThreadPool::globalInstance()->start([commands] { runSoundCommands(commands); });
    else
        runSoundCommands(commands);
}
