// SPDX-License-Identifier: GPL-3.0-or-later
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "stubs.h"
#include "useful_tools.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableWidget>

#include <memory>

using DbFixtures::gid;

// Lets QTest data columns carry DownloadSort values, which the _data functions below add and the
// test functions read back through QFETCH.
Q_DECLARE_METATYPE(DownloadSort)

namespace {

// Category names, used both to find items in the category tree and as keys into the stored gid
// lists.
const QString kAll = QStringLiteral("All Downloads");
const QString kSingle = QStringLiteral("Single Downloads");
const QString kScheduled = QStringLiteral("Scheduled Downloads");
const QString kNight = QStringLiteral("Night queue");

// One stored download: the cells a sort reads and where it belongs.
struct Download {
    QString fileName;
    QString status;
    // Size as the table shows it, such as "2 TiB"; "***" reads as unreadable and sorts to the
    // bottom of a size sort.
    QString size;
    // Dates use the "yyyy/mm/dd , hh:mm:ss" layout that the date keys read; "***" gives key 0.
    QString firstTry;
    QString lastTry;
    // The category whose list the download belongs to.
    QString category;
};

// Stored as 1 to 8, so "All Downloads" shows 8 on top and 1 at the bottom
// and the queue 7 5 3 2. Sizes, names, statuses and dates repeat where a
// sort must keep the rows' order.
const QList<Download> kDownloads = {
    {QStringLiteral("b.iso"), QStringLiteral("complete"), QStringLiteral("2 TiB"),
     QStringLiteral("2026/01/05 , 10:00:00"), QStringLiteral("2026/03/01 , 08:00:00"), kSingle},
    {QStringLiteral("a.iso"), QStringLiteral("stopped"), QStringLiteral("1 GiB"),
     QStringLiteral("2026/01/07 , 09:00:00"), QStringLiteral("2026/01/07 , 09:00:00"), kNight},
    {QStringLiteral("B.iso"), QStringLiteral("error"), QStringLiteral("900 MiB"),
     QStringLiteral("2025/12/31 , 23:59:59"), QStringLiteral("2026/02/10 , 12:00:00"), kNight},
    {QStringLiteral("_x.iso"), QStringLiteral("downloading"), QStringLiteral("512 B"),
     QStringLiteral("2026/01/07 , 09:00:00"), QStringLiteral("***"), kSingle},
    {QStringLiteral("a.iso"), QStringLiteral("waiting"), QStringLiteral("99 B"),
     QStringLiteral("***"), QStringLiteral("2026/02/10 , 12:00:00"), kNight},
    {QStringLiteral("Z.iso"), QStringLiteral("paused"), QStringLiteral("***"),
     QStringLiteral("2026/01/06 , 00:00:00"), QStringLiteral("2026/01/06 , 00:00:00"), kScheduled},
    {QStringLiteral("ab.iso"), QStringLiteral("scheduled"), QStringLiteral("1 GiB"),
     QStringLiteral("2026/01/08 , 00:00:00"), QStringLiteral("2026/01/09 , 00:00:00"), kNight},
    {QStringLiteral("0.iso"), QStringLiteral("complete"), QStringLiteral("***"),
     QStringLiteral("2026/01/01 , 00:00:00"), QStringLiteral("2026/01/02 , 00:00:00"), kScheduled},
};

// Reads a gid back as its download number by parsing it in base 16, so a table cell's gid can be
// matched to its kDownloads entry.
int numberOf(const QString &gid) {
    return gid.toInt(nullptr, 16);
}

// Keeps the numbers' order, so an expected order such as {7, 5, 3, 2} can be compared directly
// with shownGids().
QStringList gids(const QList<int> &numbers) {
    QStringList list;
    for (int number : numbers)
        list.append(gid(number));
    return list;
}

// The stored record of download number.
DbRecord recordOf(int number) {
    // Numbers are 1-based, so download 1 is the first entry of kDownloads.
    const Download &d = kDownloads.at(number - 1);
    // The fixture gives the gid, category and status; the cells the sorts read are then added from
    // kDownloads.
    DbRecord download = DbFixtures::download(gid(number), d.category, d.status);
    download.insert(QStringLiteral("file_name"), d.fileName);
    download.insert(QStringLiteral("size"), d.size);
    download.insert(QStringLiteral("first_try_date"), d.firstTry);
    download.insert(QStringLiteral("last_try_date"), d.lastTry);
    return download;
}

// Its thirteen cells as the table shows them.
QStringList rowOf(int number) {
    const DbRecord record = recordOf(number);
    QStringList cells;
    // Cells follow downloadColumns() order, the order the full-row comparisons expect from the
    // table's columns.
    for (const QString &column : downloadColumns())
        cells.append(record.value(column).toString());
    return cells;
}

} // namespace

