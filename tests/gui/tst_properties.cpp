// SPDX-License-Identifier: GPL-3.0-or-later
#include "contexttranslator.h"
#include "credential_store.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "guitestmain.h"
#include "logger.h"
#include "mainwindow.h"
#include "properties.h"
#include "stubs.h"
#include "useful_tools.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

using DbFixtures::gid;

namespace {

// Category names used as keys in the category table and as labels in the window's category tree.
// The two queues are inserted by initTestCase. Single Downloads is only looked up, as a category
// that already exists.
const QString kAll = QStringLiteral("All Downloads");
const QString kSingle = QStringLiteral("Single Downloads");
const QString kNight = QStringLiteral("Night queue");
const QString kWeekend = QStringLiteral("Weekend queue");

// What the user does in the dialog, or what it must show.
using DialogSteps = std::function<void(PropertiesWindow &)>;
// What the database must hold afterwards for the gids (a pair's video gid first).
using StoredCheck = std::function<void(MarrowvaleDB &, const QStringList &)>;

// One call of the dialog's callback, with the arguments it was given. open() appends one of these
// to m_calls for each call, and init clears them before each test row.
struct CallBackCall {
    DbRecord record;
    QString gid;
    QString category;
    std::optional<DbRecord> pair;
};

// Overlays changes on a copy of record, inserting each entry of changes into it. Because record is
// taken by value, the fixture the caller passes is left untouched. Keys that only record holds
// stay as they were.
DbRecord with(DbRecord record, const DbRecord &changes) {
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// Reads one column of a download's add-link record as text. The search result is dereferenced
// directly, so the record must exist for this gid.
QString addLinkText(MarrowvaleDB &db, const QString &id, const char *key) {
    return db.searchGidInAddLinkTable(id)->value(QLatin1String(key)).toString();
}

// The list of gids that a category's record holds. The tests count a download in these lists to
// check which single queue owns it.
QStringList gidList(MarrowvaleDB &db, const QString &category) {
    return db.searchCategoryInCategoryTable(category)
        ->value(QStringLiteral("gid_list"))
        .toStringList();
}

// Returns the whole file, or an empty array when it cannot be opened. A file that does not exist,
// such as an absent -wal file, therefore adds nothing to a byte search.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A widget on a tab is reached as a user reaches it: its tab is clicked first.
void showTabOf(QWidget *widget) {
    // Walks up from the widget through its parents until one of them is a page of a QTabWidget. Qt
    // places pages inside an internal stacked widget, so the tab widget is the page's grandparent.
    // Only the nearest enclosing tab is clicked. When no ancestor is a tab page, nothing is
    // clicked.
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        QWidget *stack = page->parentWidget();
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        // indexOf gives -1 for a widget that is not one of the tab widget's pages, so the walk
        // continues upward.
        const int index = tabs ? tabs->indexOf(page) : -1;
        if (index >= 0) {
            // Clicks the centre of the tab's rectangle on the tab bar, as a mouse user would,
            // instead of setting the current index directly.
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(index).center());
            return;
        }
    }
}

// Clicks the centre of a widget after bringing its tab to the front. A widget on a hidden page
// would otherwise not be on screen to receive the click.
void click(QWidget *widget) {
    showTabOf(widget);
    QPoint where = widget->rect().center();
    // A check box takes clicks on its box and text only, not on the rest of its row.
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        // The option is filled from the check box's own state so that the style reports the
        // indicator rectangle exactly as it draws it.
        QStyleOptionButton option;
        option.initFrom(box);
        where = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    // where is in the widget's own coordinates: the centre of the check box's indicator, or the
    // centre of any other widget.
    QTest::mouseClick(widget, Qt::LeftButton, {}, where);
}

