// SPDX-License-Identifier: GPL-3.0-or-later
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "queue.h"
#include "stubs.h"
#include "testhome.h"
#include "useful_tools.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

using DbFixtures::gid;

namespace {

// One stored download of a test window.
struct Row {
    // gid keys both the download record and its add-link record, and tableRow later finds the
    // window's row by it.
    QString gid;
    // Stored in the download record; these tests use only kSingle or kQueue, or a name that no
    // category has.
    QString category;
    // Written into the download record and again into column 1 of the table once the window is
    // open, so both agree.
    QString status;
    // Stored as file_name; the removal test looks for the partial file and its .aria2 file under
    // this name in the temporary folder.
    QString fileName;
    // Stored as the add-link record's download_path; empty for unfinished rows, and the full path
    // of the finished file for complete ones.
    QString downloadPath;
};

// Both names serve twice: as the category of a stored download and as the text of a category-tree
// item that showCategory looks up.
const QString kSingle = QStringLiteral("Single Downloads");
const QString kQueue = QStringLiteral("Scheduled Downloads");

// Creates the parent folders first, so a path in a folder that init has just removed still works;
// the file always holds the same ten bytes.
void writeFile(const QString &path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("some bytes");
}

} // namespace

// The commands on the selected downloads of a real window, with a real main
// database, real files and, where they reach it, a real aria2c.
class TestMainWindowCommands : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QString tempFolder() const { return QDir::homePath() + QStringLiteral("/.marrowvale"); }

    // The inner block ends the life of this MarrowvaleDB object before MainWindow is built, so the
    // window loads the rows through its own database handle.
    void openWindow(const QList<Row> &rows, const DbRecordList &pairs = {}) {
        {
            MarrowvaleDB db;
            // Tables must exist before any insert; a failed step ends the helper and marks the
            // test failed.
            QVERIFY(db.createTables());
            for (const Row &row : rows) {
                // Each Row gives exactly one download record and one add-link record with the same
                // gid, inserted one pair at a time.
                DbRecord download = DbFixtures::download(row.gid, row.category, row.status);
                download.insert(QStringLiteral("file_name"), row.fileName);
                DbRecord addLink = DbFixtures::addLink(row.gid);
                addLink.insert(QStringLiteral("download_path"), row.downloadPath);
                QVERIFY(db.insertInDownloadTable({download}));
                QVERIFY(db.insertInAddLinkTable({addLink}));
            }
            // Runs even when pairs is empty, which is the default for most tests.
            QVERIFY(db.insertInVideoFinderTable(pairs));
        }
        // Built only after the records are stored, so its table starts with one row per stored
        // download.
        m_window = std::make_unique<MainWindow>();
        // Opening stops what the last run left active; this run's statuses
        // reach the table as the monitoring loop would bring them.
        DbRecordList statuses;
        for (const Row &row : rows) {
            statuses.append(
                {{QStringLiteral("gid"), row.gid}, {QStringLiteral("status"), row.status}});
            // Column 1 of the table holds the status; tableRow maps a gid to its row index.
            m_window->download_table->item(tableRow(row.gid), 1)->setText(row.status);
        }
        // The database gets the same statuses in one batch, so a later read of the download table
        // matches the cells just set.
        QVERIFY(m_window->marrowvale_db->updateDownloadTable(statuses));
    }

    // The handshake of table operations needs the monitoring loop running.
    void waitForEngine() { QVERIFY(WindowFixture::engineAnswered(*m_window)); }

    // Sets current_category_tree_index directly instead of clicking the tree; the first item with
    // that text is used, and the test fails if none exists.
    void showCategory(const QString &name) {
        const QList<QStandardItem *> items = m_window->category_tree_model->findItems(name);
        QVERIFY(!items.isEmpty());
        m_window->current_category_tree_index = items.first()->index();
    }

    // Each entry is one notification as a list; notified compares it with a {title, body} pair.
    QList<QStringList> notifications() const { return WindowFixture::notifications(*m_stubs); }

    // Notifications arrive from events after the command has returned, so this polls for up to
    // 5000 ms and only then gives false.
    bool notified(const QString &title, const QString &body) const {
        return QTest::qWaitFor([&] { return notifications().contains({title, body}); }, 5000);
    }

    // Answers the next modal box or dialog with answer, from the event loop
    // that shows it, while the returned timer lives.
    std::unique_ptr<QTimer> answerModal(const std::function<void(QWidget *)> &answer) {
        // The caller owns the timer; dropping or replacing the returned pointer deletes it and
        // ends the polling, which is why tests keep it in a named variable.
        auto poll = std::make_unique<QTimer>();
        QTimer *timer = poll.get();
        // The lambda keeps a raw pointer to the timer, which stays valid because the timer is
        // deleted together with its connection.
        connect(timer, &QTimer::timeout, this, [timer, answer] {
            // Only a widget shown modally counts, so the poll does nothing until the command opens
            // its box or dialog.
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // Stopped before answering, so each timer answers exactly one modal even if answer
                // opens another or the box stays up a moment.
                timer->stop();
                answer(modal);
            }
        });
        // A 20 ms period; the timer fires inside the modal's own event loop while trigger() is
        // still blocked in it.
        timer->start(20);
        return poll;
    }

