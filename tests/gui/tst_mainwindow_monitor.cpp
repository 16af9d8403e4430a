// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_download.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "sqlite_connection.h"
#include "stubs.h"
#include "testhome.h"
#include "useful_tools.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStatusBar>
#include <QSystemTrayIcon>

#include <atomic>
#include <memory>

using DbFixtures::gid;

// The whole path of a download through the real engine: the loop reports it,
// the table and the database follow it, and its end is announced.
class TestMainWindowMonitor : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    const qint64 m_size = 3 * 1024 * 1024;

    void openReadyWindow() {
        m_window = std::make_unique<MainWindow>();
        QVERIFY(WindowFixture::engineAnswered(*m_window));
        QCOMPARE(m_window->statusbar->currentMessage(), QStringLiteral("Ready..."));
    }

    // As starting a download from the window does: a progress window and the worker.
    void startFromTheWindow(const QString &gid) {
        auto *progress = new QWidget;
        progress->setAttribute(Qt::WA_DeleteOnClose);
        m_window->progress_window_list.append(progress);
        m_window->progress_window_list_dict.insert(gid, m_window->progress_window_list.size() - 1);
        m_window->startDownloadLink(gid);
    }

    QString cell(const QString &gid, int column) const {
        for (int row = 0; row < m_window->download_table->rowCount(); ++row) {
            if (m_window->download_table->item(row, 8)->text() == gid)
                return m_window->download_table->item(row, column)->text();
        }
        return QString();
    }

    QList<QStringList> notifications() const { return WindowFixture::notifications(*m_stubs); }

