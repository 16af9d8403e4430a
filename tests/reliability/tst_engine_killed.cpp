// SPDX-License-Identifier: GPL-3.0-or-later
// The engine under faults while the program runs: killed mid-download, a
// new one takes the downloads on under their gids from their saved
// progress; paused (SIGSTOP) for 30 s, the window thread never waits on it
// and everything recovers; missing or failing, the window says so once,
// starts are few, and the downloads stay stored.
#include "data_base.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "reliability_fixture.h"
#include "stubs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

namespace {

// Links every program of /usr/bin but aria2c into folder.
bool searchPathWithoutEngine(const QString &folder) {
    const QDir bin(QStringLiteral("/usr/bin"));
    for (const QString &name : bin.entryList(QDir::Files | QDir::System)) {
        if (name != QLatin1String("aria2c") &&
            !QFile::link(bin.filePath(name), QDir(folder).filePath(name)))
            return false;
    }
    return true;
}

// An aria2c that counts its starts beside itself and ends at once.
bool failingEngine(const QString &folder) {
    QFile script(QDir(folder).filePath(QStringLiteral("aria2c")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\necho start >> \"$0.starts\"\nexit 1\n");
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestEngineKilled : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

private slots:
    // A case that failed early leaves its window's engine; the next must
    // not find it answering.
    void cleanup() { killAria(); }

    void killedMidDownload() {
        const quint32 seed = QRandomGenerator::global()->generate();
        const Reliability::RunResult result = Reliability::engineKilled(m_server, seed);
        QVERIFY2(result.failure.isEmpty(),
                 qPrintable(result.failure + QStringLiteral(" (seed %1)").arg(seed)));
        QCOMPARE(result.mismatches, 0);
    }

    // Calls to a stopped engine time out on the workers; the window thread
    // goes on drawing, measured by a timer of its own.
    void stoppedForThirtySeconds() {
        QVERIFY(Reliability::prepareHome(Reliability::rpcPort()));
        QVERIFY(Reliability::storeSingleDownloads(m_server));
        m_server.clearRequests();
        Reliability::serveFiles(m_server, Reliability::kSlowBytesPerSecond);
        StubPrograms stubs(QDir::homePath());
        std::unique_ptr<MainWindow> window = Reliability::readyWindow();
        QVERIFY(window);
        QVERIFY(Reliability::resumeAll(*window, m_server));

        QElapsedTimer sinceTick;
        QElapsedTimer sinceStop;
        qint64 longestStall = 0;
        qint64 stalledAt = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this, [&] {
            const qint64 stall = sinceTick.restart();
            if (stall > longestStall) {
                longestStall = stall;
                stalledAt = sinceStop.elapsed();
            }
        });
        sinceTick.start();
        ticker.start();

        const qint64 engine = ariaProcessId();
        m_server.clearRequests();
        QCOMPARE(::kill(static_cast<pid_t>(engine), SIGSTOP), 0);
        sinceStop.start();
        QTest::qWait(30000);
        // The program may have replaced it meanwhile; only the same engine is woken.
        if (Reliability::enginesOf(QCoreApplication::applicationPid()).contains(engine))
            ::kill(static_cast<pid_t>(engine), SIGCONT);
        Reliability::serveFiles(m_server, Reliability::kFastBytesPerSecond);
        // Measured until the downloads run again; what completion does
        // afterwards is no part of the engine's pause.
        const bool running = Reliability::waitUntilRunning(m_server);
        ticker.stop();
        QVERIFY(running);
        const QStringList notWhole = Reliability::unfinished(*window, m_server);
        QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole.join(QLatin1Char(' '))));
        QVERIFY2(
            longestStall <= 100,
            qPrintable(
                QStringLiteral("%1 ms, %2 ms after the stop").arg(longestStall).arg(stalledAt)));
        QVERIFY2(Reliability::renamedDuplicates().isEmpty(),
                 qPrintable(Reliability::renamedDuplicates().join(QLatin1Char(' '))));
        Reliability::closeWindow(window);
    }

    void missingOrFailing_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("not on the search path") << true;
        QTest::newRow("ends at its start") << false;
    }

    void missingOrFailing() {
        QFETCH(bool, missing);
        QVERIFY(Reliability::prepareHome(Reliability::rpcPort()));
        QVERIFY(Reliability::storeSingleDownloads(m_server));
        StubPrograms stubs(QDir::homePath());
        QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        QVERIFY(missing ? searchPathWithoutEngine(bin.path()) : failingEngine(bin.path()));
        qputenv("PATH",
                QFile::encodeName(missing ? StubPrograms::folder() + QLatin1Char(':') + bin.path()
                                          : bin.path()) +
                    ':' + (missing ? QByteArray() : path));
        auto window = std::make_unique<MainWindow>();
        window->endProcess = [](int) {};
        const bool told = QTest::qWaitFor(
            [&window] {
                return window->statusbar->currentMessage().contains(QStringLiteral("aria2c"));
            },
            60000);
        // Long enough for a storm to show.
        QTest::qWait(5000);
        qputenv("PATH", path);
        QVERIFY2(told, qPrintable(window->statusbar->currentMessage() + QLatin1Char('\n') +
                                  Reliability::logText()
                                      .split(QLatin1Char('\n'))
                                      .filter(QStringLiteral("Aria2"))
                                      .join(QLatin1Char('\n'))));
        QVERIFY(!window->aria_startup_answer.load());
        if (missing) {
            QVERIFY(Reliability::logText().contains(QStringLiteral("Aria2 was not found: aria2c")));
        } else {
            const int starts =
                QString::fromLatin1(
                    TestHome::readFile(QDir(bin.path()).filePath(QStringLiteral("aria2c.starts"))))
                    .count(QStringLiteral("start"));
            QVERIFY2(starts >= 1 && starts <= 3, qPrintable(QString::number(starts)));
        }
        int notifications = 0;
        for (const QStringList &call : stubs.calls()) {
            if (call.first() == QLatin1String("notify-send"))
                ++notifications;
        }
        QCOMPARE(notifications, 1);
        window->closeAction();
        window.reset();
        MarrowvaleDB db;
        QCOMPARE(db.returnItemsInDownloadTable(QStringLiteral("Single Downloads")).size(),
                 Reliability::kDownloads);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestEngineKilled)
#include "tst_engine_killed.moc"
