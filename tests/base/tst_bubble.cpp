// SPDX-License-Identifier: GPL-3.0-or-later
#include "bubble.h"
#include "logger.h"
#include "stubs.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QThread>

// Registers the route enum as a metatype so that QTest::addColumn and QFETCH can carry it in the
// data table of routeByOsAndSetting; without this the data-driven route test does not compile.
Q_DECLARE_METATYPE(NotificationRoute)

namespace {

// Records what the window would show, and on which thread it was asked to.
class RecordingHost : public QObject, public NotificationHost {
public:
    // Each shown message is appended as one "kind|title|body|time" string, so a test can compare
    // the whole list against a single expected entry.
    QStringList shown;
    // Starts true and is only ever ANDed with later checks, so a single call on a foreign thread
    // leaves it false for the rest of the test.
    bool onOwnThread = true;

    // Hands out the host itself as the context object. Its thread is the test thread that
    // constructed it, and record compares against that thread.
    QObject *notificationContext() override { return this; }
    // The title and body fill %1 and %2, then the time fills %3; for example "Queue Stopped",
    // "main" and 10000 give "tray|Queue Stopped|main|10000".
    void showTrayMessage(const QString &title, const QString &body, int timeMs) override {
        record(QStringLiteral("tray|%1|%2|%3").arg(title, body).arg(timeMs));
    }
    // The time parameter comes first here, unlike the tray method, but the recorded text keeps the
    // tray's field order so that both kinds compare in one form.
    void showWindowsNotification(int timeMs, const QString &title, const QString &body) override {
        record(QStringLiteral("window|%1|%2|%3").arg(title, body).arg(timeMs));
    }

private:
    void record(const QString &text) {
        // thread() is the object's affinity thread, not the calling one, so this detects a widget
        // call made directly from a worker.
        onOwnThread = onOwnThread && QThread::currentThread() == thread();
        shown << text;
    }
};

// Runs notifySend on a fresh QThread with the fixed title "Queue Stopped", body "main" and time
// 5000. The host pointer is captured by value, so the host must outlive the worker. wait blocks
// the test thread for up to 10 s, and its event loop does not run meanwhile. Anything the worker
// queues to the host is therefore delivered only after this returns.
void notifyFromWorker(const QString &sign, NotificationHost *host) {
    QThread *worker = QThread::create([sign, host] {
        notifySend(QStringLiteral("Queue Stopped"), QStringLiteral("main"), 5000, sign, host);
    });
    worker->start();
    worker->wait(10000);
    delete worker;
}

} // namespace

// Checks that a notification picks its route from the OS name and the notification setting, and
// that the stubbed helper programs and the host's widgets receive the expected calls in the
// expected order. Every test starts from the same settings written by init.
class TestBubble : public QObject {
    Q_OBJECT

    const QString linuxBell = QStringLiteral("/usr/share/sounds/freedesktop/stereo/complete.oga");

    // Builds the whole argv of the expected notify-send call: the program name followed by
    // notifySendArguments for the title and body that the Linux tests pass.
    QStringList notifySendCall(int time) const {
        return QStringList{QStringLiteral("notify-send")} +
               notifySendArguments(time, QStringLiteral("Download Complete"),
                                   QStringLiteral("a.zip"));
    }

private slots:
    // Creates the config folder once before any test. Each init writes settings again for every
    // test function.
    void initTestCase() { QDir().mkpath(determineConfigFolder()); }
    // Sets the common baseline of sound on, volume 100, native notification and Linux with GNOME,
    // so each test only changes the values it varies.
    void init() {
        TestHome::setSetting(QStringLiteral("settings/sound"), QStringLiteral("yes"));
        TestHome::setSetting(QStringLiteral("settings/sound-volume"), 100);
        TestHome::setSetting(QStringLiteral("settings/notification"),
                             QStringLiteral("Native notification"));
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
    }
    // Clears the OS override so that one test's platform choice never carries into the next test.
    void cleanup() { clearOsAndDesktopOverride(); }