private slots:
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        HttpResource slow;
        slow.size = m_size;
        slow.bytesPerSecond = 1024 * 1024;
        m_server.setResource("/slow.bin", slow);
        HttpResource quick;
        quick.size = 1024 * 1024;
        quick.bytesPerSecond = 512 * 1024;
        m_server.setResource("/short.bin", quick);
        HttpResource lasting;
        lasting.size = 10 * 1024 * 1024;
        lasting.bytesPerSecond = 1024 * 1024;
        m_server.setResource("/long.bin", lasting);
    }
    void init() {
        startCase(QStringLiteral("yes"));
        m_server.clearRequests();
    }
    void cleanup() { endCase(); }

    void downloadRunsToCompletionThroughTheLoop() {
        const QString id = gid(1);
        storeSingleDownload(id, QStringLiteral("/slow.bin"));
        openReadyWindow();
        startFromTheWindow(id);

        // While it runs, the row shows its name, size, percentage and rate.
        QTRY_VERIFY_WITH_TIMEOUT(cell(id, 1) == QLatin1String("downloading") &&
                                     cell(id, 6).endsWith(QLatin1String("/s")) &&
                                     cell(id, 4).endsWith(QLatin1Char('%')),
                                 10000);
        QCOMPARE(cell(id, 0), QStringLiteral("slow.bin"));
        QCOMPARE(cell(id, 2), QStringLiteral("3 MiB"));
        QVERIFY(m_window->system_tray_icon->toolTip().contains(QStringLiteral("\nslow.bin: ")));
        QCOMPARE(m_window->ongoing_downloads.load(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(cell(id, 1), QStringLiteral("complete"), 30000);
        QCOMPARE(m_window->marrowvale_db->searchGidInDownloadTable(id)
                     ->value(QStringLiteral("status"))
                     .toString(),
                 QStringLiteral("complete"));
        // The finished file is where its add-link record says.
        const QString finished = m_window->marrowvale_db->searchGidInAddLinkTable(id)
                                     ->value(QStringLiteral("download_path"))
                                     .toString();
        QVERIFY2(finished.startsWith(WindowFixture::downloadFolder()), qPrintable(finished));
        QCOMPARE(QFileInfo(finished).size(), m_size);
        QTRY_VERIFY(notifications().contains(
            {QStringLiteral("Download Complete"), QStringLiteral("slow.bin")}));
        QCOMPARE(m_window->afterdownload_list.size(), 1);
        QVERIFY(m_window->afterdownload_list.first()->isVisible());

        // Nothing is watched any more: the batches are empty.
        QTRY_COMPARE(m_window->ongoing_downloads.load(), 0);
        QTRY_COMPARE(m_window->system_tray_icon->toolTip(),
                     QStringLiteral("Marrowvale Download Manager"));
    }

    // Which passes write the batch, counted rather than timed: the loop's own
    // thread numbers each pass as it emits, and a trigger in the real database
    // file logs that number whenever the running download's row is written.
    // Writes come on passes 5, 11, 17, ..., and when the short download leaves
    // the engine's active list its pass writes at once and the count restarts.
    // A download paused in the engine is reported every pass without adding
    // writes: only a departure from the engine's lists writes early.
    void databaseWriteCadence() {
        const QString shortId = gid(3);
        const QString longId = gid(4);
        const QString pausedId = gid(5);
        storeSingleDownload(shortId, QStringLiteral("/short.bin"));
        storeSingleDownload(longId, QStringLiteral("/long.bin"));
        storeSingleDownload(pausedId, QStringLiteral("/long.bin"));
        const QString dbFile =
            QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db"));
        SqliteConnection probe(dbFile, 5000);
        probe.execute(QStringLiteral("CREATE TABLE pass_now(n INTEGER)"));
        probe.execute(QStringLiteral("INSERT INTO pass_now VALUES(-1)"));
        probe.execute(QStringLiteral("CREATE TABLE write_log(n INTEGER)"));
        probe.execute(QStringLiteral("CREATE TRIGGER logged AFTER UPDATE ON download_db_table "
                                     "WHEN NEW.gid = '%1' AND (SELECT n FROM pass_now) >= 0 "
                                     "BEGIN INSERT INTO write_log SELECT n FROM pass_now; END")
                          .arg(longId));

        m_window = std::make_unique<MainWindow>();
        auto *loop = m_window->findChild<CheckDownloadInfoThread *>();
        QVERIFY(loop);
        std::atomic_bool armed{false};
        std::atomic_int passes{0};
        std::atomic_int completionPass{-1};
        QList<int> longInBatch;
        int armedPasses = 0;
        int pausedReported = 0;
        QMutex seen;
        connect(
            loop, &CheckDownloadInfoThread::DOWNLOAD_INFO_SIGNAL, loop,
            [&](const QList<QVariantMap> &batch) {
                const int pass = ++passes;
                if (!armed.load())
                    return;
                probe.execute(QStringLiteral("UPDATE pass_now SET n = ?"), {pass});
                QMutexLocker locker(&seen);
                ++armedPasses;
                for (const QVariantMap &record : batch) {
                    const QString id = record.value(QStringLiteral("gid")).toString();
                    if (id == longId)
                        longInBatch.append(pass);
                    if (id == pausedId && record.value(QStringLiteral("status")).toString() ==
                                              QLatin1String("paused"))
                        ++pausedReported;
                    if (id == shortId && record.value(QStringLiteral("status")).toString() ==
                                             QLatin1String("complete"))
                        completionPass.store(pass);
                }
            },
            Qt::DirectConnection);
        QVERIFY(WindowFixture::engineAnswered(*m_window));
        startFromTheWindow(pausedId);
        QTRY_VERIFY_WITH_TIMEOUT(cell(pausedId, 1) == QLatin1String("downloading"), 10000);
        QVERIFY(downloadPause(pausedId));
        QTRY_VERIFY_WITH_TIMEOUT(cell(pausedId, 1) == QLatin1String("paused"), 10000);
        startFromTheWindow(shortId);
        startFromTheWindow(longId);
        QTRY_VERIFY_WITH_TIMEOUT(cell(shortId, 1) == QLatin1String("downloading") &&
                                     cell(longId, 1) == QLatin1String("downloading"),
                                 10000);
        armed.store(true);
        QTRY_VERIFY_WITH_TIMEOUT(completionPass.load() > 0, 30000);
        const int completed = completionPass.load();
        QTRY_VERIFY_WITH_TIMEOUT(passes.load() > completed + 14, 10000);
        armed.store(false);
        QVERIFY(cell(longId, 1) == QLatin1String("downloading"));

        QList<int> expected;
        {
            QMutexLocker locker(&seen);
            QCOMPARE(pausedReported, armedPasses);
            for (int pass : std::as_const(longInBatch)) {
                const bool onCadence =
                    pass < completed ? pass % 6 == 5 : (pass - completed) % 6 == 0;
                if (onCadence && pass <= completed + 14)
                    expected.append(pass);
            }
        }
        QList<int> written;
        for (const QString &n : probe.column(QStringLiteral("SELECT n FROM write_log")))
            if (n.toInt() <= completed + 14)
                written.append(n.toInt());
        QVERIFY2(written.size() >= 3, qPrintable(QString::number(written.size())));
        QVERIFY(written.contains(completed));
        QCOMPARE(written, expected);
    }

    // The engine dies under a running download: the loop starts a new one,
    // and the window adds the download again under the same gid, resuming it.
    void engineKilledMidDownloadIsReconnected() {
        const QString id = gid(2);
        storeSingleDownload(id, QStringLiteral("/slow.bin"));
        openReadyWindow();
        startFromTheWindow(id);
        QTRY_VERIFY_WITH_TIMEOUT(cell(id, 1) == QLatin1String("downloading"), 10000);
        // The database holds it as downloading before the engine goes.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->marrowvale_db->searchGidInDownloadTable(id)
                                      ->value(QStringLiteral("status"))
                                      .toString(),
                                  QStringLiteral("downloading"), 5000);
        QTest::qWait(800);
        const qint64 firstEngine = ariaProcessId();
        killAria();

        QTRY_COMPARE_WITH_TIMEOUT(m_window->statusbar->currentMessage(),
                                  QStringLiteral("Marrowvale reconnected aria2 successfully"),
                                  20000);
        QVERIFY(ariaProcessId() != firstEngine);
        QTRY_COMPARE_WITH_TIMEOUT(cell(id, 1), QStringLiteral("complete"), 30000);

        // The second engine asked for the rest only.
        bool resumed = false;
        for (const RecordedRequest &request : m_server.requests()) {
            const QByteArray range = request.headers.value("range");
            if (request.method == "GET" && range.startsWith("bytes=") &&
                !range.startsWith("bytes=0-"))
                resumed = true;
        }
        QVERIFY(resumed);
    }

    // With nothing to watch, the window thread gets one empty batch; then the
    // loop sleeps past the short heartbeat (the system tells it of the
    // engine's end), and a wake brings a pass that sends nothing.
    void idleLoopLeavesTheWindowAsleep() {
        openReadyWindow();
        QTRY_VERIFY(m_window->passes() > 0);
        QVERIFY(m_window->engineEndWatched());
        auto *loop = m_window->findChild<CheckDownloadInfoThread *>();
        QVERIFY(loop);
        std::atomic_int batches{0};
        connect(
            loop, &CheckDownloadInfoThread::DOWNLOAD_INFO_SIGNAL, loop, [&batches] { ++batches; },
            Qt::DirectConnection);
        const quint64 passes = m_window->passes();
        QTest::qWait(6000);
        QCOMPARE(m_window->passes(), passes);
        m_window->wakeMonitor();
        QTRY_VERIFY(m_window->passes() > passes);
        QCOMPARE(batches.load(), 0);
    }

    // With nothing to watch the loop sleeps, and still finds a dead engine
    // and starts another.
    void idleLoopFindsADeadEngine() {
        openReadyWindow();
        const qint64 firstEngine = ariaProcessId();
        killAria();

        QTRY_COMPARE_WITH_TIMEOUT(m_window->statusbar->currentMessage(),
                                  QStringLiteral("Marrowvale reconnected aria2 successfully"),
                                  30000);
        QVERIFY(ariaProcessId() != firstEngine);
        QCOMPARE(aria2Version().type(), QVariant::Map);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindowMonitor)
#include "tst_mainwindow_monitor.moc"