// Types text into a field in place of what it holds.
void retype(QWidget *field, const QString &text) {
    // The same path serves line edits and spin boxes. Ctrl+A selects all of the text and Delete
    // clears it, so the typed text replaces the old value rather than being appended to it. For
    // example, a spin box that shows 16 and is retyped with "3" ends at 3. Focus is given first,
    // as a user's click would give it.
    showTabOf(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

// Both std::function aliases must be known to the meta-type system before they can be used as
// QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(DialogSteps)
Q_DECLARE_METATYPE(StoredCheck)

// The properties dialog on a real main window, with its own engine, a real
// main database and a real Secret Service.
class TestProperties : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    // Stub programs rooted at the home folder. They record the external calls the window makes,
    // such as notify-send, for the checks on notifications and calls.
    std::unique_ptr<StubPrograms> m_stubs;
    // The main window under test. Every dialog is parented to it. reopenWindow replaces it so that
    // its table loads records written directly to the database.
    std::unique_ptr<MainWindow> m_window;
    // Filled by the callback of each dialog that open() creates. Each test reads it to count how
    // many times OK reached the callback.
    QList<CallBackCall> m_calls;
    // Counts up across all test functions. The database file is created once, in initTestCase, so
    // every stored download needs a gid that no earlier test used.
    int m_lastGid = 0;

    // The main database file in the configuration folder. initTestCase deletes it and rebuilds it,
    // so each run starts from known tables.
    static QString dbPath() {
        return QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db"));
    }

    // The window's own database object. The test's writes and reads go through the same object
    // that the window and the dialogs use.
    MarrowvaleDB &db() { return *m_window->marrowvale_db; }

    // A window on the database file as it is, with its engine answering.
    void openWindow() {
        // QVERIFY only returns from this helper on failure. Callers that must stop must check
        // QTest::currentTestFailed themselves.
        m_window = std::make_unique<MainWindow>();
        QVERIFY(WindowFixture::engineAnswered(*m_window));
    }

    void reopenWindow() {
        // Waits up to ten seconds for pooled work to finish before the window is destroyed. Work
        // still queued when the wait ends would outlive the window.
        QThreadPool::globalInstance()->waitForDone(10000);
        m_window.reset();
        openWindow();
    }

    // A download of category with status and its add-link record with changes.
    QString storeDownload(const QString &category, const QString &status,
                          const DbRecord &changes = DbRecord()) {
        // The counter is incremented first, so the first download of the run gets gid(1), the next
        // gid(2), and so on.
        const QString id = gid(++m_lastGid);
        // A download record and its add-link record are written together. The dialog reads both,
        // and the checks compare the two tables.
        db().insertInDownloadTable({DbFixtures::download(id, category, status)});
        db().insertInAddLinkTable({with(DbFixtures::addLink(id), changes)});
        return id;
    }

    // Stores two downloads in Single Downloads and joins them in the video-finder table, the first
    // as the video part. The record is built from the two new gids, so its video_gid and audio_gid
    // name them.
    DbRecord storePair(const QString &status) {
        DbRecord pair =
            DbFixtures::videoPair(storeDownload(kSingle, status), storeDownload(kSingle, status));
        // A checking value of "no" marks the pair as idle. walkThroughTheWindow sets it to "yes"
        // to show that a busy pair is refused.
        pair.insert(QStringLiteral("checking"), QStringLiteral("no"));
        db().insertInVideoFinderTable({pair});
        return pair;
    }

    // Opens a dialog without waiting for its stored values. The caller must wait, as openShown
    // does, before editing any field. The callback stores its arguments in m_calls.
    PropertiesWindow *open(const QString &id, const std::optional<DbRecord> &pair = {}) {
        auto *dialog = new PropertiesWindow(
            m_window.get(),
            [this](const DbRecord &record, const QString &gid1, const QString &category,
                   const std::optional<DbRecord> &videoFinder) {
                m_calls.append({record, gid1, category, videoFinder});
            },
            id, m_window->marrowvale_setting, pair);
        dialog->show();
        return dialog;
    }

    // A dialog once the stored values show; null when they did not.
    PropertiesWindow *openShown(const QString &id, const std::optional<DbRecord> &pair = {}) {
        PropertiesWindow *dialog = open(id, pair);
        // The tab widget only becomes enabled once the dialog has read the stored values, as
        // pairLayout checks. Waiting for it therefore waits for the read to finish, for up to 30
        // seconds.
        return QTest::qWaitFor([dialog] { return dialog->add_link_tabWidget->isEnabled(); }, 30000)
                   ? dialog
                   : nullptr;
    }

    // Presses OK; true once the dialog has stored its changes and closed.
    static bool pressOk(PropertiesWindow *dialog) {
        // The QPointer becomes null when the dialog is deleted. A true result therefore means the
        // dialog has gone within 30 seconds, not merely that it was hidden.
        QPointer<PropertiesWindow> guard(dialog);
        click(dialog->ok_pushButton);
        return QTest::qWaitFor([&guard] { return guard.isNull(); }, 30000);
    }

    // Only the gid cell holds a gid alone.
    int rowOf(const QString &id) const {
        // Searches every cell of the table for an exact match. Only the first match is used, and
        // -1 means the download is not in the current view.
        const QList<QTableWidgetItem *> found =
            m_window->download_table->findItems(id, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.first()->row();
    }

    void showCategory(const QString &name) {
        // Selects the category through the window's slot rather than with the mouse. It then waits
        // until the current index names the category and checking_flag has dropped to 0, so that
        // the table has been refilled before any rows are read.
        const QList<QStandardItem *> items = m_window->category_tree_model->findItems(name);
        QVERIFY(!items.isEmpty());
        m_window->categoryTreeSelected(items.first()->index());
        QTRY_COMPARE(m_window->current_category_tree_index.data().toString(), name);
        QTRY_COMPARE(m_window->checking_flag.load(), 0);
    }

    // Selects the row of id with the mouse and presses the toolbar's Properties.
    void pressPropertiesOf(const QString &id) {
        // The first cell of the row is clicked, which selects the row. The action is only pressed
        // after it becomes enabled, which follows from that selection.
        QTableWidget *table = m_window->download_table;
        const int row = rowOf(id);
        QVERIFY(row >= 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, 0)).center());
        QTRY_VERIFY(m_window->propertiesAction->isEnabled());
        // The action's toolbar button is clicked as a widget, so that the press travels the same
        // path as a user's press.
        QWidget *button = m_window->toolBar->widgetForAction(m_window->propertiesAction);
        QVERIFY(button);
        click(button);
    }

    // Polls the stub's recorded notifications for up to five seconds for one exact title and body
    // pair.
    bool notified(const QString &title, const QString &body) const {
        return QTest::qWaitFor(
            [&] {
                return WindowFixture::notifications(*m_stubs).contains({title, body});
            },
            5000);
    }

    // Waits for every worker registered so far and lets their answers arrive.
    void waitForWorkers() {
        // The list is copied while the window's mutex is held, and the threads are waited on after
        // the lock is released. A worker that needs the mutex to finish could otherwise block
        // while the test holds it.
        QList<QPointer<QThread>> threads;
        {
            QMutexLocker locker(&m_window->mutex);
            threads = m_window->threadPool;
        }
        // A null QPointer means the thread is already gone, and it is skipped.
        for (const QPointer<QThread> &thread : threads) {
            // The window's own long-lived loops run on.
            if (thread && thread->inherits("MainWindowThread"))
                continue;
            if (thread)
                thread->wait();
        }
        // Delivers the queued results of the workers just joined, then any deleteLater that those
        // results triggered.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // The order matters. Logging and folders come first. The settings store is prepared, and the
    // old database is removed and rebuilt with the two queues. Only then are the operating system,
    // the stubs and the window set up, so that the window reads the new database.
    void initTestCase() {
        startLogger();
        WindowFixture::makeProgramFolders();
        WindowFixture::prepareStore(m_store, QStringLiteral("no"));
        QFile::remove(dbPath());
        {
            // Scoped so that this database object is destroyed before the window opens its own on
            // the same file.
            MarrowvaleDB fresh;
            QVERIFY(fresh.createTables());
            for (const QString &queue : {kNight, kWeekend})
                QVERIFY(fresh.insertInCategoryTable(DbFixtures::category(queue)));
        }
        // The Linux and GNOME override is in place before the window opens. The notification
        // checks below expect the notify-send calls that the stubs record.
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
        openWindow();
    }
    void cleanupTestCase() { WindowFixture::tearDown(m_window, m_stubs); }
    void init() {
        // Both lists are emptied before every data row, so counts such as m_calls.size() refer to
        // the current row only.
        m_calls.clear();
        m_stubs->clear();
    }
    // Deletes dialogs a row left open: rows without steps, rows that failed early, and the Cancel
    // in walkThroughTheWindow if it has not been processed yet. The next row then starts with no
    // stray dialog or callback.
    void cleanup() { qDeleteAll(m_window->findChildren<PropertiesWindow *>()); }

    // The edge cases of the dialog: what opens, what the user changes, what
    // OK stores, and what a second opening shows. Without steps the dialog
    // is cancelled.
    void edgeCases_data() {
        // stored holds the add-link changes for a single download. status is its download status,
        // and for a pair it only sets audio_completed. opened runs once the values show. An empty
        // steps ends the row there. afterwards checks the database after OK, and reopened checks a
        // second opening.
        QTest::addColumn<DbRecord>("stored");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("pair");
        QTest::addColumn<DialogSteps>("opened");
        QTest::addColumn<DialogSteps>("steps");
        QTest::addColumn<StoredCheck>("afterwards");
        QTest::addColumn<DialogSteps>("reopened");
        // An empty check, used where a row has nothing to verify. An empty DialogSteps() is
        // different: in the steps column it stops the row before OK is pressed.
        const DialogSteps nothing = [](PropertiesWindow &) {};
        // The folder button and its label are enabled or disabled together. The folder line edit
        // stays disabled in every case, so the folder changes only through the chooser.
        const auto folderSection = [](bool enabled) {
            return DialogSteps([enabled](PropertiesWindow &d) {
                QCOMPARE(d.folder_pushButton->isEnabled(), enabled);
                QCOMPARE(d.folder_label->isEnabled(), enabled);
                QVERIFY(!d.download_folder_lineEdit->isEnabled());
            });
        };

        // Rows with an empty steps column only check what the dialog shows. Their dialogs are
        // removed by cleanup.
        QTest::newRow("a completed download's folder stays")
            << DbRecord() << "complete" << false << folderSection(false) << DialogSteps()
            << StoredCheck() << nothing;
        QTest::newRow("a paused download's folder can change")
            << DbRecord() << "paused" << false << folderSection(true) << DialogSteps()
            << StoredCheck() << nothing;
        // Both parts of the pair are stored as stopped. "complete" only makes edgeCases set
        // audio_completed to "yes" in the record passed to the dialog, and that is enough to
        // disable the folder section.
        QTest::newRow("a completed part of a pair holds both folders")
            << DbRecord() << "complete" << true << folderSection(false) << DialogSteps()
            << StoredCheck() << nothing;

        // "1.5M" opens as 1.50 in MiB/s. One click unticks the limit. After OK the column holds
        // "0", and the second opening shows the box unticked.
        QTest::newRow("1.5M opens ticked in MiB/s; unticked it stores 0")
            << DbRecord{{QStringLiteral("limit_value"), QStringLiteral("1.5M")}} << "stopped"
            << false << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(d.limit_checkBox->isChecked());
                   QVERIFY(d.limit_frame->isEnabled());
                   QCOMPARE(d.limit_spinBox->text(), QStringLiteral("1.50"));
                   QCOMPARE(d.limit_comboBox->currentText(), QStringLiteral("MiB/s"));
               })
            << DialogSteps([](PropertiesWindow &d) { click(d.limit_checkBox); })
            << StoredCheck([](MarrowvaleDB &db, const QStringList &gids) {
                   QCOMPARE(addLinkText(db, gids.first(), "limit_value"), QStringLiteral("0"));
               })
            << DialogSteps([](PropertiesWindow &d) { QVERIFY(!d.limit_checkBox->isChecked()); });

        // All four proxy fields are stored. Unticking the box and pressing OK leaves every one of
        // them null in the add-link record, and the proxy password gone from the credential store
        // as well.
        QTest::newRow("unticking Proxy clears address, port, user and password")
            << DbRecord{{QStringLiteral("ip"), QStringLiteral("10.1.2.3")},
                        {QStringLiteral("port"), QStringLiteral("3128")},
                        {QStringLiteral("proxy_user"), QStringLiteral("pu")},
                        {QStringLiteral("proxy_passwd"), QStringLiteral("px-Secret-1")}}
            << "stopped" << false << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(d.proxy_checkBox->isChecked());
                   QVERIFY(d.proxy_frame->isEnabled());
                   QCOMPARE(d.ip_lineEdit->text(), QStringLiteral("10.1.2.3"));
                   QCOMPARE(d.port_spinBox->value(), 3128);
                   QCOMPARE(d.proxy_user_lineEdit->text(), QStringLiteral("pu"));
                   QCOMPARE(d.proxy_pass_lineEdit->text(), QStringLiteral("px-Secret-1"));
               })
            << DialogSteps([](PropertiesWindow &d) { click(d.proxy_checkBox); })
            << StoredCheck([](MarrowvaleDB &db, const QStringList &gids) {
                   const DbRecord stored = *db.searchGidInAddLinkTable(gids.first());
                   for (const char *key : {"ip", "port", "proxy_user", "proxy_passwd"})
                       QVERIFY2(stored.value(QLatin1String(key)).isNull(), key);
                   QVERIFY(!CredentialStore::readPassword(gids.first(),
                                                          QStringLiteral("proxy_passwd")));
               })
            << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(!d.proxy_checkBox->isChecked());
                   QVERIFY(d.ip_lineEdit->text().isEmpty());
               });

        // The new link must land in the add-link record and in the download record, which holds
        // its own copy of the link.
        QTest::newRow("a changed link reaches both records")
            << DbRecord() << "error" << false << nothing << DialogSteps([](PropertiesWindow &d) {
                   retype(d.link_lineEdit, QStringLiteral("http://example.test/moved.bin"));
               })
            << StoredCheck([](MarrowvaleDB &db, const QStringList &gids) {
                   const QString link = QStringLiteral("http://example.test/moved.bin");
                   QCOMPARE(addLinkText(db, gids.first(), "link"), link);
                   QCOMPARE(
                       db.searchGidInDownloadTable(gids.first())->value(QStringLiteral("link")),
                       QVariant(link));
               })
            << nothing;

        // The combo box is set directly rather than through its popup. The checks cover both sides
        // of the move: the gid has left Single Downloads, appears once at the end of the night
        // queue's list, and the download record names that queue.
        QTest::newRow("a queue takes the download at the end of its list")
            << DbRecord() << "stopped" << false << nothing << DialogSteps([](PropertiesWindow &d) {
                   d.add_queue_comboBox->setCurrentText(kNight);
               })
            << StoredCheck([](MarrowvaleDB &db, const QStringList &gids) {
                   QVERIFY(!gidList(db, kSingle).contains(gids.first()));
                   QCOMPARE(gidList(db, kNight).last(), gids.first());
                   QCOMPARE(gidList(db, kNight).count(gids.first()), 1);
                   QCOMPARE(
                       db.searchGidInDownloadTable(gids.first())->value(QStringLiteral("category")),
                       QVariant(kNight));
               })
            << DialogSteps([](PropertiesWindow &d) {
                   QCOMPARE(d.add_queue_comboBox->currentText(), kNight);
               });

        // The folder is created first so that the chooser can enter it. The timer answers the
        // modal file dialog while click() is blocked inside it, and records its caption for the
        // check. The timer is destroyed, and so stops, when the steps return.
        QTest::newRow("a pair's new folder reaches both records and the pair")
            << DbRecord() << "stopped" << true << nothing
            << DialogSteps([this](PropertiesWindow &d) {
                   const QString folder = QDir::homePath() + QStringLiteral("/Videos here");
                   QDir().mkpath(folder);
                   QString caption;
                   const std::unique_ptr<QTimer> answering =
                       WindowFixture::answerModal([&](QWidget *modal) {
                           auto *chooser = qobject_cast<QFileDialog *>(modal);
                           QVERIFY(chooser);
                           caption = chooser->windowTitle();
                           chooser->setDirectory(folder);
                           QMetaObject::invokeMethod(chooser, "accept");
                       });
                   click(d.folder_pushButton);
                   QCOMPARE(caption, QStringLiteral("Open f"));
                   QCOMPARE(d.download_folder_lineEdit->text(), folder);
               })
            << StoredCheck([](MarrowvaleDB &db, const QStringList &gids) {
                   const QString folder = QDir::homePath() + QStringLiteral("/Videos here");
                   for (const QString &each : gids)
                       QCOMPARE(addLinkText(db, each, "download_path"), folder);
                   // The video-finder record is looked up by the video gid, and its download_path
                   // must follow the two add-link records.
                   QCOMPARE(db.searchGidInVideoFinderTable(gids.first())
                                ->value(QStringLiteral("download_path")),
                            QVariant(folder));
               })
            << nothing;

        // In a pair the second link field belongs to the audio part. Its new link goes to the
        // audio gid, gids.at(1), while the video's link keeps the fixture's form, the base address
        // followed by the gid.
        QTest::newRow("a pair's second link goes to its audio part")
            << DbRecord() << "stopped" << true << DialogSteps([](PropertiesWindow &d) {
                   QCOMPARE(d.link_label->text(), QStringLiteral("Video Link: "));
                   QCOMPARE(d.link_label_2->text(), QStringLiteral("Audio Link: "));
               })
            << DialogSteps([](PropertiesWindow &d) {
                   retype(d.link_lineEdit_2, QStringLiteral("http://example.test/audio.m4a"));
               })
            << StoredCheck([](MarrowvaleDB &db, const QStringList &gids) {
                   const QString audio = QStringLiteral("http://example.test/audio.m4a");
                   QCOMPARE(addLinkText(db, gids.at(1), "link"), audio);
                   QCOMPARE(db.searchGidInDownloadTable(gids.at(1))->value(QStringLiteral("link")),
                            QVariant(audio));
                   QCOMPARE(addLinkText(db, gids.first(), "link"),
                            QString(QStringLiteral("http://example.test/") + gids.first()));
               })
            << nothing;
    }
    // Each row sets up its downloads, opens the dialog, applies the steps, presses OK, checks the
    // stored records, and opens a second dialog.
    void edgeCases() {
        QFETCH(DbRecord, stored);
        QFETCH(QString, status);
        QFETCH(bool, pair);
        QFETCH(DialogSteps, opened);
        QFETCH(DialogSteps, steps);
        QFETCH(StoredCheck, afterwards);
        QFETCH(DialogSteps, reopened);
        std::optional<DbRecord> videoFinder;
        QStringList gids;
        if (pair) {
            // The pair is always stored as stopped. audio_completed is added only to the copy
            // handed to the dialog, never to the stored record.
            videoFinder = storePair(QStringLiteral("stopped"));
            gids = QStringList{videoFinder->value(QStringLiteral("video_gid")).toString(),
                               videoFinder->value(QStringLiteral("audio_gid")).toString()};
            videoFinder->insert(QStringLiteral("audio_completed"),
                                status == QLatin1String("complete") ? QStringLiteral("yes")
                                                                    : QStringLiteral("no"));
        } else {
            gids = QStringList{storeDownload(kSingle, status, stored)};
        }
        // The audio row opens the pair too.
        PropertiesWindow *dialog = openShown(gids.last(), videoFinder);
        QVERIFY(dialog);
        if (pair) {
            // The fixture's links are the base address followed by the gid. Each field must
            // therefore show the link of its own part.
            QCOMPARE(dialog->link_lineEdit->text(),
                     QString(QStringLiteral("http://example.test/") + gids.first()));
            QCOMPARE(dialog->link_lineEdit_2->text(),
                     QString(QStringLiteral("http://example.test/") + gids.last()));
        }
        opened(*dialog);
        // A failed QCOMPARE inside a lambda only returns from the lambda, so the test state is
        // checked here. An empty steps function ends the row with the dialog still open.
        if (QTest::currentTestFailed() || !steps)
            return;
        steps(*dialog);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(pressOk(dialog));
        // Exactly one callback arrives, and it names the video gid for a pair even though the
        // audio gid was opened.
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().gid, gids.first());
        afterwards(db(), gids);
        if (QTest::currentTestFailed())
            return;
        // The category passed to the callback must match the one stored in the download record.
        // inconsistentCategories must report nothing after every row.
        QCOMPARE(m_calls.first().category, db().searchGidInDownloadTable(gids.first())
                                               ->value(QStringLiteral("category"))
                                               .toString());
        QCOMPARE(DbFixtures::inconsistentCategories(db()), QStringList());
        // The second opening uses gids.first(), which is the video gid for a pair. Together with
        // the first opening, both parts are shown to open the pair.
        PropertiesWindow *again = openShown(gids.first(), videoFinder);
        QVERIFY(again);
        reopened(*again);
    }

    // Stored values as the dialog opens them. What it cannot read opens as
    // the layout has it, so that OK stores nothing the user never saw.
    void storedValuesOpen_data() {
        // Every row stores a stopped download with these add-link values in the given category. It
        // then runs only the checks on what the dialog shows.
        QTest::addColumn<QString>("category");
        QTest::addColumn<DbRecord>("stored");
        QTest::addColumn<DialogSteps>("shown");
        // Builds a record with only limit_value. Passing a null QVariant stores a limit with no
        // value at all.
        const auto limit = [](const QVariant &value) {
            return DbRecord{{QStringLiteral("limit_value"), value}};
        };
        // The check shared by every row whose limit cannot be read: the box is unticked and its
        // frame disabled.
        const DialogSteps unlimited = [](PropertiesWindow &d) {
            QVERIFY(!d.limit_checkBox->isChecked());
            QVERIFY(!d.limit_frame->isEnabled());
        };
        // "12.25K" opens ticked, at 12.25 in KiB/s.
        QTest::newRow("limit in KiB/s")
            << kSingle << limit(QStringLiteral("12.25K")) << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(d.limit_checkBox->isChecked());
                   QCOMPARE(d.limit_spinBox->value(), 12.25);
                   QCOMPARE(d.limit_comboBox->currentText(), QStringLiteral("KiB/s"));
               });
        // One row for each string. The row's name is built from the string, so a failure names the
        // value that caused it.
        for (const char *unreadable : {"", "0", "0.0K", "fast", "1.5X", "K", "-2M"})
            QTest::newRow(qPrintable(
                QStringLiteral("limit '%1' opens unticked").arg(QLatin1String(unreadable))))
                << kSingle << limit(QString::fromLatin1(unreadable)) << unlimited;
        QTest::newRow("limit without value opens unticked")
            << kSingle << limit(QVariant()) << unlimited;
        // Proxy is ticked because an address is stored. The unreadable port leaves the spin box at
        // 0.
        QTest::newRow("a port that is not a whole number is skipped")
            << kSingle
            << DbRecord{{QStringLiteral("ip"), QStringLiteral("10.0.0.1")},
                        {QStringLiteral("port"), QStringLiteral("31x")}}
            << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(d.proxy_checkBox->isChecked());
                   QCOMPARE(d.port_spinBox->value(), 0);
               });
        // A user name alone does not tick Proxy. The stored address is what decides it.
        QTest::newRow("a proxy user without an address leaves Proxy unticked")
            << kSingle << DbRecord{{QStringLiteral("proxy_user"), QStringLiteral("pu")}}
            << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(!d.proxy_checkBox->isChecked());
                   QVERIFY(!d.proxy_frame->isEnabled());
               });
        QTest::newRow("connections")
            << kSingle << DbRecord{{QStringLiteral("connections"), QStringLiteral("4")}}
            << DialogSteps(
                   [](PropertiesWindow &d) { QCOMPARE(d.connections_spinBox->value(), 4); });
        // "many" is not a whole number, so the spin box keeps the layout's value of 16.
        QTest::newRow("connections that are not a whole number keep the layout's")
            << kSingle << DbRecord{{QStringLiteral("connections"), QStringLiteral("many")}}
            << DialogSteps(
                   [](PropertiesWindow &d) { QCOMPARE(d.connections_spinBox->value(), 16); });
        // Both stored times tick their boxes and show as stored, "7:05" and "23:30".
        QTest::newRow("stored times are ticked")
            << kSingle
            << DbRecord{{QStringLiteral("start_time"), QStringLiteral("7:05")},
                        {QStringLiteral("end_time"), QStringLiteral("23:30")}}
            << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(d.start_checkBox->isChecked());
                   QVERIFY(d.end_frame->isEnabled());
                   QCOMPARE(d.start_time_qDataTimeEdit->text(), QStringLiteral("7:05"));
                   QCOMPARE(d.end_time_qDateTimeEdit->text(), QStringLiteral("23:30"));
               });
        // "25:99" is not a valid time, so the start box stays unticked.
        QTest::newRow("an unreadable time opens unticked")
            << kSingle << DbRecord{{QStringLiteral("start_time"), QStringLiteral("25:99")}}
            << DialogSteps([](PropertiesWindow &d) { QVERIFY(!d.start_checkBox->isChecked()); });
        // For a download that belongs to a queue, the start box opens ticked and still enabled.
        QTest::newRow("a queue's download keeps its stored times at opening")
            << kNight << DbRecord{{QStringLiteral("start_time"), QStringLiteral("7:05")}}
            << DialogSteps([](PropertiesWindow &d) {
                   QCOMPARE(d.add_queue_comboBox->currentText(), kNight);
                   QVERIFY(d.start_checkBox->isChecked());
                   QVERIFY(d.start_checkBox->isEnabled());
               });
        QTest::newRow("credentials")
            << kSingle
            << DbRecord{{QStringLiteral("download_user"), QStringLiteral("du")},
                        {QStringLiteral("download_passwd"), QStringLiteral("dl-Secret-5")}}
            << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(d.download_checkBox->isChecked());
                   QVERIFY(d.download_frame->isEnabled());
                   QCOMPARE(d.download_user_lineEdit->text(), QStringLiteral("du"));
                   QCOMPARE(d.download_pass_lineEdit->text(), QStringLiteral("dl-Secret-5"));
               });
        // The download password alone ticks the box and fills the field.
        QTest::newRow("a password without a user name shows, or OK would drop it")
            << kSingle
            << DbRecord{{QStringLiteral("download_passwd"), QStringLiteral("dl-Secret-6")}}
            << DialogSteps([](PropertiesWindow &d) {
                   QVERIFY(d.download_checkBox->isChecked());
                   QCOMPARE(d.download_pass_lineEdit->text(), QStringLiteral("dl-Secret-6"));
               });
        QTest::newRow("request fields")
            << kSingle
            << DbRecord{{QStringLiteral("referer"), QStringLiteral("https://example.org/")},
                        {QStringLiteral("header"), QStringLiteral("X-Token: 1")},
                        {QStringLiteral("user_agent"), QStringLiteral("Agent/1")},
                        {QStringLiteral("load_cookies"), QStringLiteral("a=b")}}
            << DialogSteps([](PropertiesWindow &d) {
                   QCOMPARE(d.referer_lineEdit->text(), QStringLiteral("https://example.org/"));
                   QCOMPARE(d.header_lineEdit->text(), QStringLiteral("X-Token: 1"));
                   QCOMPARE(d.user_agent_lineEdit->text(), QStringLiteral("Agent/1"));
                   QCOMPARE(d.load_cookies_lineEdit->text(), QStringLiteral("a=b"));
               });
    }
    void storedValuesOpen() {
        QFETCH(QString, category);
        QFETCH(DbRecord, stored);
        QFETCH(DialogSteps, shown);
        // Stopped status keeps the fields editable, as in the rows of edgeCases that change
        // values.
        PropertiesWindow *dialog =
            openShown(storeDownload(category, QStringLiteral("stopped"), stored));
        QVERIFY(dialog);
        shown(*dialog);
    }

    // What differs from the add-link dialog, in its translation contexts;
    // nothing can be edited before the stored values show.
    void pairLayout() {
        // The translator is installed only while the dialog is built. The texts set during
        // construction therefore show their translation context in front of the text, and the
        // later checks confirm which contexts are used.
        const DbRecord pair = storePair(QStringLiteral("stopped"));
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        PropertiesWindow *dialog = open(pair.value(QStringLiteral("video_gid")).toString(), pair);
        QCoreApplication::removeTranslator(&translator);
        // Only Cancel can be used before the stored values arrive.
        QVERIFY(!dialog->add_link_tabWidget->isEnabled());
        QVERIFY(!dialog->ok_pushButton->isEnabled());
        QVERIFY(dialog->cancel_pushButton->isEnabled());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("addlink_ui_tr|Enter Your Link"));
        QCOMPARE(dialog->link_label->text(), QStringLiteral("addlink_ui_tr|Video Link: "));
        QCOMPARE(dialog->link_label_2->text(), QStringLiteral("addlink_ui_tr|Audio Link: "));
        // On the line of the first link.
        QCOMPARE(dialog->link_horizontalLayout->indexOf(dialog->link_lineEdit_2), 3);
        for (QWidget *hidden : {static_cast<QWidget *>(dialog->download_later_pushButton),
                                static_cast<QWidget *>(dialog->change_name_checkBox),
                                static_cast<QWidget *>(dialog->change_name_lineEdit)})
            QVERIFY(hidden->isHidden());

        // Waits for the read. Only after it has finished can OK be enabled.
        QTRY_VERIFY(dialog->add_link_tabWidget->isEnabled());
        QVERIFY(dialog->ok_pushButton->isEnabled());
        // Either link field tests the first one.
        retype(dialog->link_lineEdit, QString());
        QVERIFY(!dialog->ok_pushButton->isEnabled());
        QTest::keyClicks(dialog->link_lineEdit_2, QStringLiteral("x"));
        QVERIFY(!dialog->ok_pushButton->isEnabled());
        QTest::keyClick(dialog->link_lineEdit, Qt::Key_H);
        QVERIFY(dialog->ok_pushButton->isEnabled());
    }

    // A stored proxy password shows; a changed one, and a new download
    // password, go to the credential store only; unticking deletes them.
    void passwordsStayInTheCredentialStore() {
        // Three distinct secrets. Each is searched for in the files afterwards and must appear in
        // none of them.
        const QString stored = QStringLiteral("px-Secret-4e1a");
        const QString changed = QStringLiteral("px-Secret-77b0");
        const QString download = QStringLiteral("dl-Secret-c3d9");
        const QString id = storeDownload(kSingle, QStringLiteral("stopped"),
                                         {{QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                                          {QStringLiteral("port"), QStringLiteral("8080")},
                                          {QStringLiteral("proxy_passwd"), stored}});
        PropertiesWindow *dialog = openShown(id);
        QVERIFY(dialog);
        QCOMPARE(dialog->proxy_pass_lineEdit->text(), stored);
        retype(dialog->proxy_pass_lineEdit, changed);
        click(dialog->download_checkBox);
        retype(dialog->download_pass_lineEdit, download);
        QVERIFY(pressOk(dialog));
        // The real Secret Service was used rather than the in-memory fallback, so the reads come
        // from the platform store.
        QVERIFY(!CredentialStore::usingMemoryFallback());
        QCOMPARE(CredentialStore::readPassword(id, QStringLiteral("proxy_passwd")),
                 std::optional<QString>(changed));
        QCOMPARE(CredentialStore::readPassword(id, QStringLiteral("download_passwd")),
                 std::optional<QString>(download));
        // Flushes the settings so that their file on disk is current before its bytes are read.
        m_store.sync();
        // Joins the database, its write-ahead log, the settings file and the log file into one
        // buffer to search.
        const QByteArray files = fileBytes(dbPath()) +
                                 fileBytes(dbPath() + QStringLiteral("-wal")) +
                                 fileBytes(m_store.fileName()) + fileBytes(logFilePath());
        // The dialog's geometry group is present in these bytes. This shows the files were read,
        // so the absence of the secrets is a real finding.
        QVERIFY(files.contains("PropertiesWindow"));
        for (const QString &secret : {stored, changed, download})
            QVERIFY2(!files.contains(secret.toUtf8()), qPrintable(secret));
        // Nothing is remembered for the next dialog.
        QVERIFY(!m_store.childGroups().contains(QStringLiteral("add_link_initialization")));

        // The second opening reads both passwords back from the credential store. Unticking both
        // boxes and pressing OK then deletes both entries.
        dialog = openShown(id);
        QVERIFY(dialog);
        QCOMPARE(dialog->proxy_pass_lineEdit->text(), changed);
        QCOMPARE(dialog->download_pass_lineEdit->text(), download);
        click(dialog->proxy_checkBox);
        click(dialog->download_checkBox);
        QVERIFY(pressOk(dialog));
        QVERIFY(!CredentialStore::readPassword(id, QStringLiteral("proxy_passwd")));
        QVERIFY(!CredentialStore::readPassword(id, QStringLiteral("download_passwd")));
    }

    // Two dialogs moving one download to two queues: it ends in exactly one
    // list, the one its record names, whichever worker ran first.
    void twoDialogsMoveOneDownloadOnce() {
        // Both dialogs show the same stored values before either one is changed.
        const QString id = storeDownload(kSingle, QStringLiteral("stopped"));
        QPointer<PropertiesWindow> first = openShown(id);
        QPointer<PropertiesWindow> second = openShown(id);
        QVERIFY(first && second);
        first->add_queue_comboBox->setCurrentText(kNight);
        second->add_queue_comboBox->setCurrentText(kWeekend);
        // Both OKs are pressed before either save has finished, so the two workers may run in
        // either order.
        click(first->ok_pushButton);
        click(second->ok_pushButton);
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && second.isNull(), 30000);
        QCOMPARE(m_calls.size(), 2);
        const QString category =
            db().searchGidInDownloadTable(id)->value(QStringLiteral("category")).toString();
        QVERIFY2(category == kNight || category == kWeekend, qPrintable(category));
        // Counts the gid across all three lists. A total of 1 means that neither save left a
        // second copy behind and that none of the lists lost it.
        int listed = 0;
        for (const QString &name : {kSingle, kNight, kWeekend})
            listed += gidList(db(), name).count(id);
        QCOMPARE(listed, 1);
        QVERIFY(gidList(db(), category).contains(id));
        QCOMPARE(DbFixtures::inconsistentCategories(db()), QStringList());
    }

    // A download started while its dialog was open keeps its category, and
    // the user is told why; the other changes are stored.
    void aRunningDownloadKeepsItsCategory() {
        const QString id = storeDownload(kSingle, QStringLiteral("stopped"));
        PropertiesWindow *dialog = openShown(id);
        QVERIFY(dialog);
        // The status changes to downloading after the dialog has read its values, so only the OK
        // step can notice it.
        QVERIFY(db().updateDownloadTable(
            {{{QStringLiteral("gid"), id},
              {QStringLiteral("status"), QStringLiteral("downloading")}}}));
        dialog->add_queue_comboBox->setCurrentText(kNight);
        // A change other than the queue, which should still be stored.
        retype(dialog->connections_spinBox, QStringLiteral("3"));
        ContextTranslator translator;
        // The translator is installed while OK runs, so the notification text shows its context.
        QCoreApplication::installTranslator(&translator);
        const bool closed = pressOk(dialog);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(closed);
        // The full notify-send command line expected from the stub, with icon, application name,
        // five-second expiry, title and body.
        const QStringList call = {
            QStringLiteral("notify-send"),
            QStringLiteral("--icon"),
            QStringLiteral("marrowvale"),
            QStringLiteral("--app-name"),
            QStringLiteral("Marrowvale Download Manager"),
            QStringLiteral("--expire-time"),
            QStringLiteral("5000"),
            QStringLiteral("mainwindow_src_ui_tr|Some items didn't transferred successfully!"),
            QStringLiteral("mainwindow_src_ui_tr|Please stop download progress first.")};
        QTRY_VERIFY(m_stubs->calls().contains(call));
        // The category and both lists are unchanged. The callback still reports Single Downloads,
        // and the connections value is stored as "3".
        QCOMPARE(db().searchGidInDownloadTable(id)->value(QStringLiteral("category")),
                 QVariant(kSingle));
        QVERIFY(gidList(db(), kSingle).contains(id));
        QVERIFY(!gidList(db(), kNight).contains(id));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().category, kSingle);
        QCOMPARE(addLinkText(db(), id, "connections"), QStringLiteral("3"));
    }

    // A result that comes after its dialog closed: a read is dropped, OK
    // still stores and calls back.
    void resultsAfterTheDialogClosed() {
        const QString id = storeDownload(kSingle, QStringLiteral("stopped"));
        // Closed and gone before the read can answer.
        QPointer<PropertiesWindow> early = open(id);
        early->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(early.isNull());
        waitForWorkers();

        // The read finished with no dialog to receive it. A new dialog for the same download must
        // still open normally.
        PropertiesWindow *dialog = openShown(id);
        QVERIFY(dialog);
        retype(dialog->link_lineEdit, QStringLiteral("http://example.test/after-close.bin"));
        QPointer<PropertiesWindow> guard(dialog);
        // OK is pressed, and the dialog is closed and deleted at once. The save must still finish,
        // reach the callback and store the link.
        click(dialog->ok_pushButton);
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QTRY_COMPARE(m_calls.size(), 1);
        QCOMPARE(addLinkText(db(), id, "link"),
                 QStringLiteral("http://example.test/after-close.bin"));
    }

    // Every way out stores the geometry under the dialog's own group, and
    // nothing else goes to the settings.
    void geometryIsStoredOnEveryWayOut_data() {
        // 0 presses Cancel, 1 presses OK, and 2 closes the window directly.
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("OK") << 1;
        QTest::newRow("closing the window") << 2;
    }
    void geometryIsStoredOnEveryWayOut() {
        QFETCH(int, way);
        // The group is removed first, so that the dialog opens at the layout's defaults and the
        // values checked afterwards come only from this row.
        m_store.remove(QStringLiteral("PropertiesWindow"));
        m_store.sync();
        PropertiesWindow *dialog = openShown(storeDownload(kSingle, QStringLiteral("stopped")));
        QVERIFY(dialog);
        // With no stored geometry, the dialog opens at 520 by 425 at position (300, 300).
        QCOMPARE(dialog->size(), QSize(520, 425));
        QCOMPARE(dialog->pos(), QPoint(300, 300));
        dialog->resize(610, 470);
        dialog->move(120, 80);
        QPointer<PropertiesWindow> guard(dialog);
        if (way == 0)
            click(dialog->cancel_pushButton);
        else if (way == 1)
            click(dialog->ok_pushButton);
        else
            dialog->close();
        // Waits for deletion, since the geometry is checked only after the dialog has gone.
        QTRY_VERIFY(guard.isNull());
        m_store.sync();
        QCOMPARE(m_store.value(QStringLiteral("PropertiesWindow/size")).toSize(), QSize(610, 470));
        QCOMPARE(m_store.value(QStringLiteral("PropertiesWindow/position")).toPoint(),
                 QPoint(120, 80));
        QVERIFY(!m_store.childGroups().contains(QStringLiteral("add_link_initialization")));
        // Only OK reaches the callback. Cancel and closing store the geometry alone.
        QCOMPARE(m_calls.size(), way == 1 ? 1 : 0);
    }

    // As a user: select a row, press Properties, change the proxy, the link
    // and the category, press OK; the table and the categories follow. A
    // pair the video finder works on is refused; at rest its audio row
    // opens the pair.
    void walkThroughTheWindow() {
        // Two downloads and a pair are stored directly in the database. The window is then
        // reopened so that its table loads them.
        const QString id = storeDownload(kSingle, QStringLiteral("stopped"));
        const QString other = storeDownload(kSingle, QStringLiteral("stopped"));
        const DbRecord pair = storePair(QStringLiteral("stopped"));
        const QString video = pair.value(QStringLiteral("video_gid")).toString();
        const QString audio = pair.value(QStringLiteral("audio_gid")).toString();
        reopenWindow();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        showCategory(kSingle);

        pressPropertiesOf(id);
        // The window keeps a list of its properties dialogs, and the new dialog is its last entry.
        QTRY_COMPARE(m_window->propertieswindows_list.size(), 1);
        auto *dialog =
            qobject_cast<PropertiesWindow *>(m_window->propertieswindows_list.last().data());
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY(dialog->add_link_tabWidget->isEnabled());
        // Ticks Proxy, then types the address, port and password through the keyboard.
        click(dialog->proxy_checkBox);
        retype(dialog->ip_lineEdit, QStringLiteral("127.0.0.1"));
        retype(dialog->port_spinBox, QStringLiteral("8080"));
        retype(dialog->proxy_pass_lineEdit, QStringLiteral("walk-Secret-1"));
        const QString link = QStringLiteral("http://example.test/walked.bin");
        retype(dialog->link_lineEdit, link);
        dialog->add_queue_comboBox->setCurrentText(kNight);
        QVERIFY(pressOk(dialog));

        // After the move to the night queue the row leaves the Single Downloads view, while the
        // other download stays in it.
        QTRY_COMPARE(rowOf(id), -1);
        QVERIFY(rowOf(other) >= 0);
        QCOMPARE(m_window->checking_flag.load(), 0);
        QCOMPARE(addLinkText(db(), id, "ip"), QStringLiteral("127.0.0.1"));
        QCOMPARE(addLinkText(db(), id, "port"), QStringLiteral("8080"));
        QCOMPARE(CredentialStore::readPassword(id, QStringLiteral("proxy_passwd")),
                 std::optional<QString>(QStringLiteral("walk-Secret-1")));
        showCategory(kNight);
        QVERIFY(rowOf(id) >= 0);
        // Column 9 of the night queue's table shows the new link.
        QCOMPARE(m_window->download_table->item(rowOf(id), 9)->text(), link);
        showCategory(kSingle);
        QCOMPARE(rowOf(id), -1);

        // With the pair marked as checking, pressing Properties on its audio row gives a
        // notification and opens no dialog, so the list keeps only its first entry.
        QVERIFY(m_window->marrowvale_db->updateVideoFinderTable(
            {{{QStringLiteral("video_gid"), video},
              {QStringLiteral("checking"), QStringLiteral("yes")}}}));
        pressPropertiesOf(audio);
        QVERIFY(notified(QStringLiteral("Download is in progress by video finder!"),
                         QStringLiteral("be patient!")));
        QCOMPARE(m_window->propertieswindows_list.size(), 1);
        QVERIFY(m_window->marrowvale_db->updateVideoFinderTable(
            {{{QStringLiteral("video_gid"), video},
              {QStringLiteral("checking"), QStringLiteral("no")}}}));
        // Once the pair is idle again, the same press opens a dialog for the pair, with the video
        // link first and the audio link second.
        pressPropertiesOf(audio);
        QTRY_COMPARE(m_window->propertieswindows_list.size(), 2);
        auto *pairDialog =
            qobject_cast<PropertiesWindow *>(m_window->propertieswindows_list.last().data());
        QVERIFY(pairDialog);
        QTRY_VERIFY(pairDialog->add_link_tabWidget->isEnabled());
        QCOMPARE(pairDialog->link_lineEdit->text(),
                 QString(QStringLiteral("http://example.test/") + video));
        QCOMPARE(pairDialog->link_lineEdit_2->text(),
                 QString(QStringLiteral("http://example.test/") + audio));
        click(pairDialog->cancel_pushButton);
    }

    // Once closing has begun, the dialog's workers write nothing and answer
    // nothing. Runs last: the window is closing afterwards.
    void nothingAfterClosingBegan() {
        // A dialog is shown and edited, the window starts closing, and then a second dialog is
        // opened. OK is pressed on the first.
        const QString id = storeDownload(kSingle, QStringLiteral("stopped"));
        QPointer<PropertiesWindow> shown = openShown(id);
        QVERIFY(shown);
        retype(shown->link_lineEdit, QStringLiteral("http://example.test/late.bin"));
        shown->add_queue_comboBox->setCurrentText(kNight);
        m_window->beginClosing();
        QPointer<PropertiesWindow> late = open(id);
        click(shown->ok_pushButton);
        // Waits for every worker and lets any queued answers arrive before the checks.
        waitForWorkers();
        QTest::qWait(100);
        // Both dialogs still exist. The late one was never filled in, and the first one neither
        // stored nor called back.
        QVERIFY(shown);
        QVERIFY(late);
        QVERIFY(!late->add_link_tabWidget->isEnabled());
        QVERIFY(m_calls.isEmpty());
        // The link keeps its fixture form and the download stays in Single Downloads, so neither
        // edit reached the database.
        QCOMPARE(addLinkText(db(), id, "link"),
                 QString(QStringLiteral("http://example.test/") + id));
        QVERIFY(gidList(db(), kSingle).contains(id));
    }
};

// Expands to the test program's main function for this class. The slots then run in the order they
// are declared, which leaves nothingAfterClosingBegan last.
MARROWVALE_GUI_TEST_MAIN(TestProperties)
#include "tst_properties.moc"
