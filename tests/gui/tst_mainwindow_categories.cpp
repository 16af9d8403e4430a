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
#include "useful_tools.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

using DbFixtures::gid;

// Registers QList<int> with the meta-type system so that QTest::addColumn and QFETCH can carry the
// lists of download numbers used in the rows of sendingSelectedDownloads_data.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// These texts must match the category names as stored and as shown in the tree, because indexOf
// finds rows by exact text. kNight is the only category that init creates itself; the other three
// are there after createTables.
const QString kAll = QStringLiteral("All Downloads");
const QString kSingle = QStringLiteral("Single Downloads");
const QString kScheduled = QStringLiteral("Scheduled Downloads");
const QString kNight = QStringLiteral("Night queue");

// Object names of the actions in order; "|" a separator, ">title" a submenu.
QStringList describe(const QList<QAction *> &actions) {
    // The result is compared whole against the lists built with names(), so order, separators and
    // submenu titles all count, and a changed layout fails the comparison.
    QStringList names;
    for (const QAction *action : actions) {
        if (action->isSeparator())
            names.append(QStringLiteral("|"));
        else if (action->menu())
            names.append(QLatin1Char('>') + action->menu()->title());
        else
            names.append(action->objectName().isEmpty() ? action->text() : action->objectName());
    }
    return names;
}

// Turns a brace list of C strings into a QStringList so that expected data can be written tersely
// and compared against describe().
QStringList names(std::initializer_list<const char *> list) {
    QStringList texts;
    for (const char *text : list)
        texts.append(QLatin1String(text));
    return texts;
}

QMenu *submenu(const QMenu *menu, const QString &title) {
    // Only the first submenu whose title matches is returned. When none matches the result is
    // nullptr, and callers dereference it directly.
    for (const QAction *action : menu->actions()) {
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    }
    return nullptr;
}

} // namespace

// The window shows one category at a time, with the real database and the
// real engine under the table pause handshake.
class TestMainWindowCategories : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QModelIndex indexOf(const QString &category) const {
        // findItems matches exact text in the model's first column, so a category missing from the
        // tree gives an invalid index rather than a failure here.
        const QList<QStandardItem *> rows = m_window->category_tree_model->findItems(category);
        return rows.isEmpty() ? QModelIndex() : rows.first()->index();
    }

    QString shownCategory() const {
        // Reads the text at the window's current tree index. The tests treat a change of this
        // value as the sign that a switch has taken effect, which is why they poll it with
        // QTRY_COMPARE.
        return m_window->current_category_tree_index.data().toString();
    }

    // As a click in the tree does it, and until the switch has ended.
    void show(const QString &category) {
        // Calls the tree slot directly instead of clicking, so no window needs to be exposed. The
        // next two checks then wait for the new category and require checking_flag to be back at
        // zero before the test goes on.
        m_window->categoryTreeSelected(indexOf(category));
        QTRY_COMPARE(shownCategory(), category);
        QCOMPARE(m_window->checking_flag.load(), 0);
    }

    QStringList shownGids() const {
        QStringList gids;
        // Column 8 of the download table holds the gid, as the full row compared in
        // switchingShowsTheCategoryInListOrder shows. Rows are read top to bottom, so the list
        // gives the shown order.
        for (int row = 0; row < m_window->download_table->rowCount(); ++row)
            gids.append(m_window->download_table->item(row, 8)->text());
        return gids;
    }

    DbRecord categoryRecord(const QString &category) const {
        // An absent category yields an empty record, so value() gives an invalid QVariant and
        // toString() or toStringList() return empty instead of throwing.
        return m_window->marrowvale_db->searchCategoryInCategoryTable(category).value_or(
            DbRecord());
    }

