// SPDX-License-Identifier: GPL-3.0-or-later
#include "logger.h"
#include "play.h"
#include "stubs.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QThread>

Q_DECLARE_METATYPE(SoundCommand)

class TestPlay : public QObject {
    Q_OBJECT

    static QByteArray logText() {
        QFile file(logFilePath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void initTestCase() { QDir().mkpath(determineConfigFolder()); }
    void cleanup() { clearOsAndDesktopOverride(); }

    void soundFileByKindAndOs_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        const QString linux = QStringLiteral("/usr/share/sounds/freedesktop/stereo/");
        const QString bsd = QStringLiteral("/usr/local/share/sounds/freedesktop/stereo/");
        QTest::newRow("ok on Linux") << "Linux"
                                     << "ok" << linux + QStringLiteral("complete.oga");
        QTest::newRow("fail on Linux") << "Linux"
                                       << "fail" << linux + QStringLiteral("dialog-error.oga");
        QTest::newRow("warning on FreeBSD") << "FreeBSD"
                                            << "warning" << bsd + QStringLiteral("bell.oga");
        QTest::newRow("critical on OpenBSD")
            << "OpenBSD"
            << "critical" << bsd + QStringLiteral("power-plug.oga");
        QTest::newRow("queue on Linux")
            << "Linux"
            << "queue" << linux + QStringLiteral("dialog-information.oga");
        QTest::newRow("macOS forms only the name") << "Darwin"
                                                   << "ok"
                                                   << "complete.oga";
        QTest::newRow("Windows forms only the name") << "Windows"
                                                     << "fail"
                                                     << "dialog-error.oga";
        QTest::newRow("kind no has no sound") << "Linux"
                                              << "no"
                                              << "";
        QTest::newRow("unknown kind has no sound") << "Linux"
                                                   << "loud"
                                                   << "";
    }
    void soundFileByKindAndOs() {
        QFETCH(QString, os);
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QCOMPARE(notificationSoundFile(os, kind), file);
    }

    void volumeScale_data() {
        QTest::addColumn<QVariant>("percent");
        QTest::addColumn<qint64>("volume");
        QTest::newRow("100 is full scale") << QVariant(100) << qint64(65536);
        QTest::newRow("50 is half") << QVariant(50) << qint64(32768);
        QTest::newRow("stored as text") << QVariant(QStringLiteral("50")) << qint64(32768);
        QTest::newRow("whole part only") << QVariant(33) << qint64(21626);
        QTest::newRow("0 is silent") << QVariant(0) << qint64(0);
        QTest::newRow("not a number counts as 100")
            << QVariant(QStringLiteral("loud")) << qint64(65536);
    }
    void volumeScale() {
        QFETCH(QVariant, percent);
        QFETCH(qint64, volume);
        QCOMPARE(paplayVolume(percent), volume);
    }

    void commandsPerOs_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QList<SoundCommand>>("commands");
        const QString file = QStringLiteral("/s/complete.oga");
        const QList<SoundCommand> paplay = {
            {QStringLiteral("paplay"), {QStringLiteral("--volume=32768"), file}, true}};
        QTest::newRow("Linux waits for paplay") << "Linux"
                                                << "yes" << paplay;
        QTest::newRow("FreeBSD") << "FreeBSD"
                                 << "yes" << paplay;
        QTest::newRow("OpenBSD") << "OpenBSD"
                                 << "yes" << paplay;
        QTest::newRow("macOS sets the alert volume and beeps three times")
            << "Darwin"
            << "yes"
            << QList<SoundCommand>{
                   {QStringLiteral("osascript"),
                    {QStringLiteral("-e"), QStringLiteral("set volume alert volume 50")},
                    false},
                   {QStringLiteral("osascript"),
                    {QStringLiteral("-e"), QStringLiteral("beep 3")},
                    false}};
        QTest::newRow("Windows beeps")
            << "Windows"
            << "yes"
            << QList<SoundCommand>{
                   {QStringLiteral("rundll32"), {QStringLiteral("user32.dll,MessageBeep")}, false}};
        QTest::newRow("sound off") << "Linux"
                                   << "no" << QList<SoundCommand>{};
        QTest::newRow("sound off on Windows") << "Windows"
                                              << "no" << QList<SoundCommand>{};
    }
    void commandsPerOs() {
        QFETCH(QString, os);
        QFETCH(QString, sound);
        QFETCH(QList<SoundCommand>, commands);
        QCOMPARE(soundCommands(os, sound, 50, QStringLiteral("/s/complete.oga")), commands);
    }

    // The stubs record what really ran: paplay from a worker thread waits in
    // place; from the window thread it runs on a worker, and the caller returns.
    void playsThroughPaplay() {
        StubPrograms stubs(QDir::homePath());
        overrideOsAndDesktop(QStringLiteral("Linux"), std::nullopt);
        TestHome::setSetting(QStringLiteral("settings/sound"), QStringLiteral("yes"));
        TestHome::setSetting(QStringLiteral("settings/sound-volume"), 50);

        QThread *worker = QThread::create([] { playNotification(QStringLiteral("/s/bell.oga")); });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(stubs.calls(),
                 (QList<QStringList>{{QStringLiteral("paplay"), QStringLiteral("--volume=32768"),
                                      QStringLiteral("/s/bell.oga")}}));

        stubs.clear();
        playNotification(QStringLiteral("/s/complete.oga"));
        QVERIFY(stubs.waitForCalls(1));
        QCOMPARE(stubs.calls().first().last(), QStringLiteral("/s/complete.oga"));
    }

    void soundOffPlaysNothing() {
        StubPrograms stubs(QDir::homePath());
        overrideOsAndDesktop(QStringLiteral("Linux"), std::nullopt);
        TestHome::setSetting(QStringLiteral("settings/sound"), QStringLiteral("no"));
        playNotification(QStringLiteral("/s/complete.oga"));
        QVERIFY(!stubs.waitForCalls(1, 500));
        TestHome::setSetting(QStringLiteral("settings/sound"), QStringLiteral("yes"));
    }

    void failingPaplayIsLogged() {
        StubPrograms stubs(QDir::homePath());
        stubs.setExitStatus(QStringLiteral("paplay"), 1);
        overrideOsAndDesktop(QStringLiteral("Linux"), std::nullopt);
        QThread *worker = QThread::create([] { playNotification(QStringLiteral("/s/bell.oga")); });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QVERIFY(logText().contains(
            "WARNING - paplay not installed!Install it for playing sound notification"));
        stubs.setExitStatus(QStringLiteral("paplay"), 0);
    }
};

MARROWVALE_TEST_MAIN(TestPlay)
#include "tst_play.moc"
