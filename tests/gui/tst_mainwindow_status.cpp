// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_download.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "guitestmain.h"
#include "mainwindow.h"
#include "stubs.h"
#include "testhome.h"
#include "useful_tools.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QThreadPool>

#include <atomic>
#include <memory>

using DbFixtures::gid;

namespace {

// Builds one entry of the status batch that checkDownloadInfo takes. Callers set the gid, the
// status and optionally the file name and percentage; every other field is fixed, and the tests
// compare against those fixed texts (for example "1 MiB" for size, "40s" for time left and "42%"
// as the default percentage).
QVariantMap batchRecord(const QString &gid, const QString &status,
                        const QString &fileName = QStringLiteral("file.bin"),
                        const QString &percent = QStringLiteral("42%")) {
    return {{QStringLiteral("gid"), gid},
            {QStringLiteral("status"), status},
            {QStringLiteral("file_name"), fileName},
            {QStringLiteral("percent"), percent},
            {QStringLiteral("size"), QStringLiteral("1 MiB")},
            {QStringLiteral("downloaded_size"), QStringLiteral("430 KiB")},
            {QStringLiteral("connections"), QStringLiteral("4")},
            {QStringLiteral("rate"), QStringLiteral("15 KiB/s")},
            {QStringLiteral("estimate_time_left"), QStringLiteral("40s")},
            {QStringLiteral("link"), QStringLiteral("http://127.0.0.1/other")}};
}

} // namespace

// Each test gets fresh settings, a fresh database file and a new MainWindow from init(); cleanup()
// waits for pending notification work before the window and the stub programs are destroyed.
class TestMainWindowStatus : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    // The stub programs record what would have been run, such as notify-send; notifications()
    // reads them back. Created in init() after the settings are written, reset in cleanup() after
    // the window.
    std::unique_ptr<StubPrograms> m_stubs;
    // Owned by the test. It is reset before m_stubs so the window never outlives the stubs it may
    // still call.
    std::unique_ptr<MainWindow> m_window;
    // A free port is picked once per test object and written to "settings/rpc-port" at every
    // init(), so each window in this run uses the same port.
    const quint16 m_port = TestHome::freePort();

    // A window over a database with downloads 1 to 4 in "Single Downloads",
    // each watched as active in this run.
    void openWindow() {
        {
            // The inner scope ends this database object's life before the MainWindow is built, so
            // only the window's own database objects are in use afterwards.
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            DbRecordList downloads;
            DbRecordList addLinks;
            for (int n = 1; n <= 4; ++n) {
                downloads.append(DbFixtures::download(gid(n), QStringLiteral("Single Downloads")));
                addLinks.append(DbFixtures::addLink(gid(n)));
            }
            QVERIFY(db.insertInDownloadTable(downloads));
            QVERIFY(db.insertInAddLinkTable(addLinks));
            // gids 3 and 4 form one video-finder pair; completedVideoFinderPartKeepsItsWindow
            // relies on this record existing.
            QVERIFY(db.insertInVideoFinderTable({DbFixtures::videoPair(gid(3), gid(4))}));
        }
        m_window = std::make_unique<MainWindow>();
        // Scheduled in this run (opening the window cleared the last run's).
        for (int n = 1; n <= 4; ++n) {
            // These rows are what returnActiveGids reports; finalStatusesLeaveTheWatchedSet
            // expects only the still-running gid to remain.
            QVERIFY(m_window->temp_db->insertInSingleTable(gid(n)));
            // Every download gets the start time "8:30", so a test can see one download lose its
            // schedule while another keeps it.
            QVERIFY(m_window->marrowvale_db->updateAddLinkTable(
                {{{QStringLiteral("gid"), gid(n)},
                  {QStringLiteral("start_time"), QStringLiteral("8:30")}}}));
        }
    }

    // Opens a stand-in progress window for gid, as starting a download does.
    QPointer<QWidget> progressWindowFor(const QString &gid) {
        // WA_DeleteOnClose makes closing the widget delete it, which turns the returned QPointer
        // null; tests use this to see that the window was closed.
        auto *window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        m_window->progress_window_list.append(window);
        // The dict maps the gid to the widget's index in progress_window_list; after the append,
        // that index is size() - 1.
        m_window->progress_window_list_dict.insert(gid, m_window->progress_window_list.size() - 1);
        return window;
    }

    QList<QStringList> notifications() const { return WindowFixture::notifications(*m_stubs); }

    // Every notification requested so far has been handed to notify-send.
    void settle() {
        // Waits up to 10 seconds for the global pool's tasks to finish, then lets queued events
        // run for 300 ms, so the stub has recorded the notifications before they are read.
        QThreadPool::globalInstance()->waitForDone(10000);
        QTest::qWait(300);
    }

    // Reads one field of gid's row in the temporary database's single table as text; "status" and
    // "shutdown" are the keys used here.
    QString singleStatus(const QString &gid, const char *key) const {
        return m_window->temp_db->returnGid(gid)->value(QLatin1String(key)).toString();
    }