private slots:
    // Runs once for the whole class: the folders the program expects, and a throttled file of 8 *
    // 1024 * 1024 = 8388608 bytes that engineCommandsDriveARealDownload fetches.
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        // Large enough that a single slow connection is still transferring while pause, resume and
        // stop are pressed.
        serveSlowFile(8 * 1024 * 1024);
    }
    // startCase comes first; then every test starts with an empty download folder and an empty but
    // existing temporary folder, where the removal test writes its partial files.
    void init() {
        startCase();
        QDir(WindowFixture::downloadFolder()).removeRecursively();
        QDir(tempFolder()).removeRecursively();
        QDir().mkpath(tempFolder());
    }
    // Runs after every test, failed or not.
    void cleanup() {
        // What the program logged tells why a test with the engine failed.
        if (QTest::currentTestFailed())
            qDebug().noquote() << TestHome::readFile(
                QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvaledm.log")));
        // Comes after the log is printed, so the program's log file is still there to read.
        endCase();
    }

    // The eight commands for each category and status of the selected row.
    // Each action starts in the opposite state, so every one must be set;
    // '-' is an action left as it was.
    void commandStatesFollowTheSelectedRow_data() {
        // category and status are written into the selected row; an empty category means no row is
        // selected at all.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("status");
        // preset is the enabled state of the eight actions before checkSelectedRow runs.
        QTest::addColumn<QString>("preset");
        // resume, pause, stop, properties, progress, open folder, open file, move
        QTest::addColumn<QString>("states");
        // Flips every '1' to '0' and every other character, '-' included, to '1'; for example
        // "111-----" gives "00011111".
        const auto opposite = [](const char *states) {
            QString preset = QString::fromLatin1(states);
            for (QChar &bit : preset)
                bit = bit == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
            return preset;
        };
        // Each status has an expected state string for a single-download row and for a queue row;
        // "***" is a status none of the others match.
        const struct {
            const char *status;
            const char *single;
            const char *queue;
        } rows[] = {{"scheduled", "00101000", "11100000"}, {"stopped", "10010000", "11110000"},
                    {"error", "10010000", "11110000"},     {"downloading", "01101000", "11100000"},
                    {"waiting", "00101000", "11100000"},   {"complete", "00010111", "11110111"},
                    {"paused", "10101000", "11100000"},    {"***", "00000000", "111-----"}};
        // Every status gives two data rows, one per category, each starting from the opposite of
        // what it expects.
        for (const auto &row : rows) {
            const QString status = QString::fromLatin1(row.status);
            QTest::newRow(qPrintable(QStringLiteral("single ") + status))
                << kSingle << status << opposite(row.single) << QString::fromLatin1(row.single);
            QTest::newRow(qPrintable(QStringLiteral("queue ") + status))
                << kQueue << status << opposite(row.queue) << QString::fromLatin1(row.queue);
        }
        // With the all-on preset from opposite, the '-' places of "***" would expect '1'; starting
        // all off also proves they are left untouched when they were off.
        QTest::newRow("queue *** from all off")
            << kQueue << QStringLiteral("***") << QStringLiteral("00000000")
            << QStringLiteral("111-----");
        // Without a selection every action that starts enabled must end disabled.
        QTest::newRow("no selection")
            << QString() << QString() << QStringLiteral("11111111") << QStringLiteral("00000000");
    }
    // All data rows use one stored row; the cells decide the case, not the record.
    void commandStatesFollowTheSelectedRow() {
        QFETCH(QString, category);
        QFETCH(QString, status);
        QFETCH(QString, preset);
        QFETCH(QString, states);
        // A single stopped download, so the table has row 0 for gid 1.
        openWindow(
            {{gid(1), kSingle, QStringLiteral("stopped"), QStringLiteral("a.bin"), QString()}});
        // Same order as the characters of preset and states, so index i pairs action i with
        // character i.
        const std::array<QAction *, 8> actions = {
            m_window->resumeAction,   m_window->pauseAction,
            m_window->stopAction,     m_window->propertiesAction,
            m_window->progressAction, m_window->openDownloadFolderAction,
            m_window->openFileAction, m_window->moveSelectedDownloadsAction};
        // A '0' disables; '1' and anything else enable.
        for (std::size_t i = 0; i < actions.size(); ++i)
            actions[i]->setEnabled(preset.at(int(i)) != QLatin1Char('0'));
        // Without a selection, remove and delete keep what they had.
        m_window->removeSelectedAction->setEnabled(category.isEmpty());
        m_window->deleteSelectedAction->setEnabled(category.isEmpty());
        // Category goes in column 12 and status in column 1 before selection, since
        // checkSelectedRow reads the selected row's cells.
        if (!category.isEmpty()) {
            m_window->download_table->item(0, 12)->setText(category);
            m_window->download_table->item(0, 1)->setText(status);
            selectRows({gid(1)});
        }

        // Computes every action's state from the current selection.
        m_window->checkSelectedRow();

        QString seen;
        for (QAction *action : actions)
            seen += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        // A '-' expects the preset value; for "queue ***" the preset "00011111" turns "111-----"
        // into "11111111".
        QString expected = states;
        for (int i = 0; i < expected.size(); ++i) {
            if (expected.at(i) == QLatin1Char('-'))
                expected[i] = preset.at(i);
        }
        QCOMPARE(seen, expected);
        // Passes in each case: with no selection the preset left these two on, and with a row
        // checkSelectedRow turns them on.
        QVERIFY(m_window->removeSelectedAction->isEnabled());
        QVERIFY(m_window->deleteSelectedAction->isEnabled());
        // With a row selected the status bar shows that download's link.
        if (!category.isEmpty())
            QCOMPARE(m_window->statusbar->currentMessage(),
                     QString(QStringLiteral("http://example.test/") + gid(1)));
    }

    // Several rows selected give the multiple icons, one row the single ones.
    void selectionOfSeveralRowsIsTracked() {
        // One finished and one paused download; the existing comment below tells which one sits at
        // row 0.
        openWindow(
            {{gid(1), kSingle, QStringLiteral("complete"), QStringLiteral("a.bin"), QString()},
             {gid(2), kSingle, QStringLiteral("paused"), QStringLiteral("b.bin"), QString()}});
        selectRows({gid(1), gid(2)});
        // userSelectedRows gives table indices in ascending order, and selectedRow gives the
        // first, 0.
        QCOMPARE(m_window->userSelectedRows(), (QList<int>{0, 1}));
        QCOMPARE(m_window->selectedRow(), std::optional<int>(0));
        m_window->checkSelectedRow();
        // Set by checkSelectedRow from the count of selected rows.
        QVERIFY(m_window->multi_items_selected);
        // The lowest row (the newest download, paused) decides.
        QVERIFY(m_window->resumeAction->isEnabled());
        QVERIFY(!m_window->openFileAction->isEnabled());
        // Narrowing the selection to one row must clear the flag again on the next check.
        selectRows({gid(1)});
        m_window->checkSelectedRow();
        QVERIFY(!m_window->multi_items_selected);
    }

    // Downloads of a queue are driven through their queue.
    void engineCommandsOnAQueueRowNameTheQueue_data() {
        // body is the text of the refusal without the queue name, which the test appends.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::newRow("resume") << QStringLiteral("resume")
                                << QStringLiteral("Please resume the following category: ");
        QTest::newRow("pause") << QStringLiteral("pause")
                               << QStringLiteral("Please stop the following category: ");
        QTest::newRow("stop") << QStringLiteral("stop")
                              << QStringLiteral("Please stop the following category: ");
    }
    // The queue row stays stopped; the command is refused with the queue named instead of being
    // sent to the engine.
    void engineCommandsOnAQueueRowNameTheQueue() {
        QFETCH(QString, command);
        QFETCH(QString, body);
        openWindow(
            {{gid(1), kQueue, QStringLiteral("stopped"), QStringLiteral("a.bin"), QString()}});
        selectRows({gid(1)});
        m_window->checkSelectedRow();
        // Any command other than resume or pause picks the stop action.
        QAction *action = command == QLatin1String("resume")  ? m_window->resumeAction
                          : command == QLatin1String("pause") ? m_window->pauseAction
                                                              : m_window->stopAction;
        // checkSelectedRow enabled the action for a stopped queue row.
        QVERIFY(action->isEnabled());
        action->trigger();
        // Triggering disables the action until the next check.
        QVERIFY(!action->isEnabled());
        // The body ends with the queue's name; pause and stop share the same text.
        QVERIFY(notified(QStringLiteral("Operation was not successful."), body + kQueue));
        // Nothing was started.
        QVERIFY(m_window->temp_db->returnActiveGids().isEmpty());
        QCOMPARE(tableCell(gid(1), 1), QStringLiteral("stopped"));
    }

    // Pause, resume and stop of a real download on a real engine, each
    // pressed once the ticker has enabled it.
    void engineCommandsDriveARealDownload() {
        // The test server's throttled file from initTestCase.
        const QString link = m_server.url(QStringLiteral("/slow.bin"));
        // The download path is the folder that init cleared, so the engine writes into it.
        openWindow({{gid(1), kSingle, QStringLiteral("stopped"), QStringLiteral("slow.bin"),
                     WindowFixture::downloadFolder()}});
        // One connection keeps the throttled download going for minutes.
        QVERIFY(m_window->marrowvale_db->updateAddLinkTable(
            {{{QStringLiteral("gid"), gid(1)},
              {QStringLiteral("link"), link},
              {QStringLiteral("connections"), QStringLiteral("1")}}}));
        // Must come before any press, since the handshake of table commands needs the monitoring
        // loop running.
        waitForEngine();
        selectRows({gid(1)});
        // The action may still be disabled right after the previous status change, so each press
        // waits up to 5000 ms for the ticker to enable it.
        const auto press = [this](QAction *action) {
            QTRY_VERIFY_WITH_TIMEOUT(action->isEnabled(), 5000);
            action->trigger();
        };
        press(m_window->resumeAction);
        // The first start gets 15000 ms, the later changes 10000 ms each.
        QTRY_COMPARE_WITH_TIMEOUT(tableCell(gid(1), 1), QStringLiteral("downloading"), 15000);
        // Paused once bytes flow, as a user sees them; an engine asked while
        // it still connects may let the pause pass.
        QTRY_VERIFY_WITH_TIMEOUT(
            !QStringList({QString(), QStringLiteral("***"), QStringLiteral("0 B")})
                 .contains(tableCell(gid(1), 3)),
            10000);
        press(m_window->pauseAction);
        QTRY_COMPARE_WITH_TIMEOUT(tableCell(gid(1), 1), QStringLiteral("paused"), 10000);
        press(m_window->resumeAction);
        QTRY_COMPARE_WITH_TIMEOUT(tableCell(gid(1), 1), QStringLiteral("downloading"), 10000);
        press(m_window->stopAction);
        QTRY_COMPARE_WITH_TIMEOUT(tableCell(gid(1), 1), QStringLiteral("stopped"), 10000);
        // The temporary database records how the download ended: stopping marks it canceled.
        QCOMPARE(m_window->temp_db->returnGid(gid(1))->value(QStringLiteral("shutdown")).toString(),
                 QStringLiteral("canceled"));
        // The main database also holds the stopped status, not only the table cell.
        QCOMPARE(m_window->marrowvale_db->searchGidInDownloadTable(gid(1))
                     ->value(QStringLiteral("status"))
                     .toString(),
                 QStringLiteral("stopped"));
        // The notification names the file, not the gid.
        QVERIFY(notified(QStringLiteral("Download Stopped"), QStringLiteral("slow.bin")));
    }

    // One removal of five selected rows: what may go goes, with its partial
    // files; the rest is refused with its reason.
    void removeTakesFinishedDownloadsAndTheirPartialFiles() {
        // A complete download whose file lies in the download folder, outside the temporary
        // folder.
        const QString finished = WindowFixture::downloadFolder() + QStringLiteral("/done.bin");
        // gid 5's file_name "../outside.bin", resolved in the temporary folder ~/.marrowvale,
        // points here; this file must survive the removal.
        const QString outside = QDir::homePath() + QStringLiteral("/outside.bin");
        openWindow(
            {{gid(1), kSingle, QStringLiteral("stopped"), QStringLiteral("part.bin"), QString()},
             {gid(2), kSingle, QStringLiteral("downloading"), QStringLiteral("busy.bin"),
              QString()},
             {gid(3), kSingle, QStringLiteral("complete"), QStringLiteral("done.bin"), finished},
             {gid(4), kQueue, QStringLiteral("stopped"), QStringLiteral("queued.bin"), QString()},
             {gid(5), kSingle, QStringLiteral("error"), QStringLiteral("../outside.bin"),
              QString()}});
        // Only the three unfinished downloads that keep a partial file get one, each with its
        // .aria2 file.
        for (const QString &name : {QStringLiteral("part.bin"), QStringLiteral("busy.bin"),
                                    QStringLiteral("queued.bin")}) {
            writeFile(tempFolder() + QLatin1Char('/') + name);
            writeFile(tempFolder() + QLatin1Char('/') + name + QStringLiteral(".aria2"));
        }
        writeFile(finished);
        writeFile(outside);
        // The queue of gid 4 runs until it is told to stop.
        Queue queue(kQueue, std::nullopt, std::nullopt, false, m_window.get());
        // The window finds the queue by its category name; the Queue object lives on this stack
        // frame until the test ends.
        m_window->queue_list_dict.insert(kQueue, &queue);
        // Removal goes through the table handshake, which needs the monitoring loop.
        waitForEngine();

        selectRows({gid(1), gid(2), gid(3), gid(4), gid(5)});
        // One trigger handles all five rows: gids 1, 3 and 5 go, while 2 (downloading) and 4
        // (running queue) are refused.
        m_window->removeSelectedAction->trigger();
        // Five rows minus three removed leaves two; QTRY waits because removal finishes from the
        // event loop.
        QTRY_COMPARE(m_window->download_table->rowCount(), 2);
        // The flag is back to 0 once the removal is done, so later table work is not blocked.
        QCOMPARE(m_window->checking_flag.load(), 0);

        // Each removed gid is gone both from the table and from the main database.
        for (const QString &gone : {gid(1), gid(3), gid(5)}) {
            QCOMPARE(tableRow(gone), -1);
            QVERIFY(!m_window->marrowvale_db->searchGidInDownloadTable(gone));
        }
        QVERIFY(!QFile::exists(tempFolder() + QStringLiteral("/part.bin")));
        QVERIFY(!QFile::exists(tempFolder() + QStringLiteral("/part.bin.aria2")));
        // A finished file stays, and so does a file outside the temporary folder.
        QVERIFY(QFile::exists(finished));
        QVERIFY(QFile::exists(outside));
        // The partial files of refused downloads stay untouched.
        QVERIFY(QFile::exists(tempFolder() + QStringLiteral("/busy.bin.aria2")));
        QVERIFY(QFile::exists(tempFolder() + QStringLiteral("/queued.bin.aria2")));
        QVERIFY(notified(QStringLiteral("Operation was not successful!"),
                         QStringLiteral("Please stop the following download first: busy.bin")));
        // The queue refusal repeats "Operation was not successful!" in its body before naming the
        // queue.
        QVERIFY(notified(QStringLiteral("Operation was not successful!"),
                         QStringLiteral("Operation was not successful! Please stop the following "
                                        "category first: ") +
                             kQueue));
        // The category record's gid_list drops removed gids: of gids 1, 2, 3 and 5 only the
        // refused gid 2 is left.
        const std::optional<DbRecord> single =
            m_window->marrowvale_db->searchCategoryInCategoryTable(kSingle);
        QCOMPARE(single->value(QStringLiteral("gid_list")).toStringList(), QStringList{gid(2)});

        // Stop all tells the queue to stop; then its download may go.
        m_window->stopAllDownloads();
        // stopAllDownloads sets the queue's stop flag, which is what lets gid 4 be removed next.
        QVERIFY(queue.stop.load());
        selectRows({gid(4)});
        m_window->removeSelectedAction->trigger();
        // From two rows to one, leaving only gid 2; the queue's partial file goes with its row.
        QTRY_COMPARE(m_window->download_table->rowCount(), 1);
        QVERIFY(!QFile::exists(tempFolder() + QStringLiteral("/queued.bin.aria2")));
    }

    // The warning's "don't show" box with No: nothing is deleted, and the
    // next delete asks nothing.
    void deleteRemovesFinishedFilesAfterTheWarning() {
        // One complete download whose file exists, one whose file does not, and one waiting
        // download.
        const QString present = WindowFixture::downloadFolder() + QStringLiteral("/here.bin");
        const QString missing = WindowFixture::downloadFolder() + QStringLiteral("/gone.bin");
        openWindow(
            {{gid(1), kSingle, QStringLiteral("complete"), QStringLiteral("here.bin"), present},
             {gid(2), kSingle, QStringLiteral("complete"), QStringLiteral("gone.bin"), missing},
             {gid(3), kSingle, QStringLiteral("waiting"), QStringLiteral("busy.bin"), QString()}});
        writeFile(present);
        waitForEngine();
        selectRows({gid(1), gid(2), gid(3)});

        QString text;
        QString informative;
        // The first delete shows a warning; this answer records its texts, ticks the box and
        // presses No.
        std::unique_ptr<QTimer> answering = answerModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            text = box->text();
            informative = box->informativeText();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->checkBox()->text(), QStringLiteral("don't show this message again"));
            box->checkBox()->setChecked(true);
            box->button(QMessageBox::No)->click();
        });
        // trigger() returns only after the box is answered, so the texts are set when the checks
        // below run.
        m_window->deleteSelectedAction->trigger();
        // Compared exactly, the run of spaces inside the markup included.
        QCOMPARE(text, QStringLiteral("<b><center>This operation will delete                     "
                                      "downloaded files from your hard disk<br>PERMANENTLY!"
                                      "</center></b>"));
        QCOMPARE(informative, QStringLiteral("<center>Do you want to continue?</center>"));
        // sync makes the settings store read what the window wrote before the value is checked.
        m_store.sync();
        // The ticked box with No stores "no", which the next delete obeys without asking.
        QCOMPARE(m_store.value(QStringLiteral("MainWindow/delete-warning")).toString(),
                 QStringLiteral("no"));
        // There is no signal for nothing happening, so the test waits 300 ms and then checks that
        // no row or file was touched.
        QTest::qWait(300);
        QCOMPARE(m_window->download_table->rowCount(), 3);
        QVERIFY(QFile::exists(present));

        bool asked = false;
        // Assigning the new timer deletes the first one; if a box still appeared it would be
        // closed and counted.
        answering = answerModal([&](QWidget *modal) {
            asked = true;
            modal->close();
        });
        m_window->deleteSelectedAction->trigger();
        // gids 1 and 2 go and the waiting gid 3 stays, so one row is left.
        QTRY_COMPARE(m_window->download_table->rowCount(), 1);
        QVERIFY(!asked);
        // Stops the poll before later steps could open another modal.
        answering.reset();
        // The file of gid 1 is deleted from disk, not only its row.
        QVERIFY(!QFile::exists(present));
        QCOMPARE(tableRow(gid(3)), 0);
        // A missing file is named in the title with "Not Found", yet its row still goes.
        QVERIFY(notified(missing, QStringLiteral("Not Found")));
        QVERIFY(notified(QStringLiteral("Operation was not successful!"),
                         QStringLiteral("Stop the following download first: busy.bin")));
        // gid 2's add-link record is removed even though it had no file to delete.
        QVERIFY(!m_window->marrowvale_db->searchGidInAddLinkTable(gid(2)));
    }

    // Two rows, one unfinished: the finished file moves, the other is named.
    // Two finished rows (one file already gone) and an unfinished one: the
    // file that is there moves, the others are named.
    void moveTakesFinishedFilesToTheChosenFolder() {
        // Three rows: done.bin exists and moves, busy.bin is unfinished, gone.bin has no file.
        const QString finished = WindowFixture::downloadFolder() + QStringLiteral("/done.bin");
        const QString gone = WindowFixture::downloadFolder() + QStringLiteral("/gone.bin");
        const QString target = QDir::homePath() + QStringLiteral("/Elsewhere");
        // The target must exist before the dialog is pointed at it.
        QDir().mkpath(target);
        openWindow(
            {{gid(1), kSingle, QStringLiteral("complete"), QStringLiteral("done.bin"), finished},
             {gid(2), kSingle, QStringLiteral("downloading"), QStringLiteral("busy.bin"),
              QString()},
             {gid(3), kSingle, QStringLiteral("complete"), QStringLiteral("gone.bin"), gone}});
        writeFile(finished);
        selectRows({gid(1), gid(2), gid(3)});

        QString caption;
        // The dialog is pointed at the target and accepted through its accept slot from the poll
        // inside the dialog's event loop.
        const std::unique_ptr<QTimer> answering = answerModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            caption = dialog->windowTitle();
            dialog->setDirectory(target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Blocks until the dialog is answered; the moving itself is reported by notifications.
        m_window->moveSelectedDownloadsAction->trigger();
        QCOMPARE(caption, QStringLiteral("Select a directory"));
        QVERIFY(notified(QStringLiteral("Moving is"), QStringLiteral("finished!")));
        QVERIFY(!QFile::exists(finished));
        // The file keeps its name in the new folder.
        QVERIFY(QFile::exists(target + QStringLiteral("/done.bin")));
        // The add-link record follows the file to its new path.
        QCOMPARE(m_window->marrowvale_db->searchGidInAddLinkTable(gid(1))
                     ->value(QStringLiteral("download_path"))
                     .toString(),
                 QString(target + QStringLiteral("/done.bin")));
        // For the unfinished row the whole message is the title and the body is empty.
        QVERIFY(notified(QStringLiteral("Operation was not successful! Following download must be "
                                        "completed first: busy.bin"),
                         QString()));
        QVERIFY(
            notified(QStringLiteral("gone.bin"), QStringLiteral("Operation was not successful!")));
        // The file that was not there leaves its stored path unchanged.
        QCOMPARE(m_window->marrowvale_db->searchGidInAddLinkTable(gid(3))
                     ->value(QStringLiteral("download_path"))
                     .toString(),
                 gone);
        m_store.sync();
        // The chosen folder is stored for the next move.
        QCOMPARE(m_store.value(QStringLiteral("MainWindow/moving_path")).toString(), target);
    }

    // call is the program and argument the desktop stub must receive; empty means no opener may
    // run.
    void openersUseTheDesktop_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QStringList>("call");
        const QString file = WindowFixture::downloadFolder() + QStringLiteral("/done.bin");
        QTest::newRow("double click opens the file")
            << QStringLiteral("double click") << true
            << QStringList{QStringLiteral("xdg-open"), file};
        // With xdg-mime answering the Nautilus desktop entry, the folder command asks nautilus to
        // show the file itself.
        QTest::newRow("folder shows the file in the file manager")
            << QStringLiteral("folder") << true << QStringList{QStringLiteral("nautilus"), file};
        // Names no row: the configured download folder is opened with xdg-open.
        QTest::newRow("default folder")
            << QStringLiteral("default folder") << false
            << QStringList{QStringLiteral("xdg-open"), WindowFixture::downloadFolder()};
        // The open-file action on a complete row whose file is missing.
        QTest::newRow("file gone") << QStringLiteral("file") << false << QStringList();
    }
    void openersUseTheDesktop() {
        QFETCH(QString, opener);
        QFETCH(bool, fileThere);
        QFETCH(QStringList, call);
        const QString file = WindowFixture::downloadFolder() + QStringLiteral("/done.bin");
        QDir().mkpath(WindowFixture::downloadFolder());
        if (fileThere)
            writeFile(file);
        // Set before the window opens, so every opener sees the file manager answer.
        m_stubs->setOutput(QStringLiteral("xdg-mime"),
                           QStringLiteral("org.gnome.Nautilus.desktop"));
        openWindow(
            {{gid(1), kSingle, QStringLiteral("complete"), QStringLiteral("done.bin"), file}});
        // Mouse events only reach a viewport that is shown and exposed.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The double click selects the row itself; the other openers need the row selected first.
        if (opener != QLatin1String("double click"))
            selectRows({gid(1)});
        if (opener == QLatin1String("double click")) {
            QTableWidget *table = m_window->download_table;
            // Clicks aim at the centre of row 0's status cell.
            const QRect cellRect = table->visualItemRect(table->item(0, 1));
            // As a mouse does it: the first click selects, the second opens.
            QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, cellRect.center());
            QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                                cellRect.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                               cellRect.center());
            QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                                cellRect.center());
        } else if (opener == QLatin1String("folder")) {
            m_window->openDownloadFolderAction->trigger();
        } else if (opener == QLatin1String("default folder")) {
            m_window->openDefaultDownloadFolderAction->trigger();
        } else {
            m_window->openFileAction->trigger();
        }
        // With no expected call the file must be reported missing and never passed to xdg-open.
        if (call.isEmpty()) {
            QVERIFY(notified(file, QStringLiteral("Not Found")));
            QVERIFY(!m_stubs->calls().contains({QStringLiteral("xdg-open"), file}));
        } else {
            // Opening runs through the desktop stub, so QTRY waits for the call to be recorded.
            QTRY_VERIFY(m_stubs->calls().contains(call));
        }
    }

    // An empty table is enough, since this opener depends on no row.
    void missingDefaultFolderIsNotFound() {
        openWindow({});
        const QString folder = QDir::homePath() + QStringLiteral("/NoSuchFolder");
        // Changed after the window opened, so the folder path is read from settings at call time.
        TestHome::setSetting(QStringLiteral("settings/download_path"), folder);
        m_window->openDefaultDownloadFolder();
        QVERIFY(notified(folder, QStringLiteral("Not Found")));
    }

    // The properties dialog's new category: in "All Downloads" the cell
    // changes, elsewhere a row that left the shown category goes.
    void propertiesCallbackFollowsTheNewCategory_data() {
        // shown is the category displayed, category the one the dialog returns, rows the gids of
        // the table from top to bottom.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("pair");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("cellOf1");
        QTest::newRow("all downloads shown") << QStringLiteral("All Downloads") << kQueue << false
                                             << QStringList{gid(3), gid(2), gid(1)} << kQueue;
        QTest::newRow("moved out of the shown category")
            << kSingle << kQueue << false << QStringList{gid(3), gid(2)} << QString();
        QTest::newRow("kept in the shown category")
            << kSingle << kSingle << false << QStringList{gid(3), gid(2), gid(1)} << kSingle;
        // With gid 1 paired to gid 2, moving one part away takes both rows out of the shown
        // category.
        QTest::newRow("both rows of a pair go")
            << kSingle << kQueue << true << QStringList{gid(3)} << QString();
    }
    void propertiesCallbackFollowsTheNewCategory() {
        QFETCH(QString, shown);
        QFETCH(QString, category);
        QFETCH(bool, pair);
        QFETCH(QStringList, rows);
        QFETCH(QString, cellOf1);
        // Three stopped single downloads; the callback always concerns gid 1.
        openWindow({{gid(1), kSingle, QStringLiteral("stopped"), QStringLiteral("a"), QString()},
                    {gid(2), kSingle, QStringLiteral("stopped"), QStringLiteral("b"), QString()},
                    {gid(3), kSingle, QStringLiteral("stopped"), QStringLiteral("c"), QString()}});
        showCategory(shown);
        // A busy value that the callback must clear, as the check after it shows.
        m_window->checking_flag.store(2);
        // A pair is passed only where the data row asks for one.
        const std::optional<QVariantMap> videoFinder =
            pair ? std::optional<QVariantMap>(DbFixtures::videoPair(gid(1), gid(2))) : std::nullopt;
        m_window->propertiesCallback2(DbFixtures::addLink(gid(1)), gid(1), category, videoFinder);
        QCOMPARE(m_window->checking_flag.load(), 0);
        QStringList seen;
        // Column 8 holds the gid, so seen lists the rows top to bottom, newest first.
        for (int row = 0; row < m_window->download_table->rowCount(); ++row)
            seen.append(m_window->download_table->item(row, 8)->text());
        QCOMPARE(seen, rows);
        // cellOf1 is empty where gid 1 must have left the table, and otherwise is the category now
        // in its column 12.
        QCOMPARE(tableCell(gid(1), 12), cellOf1);
    }

    // The audio row of a pair whose driver works is refused as a whole.
    void pairWithAnActiveDriverIsNotRemoved() {
        openWindow(
            {{gid(1), kSingle, QStringLiteral("complete"), QStringLiteral("v.mp4"), QString()},
             {gid(2), kSingle, QStringLiteral("downloading"), QStringLiteral("a.m4a"), QString()}},
            {DbFixtures::videoPair(gid(1), gid(2))});
        // Never started; it only carries the "active" property that the window reads for the
        // pair's driver.
        QThread driver;
        driver.setProperty("active", QStringLiteral("yes"));
        // Keyed by the video gid, while the audio row gid 2 is the one selected.
        m_window->video_finder_threads_dict.insert(gid(1), &driver);
        waitForEngine();
        selectRows({gid(2)});
        m_window->checkSelectedRow();
        // Selecting either part of a pair shows the video-finder strip.
        QVERIFY(!m_window->video_finder_widget->isHidden());
        m_window->removeSelectedAction->trigger();
        QVERIFY(notified(QStringLiteral("Download is in progress by video finder!"),
                         QStringLiteral("be patient!")));
        // The refusal still clears the flag, and both rows stay.
        QTRY_COMPARE(m_window->checking_flag.load(), 0);
        QCOMPARE(m_window->download_table->rowCount(), 2);

        // A resting driver lets both rows go together.
        driver.setProperty("active", QStringLiteral("no"));
        // The same selection again; with the driver at rest, removing the audio row takes the
        // video row too.
        m_window->removeSelectedAction->trigger();
        QTRY_COMPARE(m_window->download_table->rowCount(), 0);
        // The map holds a pointer to the stack thread, so it is cleared before driver is
        // destroyed.
        m_window->video_finder_threads_dict.clear();
    }

    // The strip under the table for one selected part of a video-finder pair
    // (video gid 1, audio gid 2); the driver publishes its state as properties.
    void videoFinderStripShowsThePair_data() {
        // gid 1 is the video part and gid 2 the audio part of the pair.
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("audioStatus");
        QTest::addColumn<QString>("driver"); // name=value properties
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("muxing");
        QTest::addColumn<bool>("button");
        // An empty driver means no thread is registered for the pair.
        const QString none;
        // The video row is always complete; the audio status varies by row.
        QTest::newRow("video row, both parts complete, no driver")
            << QStringList{gid(1)} << "complete" << none << "Not Active"
            << "Not Active" << true;
        QTest::newRow("audio row, audio unfinished, no driver")
            << QStringList{gid(2)} << "stopped" << none << "Not Active"
            << "Not Active" << false;
        QTest::newRow("active driver") << QStringList{gid(2)} << "stopped"
                                       << "active=yes muxing=started"
                                       << "Active"
                                       << "Started" << false;
        QTest::newRow("resting driver with both parts")
            << QStringList{gid(1)} << "stopped"
            << "active=no video_completed=yes audio_completed=yes muxing=error"
            << "Not Active"
            << "Error" << true;
        // With two rows selected the strip is hidden, so no label is checked.
        QTest::newRow("two rows selected hide it")
            << QStringList{gid(1), gid(2)} << "complete" << none << QString() << QString() << false;
    }
    // The labels are read from the table cells and the driver's properties when checkSelectedRow
    // runs.
    void videoFinderStripShowsThePair() {
        QFETCH(QStringList, selected);
        QFETCH(QString, audioStatus);
        QFETCH(QString, driver);
        QFETCH(QString, state);
        QFETCH(QString, muxing);
        QFETCH(bool, button);
        openWindow(
            {{gid(1), kSingle, QStringLiteral("complete"), QStringLiteral("v.mp4"), QString()},
             {gid(2), kSingle, audioStatus, QStringLiteral("a.m4a"), QString()}},
            {DbFixtures::videoPair(gid(1), gid(2))});
        // Column 4 holds the progress that the strip's labels repeat.
        m_window->download_table->item(tableRow(gid(1)), 4)->setText(QStringLiteral("100%"));
        m_window->download_table->item(tableRow(gid(2)), 4)->setText(QStringLiteral("40%"));
        QThread thread;
        // "active=yes muxing=started" becomes the properties active = "yes" and muxing =
        // "started".
        for (const QString &property : driver.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            thread.setProperty(qPrintable(property.section(QLatin1Char('='), 0, 0)),
                               property.section(QLatin1Char('='), 1));
        // Registered under the video gid only when some property was given.
        if (!driver.isEmpty())
            m_window->video_finder_threads_dict.insert(gid(1), &thread);
        selectRows(selected);
        m_window->checkSelectedRow();
        // Cleared before the stack thread goes away; the strip's state was already computed.
        m_window->video_finder_threads_dict.clear();

        // The strip is visible exactly when the data row expects a status text.
        QCOMPARE(!m_window->video_finder_widget->isHidden(), !state.isEmpty());
        if (state.isEmpty())
            return;
        QCOMPARE(m_window->video_label->text(),
                 QStringLiteral("<b>Video file status: </b>100% downloaded"));
        QCOMPARE(m_window->audio_label->text(),
                 QStringLiteral("<b>Audio file status: </b>40% downloaded"));
        QCOMPARE(m_window->video_finder_status_label->text(),
                 QStringLiteral("<b>Status: </b>") + state);
        QCOMPARE(m_window->muxing_status_label->text(),
                 QStringLiteral("<b>Muxing status: </b>") + muxing);
        // The muxing button shows only in the rows where both parts are complete.
        QCOMPARE(!m_window->muxing_pushButton->isHidden(), button);
    }

    // path is the joined path, or empty for any name that would leave the folder or would name the
    // folder itself.
    void partialFilesStayInsideTheTemporaryFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain name") << "a.bin"
                                    << "/tmp/part/a.bin";
        QTest::newRow("dots inside a name") << "a..b"
                                            << "/tmp/part/a..b";
        QTest::newRow("parent") << "../a.bin"
                                << "";
        QTest::newRow("subfolder") << "sub/a.bin"
                                   << "";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "";
        QTest::newRow("the folder itself") << "."
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void partialFilesStayInsideTheTemporaryFolder() {
        QFETCH(QString, name);
        QFETCH(QString, path);
        // A pure function of folder and name; no window is needed.
        QCOMPARE(partialFilePath(QStringLiteral("/tmp/part/"), name), path);
    }
};

// Expands to the program's entry point for this test class.
MARROWVALE_GUI_TEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindow_commands.moc"
