// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_download.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "stubs.h"
#include "testhome.h"
#include "useful_tools.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QThreadPool>

#include <memory>

using DbFixtures::gid;

// The whole path of a download through the real engine: the loop reports it,
// the table and the database follow it, and its end is announced.
class TestMainWindowMonitor : public QObject {
    Q_OBJECT

    HttpTestServer m_server;
    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    std::unique_ptr<StubPrograms> m_stubs;
    std::unique_ptr<MainWindow> m_window;
    const qint64 m_size = 3 * 1024 * 1024;

    QString downloadFolder() const {
        return QDir::homePath() + QStringLiteral("/Downloads/Marrowvale");
    }

    // A stored single download of path, waiting to be started.
    void storeDownload(const QString &gid, const QString &path) {
        MarrowvaleDB db;
        QVERIFY(db.createTables());
        DbRecord addLink = DbFixtures::addLink(gid);
        addLink.insert(QStringLiteral("link"), m_server.url(path));
        addLink.insert(QStringLiteral("download_path"), downloadFolder());
        addLink.insert(QStringLiteral("connections"), QStringLiteral("1"));
        addLink.remove(QStringLiteral("after_download"));
        DbRecord download = DbFixtures::download(gid, QStringLiteral("Single Downloads"));
        download.insert(QStringLiteral("link"), m_server.url(path));
        QVERIFY(db.insertInDownloadTable({download}));
        QVERIFY(db.insertInAddLinkTable({addLink}));
    }

    void openReadyWindow() {
        m_window = std::make_unique<MainWindow>();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->aria_startup_answer.load(), 20000);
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
    }
    void init() {
        m_store.clear();
        m_store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
        m_store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        m_store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("yes"));
        m_store.setValue(QStringLiteral("settings/download_path"), downloadFolder());
        m_store.setValue(QStringLiteral("settings/download_path_temp"),
                         QString(QDir::homePath() + QStringLiteral("/.marrowvale")));
        m_store.sync();
        QFile::remove(QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db")));
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
        m_server.clearRequests();
    }
    void cleanup() {
        QThreadPool::globalInstance()->waitForDone(10000);
        m_window.reset();
        killAria();
        m_stubs.reset();
        clearOsAndDesktopOverride();
    }

    void downloadRunsToCompletionThroughTheLoop() {
        const QString id = gid(1);
        storeDownload(id, QStringLiteral("/slow.bin"));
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
        QVERIFY2(finished.startsWith(downloadFolder()), qPrintable(finished));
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

    // The engine dies under a running download: the loop starts a new one,
    // and the window adds the download again under the same gid, resuming it.
    void engineKilledMidDownloadIsReconnected() {
        const QString id = gid(2);
        storeDownload(id, QStringLiteral("/slow.bin"));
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
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindowMonitor)
#include "tst_mainwindow_monitor.moc"