private slots:
    void initTestCase() { WindowFixture::makeProgramFolders(); }
    // Settings are cleared and rebuilt for every test: sound is off and the RPC port is fixed. The
    // database file is removed, so openWindow() starts from empty tables.
    void init() {
        m_store.clear();
        m_store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        m_store.setValue(QStringLiteral("settings/rpc-port"), m_port);
        m_store.sync();
        QFile::remove(QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db")));
        // Pins the detected platform to Linux with GNOME for the window built below; cleanup()
        // removes the override.
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
        openWindow();
    }
    // The order matters: settle() lets notification work finish while the stubs still exist, then
    // the window goes, then the stubs.
    void cleanup() {
        settle();
        m_window.reset();
        m_stubs.reset();
        clearOsAndDesktopOverride();
    }

    // A batch with no records resets the count of ongoing downloads to 0 and leaves the tray
    // tooltip with only the program name.
    void emptyBatchLeavesTheBareTooltip() {
        m_window->checkDownloadInfo({batchRecord(gid(1), QStringLiteral("downloading"))});
        QCOMPARE(m_window->ongoing_downloads.load(), 1);
        m_window->checkDownloadInfo({});
        QCOMPARE(m_window->ongoing_downloads.load(), 0);
        QCOMPARE(m_window->system_tray_icon->toolTip(),
                 QStringLiteral("Marrowvale Download Manager"));
    }

    // Worked case: "abcdefghijklmnopq.zip" has 21 characters, so its first 19
    // ("abcdefghijklmnopq.z") are kept and "..." is added. The 20-character name is shown in full.
    // A record with no name, no percentage or a status other than downloading adds no line.
    void tooltipLines_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("line");
        QTest::newRow("20 characters shown whole") << "downloading"
                                                   << "abcdefghijklmnop.zip"
                                                   << "5%"
                                                   << "\nabcdefghijklmnop.zip: 5%";
        QTest::newRow("21 characters cut to 19 and dots") << "downloading"
                                                          << "abcdefghijklmnopq.zip"
                                                          << "5%"
                                                          << "\nabcdefghijklmnopq.z...: 5%";
        QTest::newRow("no name") << "downloading"
                                 << ""
                                 << "5%"
                                 << "";
        QTest::newRow("no percentage") << "downloading"
                                       << "a.zip"
                                       << ""
                                       << "";
        QTest::newRow("not downloading") << "paused"
                                         << "a.zip"
                                         << "5%"
                                         << "";
    }
    // gid 2 is always a downloading "b.iso" at the default 42%, so every expected tooltip ends
    // with that line. The count is 2 even when gid 1 adds no line, so it counts the batch's
    // records, not the tooltip lines.
    void tooltipLines() {
        QFETCH(QString, status);
        QFETCH(QString, fileName);
        QFETCH(QString, percent);
        QFETCH(QString, line);
        m_window->checkDownloadInfo(
            {batchRecord(gid(1), status, fileName, percent),
             batchRecord(gid(2), QStringLiteral("downloading"), QStringLiteral("b.iso"))});
        QCOMPARE(m_window->system_tray_icon->toolTip(),
                 QStringLiteral("Marrowvale Download Manager") + line +
                     QStringLiteral("\nb.iso: 42%"));
        QCOMPARE(m_window->ongoing_downloads.load(), 2);
    }

    // Columns 0 to 8 take the fields that carry a value; the link, the dates
    // and the category stay as the database filled them.
    void tableCellsOfTheGidsRow() {
        // The four fixture downloads fill rows 0 to 3; column 8 holds the gid.
        QTableWidget *table = m_window->download_table;
        const int row = 3; // gid 1 is the oldest download: the bottom row
        QCOMPARE(table->item(row, 8)->text(), gid(1));
        // Snapshot of all 13 columns, used to check which cells the update leaves alone.
        const QStringList before = [&] {
            QStringList texts;
            for (int column = 0; column < 13; ++column)
                texts.append(table->item(row, column)->text());
            return texts;
        }();
        QVariantMap record = batchRecord(gid(1), QStringLiteral("downloading"));
        // An empty rate and a missing connections field both count as having no value, so columns
        // 5 and 6 keep their old texts. The category sent in the batch does not replace column 12.
        record.insert(QStringLiteral("rate"), QString());
        record.remove(QStringLiteral("connections"));
        record.insert(QStringLiteral("category"), QStringLiteral("Elsewhere"));
        m_window->checkDownloadInfo({record});

        const QStringList expected = {QStringLiteral("file.bin"),
                                      QStringLiteral("downloading"),
                                      QStringLiteral("1 MiB"),
                                      QStringLiteral("430 KiB"),
                                      QStringLiteral("42%"),
                                      before.at(5),
                                      before.at(6),
                                      QStringLiteral("40s"),
                                      gid(1),
                                      before.at(9),
                                      before.at(10),
                                      before.at(11),
                                      QStringLiteral("Single Downloads")};
        for (int column = 0; column < 13; ++column)
            QCOMPARE(table->item(row, column)->text(), expected.at(column));
        // Rows of the other downloads keep the "stopped" status the fixtures gave them.
        for (int other = 0; other < 3; ++other)
            QCOMPARE(table->item(other, 1)->text(), QStringLiteral("stopped"));

        // Rows that moved between batches are found again.
        table->insertRow(0);
        // A new row inserted at the top moves gid 1 down to row 4, so the next update must find
        // the row by its gid, not by the row it used before.
        for (int column = 0; column < 13; ++column)
            table->setItem(0, column, new CenteredTableWidgetItem(QStringLiteral("new")));
        m_window->checkDownloadInfo({batchRecord(gid(1), QStringLiteral("paused"))});
        QCOMPARE(table->item(row + 1, 1)->text(), QStringLiteral("paused"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("new"));
    }

    // The selection ticker wakes for a batch that changes the selected row
    // (the actions follow its status), not for one that changes others only.
    void theSelectionFollowsItsOwnRowOnly() {
        // The window must be shown and the engine must have answered before the selection ticker
        // is looked up and watched.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(WindowFixture::engineAnswered(*m_window));
        auto *ticker = m_window->findChild<CheckSelectedRowThread *>();
        QVERIFY(ticker);
        std::atomic_int ticks{0};
        // A direct connection runs the counter in the ticker's own thread as it emits; that is why
        // the counter is atomic.
        connect(
            ticker, &CheckSelectedRowThread::CHECKSELECTEDROWSIGNAL, ticker, [&ticks] { ++ticks; },
            Qt::DirectConnection);
        QTableWidget *table = m_window->download_table;
        int row = -1;
        // gid 1's row is found by the text in column 8, not assumed from the order.
        for (int n = 0; n < table->rowCount(); ++n) {
            if (table->item(n, 8)->text() == gid(1))
                row = n;
        }
        QVERIFY(row >= 0);
        table->selectRow(row);
        // After the first tick, resume is enabled because gid 1 starts as stopped. The 300 ms
        // pause lets late ticks arrive before the baseline is taken.
        QTRY_VERIFY(ticks.load() > 0);
        QTRY_VERIFY(m_window->resumeAction->isEnabled());
        QTest::qWait(300);
        const int before = ticks.load();

        // A batch about gid 2 only must not wake the ticker while gid 1's row is selected.
        m_window->checkDownloadInfo({batchRecord(gid(2), QStringLiteral("downloading"))});
        QTest::qWait(300);
        QCOMPARE(ticks.load(), before);

        // Once gid 1 is downloading, the ticker wakes again and the actions switch: pause becomes
        // enabled and resume is disabled.
        m_window->checkDownloadInfo({batchRecord(gid(1), QStringLiteral("downloading"))});
        QTRY_VERIFY(ticks.load() > before);
        QTRY_VERIFY(m_window->pauseAction->isEnabled());
        QVERIFY(!m_window->resumeAction->isEnabled());
    }

    // A download that ended is no longer watched; running ones still are.
    void finalStatusesLeaveTheWatchedSet() {
        // complete, error and stopped each remove their gid from the active set; downloading keeps
        // gid 4.
        m_window->checkDownloadInfo({batchRecord(gid(1), QStringLiteral("complete")),
                                     batchRecord(gid(2), QStringLiteral("error")),
                                     batchRecord(gid(3), QStringLiteral("stopped")),
                                     batchRecord(gid(4), QStringLiteral("downloading"))});
        QCOMPARE(m_window->temp_db->returnActiveGids(), QStringList{gid(4)});
        // Without progress windows nothing is announced.
        settle();
        QCOMPARE(notifications(), QList<QStringList>());
    }

    // Worked cases: 104752742 bytes is about 99.9 MiB, which is cut to 99, less than 100, so the
    // space is insufficient. 1.499 GiB rounded to two decimals is 1.50, which is enough for 1.5
    // GiB. An unknown size, an empty size or a decimal KiB size never reports insufficient space.
    void diskSpace_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<bool>("insufficient");
        const qint64 gib = 1073741824;
        QTest::newRow("2 GiB with 1.5 GiB free") << "2 GiB" << gib * 3 / 2 << true;
        QTest::newRow("1.5 GiB with 2 GiB free") << "1.5 GiB" << gib * 2 << false;
        QTest::newRow("free GiB rounded to two decimals")
            << "1.5 GiB" << gib * 1499 / 1000 << false;
        QTest::newRow("2 TiB with 1 TiB free") << "2.00 TiB" << gib * 1024 << true;
        QTest::newRow("100 MiB with 99.9 MiB free cut to 99") << "100 MiB" << 104752742LL << true;
        QTest::newRow("15 KiB with 15.9 KiB free") << "15 KiB" << 16281LL << false;
        QTest::newRow("512 B with 511 free") << "512 B" << 511LL << true;
        QTest::newRow("unknown size") << "***" << 0LL << false;
        QTest::newRow("empty size") << "" << 0LL << false;
        QTest::newRow("decimal KiB does not parse") << "1.5 KiB" << 0LL << false;
    }
    void diskSpace() {
        QFETCH(QString, size);
        QFETCH(qint64, freeBytes);
        QFETCH(bool, insufficient);
        QCOMPARE(insufficientDiskSpace(size, freeBytes), insufficient);
        // When the free space is unknown (nullopt), the check never reports insufficient space,
        // whatever the size.
        QVERIFY(!insufficientDiskSpace(size, std::nullopt));
    }

    void failedDownloadLargerThanTheFreeSpaceIsAnnounced() {
        // Creates the temporary download folder so it exists when checkDownloadInfo handles the
        // failed downloads.
        QVERIFY(QDir().mkpath(m_window->temp_download_folder));
        QVariantMap huge = batchRecord(gid(1), QStringLiteral("error"));
        huge.insert(QStringLiteral("size"), QStringLiteral("999999 TiB"));
        QVariantMap unknown = batchRecord(gid(2), QStringLiteral("error"));
        unknown.insert(QStringLiteral("size"), QStringLiteral("***"));
        m_window->checkDownloadInfo({huge, unknown});
        settle();
        // Exactly one notification is expected: the 999999 TiB failure is announced, while the
        // failure with the unknown size "***" adds nothing.
        QTRY_COMPARE(notifications(),
                     (QList<QStringList>{{QStringLiteral("Error: Insufficient disk space!"),
                                          QStringLiteral("Please change the temporary download "
                                                         "folder")}}));
    }

    // With a progress window, an ended download closes it, is announced and
    // loses its schedule; without one, it is only marked.
    void endedDownloadsWithAProgressWindow_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("notification");
        QTest::newRow("stopped") << "stopped"
                                 << ""
                                 << QStringList{QStringLiteral("Download Stopped"),
                                                QStringLiteral("file.bin")};
        QTest::newRow("error with its message")
            << "error"
            << "Resource not found"
            << QStringList{QStringLiteral("Error - Resource not found"),
                           QStringLiteral("file.bin")};
        // An error record without an "error" field is announced with the word "Error" in place of
        // the message.
        QTest::newRow("error without message")
            << "error"
            << "" << QStringList{QStringLiteral("Error - Error"), QStringLiteral("file.bin")};
        QTest::newRow("complete") << "complete"
                                  << ""
                                  << QStringList{QStringLiteral("Download Complete"),
                                                 QStringLiteral("file.bin")};
    }
    void endedDownloadsWithAProgressWindow() {
        QFETCH(QString, status);
        QFETCH(QString, error);
        QFETCH(QStringList, notification);
        // With the after-download dialog turned off, an ended download opens no
        // AfterDownloadWindow; the list is checked empty at the end.
        m_store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("no"));
        m_store.sync();
        QPointer<QWidget> progress = progressWindowFor(gid(1));
        QVariantMap record = batchRecord(gid(1), status);
        if (!error.isEmpty())
            record.insert(QStringLiteral("error"), error);
        // gid 2 ends with the same status but has no progress window, so it keeps its "8:30" start
        // time and adds no notification.
        m_window->checkDownloadInfo({record, batchRecord(gid(2), status)});

        // QTRY waits until the closed progress window has been deleted, which also removes its
        // entry from the dict.
        QTRY_VERIFY(progress.isNull());
        QVERIFY(!m_window->progress_window_list_dict.contains(gid(1)));
        settle();
        QTRY_COMPARE(notifications(), QList<QStringList>{notification});
        // The ended download's start_time is cleared to null in the add-link table.
        QVERIFY(m_window->marrowvale_db->searchGidInAddLinkTable(gid(1))
                    ->value(QStringLiteral("start_time"))
                    .isNull());
        QCOMPARE(m_window->marrowvale_db->searchGidInAddLinkTable(gid(2))
                     ->value(QStringLiteral("start_time"))
                     .toString(),
                 QStringLiteral("8:30"));
        QVERIFY(m_window->afterdownload_list.isEmpty());
    }

    // With "settings/after-dialog" set to yes, a completed download that has a progress window
    // opens one AfterDownloadWindow, titled with its file name.
    void completedDownloadOpensTheAfterDownloadDialog() {
        m_store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("yes"));
        m_store.sync();
        progressWindowFor(gid(1));
        m_window->checkDownloadInfo({batchRecord(gid(1), QStringLiteral("complete"))});
        QCOMPARE(m_window->afterdownload_list.size(), 1);
        QPointer<AfterDownloadWindow> dialog = m_window->afterdownload_list.first();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("file.bin"));
        // The dialog is closed here so it does not remain open after the test.
        dialog->close();
    }

    // A finished part of a video-finder pair keeps its window for the
    // joining, is written to the pair record and is not announced.
    void completedVideoFinderPartKeepsItsWindow() {
        // Marks gids 3 and 4 as video-finder downloads for this window, matching the pair record
        // that openWindow() created.
        m_window->all_video_finder_gid_list = QStringList{gid(3), gid(4)};
        QPointer<QWidget> progress = progressWindowFor(gid(3));
        m_window->checkDownloadInfo({batchRecord(gid(3), QStringLiteral("complete"))});
        QVERIFY(!progress.isNull());
        QVERIFY(m_window->progress_window_list_dict.contains(gid(3)));
        // Only the finished video part is marked "yes"; the audio part stays "no" until gid 4
        // reports.
        const DbRecord pair = *m_window->marrowvale_db->searchGidInVideoFinderTable(gid(3));
        QCOMPARE(pair.value(QStringLiteral("video_completed")).toString(), QStringLiteral("yes"));
        QCOMPARE(pair.value(QStringLiteral("audio_completed")).toString(), QStringLiteral("no"));
        settle();
        QCOMPARE(notifications(), QList<QStringList>());
        QVERIFY(m_window->afterdownload_list.isEmpty());

        // A failing audio part ends the pair's checking.
        m_window->checkDownloadInfo({batchRecord(gid(4), QStringLiteral("error"))});
        // After the failed part, the pair record's "checking" field reads "no".
        QCOMPARE(m_window->marrowvale_db->searchGidInVideoFinderTable(gid(4))
                     ->value(QStringLiteral("checking"))
                     .toString(),
                 QStringLiteral("no"));
        // The window kept for the joining is deleted here; the QPointer becomes null and leaves no
        // stray widget behind.
        delete progress;
    }

    // A download waiting to shut the system down ("wait") that ends in an error gets its shutdown
    // field set to "shutdown" and its status set to "deactive". The 15-second timeout gives that
    // change time to appear, and the announcement counts down 20 seconds.
    void shutdownRequestIsMarkedWhenItsDownloadEnds() {
        QVERIFY(m_window->temp_db->updateSingleTable(
            {{QStringLiteral("gid"), gid(1)},
             {QStringLiteral("shutdown"), QStringLiteral("wait")}}));
        progressWindowFor(gid(1));
        m_window->checkDownloadInfo({batchRecord(gid(1), QStringLiteral("error"))});
        QTRY_COMPARE_WITH_TIMEOUT(singleStatus(gid(1), "shutdown"), QStringLiteral("shutdown"),
                                  15000);
        QCOMPARE(singleStatus(gid(1), "status"), QStringLiteral("deactive"));
        settle();
        QTRY_VERIFY(notifications().contains({QStringLiteral("Marrowvale is shutting down"),
                                              QStringLiteral("your system in 20 seconds")}));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindowStatus)
#include "tst_mainwindow_status.moc"