    // Linux, FreeBSD and OpenBSD share the notify-send route, and the "QT notification" setting
    // gives the tray balloon on every OS. "Darwin" is the OS name used for macOS.
    void routeByOsAndSetting_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<NotificationRoute>("route");
        const QString native = QStringLiteral("Native notification");
        const QString qt = QStringLiteral("QT notification");
        QTest::newRow("Linux native") << "Linux" << native << NotificationRoute::NotifySend;
        QTest::newRow("FreeBSD native") << "FreeBSD" << native << NotificationRoute::NotifySend;
        QTest::newRow("OpenBSD native") << "OpenBSD" << native << NotificationRoute::NotifySend;
        QTest::newRow("macOS native") << "Darwin" << native << NotificationRoute::MacCenter;
        QTest::newRow("Windows native") << "Windows" << native << NotificationRoute::WindowsWindow;
        QTest::newRow("Qt on Linux") << "Linux" << qt << NotificationRoute::TrayBalloon;
        QTest::newRow("Qt on macOS") << "Darwin" << qt << NotificationRoute::TrayBalloon;
        QTest::newRow("Qt on Windows") << "Windows" << qt << NotificationRoute::TrayBalloon;
    }
    void routeByOsAndSetting() {
        QFETCH(QString, os);
        QFETCH(QString, setting);
        QFETCH(NotificationRoute, route);
        // notificationRoute depends only on the two strings, so this test needs no stubs and no
        // host.
        QCOMPARE(notificationRoute(os, setting), route);
    }

    // The time 15000 becomes the decimal string "15000". The title and body come last as separate
    // list entries, and the body keeps its leading dash and semicolon as one verbatim argument.
    void notifySendArgumentList() {
        QCOMPARE(notifySendArguments(15000, QStringLiteral("Error"), QStringLiteral("-x; rm")),
                 (QStringList{QStringLiteral("--icon"), QStringLiteral("marrowvale"),
                              QStringLiteral("--app-name"),
                              QStringLiteral("Marrowvale Download Manager"),
                              QStringLiteral("--expire-time"), QStringLiteral("15000"),
                              QStringLiteral("Error"), QStringLiteral("-x; rm")}));
    }

    // Called on the window thread, notifySend returns at once; the stubs show
    // the sound played to its end before the message was started.
    void soundThenMessageOnLinux() {
        // The stub programs record every call made to them, which is read through calls() and
        // waitForCalls().
        StubPrograms stubs(QDir::homePath());
        RecordingHost host;
        notifySend(QStringLiteral("Download Complete"), QStringLiteral("a.zip"), 10000,
                   QStringLiteral("ok"), &host);
        // Both calls must arrive. The order of calls() then shows paplay finishing before
        // notify-send started.
        QVERIFY(stubs.waitForCalls(2));
        // With the volume setting at 100, paplay receives --volume=65536.
        QCOMPARE(stubs.calls(), (QList<QStringList>{{QStringLiteral("paplay"),
                                                     QStringLiteral("--volume=65536"), linuxBell},
                                                    notifySendCall(10000)}));
        // The native Linux route reaches only notify-send and never the host's widgets.
        QVERIFY(host.shown.isEmpty());
    }

    // One row turns the sound off through the sign "no" while the sound setting stays on; the
    // other keeps sign "ok" and switches the sound setting off. Both rows expect the message
    // alone.
    void noSoundStillShowsTheMessage_data() {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("sound");
        QTest::newRow("kind no") << "no"
                                 << "yes";
        QTest::newRow("sound switched off") << "ok"
                                            << "no";
    }
    void noSoundStillShowsTheMessage() {
        QFETCH(QString, sign);
        QFETCH(QString, sound);
        TestHome::setSetting(QStringLiteral("settings/sound"), sound);
        StubPrograms stubs(QDir::homePath());
        notifySend(QStringLiteral("Download Complete"), QStringLiteral("a.zip"), 5000, sign,
                   nullptr);
        QVERIFY(stubs.waitForCalls(1));
        // After the first call arrives, the extra 300 ms gives a late paplay call time to show up
        // before the test asserts that there was exactly one call.
        QTest::qWait(300);
        QCOMPARE(stubs.calls(), QList<QStringList>{notifySendCall(5000)});
    }

    void failingPaplayIsLoggedAndTheMessageShown() {
        StubPrograms stubs(QDir::homePath());
        // The stub paplay now exits with status 1, which counts as a failure.
        stubs.setExitStatus(QStringLiteral("paplay"), 1);
        notifySend(QStringLiteral("Download Complete"), QStringLiteral("a.zip"), 5000,
                   QStringLiteral("ok"), nullptr);
        QVERIFY(stubs.waitForCalls(2));
        // The message still goes out as the last call, even though the sound failed.
        QCOMPARE(stubs.calls().last(), notifySendCall(5000));
        QFile log(logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The log text is matched exactly, including the missing space after "installed!", so
        // changing the message breaks this check.
        QVERIFY(log.readAll().contains(
            "WARNING - paplay not installed!Install it for playing sound notification"));
        stubs.setExitStatus(QStringLiteral("paplay"), 0);
    }

    // macOS beeps through osascript without waiting; the message goes to the
    // notification centre, which this machine does not have.
    void macOsBeepsThroughOsascript() {
        // macOS is given no desktop value.
        overrideOsAndDesktop(QStringLiteral("Darwin"), std::nullopt);
        // The volume is stored as a string and appears unchanged in the osascript command "set
        // volume alert volume 40".
        TestHome::setSetting(QStringLiteral("settings/sound-volume"), QStringLiteral("40"));
        StubPrograms stubs(QDir::homePath());
        // Runs on a worker with sign "fail"; no host is passed because the notification centre
        // route does not use one.
        notifyFromWorker(QStringLiteral("fail"), nullptr);
        QVERIFY(stubs.waitForCalls(2));
        QList<QStringList> calls = stubs.calls();
        // The two osascript calls are not waited on one after the other, so their order varies.
        // Sorting puts "beep 3" before "set volume ..." and makes the comparison independent of
        // timing.
        std::sort(calls.begin(), calls.end());
        QCOMPARE(calls, (QList<QStringList>{{QStringLiteral("osascript"), QStringLiteral("-e"),
                                             QStringLiteral("beep 3")},
                                            {QStringLiteral("osascript"), QStringLiteral("-e"),
                                             QStringLiteral("set volume alert volume 40")}}));
    }

    // Widgets are shown on the window thread even when a worker notifies.
    void widgetRoutesReachTheWindowThread_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sound");
        const QString qt = QStringLiteral("QT notification");
        // The Qt balloon shows for 10000 ms even though the worker passes 5000, while the native
        // Windows window keeps the caller's 5000. The sound program is paplay on Linux and
        // rundll32 on Windows.
        QTest::newRow("Qt balloon for 10 s on Linux")
            << "Linux" << qt << "tray|Queue Stopped|main|10000"
            << "paplay";
        QTest::newRow("Qt balloon on Windows") << "Windows" << qt << "tray|Queue Stopped|main|10000"
                                               << "rundll32";
        QTest::newRow("Windows window with the caller's time") << "Windows"
                                                               << "Native notification"
                                                               << "window|Queue Stopped|main|5000"
                                                               << "rundll32";
    }
    void widgetRoutesReachTheWindowThread() {
        QFETCH(QString, os);
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        QFETCH(QString, sound);
        // The desktop is cleared, so only the OS name and the setting decide the route.
        overrideOsAndDesktop(os, std::nullopt);
        TestHome::setSetting(QStringLiteral("settings/notification"), setting);
        StubPrograms stubs(QDir::homePath());
        RecordingHost host;
        notifyFromWorker(QStringLiteral("queue"), &host);
        // QTRY_COMPARE spins the event loop until the queued call reaches the host. This is needed
        // because notifyFromWorker kept the test thread blocked.
        QTRY_COMPARE(host.shown, QStringList{shown});
        // Every record call must have run on the host's own thread.
        QVERIFY(host.onOwnThread);
        QVERIFY(stubs.waitForCalls(1));
        // Exactly one stub call is expected, the sound, because the widget shows the message
        // instead of notify-send.
        QCOMPARE(stubs.calls().size(), 1);
        QCOMPARE(stubs.calls().first().first(), sound);
    }
};

MARROWVALE_TEST_MAIN(TestBubble)
#include "tst_bubble.moc"