private slots:
    void initTestCase() {
        // The folders are made once for the whole class, not per case.
        WindowFixture::makeProgramFolders();
        // A 1024-byte resource is served at four paths. added.bin is for
        // addingToAnotherCategoryShowsIt; a, b and c are for linksOfAListDialog, whose rows get
        // their names from the server.
        HttpResource file;
        file.size = 1024;
        for (const char *path : {"/added.bin", "/a.bin", "/b.bin", "/c.bin"})
            m_server.setResource(path, file);
    }

    // Six downloads over three categories, added in turns, and a queue of the user's.
    void init() {
        // startCase runs before the database is filled, so each case begins from fresh tables.
        startCase();
        {
            // This database object lives only inside the braces, so it is gone before any case
            // opens the window on the same data.
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            QVERIFY(db.insertInCategoryTable(DbFixtures::category(kNight)));
            // The downloads are stored in the order 1 to 6, alternating categories. "All
            // Downloads" then shows 6 5 4 3 2 1 and "Scheduled Downloads" shows 6 4 2, as the
            // later checks expect.
            const QList<QPair<int, QString>> downloads = {{1, kSingle}, {2, kScheduled},
                                                          {3, kSingle}, {4, kScheduled},
                                                          {5, kNight},  {6, kScheduled}};
            for (const auto &[number, category] : downloads) {
                DbRecord download =
                    DbFixtures::download(gid(number), category, QStringLiteral("stopped"));
                download.insert(QStringLiteral("file_name"), QStringLiteral("file%1").arg(number));
                QVERIFY(db.insertInDownloadTable({download}));
            }
        }
    }
    void cleanup() { endCase(); }

    void switchingShowsTheCategoryInListOrder() {
        // The queue's own order, not the order the rows were stored in.
        {
            MarrowvaleDB db;
            DbRecord scheduled = DbFixtures::category(kScheduled);
            // Stores the list 6 2 4 for the queue, an order that differs both from storage order
            // and from its reverse. This makes it visible which order the view follows.
            scheduled.insert(QStringLiteral("gid_list"), QStringList{gid(6), gid(2), gid(4)});
            QVERIFY(db.updateCategoryTable({scheduled}));
        }
        openReadyWindow();
        // "All Downloads" is shown newest first, the reverse of its list 1 to 6.
        const QStringList all = {gid(6), gid(5), gid(4), gid(3), gid(2), gid(1)};
        QCOMPARE(shownCategory(), kAll);
        QCOMPARE(shownGids(), all);

        // A click in the tree.
        m_window->show();
        // A real mouse click needs the window mapped on screen; visualRect is meaningless before
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(m_window->category_tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_window->category_tree->visualRect(indexOf(kSingle)).center());
        QTRY_COMPARE(shownCategory(), kSingle);
        // "Single Downloads" holds 1 and 3 in its list and shows them reversed, last of the list
        // on top.
        QCOMPARE(shownGids(), (QStringList{gid(3), gid(1)}));
        show(kScheduled);
        // The stored list 6 2 4 comes out as 4 2 6, the reverse of the list and not the order of
        // storage.
        QCOMPARE(shownGids(), (QStringList{gid(4), gid(2), gid(6)}));
        // Expected text of every column of the top row. Columns 2 to 7 hold the placeholder "***"
        // for a stopped download, column 8 the gid, column 9 the link, and column 12 the category.
        const QStringList row = {QStringLiteral("file4"),
                                 QStringLiteral("stopped"),
                                 QStringLiteral("***"),
                                 QStringLiteral("***"),
                                 QStringLiteral("***"),
                                 QStringLiteral("***"),
                                 QStringLiteral("***"),
                                 QStringLiteral("***"),
                                 gid(4),
                                 QStringLiteral("http://example.test/") + gid(4),
                                 QStringLiteral("2026/12/15 , 03:00:00"),
                                 QStringLiteral("2026/12/15 , 03:00:00"),
                                 kScheduled};
        // Thirteen columns, 0 to 12, matching the thirteen entries of the expected row.
        for (int column = 0; column < 13; ++column)
            QCOMPARE(m_window->download_table->item(0, column)->text(), row.at(column));
        show(kAll);
        QCOMPARE(shownGids(), all);

        // The category shown already: no handshake, the table stays as it is.
        m_window->download_table->item(0, 0)->setText(QStringLiteral("marked"));
        m_window->categoryTreeSelected(indexOf(kAll));
        // A fixed wait is used here because nothing is expected to change, so there is no
        // condition to poll for.
        QTest::qWait(500);
        QCOMPARE(m_window->checking_flag.load(), 0);
        QCOMPARE(m_window->download_table->item(0, 0)->text(), QStringLiteral("marked"));
    }

    // A click emits pressed and activated, and the user may click on before
    // the table is held: the view ends in the last category clicked, and the
    // next switch still gets the table.
    void clicksBeforeTheTableIsHeldEndInTheLastOne() {
        openReadyWindow();
        // Each duplicate stands for the pressed and activated signals of a single click. The calls
        // come one after another, without waiting for any switch to end.
        for (const QString &category : {kSingle, kSingle, kNight, kScheduled, kScheduled})
            m_window->categoryTreeSelected(indexOf(category));
        QTRY_COMPARE(shownCategory(), kScheduled);
        QTRY_COMPARE(m_window->checking_flag.load(), 0);
        // Here the queue's list is the stored default 2 4 6, so it is shown as 6 4 2.
        QCOMPARE(shownGids(), (QStringList{gid(6), gid(4), gid(2)}));
        // The extra wait checks that no earlier click arrives late and moves the view away from
        // the last one.
        QTest::qWait(500);
        QCOMPARE(shownCategory(), kScheduled);

        // Clicking away and back before the table is held changes nothing.
        m_window->categoryTreeSelected(indexOf(kNight));
        m_window->categoryTreeSelected(indexOf(kScheduled));
        QTest::qWait(800);
        QCOMPARE(shownCategory(), kScheduled);
        QCOMPARE(m_window->checking_flag.load(), 0);

        // A normal switch still works afterwards, which shows that the earlier rapid clicks did
        // not leave the table held.
        show(kNight);
        QCOMPARE(shownGids(), QStringList{gid(5)});
    }

    void queuePanelGoesWithItsCategory_data() {
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("stored");
        // Each row gives the value and unit typed into the limit widgets and the text expected in
        // the database. For example, 1.5 with "MiB/s" is stored as "1.5M", and 10.0 with "KiB/s"
        // as "10.0K".
        QTest::newRow("ten KiB/s") << 10.0 << QStringLiteral("KiB/s") << QStringLiteral("10.0K");
        QTest::newRow("1.5 MiB/s") << 1.5 << QStringLiteral("MiB/s") << QStringLiteral("1.5M");
        QTest::newRow("12.25 KiB/s")
            << 12.25 << QStringLiteral("KiB/s") << QStringLiteral("12.25K");
    }
    void queuePanelGoesWithItsCategory() {
        QFETCH(double, limit);
        QFETCH(QString, unit);
        QFETCH(QString, stored);
        openReadyWindow();
        // Stored after the start, which turns every queue's options off.
        DbRecord scheduled = DbFixtures::category(kScheduled);
        // The fixture's gid_list is dropped from the record, so this update carries only the panel
        // options set below.
        scheduled.remove(QStringLiteral("gid_list"));
        scheduled.insert(QStringLiteral("start_time_enable"), QStringLiteral("yes"));
        // The time is written without zero padding. The panel must read "22:5" as 22:05, as the
        // check of the time edit below shows.
        scheduled.insert(QStringLiteral("start_time"), QStringLiteral("22:5"));
        scheduled.insert(QStringLiteral("reverse"), QStringLiteral("yes"));
        QVERIFY(m_window->marrowvale_db->updateCategoryTable({scheduled}));
        // The queue panel stays hidden while "All Downloads" is shown.
        QVERIFY(!m_window->queue_panel_widget->isVisibleTo(m_window.get()));

        show(kScheduled);
        QVERIFY(m_window->queue_panel_widget->isVisibleTo(m_window.get()));
        QVERIFY(m_window->start_end_frame->isVisibleTo(m_window.get()));
        // For a queue that is not running, the start and end times are offered and the limit frame
        // is hidden.
        QVERIFY(!m_window->limit_after_frame->isVisibleTo(m_window.get()));
        QVERIFY(m_window->start_checkBox->isChecked());
        QCOMPARE(m_window->start_time_qDataTimeEdit->time(), QTime(22, 5));
        // start_frame follows start_checkBox and end_frame follows end_checkBox, so one ticked box
        // and one unticked box cover both states.
        QVERIFY(m_window->start_frame->isEnabled());
        QVERIFY(!m_window->end_checkBox->isChecked());
        QVERIFY(!m_window->end_frame->isEnabled());
        QVERIFY(m_window->reverse_checkBox->isChecked());
        // Leaving "All Downloads" stored the panel as it stood there.
        QCOMPARE(categoryRecord(kAll).value(QStringLiteral("start_time_enable")).toString(),
                 QStringLiteral("no"));

        // The user changes the panel and leaves the queue.
        m_window->start_time_qDataTimeEdit->setTime(QTime(6, 40));
        m_window->end_checkBox->setChecked(true);
        m_window->end_time_qDateTimeEdit->setTime(QTime(7, 30));
        m_window->reverse_checkBox->setChecked(false);
        m_window->limit_checkBox->setChecked(true);
        m_window->limit_spinBox->setValue(limit);
        m_window->limit_comboBox->setCurrentText(unit);
        m_window->after_checkBox->setChecked(true);
        // Leaving the queue is what writes the panel back to its record, so the values are read
        // only after switching to kNight.
        show(kNight);
        const DbRecord left = categoryRecord(kScheduled);
        const QStringList keys = {
            QStringLiteral("start_time_enable"), QStringLiteral("start_time"),
            QStringLiteral("end_time_enable"),   QStringLiteral("end_time"),
            QStringLiteral("reverse"),           QStringLiteral("limit_enable"),
            QStringLiteral("limit_value"),       QStringLiteral("after_download")};
        QStringList values;
        for (const QString &key : keys)
            values.append(left.value(key).toString());
        // Times are stored as hour:minute without padding on the hour ("6:40"), and the limit as
        // number plus unit letter, taken from the data row.
        QCOMPARE(values,
                 (QStringList{QStringLiteral("yes"), QStringLiteral("6:40"), QStringLiteral("yes"),
                              QStringLiteral("7:30"), QStringLiteral("no"), QStringLiteral("yes"),
                              stored, QStringLiteral("yes")}));
        // The new queue's own values came into the panel.
        QVERIFY(!m_window->start_checkBox->isChecked());
        QVERIFY(!m_window->start_frame->isEnabled());
        // kNight's record keeps the fixture's values, which yield midnight in the time edit and an
        // unticked start box.
        QCOMPARE(m_window->start_time_qDataTimeEdit->time(), QTime(0, 0));

        // Coming back loads the values stored when the queue was left, not the ones that kNight
        // put into the panel meanwhile.
        show(kScheduled);
        QCOMPARE(m_window->start_time_qDataTimeEdit->time(), QTime(6, 40));
        QCOMPARE(m_window->end_time_qDateTimeEdit->time(), QTime(7, 30));
        QVERIFY(m_window->end_checkBox->isChecked());
        QVERIFY(!m_window->reverse_checkBox->isChecked());
    }

    // A running queue offers its stored limit instead of its times, and the
    // hidden times are its own: leaving it keeps them, not those of the
    // category shown before.
    void runningQueuePanelOffersTheLimit() {
        openReadyWindow();
        // Stored after the start, which turns every queue's options off.
        for (const auto &[name, start] : {std::pair{kNight, QStringLiteral("7:30")},
                                          std::pair{kScheduled, QStringLiteral("5:05")}}) {
            DbRecord queue = DbFixtures::category(name);
            queue.remove(QStringLiteral("gid_list"));
            queue.insert(QStringLiteral("start_time_enable"), QStringLiteral("yes"));
            queue.insert(QStringLiteral("start_time"), start);
            queue.insert(QStringLiteral("reverse"), QStringLiteral("yes"));
            queue.insert(QStringLiteral("limit_value"), QStringLiteral("2.5M"));
            QVERIFY(m_window->marrowvale_db->updateCategoryTable({queue}));
        }
        show(kScheduled);
        // This change stays in the panel only and is written to "Scheduled Downloads" when the
        // view moves on.
        m_window->reverse_checkBox->setChecked(false);
        // A queue runs from its creation until it is stopped or ends.
        Queue queue(kNight, std::nullopt, std::nullopt, false, m_window.get());
        m_window->queue_list_dict.insert(kNight, &queue);
        show(kNight);
        QVERIFY(!m_window->start_end_frame->isVisibleTo(m_window.get()));
        QVERIFY(m_window->limit_after_frame->isVisibleTo(m_window.get()));
        // The stored "2.5M" is split into 2.5 in the spin box and "MiB/s" in the unit box.
        QCOMPARE(m_window->limit_spinBox->value(), 2.5);
        QCOMPARE(m_window->limit_comboBox->currentText(), QStringLiteral("MiB/s"));
        // Only the value and unit come from the record; the limit and after boxes start unticked.
        QVERIFY(!m_window->limit_checkBox->isChecked());
        QVERIFY(!m_window->after_checkBox->isChecked());

        show(kSingle);
        const DbRecord night = categoryRecord(kNight);
        // 7:30 is kNight's own time, not 5:05 from the queue shown before. Its reverse stays "yes"
        // even though the panel had reverse unticked from "Scheduled Downloads".
        QCOMPARE(night.value(QStringLiteral("start_time")).toString(), QStringLiteral("7:30"));
        QCOMPARE(night.value(QStringLiteral("start_time_enable")).toString(),
                 QStringLiteral("yes"));
        QCOMPARE(night.value(QStringLiteral("reverse")).toString(), QStringLiteral("yes"));
        QCOMPARE(night.value(QStringLiteral("limit_value")).toString(), QStringLiteral("2.5M"));
    }

    void toolbarAndMenusFollowTheCategory_data() {
        // Each row names the category to show, whether it runs as a queue, whether several rows
        // count as selected, the expected toolbar and menus, the queue actions expected enabled,
        // and whether the queue panel is visible.
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("several");
        QTest::addColumn<QStringList>("toolbar");
        QTest::addColumn<QStringList>("tableMenu");
        QTest::addColumn<QStringList>("sendTo");
        QTest::addColumn<QStringList>("treeMenu");
        QTest::addColumn<QStringList>("queueActionsEnabled");
        QTest::addColumn<bool>("panel");

        // Toolbar of the categories that are not queues, with separators as "|".
        const QStringList single =
            names({"|", "addlinkAction", "|", "resumeAction", "pauseAction", "stopAction", "|",
                   "removeSelectedAction", "deleteSelectedAction", "|", "propertiesAction",
                   "progressAction", "minimizeAction", "|", "videoFinderAddLinkAction", "|",
                   "exitAction", "|"});
        // A queue's toolbar drops resume, pause, stop and progress, and adds the queue actions and
        // the up and down moves.
        const QStringList queue = names({"|",
                                         "addlinkAction",
                                         "|",
                                         "removeSelectedAction",
                                         "deleteSelectedAction",
                                         "|",
                                         "propertiesAction",
                                         "|",
                                         "startQueueAction",
                                         "stopQueueAction",
                                         "removeQueueAction",
                                         "moveUpSelectedAction",
                                         "moveDownSelectedAction",
                                         "|",
                                         "minimizeAction",
                                         "|",
                                         "videoFinderAddLinkAction",
                                         "|",
                                         "exitAction",
                                         "|"});
        // The table menu always starts with the send submenu, whose title depends on the
        // selection, and ends with the "Sort by" submenu. A queue's menu leaves out the
        // per-download controls.
        const auto tableMenu = [](const QString &send, bool queue) {
            return QStringList{QLatin1Char('>') + send} +
                   (queue ? names({"openFileAction", "openDownloadFolderAction",
                                   "removeSelectedAction", "deleteSelectedAction",
                                   "propertiesAction", "moveSelectedDownloadsAction"})
                          : names({"openFileAction", "openDownloadFolderAction", "resumeAction",
                                   "pauseAction", "stopAction", "removeSelectedAction",
                                   "deleteSelectedAction", "propertiesAction", "progressAction",
                                   "moveSelectedDownloadsAction"})) +
                   QStringList{QStringLiteral(">Sort by")};
        };
        // The tree's context menu holds the queue actions only when a queue is shown; otherwise it
        // is empty.
        const QStringList queueMenu =
            names({"startQueueAction", "stopQueueAction", "removeQueueAction"});
        // A queue that waits can be started, removed and reordered; a running one can only be
        // stopped.
        const QStringList stopped = names({"startQueueAction", "removeQueueAction",
                                           "moveUpSelectedAction", "moveDownSelectedAction"});

        // The send menu lists every category except the one shown and "All Downloads".
        QTest::newRow("All Downloads, as built")
            << kAll << false << false << single << tableMenu(QStringLiteral("Send to"), false)
            << QStringList{kSingle, kScheduled, kNight} << QStringList() << QStringList() << false;
        QTest::newRow("All Downloads, several rows selected")
            << kAll << false << true << single
            << tableMenu(QStringLiteral("Send selected downloads to"), false)
            << QStringList{kSingle, kScheduled, kNight} << QStringList() << QStringList() << false;
        QTest::newRow("Single Downloads")
            << kSingle << false << false << single << tableMenu(QStringLiteral("Send to"), false)
            << QStringList{kScheduled, kNight} << QStringList() << QStringList() << false;
        QTest::newRow("a queue that waits")
            << kScheduled << false << false << queue << tableMenu(QStringLiteral("Send to"), true)
            << QStringList{kSingle, kNight} << queueMenu << stopped << true;
        QTest::newRow("a queue that runs")
            << kNight << true << false << queue << tableMenu(QStringLiteral("Send to"), true)
            << QStringList{kSingle, kScheduled} << queueMenu
            << QStringList{QStringLiteral("stopQueueAction")} << true;
    }
    void toolbarAndMenusFollowTheCategory() {
        QFETCH(QString, category);
        QFETCH(bool, running);
        QFETCH(bool, several);
        QFETCH(QStringList, toolbar);
        QFETCH(QStringList, tableMenu);
        QFETCH(QStringList, sendTo);
        QFETCH(QStringList, treeMenu);
        QFETCH(QStringList, queueActionsEnabled);
        QFETCH(bool, panel);
        openReadyWindow();
        // A Queue is built for every row but registered only when running is set, so the other
        // rows keep it out of the window's list.
        Queue queue(category, std::nullopt, std::nullopt, false, m_window.get());
        if (running)
            m_window->queue_list_dict.insert(category, &queue);
        // openReadyWindow already shows "All Downloads", so switching is needed only for the other
        // rows.
        if (category != kAll)
            show(category);
        if (several) {
            // The flag is set and the items are rebuilt by hand, because the test does not select
            // table rows.
            m_window->multi_items_selected = true;
            m_window->toolBarAndContextMenuItems(category);
        }

        QCOMPARE(describe(m_window->toolBar->actions()), toolbar);
        QMenu *menu = m_window->download_table->tablewidget_menu;
        QCOMPARE(describe(menu->actions()), tableMenu);
        // sendMenu must be the very submenu opened from the first entry of the table menu.
        QCOMPARE(m_window->download_table->sendMenu, menu->actions().first()->menu());
        const QList<QAction *> entries = m_window->download_table->sendMenu->actions();
        QCOMPARE(describe(entries), sendTo);
        for (const QAction *entry : entries)
            QCOMPARE(entry->statusTip(), QString(QStringLiteral("Add to ") + entry->text()));
        QCOMPARE(
            describe(submenu(menu, QStringLiteral("Sort by"))->actions()),
            names({"sort_file_name_Action", "sort_file_size_Action", "sort_first_try_date_Action",
                   "sort_last_try_date_Action", "sort_download_status_Action"}));
        QCOMPARE(describe(m_window->category_tree->category_tree_menu->actions()), treeMenu);
        QStringList enabled;
        // The actions are checked in a fixed order, so the collected names can be compared as a
        // list.
        for (const QAction *action :
             {m_window->startQueueAction, m_window->stopQueueAction, m_window->removeQueueAction,
              m_window->moveUpSelectedAction, m_window->moveDownSelectedAction}) {
            if (action->isEnabled())
                enabled.append(action->objectName());
        }
        QCOMPARE(enabled, queueActionsEnabled);
        QCOMPARE(m_window->queue_panel_widget->isVisibleTo(m_window.get()), panel);
    }

    void addingToAnotherCategoryShowsIt() {
        openReadyWindow();
        // The gid is removed from the record, leaving the window to assign one when it adds the
        // link.
        DbRecord addLink = DbFixtures::addLink(QString());
        addLink.remove(QStringLiteral("gid"));
        addLink.insert(QStringLiteral("link"), m_server.url(QStringLiteral("/added.bin")));
        m_window->callBack(addLink, true, kSingle);

        QTRY_COMPARE(shownCategory(), kSingle);
        QCOMPARE(m_window->category_tree->currentIndex(), indexOf(kSingle));
        const QStringList shown = shownGids();
        // Three rows: the new download sits on top, above the two that were already in "Single
        // Downloads".
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.mid(1), (QStringList{gid(3), gid(1)}));
        QCOMPARE(m_window->download_table->item(0, 9)->text(),
                 m_server.url(QStringLiteral("/added.bin")));
        // After the window switches, its toolbar is the one of a category that is not a queue.
        QVERIFY(m_window->toolBar->actions().contains(m_window->resumeAction));
        // The name is filled in later from the server's answer, so the check is polled.
        QTRY_COMPARE(m_window->download_table->item(0, 0)->text(), QStringLiteral("added.bin"));
    }

    void sendingSelectedDownloads_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("downloading");
        QTest::addColumn<QString>("runningQueue");
        QTest::addColumn<bool>("pair"); // 1 and 3 are a video-finder pair
        QTest::addColumn<bool>("pairDriverWorks");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QList<int>>("moved");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QList<int>>("shownAfter");
        const QList<int> all = {6, 5, 4, 3, 2, 1};
        // 1 and 5 are selected and sent to kNight. 5 is already there, so only 1 moves, and every
        // row stays because all downloads are shown.
        QTest::newRow("all shown: only the category cell changes")
            << kAll << QList<int>{1, 5} << QList<int>() << QString() << false << false << kNight
            << QList<int>{1} << false << all;
        QTest::newRow("single shown: the row leaves")
            << kSingle << QList<int>{1} << QList<int>() << QString() << false << false << kScheduled
            << QList<int>{1} << false << QList<int>{3};
        // 1 is marked downloading and is refused, while 3 still moves, and the refusal is
        // reported.
        QTest::newRow("a download that runs stays")
            << kAll << QList<int>{1, 3} << QList<int>{1} << QString() << false << false << kNight
            << QList<int>{3} << true << all;
        // 2 belongs to "Scheduled Downloads", which runs, so nothing moves and the view keeps 6 4
        // 2.
        QTest::newRow("the downloads of a running queue stay")
            << kScheduled << QList<int>{2} << QList<int>() << kScheduled << false << false
            << kSingle << QList<int>() << true << QList<int>{6, 4, 2};
        // Selecting only 1 moves 3 with it, because they form a video-finder pair.
        QTest::newRow("a video-finder pair goes together")
            << kAll << QList<int>{1} << QList<int>() << QString() << true << false << kNight
            << QList<int>{1, 3} << false << all;
        // With the pair's driver marked active, neither member moves and the move is refused.
        QTest::newRow("a pair its driver works on stays")
            << kAll << QList<int>{3} << QList<int>() << QString() << true << true << kNight
            << QList<int>() << true << all;
    }
    void sendingSelectedDownloads() {
        QFETCH(QString, shown);
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, downloading);
        QFETCH(QString, runningQueue);
        QFETCH(bool, pair);
        QFETCH(bool, pairDriverWorks);
        QFETCH(QString, target);
        QFETCH(QList<int>, moved);
        QFETCH(bool, refused);
        QFETCH(QList<int>, shownAfter);
        openReadyWindow();
        MarrowvaleDB &db = *m_window->marrowvale_db;
        // The category of each download before the move, used later to check which rows left their
        // old list.
        QMap<int, QString> categoryBefore;
        for (int number = 1; number <= 6; ++number) {
            DbRecord addLink = DbFixtures::addLink(gid(number));
            // Start and end times plus after_download are written to each add-link record, so that
            // it can be checked that a move clears the times.
            addLink.insert(QStringLiteral("start_time"), QStringLiteral("1:00"));
            addLink.insert(QStringLiteral("end_time"), QStringLiteral("2:00"));
            addLink.insert(QStringLiteral("after_download"), QStringLiteral("yes"));
            QVERIFY(db.insertInAddLinkTable({addLink}));
            categoryBefore.insert(number, db.searchGidInDownloadTable(gid(number))
                                              ->value(QStringLiteral("category"))
                                              .toString());
        }
        // An empty name stands for "no running queue"; the Queue is registered only when the name
        // is non-empty.
        Queue queue(runningQueue, std::nullopt, std::nullopt, false, m_window.get());
        // A driver tells whether it works by its "active" property.
        QThread driver;
        driver.setProperty("active",
                           pairDriverWorks ? QStringLiteral("yes") : QStringLiteral("no"));
        if (!runningQueue.isEmpty())
            m_window->queue_list_dict.insert(runningQueue, &queue);
        if (pair) {
            // The pair is listed as video 1 and audio 3, and the driver is registered under the
            // video's gid.
            m_window->all_video_finder_gid_list = QStringList{gid(1), gid(3)};
            m_window->all_video_finder_video_gid_list = QStringList{gid(1)};
            m_window->all_video_finder_audio_gid_list = QStringList{gid(3)};
            m_window->video_finder_threads_dict.insert(gid(1), &driver);
        }
        if (shown != kAll)
            show(shown);
        // The rows are found by gid before selecting, because selecting does not reorder the
        // table.
        const QStringList gidsBefore = shownGids();
        for (int number : selected) {
            const int row = gidsBefore.indexOf(gid(number));
            m_window->download_table->selectionModel()->select(
                m_window->download_table->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // Only the table cell says "downloading"; the database status stays "stopped".
            if (downloading.contains(number))
                m_window->download_table->item(row, 1)->setText(QStringLiteral("downloading"));
        }
        // The expected target list is the stored one with the moved gids appended at its end, in
        // the order of moved.
        QStringList targetList =
            categoryRecord(target).value(QStringLiteral("gid_list")).toStringList();
        for (int number : moved)
            targetList.append(gid(number));

        QAction *entry = nullptr;
        // The entry is found by its visible text, which is the category name.
        for (QAction *action : m_window->download_table->sendMenu->actions()) {
            if (action->text() == target)
                entry = action;
        }
        QVERIFY(entry);
        entry->trigger();
        const QStringList refusal = {QStringLiteral("Some items didn't transferred successfully!"),
                                     QStringLiteral("Please stop download progress first.")};
        // The refusal is told last; a move is done once the target's list has it.
        if (refused)
            QTRY_VERIFY(WindowFixture::notifications(*m_stubs).contains(refusal));
        else
            QTRY_COMPARE(categoryRecord(target).value(QStringLiteral("gid_list")).toStringList(),
                         targetList);
        // Even after a refusal the handshake must end, so the table is not left held.
        QTRY_COMPARE(m_window->checking_flag.load(), 0);
        // The refusal appears only in the rows that expect one.
        QCOMPARE(WindowFixture::notifications(*m_stubs).contains(refusal), refused);

        QCOMPARE(categoryRecord(target).value(QStringLiteral("gid_list")).toStringList(),
                 targetList);
        QStringList expectedShown;
        for (int number : shownAfter)
            expectedShown.append(gid(number));
        QCOMPARE(shownGids(), expectedShown);
        for (int number = 1; number <= 6; ++number) {
            const bool sent = moved.contains(number);
            const QString category = sent ? target : categoryBefore.value(number);
            QCOMPARE(db.searchGidInDownloadTable(gid(number))->value(QStringLiteral("category")),
                     QVariant(category));
            const QStringList list = categoryRecord(categoryBefore.value(number))
                                         .value(QStringLiteral("gid_list"))
                                         .toStringList();
            // A sent download leaves its old list, unless that list is the target. Gid 5, already
            // in kNight, stays there in the first row.
            QCOMPARE(list.contains(gid(number)), !sent || categoryBefore.value(number) == target);
            const DbRecord addLink = *db.searchGidInAddLinkTable(gid(number));
            // Moved downloads lose their start and end times; the others keep them.
            QCOMPARE(addLink.value(QStringLiteral("start_time")).isNull(), sent);
            QCOMPARE(addLink.value(QStringLiteral("end_time")).isNull(), sent);
            // Rows that left the view are skipped; the rest must show their new or unchanged
            // category in column 12.
            const int row = shownGids().indexOf(gid(number));
            if (row >= 0)
                QCOMPARE(m_window->download_table->item(row, 12)->text(), category);
        }
    }

    // Moves keep the selected rows together and in order, take their places
    // in the shown category's list along, and stop at the edge.
    void movingSelectedRows() {
        openReadyWindow();
        QTableWidget *table = m_window->download_table;
        const auto select = [table](const QList<int> &rows) {
            // The selection is cleared first so that each call sets exactly the rows given.
            table->clearSelection();
            for (int row : rows)
                table->selectionModel()->select(table->model()->index(row, 0),
                                                QItemSelectionModel::Select |
                                                    QItemSelectionModel::Rows);
        };
        const auto selectedRows = [table] {
            QList<int> rows;
            for (const QModelIndex &index : table->selectionModel()->selectedRows())
                rows.append(index.row());
            // selectedRows() has no defined order, so the rows are sorted to make the comparison
            // stable.
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        const auto gids = [](const QList<int> &numbers) {
            QStringList list;
            for (int number : numbers)
                list.append(gid(number));
            return list;
        };
        const auto storedList = [this](const QString &category) {
            return categoryRecord(category).value(QStringLiteral("gid_list")).toStringList();
        };

        // "All Downloads" shows 6 5 4 3 2 1; rows 2 and 3 go up twice, then once more.
        select({2, 3});
        // The shortcut's signal is emitted directly, so the test does not depend on key handling
        // or focus.
        emit m_window->moveUpSelectedAction_shortcut->activated();
        // Rows 2 and 3 (gids 4 and 3) move up together past gid 5.
        QTRY_COMPARE(shownGids(), gids({6, 4, 3, 5, 2, 1}));
        m_window->moveUpSelected();
        QTRY_COMPARE(shownGids(), gids({4, 3, 6, 5, 2, 1}));
        // The selection follows the moved rows to the top.
        QCOMPARE(selectedRows(), (QList<int>{0, 1}));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("file4"));
        // The whole row moves, so the cells and the category column go with their gid.
        QCOMPARE(table->item(1, 12)->text(), kSingle);
        m_window->moveUpSelected();
        // A further move with the block at the top leaves gid 3 above gid 4 and only row 0
        // selected.
        QTRY_COMPARE(shownGids(), gids({3, 4, 6, 5, 2, 1}));
        QCOMPARE(selectedRows(), QList<int>{0});
        // The stored list is the reverse of the shown order 3 4 6 5 2 1, as "All Downloads" shows
        // the last of its list on top.
        QCOMPARE(storedList(kAll), gids({1, 2, 5, 6, 4, 3}));
        // The longer timeout allows the move's handshake to finish before the next switch.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->checking_flag.load(), 0, 6000);

        // In a queue: the bottom row stays, the top one goes down past the middle one.
        show(kScheduled);
        QCOMPARE(shownGids(), gids({6, 4, 2}));
        select({0, 2});
        m_window->moveDownSelected();
        // Rows 0 and 2 (gids 6 and 2) move down. 2 is at the bottom and stays, while 6 passes 4,
        // giving 4 6 2.
        QTRY_COMPARE(shownGids(), gids({4, 6, 2}));
        QCOMPARE(selectedRows(), (QList<int>{1, 2}));
        // The queue's list becomes 2 6 4, the reverse of what is shown. The list of "All
        // Downloads" is unchanged.
        QCOMPARE(storedList(kScheduled), gids({2, 6, 4}));
        QCOMPARE(storedList(kAll), gids({1, 2, 5, 6, 4, 3}));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->checking_flag.load(), 0, 6000);
        // Switching away and back reloads the queue from its stored list, which must give the same
        // order.
        show(kAll);
        show(kScheduled);
        QCOMPARE(shownGids(), gids({4, 6, 2}));
    }

    void clearingTheDownloadList_data() {
        QTest::addColumn<bool>("active");
        QTest::newRow("nothing runs") << false;
        QTest::newRow("a download runs") << true;
    }
    void clearingTheDownloadList() {
        QFETCH(bool, active);
        openReadyWindow();
        MarrowvaleDB &db = *m_window->marrowvale_db;
        // A queue entry is written to the temporary database so that the case can check whether
        // clearing removes it.
        QVERIFY(m_window->temp_db->insertInQueueTable(kNight));
        if (active)
            QVERIFY(db.updateDownloadTable(
                {{{QStringLiteral("gid"), gid(3)},
                  {QStringLiteral("status"), QStringLiteral("downloading")}}}));
        show(kNight);

        QStringList box;
        // The message box is modal and would block the test, so a timer checks for it every 20 ms,
        // records its title and text, and accepts it.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                box = QStringList{shown->windowTitle(), shown->text()};
                shown->accept();
            }
        });
        poll.start(20);
        m_window->clearAction->trigger();

        if (active) {
            // With a download running, clearing is refused. All six downloads, the four categories
            // and kNight's queue entry remain.
            QTRY_COMPARE(box, (QStringList{QStringLiteral("Error!"),
                                           QStringLiteral("Stop all downloads first!")}));
            QTRY_COMPARE(m_window->checking_flag.load(), 0);
            QCOMPARE(shownCategory(), kNight);
            QCOMPARE(shownGids(), QStringList{gid(5)});
            QCOMPARE(db.returnItemsInDownloadTable().size(), 6);
            QCOMPARE(db.categoriesList().size(), 4);
            QCOMPARE(m_window->category_tree_model->rowCount(), 4);
            QVERIFY(m_window->temp_db->returnCategory(kNight));
            return;
        }
        // After clearing, the view falls back to "All Downloads" and the user's queue is gone.
        QTRY_COMPARE(shownCategory(), kAll);
        QTRY_COMPARE(m_window->checking_flag.load(), 0);
        QVERIFY(box.isEmpty());
        QCOMPARE(m_window->download_table->rowCount(), 0);
        QVERIFY(db.returnItemsInDownloadTable().isEmpty());
        // The three built-in categories stay, each with an empty list.
        QCOMPARE(db.categoriesList(), (QStringList{kAll, kSingle, kScheduled}));
        for (const QString &category : db.categoriesList())
            QVERIFY(categoryRecord(category)
                        .value(QStringLiteral("gid_list"))
                        .toStringList()
                        .isEmpty());
        QCOMPARE(m_window->category_tree_model->rowCount(), 3);
        QCOMPARE(m_window->category_tree->currentIndex(), indexOf(kAll));
        // With kNight gone and "All Downloads" shown, the send menu offers only the two remaining
        // categories.
        QCOMPARE(describe(m_window->download_table->sendMenu->actions()),
                 (QStringList{kSingle, kScheduled}));
        QVERIFY(!m_window->temp_db->returnCategory(kNight));
    }

    // A list dialog's links: stopped downloads of the category, the last
    // of the list on top, their names and sizes asked of their servers.
    void linksOfAListDialog_data() {
        QTest::addColumn<QString>("shownBefore");
        QTest::newRow("into the queue shown") << kNight;
        QTest::newRow("into a queue not shown") << kAll;
    }
    void linksOfAListDialog() {
        QFETCH(QString, shownBefore);
        openReadyWindow();
        if (shownBefore != kAll)
            show(shownBefore);
        // Links are given without gids; the window assigns them and appends them to the queue's
        // list.
        QList<QVariantMap> records;
        for (const QString &name :
             {QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("c.bin")}) {
            DbRecord addLink = DbFixtures::addLink(QString());
            addLink.remove(QStringLiteral("gid"));
            addLink.insert(QStringLiteral("link"), m_server.url(QLatin1Char('/') + name));
            records.append(addLink);
        }
        // The call switches the view to kNight, even when another category was shown before.
        m_window->queueCallback(records, kNight);

        QTRY_COMPARE(shownCategory(), kNight);
        QTRY_COMPARE(m_window->download_table->rowCount(), 4);
        const QStringList night =
            categoryRecord(kNight).value(QStringLiteral("gid_list")).toStringList();
        QCOMPARE(night.size(), 4);
        QCOMPARE(night.first(), gid(5));
        // The new gids also follow the six original ones in the list of "All Downloads", in the
        // same order.
        QCOMPARE(categoryRecord(kAll).value(QStringLiteral("gid_list")).toStringList().mid(6),
                 night.mid(1));
        // The list is shown reversed, so the newest link sits on top and gid 5 at the bottom.
        QCOMPARE(shownGids(), (QStringList{night.at(3), night.at(2), night.at(1), gid(5)}));
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(m_window->download_table->item(row, 1)->text(), QStringLiteral("stopped"));
            QCOMPARE(m_window->download_table->item(row, 12)->text(), kNight);
            // Row 0 holds the last link added (c.bin), row 2 the first (a.bin).
            const QString name = QStringList{QStringLiteral("c.bin"), QStringLiteral("b.bin"),
                                             QStringLiteral("a.bin")}
                                     .at(row);
            QCOMPARE(m_window->download_table->item(row, 9)->text(),
                     m_server.url(QLatin1Char('/') + name));
            QTRY_COMPARE(m_window->download_table->item(row, 0)->text(), name);
            // night.at(3 - row) pairs each shown row with its place in the list: row 0 with index
            // 3, and so on.
            QCOMPARE(m_window->marrowvale_db->searchGidInAddLinkTable(night.at(3 - row))
                         ->value(QStringLiteral("link"))
                         .toString(),
                     m_server.url(QLatin1Char('/') + name));
        }
        // The links are added stopped, so none of them is marked active.
        QVERIFY(m_window->temp_db->returnActiveGids().isEmpty());
    }

    void queueSpiderCallBackKeepsTheTick_data() {
        QTest::addColumn<int>("before"); // -1: no item in the cell
        QTest::newRow("ticked") << int(Qt::Checked);
        QTest::newRow("unticked") << int(Qt::Unchecked);
        QTest::newRow("empty cell") << -1;
    }
    void queueSpiderCallBackKeepsTheTick() {
        QFETCH(int, before);
        // A bare window, without openReadyWindow, is enough for this callback.
        m_window = std::make_unique<MainWindow>();
        // What the list dialogs give: a window holding a table of links.
        QWidget dialog;
        auto *links_table = new QTableWidget(3, 2, &dialog);
        links_table->setObjectName(QStringLiteral("links_table"));
        (new QVBoxLayout(&dialog))->addWidget(links_table);
        for (int row = 0; row < 3; ++row) {
            // In the "empty cell" row, row 1 gets no item at all.
            if (row == 1 && before < 0)
                continue;
            auto *item = new QTableWidgetItem(QStringLiteral("***"));
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            // Only row 1 takes the tick from the data; rows 0 and 2 are ticked and serve as
            // controls.
            item->setCheckState(row == 1 ? Qt::CheckState(before) : Qt::Checked);
            links_table->setItem(row, 0, item);
        }

        // The callback names row 1 of the dialog's links table, creating the item when the cell is
        // empty.
        m_window->queueSpiderCallBack(QStringLiteral("named.zip"), &dialog, 1);
        const QTableWidgetItem *named = links_table->item(1, 0);
        QVERIFY(named);
        QCOMPARE(named->text(), QStringLiteral("named.zip"));
        // The tick survives only when it was there before; an unticked or empty cell ends
        // unticked.
        QCOMPARE(named->checkState(), before == Qt::Checked ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(named->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QCOMPARE(named->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        // Other rows keep their text.
        QCOMPARE(links_table->item(0, 0)->text(), QStringLiteral("***"));

        // A row that has gone meanwhile is left alone.
        m_window->queueSpiderCallBack(QStringLiteral("late.zip"), &dialog, 3);
        QCOMPARE(links_table->rowCount(), 3);
        QCOMPARE(links_table->item(2, 0)->text(), QStringLiteral("***"));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindowCategories)
#include "tst_mainwindow_categories.moc"