// Sorting the shown category of a real window, with the real database and
// the real engine under the table pause handshake.
class TestMainWindowSorting : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    // A new window over the same database, as after a restart.
    void restart() {
        // The window is destroyed before aria is killed and a fresh window is opened on the same
        // database, so only stored state carries over.
        m_window.reset();
        killAria();
        openReadyWindow();
    }

    void show(const QString &category) {
        const QList<QStandardItem *> items = m_window->category_tree_model->findItems(category);
        // A failed QVERIFY returns from show() only; the failure is still recorded, but the caller
        // keeps running.
        QVERIFY(!items.isEmpty());
        m_window->categoryTreeSelected(items.first()->index());
        // Selection is applied asynchronously, so the helper polls until the current index names
        // the category and checking_flag is back to 0 before any rows are read.
        QTRY_COMPARE(m_window->current_category_tree_index.data().toString(), category);
        QTRY_COMPARE(m_window->checking_flag.load(), 0);
    }

    // Waits until every table operation asked for so far has run: they run
    // in the order asked, each under its own hold.
    void settle() {
        bool reached = false;
        // The callback is queued behind every earlier table operation, so once it runs they have
        // all finished; it also stores 0 into checking_flag, which the sorting test then expects
        // to find unchanged.
        m_window->holdTableThen([this, &reached] {
            reached = true;
            m_window->checking_flag.store(0);
        });
        // Spins the event loop for up to 10000 ms so the queued operations get to run.
        QTRY_VERIFY_WITH_TIMEOUT(reached, 10000);
    }

    QString cell(int row, int column) const {
        const QTableWidgetItem *item = m_window->download_table->item(row, column);
        // A cell with no item reads as an empty string, which is how a listed gid with no download
        // shows in the table.
        return item ? item->text() : QString();
    }

    QStringList shownGids() const {
        QStringList shown;
        for (int row = 0; row < m_window->download_table->rowCount(); ++row)
            shown.append(cell(row, 8));
        return shown;
    }

    QStringList storedList(const QString &category) const {
        // A category the database doesn't know gives an empty record and so an empty list instead
        // of a failure.
        return m_window->marrowvale_db->searchCategoryInCategoryTable(category)
            .value_or(DbRecord())
            .value(QStringLiteral("gid_list"))
            .toStringList();
    }

    QMap<QString, QStringList> storedLists() const {
        QMap<QString, QStringList> lists;
        // Covers every category the database lists, so a sort can be checked to change only the
        // shown category's list.
        for (const QString &category : m_window->marrowvale_db->categoriesList())
            lists.insert(category, storedList(category));
        return lists;
    }

    QList<int> selectedRows() const {
        QList<int> rows;
        for (const QModelIndex &index : m_window->download_table->selectionModel()->selectedRows())
            rows.append(index.row());
        // Sorted so the comparison doesn't depend on the order in which the selection model
        // reports rows.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

private slots:
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        // A slowly served file of 8 * 1024 * 1024 bytes (8 MiB), set up once for all cases;
        // nextBatchesFindTheSortedRows fetches it as /slow.bin so download 6 is still running
        // while the table is sorted.
        serveSlowFile(8 * 1024 * 1024);
    }

    void init() {
        startCase();
        {
            // The database object lives in its own scope, so it is destroyed before any case opens
            // a window on the same database.
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            QVERIFY(db.insertInCategoryTable(DbFixtures::category(kNight)));
            for (int number = 1; number <= kDownloads.size(); ++number) {
                // Each download gets its record and an add-link row, numbered 1 to 8 in kDownloads
                // order.
                QVERIFY(db.insertInDownloadTable({recordOf(number)}));
                QVERIFY(db.insertInAddLinkTable({DbFixtures::addLink(gid(number))}));
            }
        }
    }
    void cleanup() { endCase(); }

    void keys_data() {
        QTest::addColumn<DownloadSort>("sort");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<qint64>("key");
        const DownloadSort size = DownloadSort::Size;
        const DownloadSort status = DownloadSort::Status;
        const DownloadSort date = DownloadSort::FirstTry;
        // Sizes use binary units: 2 TiB = 2 × 1024^4 = 2199023255552 bytes.
        QTest::newRow("2 TiB") << size << QStringLiteral("2 TiB") << qint64(2199023255552);
        QTest::newRow("1 GiB") << size << QStringLiteral("1 GiB") << qint64(1073741824);
        // Fractions are truncated: 1.46 × 1073741824 = 1567663063.04, which gives 1567663063.
        QTest::newRow("1.46 GiB") << size << QStringLiteral("1.46 GiB") << qint64(1567663063);
        QTest::newRow("900 MiB") << size << QStringLiteral("900 MiB") << qint64(943718400);
        QTest::newRow("15 KiB") << size << QStringLiteral("15 KiB") << qint64(15360);
        QTest::newRow("512 B") << size << QStringLiteral("512 B") << qint64(512);
        QTest::newRow("99 B") << size << QStringLiteral("99 B") << qint64(99);
        // "***", empty text and an unknown unit all give key 0, which puts them below every real
        // size in a largest-first sort.
        QTest::newRow("*** size") << size << QStringLiteral("***") << qint64(0);
        QTest::newRow("empty size") << size << QString() << qint64(0);
        QTest::newRow("unknown unit") << size << QStringLiteral("3 PiB") << qint64(0);
        const QStringList statuses = {
            QStringLiteral("complete"),    QStringLiteral("stopped"), QStringLiteral("error"),
            QStringLiteral("downloading"), QStringLiteral("waiting"), QStringLiteral("paused"),
            QStringLiteral("scheduled"),   QStringLiteral("***"),     QString()};
        // Ranks follow the list's order and stop at 6: complete 1, stopped 2, error 3, downloading
        // 4, waiting 5, while paused, scheduled, "***" and empty all share 6.
        for (int n = 0; n < statuses.size(); ++n)
            QTest::addRow("status %s", qPrintable(statuses.at(n)))
                << status << statuses.at(n) << qint64(std::min(n + 1, 6));
        // A date's key is its digits joined in order, so 2026/01/31 , 09:05:07 gives
        // 20260131090507 and a larger key means a newer date.
        QTest::newRow("date") << date << QStringLiteral("2026/01/31 , 09:05:07")
                              << qint64(20260131090507);
        QTest::newRow("last second of a year")
            << date << QStringLiteral("2025/12/31 , 23:59:59") << qint64(20251231235959);
        QTest::newRow("*** date") << date << QStringLiteral("***") << qint64(0);
        QTest::newRow("empty date") << date << QString() << qint64(0);
        // Any departure from the exact padded layout, such as an unpadded month, a missing comma
        // or a non-digit, gives key 0.
        QTest::newRow("unpadded month")
            << date << QStringLiteral("2026/1/31 , 09:05:07") << qint64(0);
        QTest::newRow("no comma") << date << QStringLiteral("2026/01/31   09:05:07") << qint64(0);
        QTest::newRow("letter for a digit")
            << date << QStringLiteral("2026/01/31 , 09:05:0x") << qint64(0);
    }
    void keys() {
        QFETCH(DownloadSort, sort);
        QFETCH(QString, cell);
        QFETCH(qint64, key);
        if (sort == DownloadSort::Size)
            QCOMPARE(sizeSortKey(cell), key);
        else if (sort == DownloadSort::Status)
            QCOMPARE(qint64(statusSortRank(cell)), key);
        else
            QCOMPARE(dateSortKey(cell), key);
    }

    void rowOrder_data() {
        QTest::addColumn<DownloadSort>("sort");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("order");
        // Ordered by code: '0' 48, 'Z' 90, '_' 95, 'a' 97, 'b' 98, 'ä' 228, with no case folding
        // or locale rules, which gives input indexes 5, 3, 2, 4, 0, 1.
        QTest::newRow("names by character codes")
            << DownloadSort::Name
            << QStringList{QStringLiteral("b"), QStringLiteral("ä"), QStringLiteral("_"),
                           QStringLiteral("Z"), QStringLiteral("a"), QStringLiteral("0")}
            << QList<int>{5, 3, 2, 4, 0, 1};
        // The empty name comes first, then "a" before "ab", and the two "ab" rows stay as index 0
        // then 2.
        QTest::newRow("a shorter name first, equal names keep their order")
            << DownloadSort::Name
            << QStringList{QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("ab"),
                           QString()}
            << QList<int>{3, 1, 0, 2};
        // In UTF-16 U+1F600 begins with a unit below U+FFFD.
        QTest::newRow("characters beyond U+FFFF last")
            << DownloadSort::Name
            << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0xFFFD)),
                           QStringLiteral("z")}
            << QList<int>{2, 1, 0};
        // Largest first with ties kept in input order: 2 TiB (2), the two 1 GiB rows (5, 7), 900
        // MiB (3), 512 B (6), 99 B (1), then both "***" rows (0, 4).
        QTest::newRow("sizes largest first, unreadable at the bottom")
            << DownloadSort::Size << QStringList{QStringLiteral("***"),   QStringLiteral("99 B"),
                                                 QStringLiteral("2 TiB"), QStringLiteral("900 MiB"),
                                                 QStringLiteral("***"),   QStringLiteral("1 GiB"),
                                                 QStringLiteral("512 B"), QStringLiteral("1 GiB")}
            << QList<int>{2, 5, 7, 3, 6, 1, 0, 4};
        // Ascending rank with ties stable: the two complete rows (2, 7), stopped 6, error 4,
        // downloading 5, waiting 1, then paused 0 and scheduled 3, which share rank 6.
        QTest::newRow("statuses by rank")
            << DownloadSort::Status
            << QStringList{QStringLiteral("paused"),   QStringLiteral("waiting"),
                           QStringLiteral("complete"), QStringLiteral("scheduled"),
                           QStringLiteral("error"),    QStringLiteral("downloading"),
                           QStringLiteral("stopped"),  QStringLiteral("complete")}
            << QList<int>{2, 7, 6, 4, 5, 1, 0, 3};
        // Newest first; the two equal timestamps keep the order 1 then 3, and "***" with key 0
        // goes last.
        QTest::newRow("dates newest first, unreadable at the bottom")
            << DownloadSort::LastTry
            << QStringList{QStringLiteral("***"), QStringLiteral("2025/12/31 , 23:59:59"),
                           QStringLiteral("2026/01/01 , 00:00:00"),
                           QStringLiteral("2025/12/31 , 23:59:59")}
            << QList<int>{2, 1, 3, 0};
        QTest::newRow("no rows") << DownloadSort::FirstTry << QStringList() << QList<int>();
    }
    void rowOrder() {
        QFETCH(DownloadSort, sort);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, order);
        // sortedRows gives, for each position from the top, the input index of the row placed
        // there.
        QCOMPARE(sortedRows(sort, cells), order);
        // Sorted rows sort to themselves.
        QStringList again;
        for (int row : order)
            again.append(cells.at(row));
        QList<int> unchanged;
        for (int row = 0; row < again.size(); ++row)
            unchanged.append(row);
        // Cells that are already sorted must come back in their own order, which holds only if
        // equal keys keep their order.
        QCOMPARE(sortedRows(sort, again), unchanged);
    }

    void storedOrder_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("stored");
        // Stored lists read the rows from the bottom up, so rows 2, 3, 1 from the top are stored
        // as 1, 3, 2.
        QTest::newRow("the rows read from the bottom")
            << gids({1, 2, 3}) << gids({2, 3, 1}) << gids({1, 3, 2});
        // Gids 9 and 8 have no row; they keep their listed order ahead of the reversed rows 2, 1,
        // 3.
        QTest::newRow("listed gids without a row stay, before the rest")
            << gids({1, 9, 2, 3, 8}) << gids({3, 1, 2}) << gids({9, 8, 2, 1, 3});
        // The reversed rows 2, 1, 7, 3 are filtered down to the listed gids, leaving 1, 3.
        QTest::newRow("a row the list lacks stays out")
            << gids({1, 3}) << gids({3, 7, 1, 2}) << gids({1, 3});
        QTest::newRow("a gid listed twice stays twice")
            << gids({1, 2, 1}) << gids({2, 1}) << gids({1, 1, 2});
        QTest::newRow("a gid shown twice is listed once")
            << gids({1, 2}) << gids({1, 2, 1}) << gids({1, 2});
        // Empty rows are skipped, so gid 2, listed without a row, comes first and gid 1 follows.
        QTest::newRow("empty rows take nothing")
            << gids({1, 2}) << QStringList{QString(), gid(1), QString()} << gids({2, 1});
        QTest::newRow("nothing listed") << QStringList() << gids({1, 2}) << QStringList();
    }
    void storedOrder() {
        QFETCH(QStringList, list);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, stored);
        const QStringList sorted = sortedGidList(list, rows);
        QCOMPARE(sorted, stored);
        QStringList before = list;
        QStringList after = sorted;
        // Sorting both copies checks that the result is a reordering of the list: no gid is gained
        // or lost, and duplicates are kept.
        before.sort();
        after.sort();
        QCOMPARE(after, before);
    }

    // Each command on the shown category of a real window: the rows with
    // all their cells and the selection, the stored list of that category
    // alone, the same order when sorted again and after a restart.
    void sortingTheShownCategory_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("order");
        // The two "a.iso" rows tie, so 5 stays above 2 as it was shown before the sort; "a.iso"
        // comes before "ab.iso" because '.' is below 'b'.
        QTest::newRow("all by name") << kAll << QStringLiteral("sort_file_name_Action")
                                     << QList<int>{8, 3, 6, 4, 5, 2, 7, 1};
        // The tied 1 GiB rows 7 and 2 keep their shown order, and the two "***" sizes, 8 then 6,
        // go last.
        QTest::newRow("all by size") << kAll << QStringLiteral("sort_file_size_Action")
                                     << QList<int>{1, 7, 2, 3, 4, 5, 8, 6};
        // Complete rows 8 and 1 come first, then 2 to 5, then scheduled 7 and paused 6, which
        // share rank 6 and keep their shown order.
        QTest::newRow("all by status") << kAll << QStringLiteral("sort_download_status_Action")
                                       << QList<int>{8, 1, 2, 3, 4, 5, 7, 6};
        // Newest first: 7 (01/08), then 4 and 2, tied at 2026/01/07 09:00:00, then 6, 1, 8, the
        // 2025 date of 3, and 5 with "***" last.
        QTest::newRow("all by first try") << kAll << QStringLiteral("sort_first_try_date_Action")
                                          << QList<int>{7, 4, 2, 6, 1, 8, 3, 5};
        QTest::newRow("all by last try") << kAll << QStringLiteral("sort_last_try_date_Action")
                                         << QList<int>{1, 5, 3, 7, 2, 6, 8, 4};
        // The queue first shows 7 5 3 2; "B.iso" (3) comes before both "a.iso" rows, which keep 5
        // above 2.
        QTest::newRow("queue by name")
            << kNight << QStringLiteral("sort_file_name_Action") << QList<int>{3, 5, 2, 7};
        QTest::newRow("queue by size")
            << kNight << QStringLiteral("sort_file_size_Action") << QList<int>{7, 2, 3, 5};
        QTest::newRow("queue by status")
            << kNight << QStringLiteral("sort_download_status_Action") << QList<int>{2, 3, 5, 7};
        QTest::newRow("queue by first try")
            << kNight << QStringLiteral("sort_first_try_date_Action") << QList<int>{7, 2, 3, 5};
        QTest::newRow("queue by last try")
            << kNight << QStringLiteral("sort_last_try_date_Action") << QList<int>{5, 3, 7, 2};
    }
    void sortingTheShownCategory() {
        QFETCH(QString, shown);
        QFETCH(QString, action);
        QFETCH(QList<int>, order);
        openReadyWindow();
        if (shown != kAll)
            show(shown);
        // Opening stopped what the last run left unfinished; the statuses
        // reach the table as the monitoring loop would bring them.
        for (int row = 0; row < m_window->download_table->rowCount(); ++row)
            m_window->download_table->item(row, 1)->setText(rowOf(numberOf(cell(row, 8))).at(1));
        // Taken before the sort so that every list except the shown category's can be checked
        // unchanged afterwards.
        const QMap<QString, QStringList> listsBefore = storedLists();
        // The user has chosen download 5.
        const int chosen = shownGids().indexOf(gid(5));
        m_window->download_table->selectRow(chosen);
        QCOMPARE(selectedRows(), QList<int>{chosen});

        QAction *sort = m_window->findChild<QAction *>(action);
        QVERIFY(sort);
        sort->trigger();
        settle();
        // Still 0 once settle's callback has cleared it, so no later table operation holds the
        // table.
        QCOMPARE(m_window->checking_flag.load(), 0);
        QCOMPARE(shownGids(), gids(order));
        // All 13 cells of each row, not only the gid, must have moved with their download.
        for (int row = 0; row < order.size(); ++row) {
            QStringList cells;
            for (int column = 0; column < 13; ++column)
                cells.append(cell(row, column));
            QCOMPARE(cells, rowOf(order.at(row)));
        }
        // The selection follows download 5 to its new row instead of staying on the old row index.
        QCOMPARE(selectedRows(), QList<int>{int(order.indexOf(5))});

        // The stored list is the shown order read from the bottom, so it is gids(order) reversed,
        // and it replaces only the shown category's entry.
        QStringList stored = gids(order);
        std::reverse(stored.begin(), stored.end());
        QMap<QString, QStringList> listsAfter = listsBefore;
        listsAfter.insert(shown, stored);
        QCOMPARE(storedLists(), listsAfter);

        // Sorting rows that are already sorted changes neither the rows nor the lists, because
        // equal keys keep their order.
        sort->trigger();
        settle();
        QCOMPARE(shownGids(), gids(order));
        QCOMPARE(storedLists(), listsAfter);

        // After a restart the table is built from the stored list, so the sorted order shows
        // without sorting again.
        restart();
        if (shown != kAll)
            show(shown);
        QCOMPARE(shownGids(), gids(order));
    }

    // A list with a gid whose download is gone (its row is empty) and a row
    // whose gid has left the list: the sort loses and adds no gid.
    void sortingKeepsEveryListedGid() {
        // A gid that no stored download has.
        const QString ghost = QStringLiteral("00000000000000aa");
        {
            MarrowvaleDB db;
            DbRecord night = DbFixtures::category(kNight);
            // The ghost is listed last, so it shows as the empty top row above 7 5 3 2.
            night.insert(QStringLiteral("gid_list"), gids({2, 3, 5, 7}) << ghost);
            QVERIFY(db.updateCategoryTable({night}));
        }
        openReadyWindow();
        show(kNight);
        QCOMPARE(shownGids(), (QStringList{QString()} + gids({7, 5, 3, 2})));
        DbRecord night = DbFixtures::category(kNight);
        night.insert(QStringLiteral("gid_list"), gids({2, 5, 7}) << ghost);
        // The list loses gid 3 after its row is shown, so row 3 stays on screen but is no longer
        // listed.
        QVERIFY(m_window->marrowvale_db->updateCategoryTable({night}));

        m_window->sort_file_size_Action->trigger();
        settle();
        // 7 and 2 tie on 1 GiB and keep their shown order, then 3 (900 MiB) and 5 (99 B); the
        // empty ghost row has no size and ends at the bottom.
        QCOMPARE(shownGids(), (gids({7, 2, 3, 5}) << QString()));
        // The ghost has no row, so it stays in front; the reversed rows 5, 3, 2, 7 lose 3, which
        // the list no longer holds, leaving ghost, 5, 2, 7.
        QCOMPARE(storedList(kNight), (QStringList{ghost} + gids({5, 2, 7})));
        QCOMPARE(storedList(kAll), gids({1, 2, 3, 4, 5, 6, 7, 8}));
    }

    // The real monitoring loop's batches after a sort go to the rows where
    // the downloads are now, and leave the rows they have left alone.
    void nextBatchesFindTheSortedRows() {
        QVERIFY(QDir().mkpath(WindowFixture::downloadFolder()));
        openReadyWindow();
        {
            DbRecord addLink = DbFixtures::addLink(gid(6));
            // Download 6 now fetches the slow file over one connection into the download folder.
            addLink.insert(QStringLiteral("link"), m_server.url(QStringLiteral("/slow.bin")));
            addLink.insert(QStringLiteral("connections"), QStringLiteral("1"));
            addLink.insert(QStringLiteral("download_path"), WindowFixture::downloadFolder());
            QVERIFY(m_window->marrowvale_db->updateAddLinkTable({addLink}));
        }
        // Download 6, third from the top, runs; by its size (8 MiB) it goes
        // under the 900 MiB one, and download 2 takes its row.
        m_window->startDownloadLink(gid(6));
        // Under All Downloads the rows show 8, 7, 6, ..., so row 2 is download 6; waits up to
        // 15000 ms for its status to read downloading.
        QTRY_COMPARE_WITH_TIMEOUT(cell(2, 1), QStringLiteral("downloading"), 15000);
        // Waits until its size cell parses to a positive key, so the sort places it by its real 8
        // MiB and not as unreadable.
        QTRY_VERIFY_WITH_TIMEOUT(sizeSortKey(cell(2, 2)) > 0, 10000);

        m_window->sort_file_size_Action->trigger();
        settle();
        // 8 MiB falls between 900 MiB (3) and 512 B (4), which puts download 6 in row 4.
        QCOMPARE(shownGids(), gids({1, 7, 2, 3, 6, 4, 5, 8}));
        const QString downloaded = cell(4, 3);
        // A later batch has to change row 4's column 3, which shows that the monitoring loop now
        // writes to download 6's new row.
        QTRY_VERIFY_WITH_TIMEOUT(cell(4, 3) != downloaded, 10000);
        QCOMPARE(cell(4, 8), gid(6));
        QCOMPARE(cell(4, 1), QStringLiteral("downloading"));
        // Every other row must still hold its stored cells 0, 2 and 3, so no batch landed on the
        // row download 6 left.
        for (int row = 0; row < 8; ++row) {
            if (row == 4)
                continue;
            const QStringList stored = rowOf(numberOf(cell(row, 8)));
            QCOMPARE(cell(row, 0), stored.at(0));
            QCOMPARE(cell(row, 2), stored.at(2));
            QCOMPARE(cell(row, 3), stored.at(3));
        }
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindowSorting)
#include "tst_mainwindow_sorting.moc"
