// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the system off after a job, through the recording stubs: sudo,
// poweroff and shutdown never really run here.
#include "data_base.h"
#include "shutdown.h"
#include "stubs.h"
#include "testhome.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

const QString kPassword = QStringLiteral("c0rrect horse");
const QString kGid = QStringLiteral("00000000000000a1");
const QString kQueue = QStringLiteral("Night queue");

} // namespace

class TestShutdown : public QObject {
    Q_OBJECT

    std::unique_ptr<StubPrograms> m_stubs;
    TempDB m_temp;

    QString request(const ShutdownJob &job) {
        const std::optional<DbRecord> row =
            job.gid.isEmpty() ? m_temp.returnCategory(job.category) : m_temp.returnGid(job.gid);
        return row ? row->value(QStringLiteral("shutdown")).toString() : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_temp.createTables());
        QVERIFY(m_temp.insertInSingleTable(kGid));
        QVERIFY(m_temp.insertInQueueTable(kQueue));
    }

    void init() {
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
        m_stubs->requireSudoPassword(kPassword);
        // Nothing here may reach a real sudo, poweroff or shutdown.
        for (const char *program : {"sudo", "poweroff", "shutdown"})
            QVERIFY(QStandardPaths::findExecutable(QLatin1String(program))
                        .startsWith(StubPrograms::folder()));
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
    }

    void cleanup() {
        m_stubs.reset();
        clearOsAndDesktopOverride();
    }

    void commandsPerSystem_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("needsPassword");
        QTest::newRow("Linux") << QStringLiteral("Linux")
                               << StubPrograms::call({"sudo", "-S", "poweroff"}) << true;
        QTest::newRow("macOS") << "Darwin"
                               << StubPrograms::call({"sudo", "-S", "shutdown", "-h", "now"})
                               << true;
        QTest::newRow("FreeBSD") << "FreeBSD"
                                 << StubPrograms::call({"sudo", "-S", "shutdown", "-p", "now"})
                                 << true;
        QTest::newRow("OpenBSD") << "OpenBSD"
                                 << StubPrograms::call({"sudo", "-S", "shutdown", "-p", "now"})
                                 << true;
        QTest::newRow("Windows") << "Windows" << StubPrograms::call({"shutdown", "-S"}) << false;
    }
    void commandsPerSystem() {
        QFETCH(QString, os);
        QFETCH(QStringList, command);
        QFETCH(bool, needsPassword);
        const ShutdownCommand made = shutdownCommand(os);
        QCOMPARE(QStringList{made.program} + made.arguments, command);
        QCOMPARE(made.needsPassword, needsPassword);
    }

    // The password test asks sudo afresh (-k) with the password on its
    // input; only a password sudo takes passes.
    void passwordTest() {
        QVERIFY(!administratorPasswordAccepted(QStringLiteral("wrong one")));
        QVERIFY(administratorPasswordAccepted(kPassword));
        QCOMPARE(m_stubs->calls(),
                 (QList<QStringList>{StubPrograms::call({"sudo", "-k", "-S", "echo", "hello"}),
                                     StubPrograms::call({"sudo:password", "wrong"}),
                                     StubPrograms::call({"sudo", "-k", "-S", "echo", "hello"}),
                                     StubPrograms::call({"sudo:password", "right"})}));
    }

    // The request decides: armed, then ended ("shutdown"), canceled, or
    // the program closing while it waits. Waits are told apart by their length.
    void theRequestDecides_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("queue");
        QTest::addColumn<QString>("decision");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<QList<QStringList>>("calls");
        const QList<QStringList> poweroff{StubPrograms::call({"sudo", "-S", "poweroff"}),
                                          StubPrograms::call({"sudo:password", "right"})};
        QTest::newRow("download ended") << "Linux" << false << "shutdown" << false << poweroff;
        QTest::newRow("queue ended") << "Linux" << true << "shutdown" << false << poweroff;
        QTest::newRow("macOS") << "Darwin" << false << "shutdown" << false
                               << QList<QStringList>{
                                      StubPrograms::call({"sudo", "-S", "shutdown", "-h", "now"}),
                                      StubPrograms::call({"sudo:password", "right"})};
        QTest::newRow("Windows, no password")
            << "Windows" << false << "shutdown" << false
            << QList<QStringList>{StubPrograms::call({"shutdown", "-S"})};
        QTest::newRow("withdrawn")
            << "Linux" << false << "canceled" << false << QList<QStringList>{};
        QTest::newRow("program closes during the 20 s")
            << "Linux" << false << "shutdown" << true << QList<QStringList>{};
    }
    void theRequestDecides() {
        QFETCH(QString, os);
        QFETCH(bool, queue);
        QFETCH(QString, decision);
        QFETCH(bool, closing);
        QFETCH(QList<QStringList>, calls);
        overrideOsAndDesktop(os, std::nullopt);
        const ShutdownJob job =
            queue ? ShutdownJob{QString(), kQueue} : ShutdownJob{kGid, QString()};
        QList<int> sleeps;
        QString armed;
        // Three polls see "wait"; then the job ends as the case says.
        const auto sleep = [&](int ms) {
            sleeps.append(ms);
            if (sleeps.size() == 3) {
                armed = request(job);
                if (queue)
                    m_temp.updateQueueTable({{QStringLiteral("category"), kQueue},
                                             {QStringLiteral("shutdown"), decision}});
                else
                    m_temp.updateSingleTable(
                        {{QStringLiteral("gid"), kGid}, {QStringLiteral("shutdown"), decision}});
            }
            return !(closing && ms == 20000);
        };
        shutDown(m_temp, sleep, job, std::optional<QString>(kPassword));
        QCOMPARE(armed, QStringLiteral("wait"));
        QCOMPARE(m_stubs->calls(), calls);
        const QList<int> polls{5000, 5000, 5000};
        QCOMPARE(sleeps, decision == QLatin1String("shutdown") ? polls + QList<int>{20000} : polls);
        QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), kPassword.toUtf8()));
        QVERIFY(!QProcessEnvironment::systemEnvironment()
                     .toStringList()
                     .join(QLatin1Char('\n'))
                     .contains(kPassword));
    }

    // Closing while armed ends the wait at once, without a shutdown.
    void closingEndsTheWait() {
        std::atomic_bool closing{false};
        QThread *waiter = QThread::create([this, &closing] {
            shutDown(
                m_temp,
                [&closing](int ms) {
                    for (int waited = 0; waited < ms; waited += 10) {
                        if (closing.load())
                            return false;
                        QThread::msleep(10);
                    }
                    return true;
                },
                {kGid, QString()}, std::optional<QString>(kPassword));
        });
        waiter->start();
        QTRY_COMPARE(request({kGid, QString()}), QStringLiteral("wait"));
        closing.store(true);
        QVERIFY(waiter->wait(1000));
        delete waiter;
        QVERIFY(m_stubs->calls().isEmpty());
    }
};

MARROWVALE_TEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
