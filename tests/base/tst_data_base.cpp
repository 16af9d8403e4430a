// SPDX-License-Identifier: GPL-3.0-or-later
#include "credential_store.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "logger.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

using namespace DbFixtures;

// QtTest fixture whose slots run against one database file in the configuration folder. Every
// test, and every data row of a data-driven test, starts from a new file because init deletes it
// first. m_db is the single object that the multi-threaded tests share between their threads.
class TestDataBase : public QObject {
    Q_OBJECT

    std::unique_ptr<MarrowvaleDB> m_db;

    // The database file sits in the folder returned by determineConfigFolder. Tests also build its
    // companion paths by appending "-wal", "-shm" or "-journal", and open it directly through
    // SqliteConnection to read the stored form rather than the decoded one.
    static QString dbPath() {
        return QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db"));
    }
    // Reads the gid_list field of a category's row as a list. A missing category gives an empty
    // list, just like an existing category whose list is empty, so checks made with this helper
    // cannot tell those two cases apart.
    QStringList gidList(const QString &category) const {
        const auto record = m_db->searchCategoryInCategoryTable(category);
        return record ? record->value(QStringLiteral("gid_list")).toStringList() : QStringList();
    }
    // Returns the whole content, or an empty array when the file cannot be opened. Because of
    // this, comparing a missing companion file before and after a call yields equal empty arrays.
    static QByteArray fileBytes(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // The file is removed before the object is built, so createTables sees no earlier file and the
    // test starts with the built-in categories only. The call's result is ignored, so a missing
    // file is not an error.
    void init() {
        QFile::remove(dbPath());
        m_db = std::make_unique<MarrowvaleDB>();
        QVERIFY(m_db->isOpen());
        QVERIFY(m_db->createTables());
    }
    // Drops the object after each test so that the next init builds a new one on the freshly
    // removed file.
    void cleanup() { m_db.reset(); }

    // The built-in categories come back in this fixed order. Each one's record equals the
    // category() fixture, and each list is stored as the text "[]".
    void newDatabaseHoldsTheBuiltInCategories() {
        QCOMPARE(m_db->categoriesList(),
                 (QStringList{QStringLiteral("All Downloads"), QStringLiteral("Single Downloads"),
                              QStringLiteral("Scheduled Downloads")}));
        for (const QString &name : m_db->categoriesList()) {
            DbRecord expected = category(name);
            QCOMPARE(*m_db->searchCategoryInCategoryTable(name), expected);
        }
        // A separate connection reads the raw column, which shows the on-disk text form rather
        // than the list that the object decodes from it.
        SqliteConnection raw(dbPath(), 5000);
        QCOMPARE(raw.column(QStringLiteral("SELECT gid_list FROM category_db_table")),
                 (QStringList{QStringLiteral("[]"), QStringLiteral("[]"), QStringLiteral("[]")}));

        // Creating again keeps the rows of an existing file.
        QVERIFY(
            m_db->insertInDownloadTable({download(gid(1), QStringLiteral("Single Downloads"))}));
        // Calling createTables on an existing file must neither duplicate the three built-in rows
        // nor drop stored data. The gid inserted into Single Downloads is also listed in All
        // Downloads, so an insert updates both lists.
        QVERIFY(m_db->createTables());
        QCOMPARE(m_db->categoriesList().size(), 3);
        QCOMPARE(gidList(QStringLiteral("All Downloads")), QStringList{gid(1)});

        // Only its owner may read it or its log, even one made by an older
        // version with wider access.
        const auto othersMayRead = [](const QString &path) {
            // True when any group or other read or write bit is set. Execute bits are not checked.
            return bool(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup |
                                                         QFile::ReadOther | QFile::WriteOther));
        };
        QVERIFY(!othersMayRead(dbPath()));
        // A "-wal" file beside the database shows that it is written through a write-ahead log.
        // That log must be restricted to its owner as well.
        QVERIFY(QFileInfo::exists(dbPath() + QStringLiteral("-wal")));
        QVERIFY(!othersMayRead(dbPath() + QStringLiteral("-wal")));
        // The object is closed before the permissions are widened, so the reopening below must
        // narrow them again on its own.
        m_db.reset();
        QVERIFY(QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
        m_db = std::make_unique<MarrowvaleDB>();
        QVERIFY(!othersMayRead(dbPath()));

        // A file that lost one built-in category gets it back.
        QVERIFY(m_db->deleteCategory(QStringLiteral("All Downloads")));
        QVERIFY(m_db->createTables());
        QCOMPARE(m_db->categoriesList().size(), 3);
        QVERIFY(m_db->searchCategoryInCategoryTable(QStringLiteral("All Downloads")));
    }

    // Each row gives a stored text, the list it must parse to, and whether gidListToText writes
    // exactly that text. Only "[]" and the "['a', 'b']" form with single quotes and one space
    // after the comma are written. The other spellings are accepted on reading only.
    void gidListTextForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("gids");
        QTest::addColumn<bool>("writtenSo");
        const QStringList two = {QStringLiteral("0123456789abcdef"),
                                 QStringLiteral("fedcba9876543210")};
        QTest::newRow("empty list") << "[]" << QStringList() << true;
        QTest::newRow("single quotes, comma and one space")
            << "['0123456789abcdef', 'fedcba9876543210']" << two << true;
        QTest::newRow("double quotes")
            << "[\"0123456789abcdef\", \"fedcba9876543210\"]" << two << false;
        QTest::newRow("any spacing")
            << "[ '0123456789abcdef' ,'fedcba9876543210'  ]" << two << false;
        QTest::newRow("single quotes, no spaces")
            << "['0123456789abcdef','fedcba9876543210']" << two << false;
        QTest::newRow("mixed quotes, no spaces")
            << "['0123456789abcdef',\"fedcba9876543210\"]" << two << false;
        // Text without brackets is not rejected. It parses to an empty list.
        QTest::newRow("not a list reads as empty") << "0123456789abcdef" << QStringList() << false;
    }
    void gidListTextForm() {
        QFETCH(QString, text);
        QFETCH(QStringList, gids);
        QFETCH(bool, writtenSo);
        // Parsing is checked on every row, but writing only where writtenSo is set, because
        // several texts decode to the same list and only one of them can be the written form.
        QCOMPARE(gidListFromText(text), gids);
        if (writtenSo)
            QCOMPARE(gidListToText(gids), text);
    }

    // Names with quotes, semicolons and SQL keywords must behave like any other.
    void queueLifeCycle_data() {
        // If a name were pasted into SQL text, these rows would break statements or alter tables.
        // The untouched gid(9) rows and the integrity check at the end would then show it.
        QTest::addColumn<QString>("queue");
        QTest::newRow("plain") << "My Queue";
        QTest::newRow("apostrophe") << "Tom's queue";
        QTest::newRow("double quote and semicolon") << "a\"; DROP TABLE download_db_table; --";
        QTest::newRow("closing quote and statement")
            << "x'); DELETE FROM category_db_table WHERE ('1'='1";
        QTest::newRow("keywords and brackets") << "SELECT * FROM [category_db_table]";
        QTest::newRow("non-latin text") << "очередь 下载";
    }
    void queueLifeCycle() {
        QFETCH(QString, queue);
        // gid(9) lives outside the queue, with its own option row, so the deletion below must
        // leave it alone.
        QVERIFY(m_db->insertInCategoryTable(category(queue)));
        QVERIFY(
            m_db->insertInDownloadTable({download(gid(9), QStringLiteral("Single Downloads"))}));
        QVERIFY(m_db->insertInAddLinkTable({addLink(gid(9))}));

        // Two downloads of the queue in one call: both appended, in list order.
        QVERIFY(m_db->insertInDownloadTable({download(gid(1), queue), download(gid(2), queue)}));
        QVERIFY(m_db->insertInAddLinkTable({addLink(gid(1)), addLink(gid(2))}));
        QVERIFY(m_db->insertInVideoFinderTable({videoPair(gid(1), gid(2))}));
        // The queue's list follows the order of the insert call. All Downloads appends the new
        // gids after the earlier gid(9).
        QCOMPARE(gidList(queue), (QStringList{gid(1), gid(2)}));
        QCOMPARE(gidList(QStringLiteral("All Downloads")), (QStringList{gid(9), gid(1), gid(2)}));
        // A newly inserted category is listed after all existing ones.
        QCOMPARE(m_db->categoriesList().last(), queue);
        QCOMPARE(m_db->returnItemsInDownloadTable(queue).size(), 2);
        QCOMPARE(m_db->searchCategoryInCategoryTable(queue)->value(QStringLiteral("category")),
                 QVariant(queue));

        // Deleting a category removes its row and, for each of its downloads, the download row,
        // the add-link row and the video-finder pair. It also strips those gids from All
        // Downloads, while other categories' lists keep their entries.
        QVERIFY(m_db->deleteCategory(queue));
        QVERIFY(!m_db->categoriesList().contains(queue));
        QVERIFY(!m_db->searchCategoryInCategoryTable(queue));
        for (int n : {1, 2}) {
            QVERIFY(!m_db->searchGidInDownloadTable(gid(n)));
            QVERIFY(!m_db->searchGidInAddLinkTable(gid(n)));
            QVERIFY(!m_db->searchGidInVideoFinderTable(gid(n)));
        }
        QCOMPARE(gidList(QStringLiteral("All Downloads")), QStringList{gid(9)});
        QCOMPARE(gidList(QStringLiteral("Single Downloads")), QStringList{gid(9)});
        QVERIFY(m_db->searchGidInAddLinkTable(gid(9)));
        // The file-level check must answer "ok" after all these writes with hostile names.
        QCOMPARE(integrityCheck(dbPath()), QStringLiteral("ok"));
    }

    // A validator is replaced whole, survives a reopening and never outlives
    // its download, whichever way the download goes.
    void validatorsGoWithTheirDownloads_data() {
        // The column says how gid(1) is removed. singleKept says whether the validator of gid(2),
        // which lives in Single Downloads, must survive. Item and category deletion touch only the
        // queue's download, while a reset removes every download and so every validator.
        QTest::addColumn<QString>("deletion");
        QTest::addColumn<bool>("singleKept");
        QTest::newRow("deleteItemInDownloadTable") << "item" << true;
        QTest::newRow("deleteCategory") << "category" << true;
        QTest::newRow("resetDataBase") << "reset" << false;
    }
    void validatorsGoWithTheirDownloads() {
        QFETCH(QString, deletion);
        QFETCH(bool, singleKept);
        const QString queue = QStringLiteral("Night");
        QVERIFY(m_db->insertInCategoryTable(category(queue)));
        // insertNewDownloads stores the downloads and their add-link options together in one call.
        QVERIFY(m_db->insertNewDownloads(
            {download(gid(1), queue), download(gid(2), QStringLiteral("Single Downloads"))},
            {addLink(gid(1)), addLink(gid(2))}));
        const auto validator = [](const QString &gid, const QVariant &etag,
                                  const QVariant &lastModified) {
            return DbRecord{{QStringLiteral("gid"), gid},
                            {QStringLiteral("etag"), etag},
                            {QStringLiteral("last_modified"), lastModified}};
        };
        // The second record replaces the first as a whole. Since second has no last_modified, the
        // read after reopening returning exactly second shows that the old date was not merged in.
        QVERIFY(m_db->replaceInValidatorTable(
            validator(gid(1), QStringLiteral("W/\"a\""), QStringLiteral("Tue, 15 Dec 2026"))));
        const DbRecord second = validator(gid(1), QStringLiteral("\"b\""), QVariant());
        QVERIFY(m_db->replaceInValidatorTable(second));
        const DbRecord single = validator(gid(2), QVariant(), QStringLiteral("Mon, 14 Dec 2026"));
        QVERIFY(m_db->replaceInValidatorTable(single));
        // Only a stored download has one.
        QVERIFY(!m_db->replaceInValidatorTable(validator(gid(7), QStringLiteral("\"c\""), {})));
        // Building a new object reopens the file, so the comparison reads what was written to
        // disk.
        m_db = std::make_unique<MarrowvaleDB>();
        QCOMPARE(m_db->searchGidInValidatorTable(gid(1)), std::optional<DbRecord>(second));

        // deleteItemInDownloadTable takes the gid together with the category that holds it.
        if (deletion == QLatin1String("item"))
            QVERIFY(m_db->deleteItemInDownloadTable(gid(1), queue));
        else if (deletion == QLatin1String("category"))
            QVERIFY(m_db->deleteCategory(queue));
        else
            QVERIFY(m_db->resetDataBase());
        QVERIFY(!m_db->searchGidInValidatorTable(gid(1)));
        QCOMPARE(m_db->searchGidInValidatorTable(gid(2)),
                 singleKept ? std::optional<DbRecord>(single) : std::nullopt);
    }

    // An update record names the gid and only the fields to change, and a field holding an empty
    // QVariant keeps its stored value. Several records in one call apply in order: the first sets
    // status to "paused", and the second adds size "1.5 MiB" with a null status, so status stays
    // "paused".
    void partialUpdatesKeepStoredValues() {
        QVERIFY(
            m_db->insertInDownloadTable({download(gid(1), QStringLiteral("Single Downloads"))}));
        QVERIFY(m_db->insertInAddLinkTable({addLink(gid(1))}));

        QVERIFY(m_db->updateDownloadTable({{{QStringLiteral("gid"), gid(1)},
                                            {QStringLiteral("status"), QStringLiteral("paused")}},
                                           {{QStringLiteral("gid"), gid(1)},
                                            {QStringLiteral("size"), QStringLiteral("1.5 MiB")},
                                            {QStringLiteral("status"), QVariant()}}}));
        DbRecord expected =
            download(gid(1), QStringLiteral("Single Downloads"), QStringLiteral("paused"));
        expected.insert(QStringLiteral("size"), QStringLiteral("1.5 MiB"));
        QCOMPARE(*m_db->searchGidInDownloadTable(gid(1)), expected);

        // Category updates are keyed by the category name. A gid_list given as a list is stored in
        // the written text form, which the raw query below checks as "['<gid7>', '<gid8>']".
        QVERIFY(m_db->updateCategoryTable(
            {{{QStringLiteral("category"), QStringLiteral("Scheduled Downloads")},
              {QStringLiteral("reverse"), QStringLiteral("yes")},
              {QStringLiteral("gid_list"), QStringList{gid(7), gid(8)}}}}));
        DbRecord queue = category(QStringLiteral("Scheduled Downloads"));
        queue.insert(QStringLiteral("reverse"), QStringLiteral("yes"));
        queue.insert(QStringLiteral("gid_list"), QStringList{gid(7), gid(8)});
        QCOMPARE(*m_db->searchCategoryInCategoryTable(QStringLiteral("Scheduled Downloads")),
                 queue);
        SqliteConnection raw(dbPath(), 5000);
        QCOMPARE(
            raw.column(QStringLiteral("SELECT gid_list FROM category_db_table WHERE category = ?"),
                       {QStringLiteral("Scheduled Downloads")}),
            QStringList{QStringLiteral("['%1', '%2']").arg(gid(7), gid(8))});

        // The null out keeps the fixture's value, while referer is set. The expected record is
        // therefore the fixture plus referer.
        QVERIFY(m_db->updateAddLinkTable(
            {{{QStringLiteral("gid"), gid(1)},
              {QStringLiteral("referer"), QStringLiteral("http://r.test/")},
              {QStringLiteral("out"), QVariant()}}}));
        DbRecord options = addLink(gid(1));
        options.insert(QStringLiteral("referer"), QStringLiteral("http://r.test/"));
        QCOMPARE(*m_db->searchGidInAddLinkTable(gid(1)), options);

        // The whole-record write clears what has no value.
        options.insert(QStringLiteral("referer"), QVariant());
        options.insert(QStringLiteral("out"), QStringLiteral("name.iso"));
        options.insert(QStringLiteral("start_time"), QStringLiteral("8:05"));
        // Unlike an update, replaceInAddLinkTable writes every field of the record. The null
        // referer therefore clears the stored one, and the read-back equals the record exactly.
        QVERIFY(m_db->replaceInAddLinkTable({options}));
        QCOMPARE(*m_db->searchGidInAddLinkTable(gid(1)), options);

        // With true as its second argument, this call clears start_time, while out keeps
        // "name.iso".
        QVERIFY(m_db->setDefaultGidInAddlinkTable(gid(1), true));
        options.insert(QStringLiteral("start_time"), QVariant());
        QCOMPARE(*m_db->searchGidInAddLinkTable(gid(1)), options);

        QVERIFY(
            m_db->insertInDownloadTable({download(gid(2), QStringLiteral("Single Downloads"))}));
        QVERIFY(m_db->insertInVideoFinderTable({videoPair(gid(1), gid(2))}));
        // A video-finder update may be keyed by audio_gid or by video_gid. Both records here reach
        // the same pair row, and a search by the audio gid(2) finds that row.
        QVERIFY(m_db->updateVideoFinderTable(
            {{{QStringLiteral("audio_gid"), gid(2)},
              {QStringLiteral("audio_completed"), QStringLiteral("yes")}},
             {{QStringLiteral("video_gid"), gid(1)},
              {QStringLiteral("muxing_status"), QStringLiteral("started")}}}));
        DbRecord pair = videoPair(gid(1), gid(2));
        pair.insert(QStringLiteral("audio_completed"), QStringLiteral("yes"));
        pair.insert(QStringLiteral("muxing_status"), QStringLiteral("started"));
        QCOMPARE(*m_db->searchGidInVideoFinderTable(gid(2)), pair);
    }

    // Seven downloads, where gid(i) gets statuses.at(i). Odd i go to Scheduled Downloads and even
    // i to Single Downloads. So gid(1) (waiting) and gid(3) (paused) are in the queue, and gid(0)
    // (downloading) and gid(2) (scheduled) are single downloads.
    void statusQueries() {
        const QString queue = QStringLiteral("Scheduled Downloads");
        const QStringList statuses = {QStringLiteral("downloading"), QStringLiteral("waiting"),
                                      QStringLiteral("scheduled"),   QStringLiteral("paused"),
                                      QStringLiteral("complete"),    QStringLiteral("error"),
                                      QStringLiteral("stopped")};
        for (int i = 0; i < statuses.size(); ++i)
            QVERIFY(m_db->insertInDownloadTable({download(
                gid(i), i % 2 ? queue : QStringLiteral("Single Downloads"), statuses.at(i))}));
        // Active means downloading, waiting, scheduled or paused, returned in insertion order.
        // Filtering by the queue keeps only the odd gids, 1 and 3.
        QCOMPARE(m_db->findActiveDownloads(), (QStringList{gid(0), gid(1), gid(2), gid(3)}));
        QCOMPARE(m_db->findActiveDownloads(queue), (QStringList{gid(1), gid(3)}));
        // returnDownloadingItems counts both downloading and waiting, giving gid(0) and gid(1).
        // Paused alone gives gid(3).
        QCOMPARE(m_db->returnDownloadingItems(), (QStringList{gid(0), gid(1)}));
        QCOMPARE(m_db->returnPausedItems(), QStringList{gid(3)});

        QVERIFY(
            m_db->insertInVideoFinderTable({videoPair(gid(0), gid(1)), videoPair(gid(2), gid(3))}));
        const MarrowvaleDB::VideoFinderGids pairs = m_db->returnVideoFinderGids();
        // all lists each pair's video gid then its audio gid, pair by pair in insertion order: 0,
        // 1, then 2, 3.
        QCOMPARE(pairs.all, (QStringList{gid(0), gid(1), gid(2), gid(3)}));
        QCOMPARE(pairs.video, (QStringList{gid(0), gid(2)}));
        QCOMPARE(pairs.audio, (QStringList{gid(1), gid(3)}));
        // Searching by an audio gid also finds the pair row: gid(3) belongs to the pair whose
        // video gid is gid(2).
        QCOMPARE(m_db->searchGidInVideoFinderTable(gid(3))->value(QStringLiteral("video_gid")),
                 QVariant(gid(2)));
    }

    // Lookups of absent rows answer with no value or an empty list rather than failing. A link
    // search needs the whole link: the fixture's link for gid(1) is found, but its prefix alone is
    // not.
    void searchesForWhatIsMissingAnswerNoValue() {
        QVERIFY(!m_db->searchGidInDownloadTable(gid(1)));
        QVERIFY(!m_db->searchGidInAddLinkTable(gid(1)));
        QVERIFY(!m_db->searchGidInVideoFinderTable(gid(1)));
        QVERIFY(!m_db->searchCategoryInCategoryTable(QStringLiteral("nothing")));
        QVERIFY(!m_db->searchLinkInAddLinkTable(QStringLiteral("http://example.test/")));
        QVERIFY(m_db->returnItemsInDownloadTable(QStringLiteral("nothing")).isEmpty());
        QVERIFY(
            m_db->insertInDownloadTable({download(gid(1), QStringLiteral("Single Downloads"))}));
        QVERIFY(m_db->insertInAddLinkTable({addLink(gid(1))}));
        QVERIFY(m_db->searchLinkInAddLinkTable(QStringLiteral("http://example.test/") + gid(1)));
        QVERIFY(!m_db->searchLinkInAddLinkTable(QStringLiteral("http://example.test/")));
    }

    // A failing call commits nothing of itself and leaves the object usable.
    void constraintFailuresCommitNothing_data() {
        // In each row a single call breaks a constraint: a duplicate gid, a row whose download or
        // category is missing, or an existing category. The call must report ok false, set the
        // constraint flag, carry error text, and leave the bytes of the file and its log
        // unchanged.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("what");
        QTest::newRow("duplicate gid within the list") << 0 << "downloads";
        QTest::newRow("gid already stored") << 1 << "downloads";
        QTest::newRow("download of a missing category") << 2 << "downloads";
        QTest::newRow("add-link of a missing download") << 3 << "add-links";
        QTest::newRow("video pair of a missing download") << 4 << "pairs";
        QTest::newRow("category already stored") << 5 << "categories";
        QTest::newRow("new downloads, an option of a missing download") << 6 << "downloads";
    }
    void constraintFailuresCommitNothing() {
        QFETCH(int, operation);
        const QString single = QStringLiteral("Single Downloads");
        QVERIFY(m_db->insertInDownloadTable({download(gid(1), single)}));
        QVERIFY(m_db->insertInAddLinkTable({addLink(gid(1))}));
        // Joins the database bytes with its write-ahead log. Any write committed by the failing
        // call would change this value.
        const auto stored = []() -> QByteArray {
            return fileBytes(dbPath()) + fileBytes(dbPath() + QStringLiteral("-wal"));
        };
        const QByteArray before = stored();

        DbResult result;
        switch (operation) {
        case 0:
            // Cases 0 to 2 put a valid gid(2) first, so a rejected call must also drop that
            // already accepted row.
            result =
                m_db->insertInDownloadTable({download(gid(2), single), download(gid(2), single)});
            break;
        case 1:
            result =
                m_db->insertInDownloadTable({download(gid(2), single), download(gid(1), single)});
            break;
        case 2:
            result = m_db->insertInDownloadTable(
                {download(gid(2), single), download(gid(3), QStringLiteral("no such queue"))});
            break;
        case 3:
            // gid(5) has no download row, so its option row cannot be stored.
            result = m_db->insertInAddLinkTable({addLink(gid(1)), addLink(gid(5))});
            break;
        case 4:
            // The second pair refers to gid(5), which has no download.
            result = m_db->insertInVideoFinderTable(
                {videoPair(gid(1), gid(1)), videoPair(gid(1), gid(5))});
            break;
        case 5:
            // Scheduled Downloads is one of the built-in categories, so inserting it again fails.
            result = m_db->insertInCategoryTable(category(QStringLiteral("Scheduled Downloads")));
            break;
        default:
            // The downloads would be right; their options are not.
            result = m_db->insertNewDownloads({download(gid(2), single), download(gid(3), single)},
                                              {addLink(gid(2)), addLink(gid(5))});
        }
        QVERIFY(!result.ok);
        QVERIFY(result.constraint);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(stored(), before);
        // No rollback journal may remain beside the database after the failed call.
        QVERIFY(QFile::exists(dbPath() + QStringLiteral("-journal")) == false);

        // Usable afterwards, from this thread and another.
        QVERIFY(m_db->insertInDownloadTable({download(gid(4), single)}));
        bool fromOtherThread = false;
        // The lambda captures by reference. fromOtherThread is read only after wait returns, and a
        // wait that times out fails the test before that read.
        std::unique_ptr<QThread> thread(QThread::create([&] {
            fromOtherThread = bool(m_db->insertInDownloadTable({download(gid(6), single)}));
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QVERIFY(fromOtherThread);
        QCOMPARE(gidList(single), (QStringList{gid(1), gid(4), gid(6)}));
        QVERIFY(inconsistentCategories(*m_db).isEmpty());
    }

    // setDBTablesToDefaultValue turns every unfinished status, and a missing one, into "stopped".
    // "complete" and "error" stay as they are.
    void setDBTablesToDefaultValueClearsThePreviousRun_data() {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("after");
        QTest::newRow("downloading") << QVariant(QStringLiteral("downloading")) << "stopped";
        QTest::newRow("waiting") << QVariant(QStringLiteral("waiting")) << "stopped";
        QTest::newRow("scheduled") << QVariant(QStringLiteral("scheduled")) << "stopped";
        QTest::newRow("paused") << QVariant(QStringLiteral("paused")) << "stopped";
        QTest::newRow("complete stays") << QVariant(QStringLiteral("complete")) << "complete";
        QTest::newRow("error stays") << QVariant(QStringLiteral("error")) << "error";
        QTest::newRow("no value") << QVariant() << "stopped";
    }
    void setDBTablesToDefaultValueClearsThePreviousRun() {
        QFETCH(QVariant, status);
        QFETCH(QString, after);
        const QString queue = QStringLiteral("Scheduled Downloads");
        DbRecord record = download(gid(1), queue);
        record.insert(QStringLiteral("status"), status);
        QVERIFY(m_db->insertInDownloadTable({record, download(gid(2), queue)}));
        // The option row is armed with start and end times and after_download, so that the reset
        // can be seen clearing them back to the fixture.
        DbRecord options = addLink(gid(1));
        options.insert(QStringLiteral("start_time"), QStringLiteral("8:05"));
        options.insert(QStringLiteral("end_time"), QStringLiteral("9:30"));
        QVERIFY(m_db->insertInAddLinkTable({options}));
        QVERIFY(m_db->updateAddLinkTable(
            {{{QStringLiteral("gid"), gid(1)},
              {QStringLiteral("after_download"), QStringLiteral("yes")}}}));
        QVERIFY(m_db->insertInVideoFinderTable({videoPair(gid(1), gid(2))}));
        DbRecord armed = category(queue);
        // The queue is armed with every switch, a start time and a limit. gid_list is removed from
        // the update record, so the stored list stays as the inserts made it.
        for (const char *key :
             {"start_time_enable", "end_time_enable", "reverse", "limit_enable", "after_download"})
            armed.insert(QString::fromLatin1(key), QStringLiteral("yes"));
        armed.insert(QStringLiteral("start_time"), QStringLiteral("8:05"));
        armed.insert(QStringLiteral("limit_value"), QStringLiteral("12K"));
        armed.remove(QStringLiteral("gid_list"));
        QVERIFY(m_db->updateCategoryTable({armed}));

        // After the reset, the queue's switches return to the category() defaults, but its
        // start_time text and its limit stay. The option row equals the fixture again, and the
        // video pair's checking field reads "no".
        QVERIFY(m_db->setDBTablesToDefaultValue());

        QCOMPARE(m_db->searchGidInDownloadTable(gid(1))->value(QStringLiteral("status")),
                 QVariant(after));
        DbRecord expectedQueue = category(queue);
        expectedQueue.insert(QStringLiteral("start_time"), QStringLiteral("8:05"));
        // The queue's limit stays the user's.
        expectedQueue.insert(QStringLiteral("limit_enable"), QStringLiteral("yes"));
        expectedQueue.insert(QStringLiteral("limit_value"), QStringLiteral("12K"));
        expectedQueue.insert(QStringLiteral("gid_list"), QStringList{gid(1), gid(2)});
        QCOMPARE(*m_db->searchCategoryInCategoryTable(queue), expectedQueue);
        QCOMPARE(*m_db->searchGidInAddLinkTable(gid(1)), addLink(gid(1)));
        QCOMPARE(m_db->searchGidInVideoFinderTable(gid(1))->value(QStringLiteral("checking")),
                 QVariant(QStringLiteral("no")));
    }

    // correctDataBase rewrites "MB", "KB" and "GB" in size, rate and downloaded_size to "MiB",
    // "KiB" and "GiB", including inside "15 KB/s". Text that is already in binary units, or that
    // has no known unit, is unchanged.
    void correctDataBaseRenamesUnits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("MB") << "1.5 MB"
                            << "1.5 MiB";
        QTest::newRow("already MiB") << "1.5 MiB"
                                     << "1.5 MiB";
        QTest::newRow("KB speed") << "15 KB/s"
                                  << "15 KiB/s";
        QTest::newRow("GB") << "2.01 GB"
                            << "2.01 GiB";
        QTest::newRow("unknown") << "***"
                                 << "***";
    }
    void correctDataBaseRenamesUnits() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        DbRecord record = download(gid(1), QStringLiteral("Single Downloads"));
        for (const char *key : {"size", "rate", "downloaded_size", "file_name"})
            record.insert(QString::fromLatin1(key), before);
        QVERIFY(m_db->insertInDownloadTable({record}));
        QVERIFY(m_db->correctDataBase());
        const DbRecord corrected = *m_db->searchGidInDownloadTable(gid(1));
        for (const char *key : {"size", "rate", "downloaded_size"})
            QCOMPARE(corrected.value(QString::fromLatin1(key)), QVariant(after));
        // file_name holds the same text but is not among the corrected fields, so it keeps "1.5
        // MB" and the other units.
        QCOMPARE(corrected.value(QStringLiteral("file_name")), QVariant(before));
    }

    // The video pair links gid(1), which is in the queue, to the single download gid(3).
    void deletingDownloadsAndResetting() {
        const QString queue = QStringLiteral("Night's queue");
        QVERIFY(m_db->insertInCategoryTable(category(queue)));
        QVERIFY(m_db->insertInDownloadTable({download(gid(1), queue), download(gid(2), queue)}));
        QVERIFY(
            m_db->insertInDownloadTable({download(gid(3), QStringLiteral("Single Downloads"))}));
        QVERIFY(m_db->insertInAddLinkTable({addLink(gid(1)), addLink(gid(2)), addLink(gid(3))}));
        QVERIFY(m_db->insertInVideoFinderTable({videoPair(gid(1), gid(3))}));

        // Deleting gid(1) removes its download and option rows and the whole pair, even though
        // gid(3) remains. gid(1) also leaves both the queue's list and All Downloads.
        QVERIFY(m_db->deleteItemInDownloadTable(gid(1), queue));
        QVERIFY(!m_db->searchGidInDownloadTable(gid(1)));
        QVERIFY(!m_db->searchGidInAddLinkTable(gid(1)));
        QVERIFY(!m_db->searchGidInVideoFinderTable(gid(3)));
        QCOMPARE(gidList(queue), QStringList{gid(2)});
        QCOMPARE(gidList(QStringLiteral("All Downloads")), (QStringList{gid(2), gid(3)}));
        // A gid that no list holds is skipped.
        QVERIFY(m_db->deleteItemInDownloadTable(gid(8), queue));
        QVERIFY(inconsistentCategories(*m_db).isEmpty());

        // A reset removes the added queue, every download and every option row, and leaves the
        // three built-in categories with empty lists.
        QVERIFY(m_db->resetDataBase());
        QCOMPARE(m_db->categoriesList(),
                 (QStringList{QStringLiteral("All Downloads"), QStringLiteral("Single Downloads"),
                              QStringLiteral("Scheduled Downloads")}));
        for (const QString &name : m_db->categoriesList())
            QVERIFY(gidList(name).isEmpty());
        QVERIFY(m_db->returnItemsInDownloadTable().isEmpty());
        SqliteConnection raw(dbPath(), 5000);
        QCOMPARE(raw.column(QStringLiteral("SELECT count(*) FROM addlink_db_table")),
                 QStringList{QStringLiteral("0")});
    }

    // Passwords are kept in CredentialStore, keyed by gid and field name, and searches merge them
    // back into the record. No secret may appear in the database file or in the log file.
    void passwordsLiveInTheCredentialStore() {
        const QString downloadSecret = QStringLiteral("dl-Secret-7f3a");
        const QString proxySecret = QStringLiteral("px-Secret-91c2");
        QVERIFY(
            m_db->insertInDownloadTable({download(gid(1), QStringLiteral("Single Downloads")),
                                         download(gid(2), QStringLiteral("Single Downloads"))}));
        DbRecord options = addLink(gid(1));
        options.insert(QStringLiteral("download_user"), QStringLiteral("ann"));
        options.insert(QStringLiteral("download_passwd"), downloadSecret);
        options.insert(QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
        options.insert(QStringLiteral("port"), QStringLiteral("3128"));
        options.insert(QStringLiteral("proxy_passwd"), proxySecret);
        QVERIFY(m_db->insertInAddLinkTable({options, addLink(gid(2))}));

        QCOMPARE(*m_db->searchGidInAddLinkTable(gid(1)), options);
        // The test requires the platform store, not the in-memory fallback, so that the checks
        // below reach it.
        QVERIFY(!CredentialStore::usingMemoryFallback());
        QCOMPARE(CredentialStore::readPassword(gid(1), QStringLiteral("download_passwd")),
                 std::optional<QString>(downloadSecret));

        // An update without a password keeps it; one with a password replaces it.
        QVERIFY(m_db->updateAddLinkTable(
            {{{QStringLiteral("gid"), gid(1)}, {QStringLiteral("download_passwd"), QVariant()}}}));
        // The null password in the update leaves the stored secret in place.
        QCOMPARE(m_db->searchGidInAddLinkTable(gid(1))->value(QStringLiteral("download_passwd")),
                 QVariant(downloadSecret));
        const QString newSecret = QStringLiteral("dl-Secret-2b8e");
        QVERIFY(m_db->updateAddLinkTable(
            {{{QStringLiteral("gid"), gid(1)}, {QStringLiteral("download_passwd"), newSecret}}}));
        options.insert(QStringLiteral("download_passwd"), newSecret);
        QCOMPARE(*m_db->searchGidInAddLinkTable(gid(1)), options);

        // A whole-record write without the proxy password deletes its entry.
        options.insert(QStringLiteral("proxy_passwd"), QVariant());
        QVERIFY(m_db->replaceInAddLinkTable({options}));
        QCOMPARE(*m_db->searchGidInAddLinkTable(gid(1)), options);
        // After the whole-record write, the store has no proxy password entry for gid(1).
        QVERIFY(!CredentialStore::readPassword(gid(1), QStringLiteral("proxy_passwd")));

        // A row of an earlier version keeps its password in the column.
        {
            // The scope closes the raw connection before the object reads the row written through
            // it.
            SqliteConnection raw(dbPath(), 5000);
            raw.execute(
                QStringLiteral("UPDATE addlink_db_table SET proxy_passwd = ? WHERE gid = ?"),
                {QStringLiteral("legacy-pw"), gid(2)});
        }
        // With no entry in the store, the search returns the column's value.
        QCOMPARE(m_db->searchGidInAddLinkTable(gid(2))->value(QStringLiteral("proxy_passwd")),
                 QVariant(QStringLiteral("legacy-pw")));
        // Updating it moves the password into the store and out of the file.
        const QString movedSecret = QStringLiteral("px-Secret-5d07");
        QVERIFY(m_db->updateAddLinkTable(
            {{{QStringLiteral("gid"), gid(2)}, {QStringLiteral("proxy_passwd"), movedSecret}}}));
        QCOMPARE(m_db->searchGidInAddLinkTable(gid(2))->value(QStringLiteral("proxy_passwd")),
                 QVariant(movedSecret));

        // The file is read only after the object has closed its connections. Each secret is then
        // searched for as UTF-8 bytes in the database and in the log.
        m_db->closeConnections();
        const QByteArray bytes = fileBytes(dbPath());
        QVERIFY(!bytes.isEmpty());
        for (const QString &secret :
             {downloadSecret, proxySecret, newSecret, movedSecret, QStringLiteral("legacy-pw")}) {
            QVERIFY(!bytes.contains(secret.toUtf8()));
            QVERIFY(!fileBytes(logFilePath()).contains(secret.toUtf8()));
        }

        // After reopening, the password still comes from the store. Deleting the download removes
        // its entry there.
        m_db = std::make_unique<MarrowvaleDB>();
        QCOMPARE(m_db->searchGidInAddLinkTable(gid(1))->value(QStringLiteral("download_passwd")),
                 QVariant(newSecret));
        QVERIFY(m_db->deleteItemInDownloadTable(gid(1), QStringLiteral("Single Downloads")));
        QVERIFY(!CredentialStore::readPassword(gid(1), QStringLiteral("download_passwd")));
    }

    // gid(1) sits in the queue "q" and gid(2) in Single Downloads, both with a stored password.
    void passwordsGoWithTheirCategoryAndWithAReset() {
        const QString queue = QStringLiteral("q");
        QVERIFY(m_db->insertInCategoryTable(category(queue)));
        QVERIFY(m_db->insertInDownloadTable({download(gid(1), queue)}));
        QVERIFY(
            m_db->insertInDownloadTable({download(gid(2), QStringLiteral("Single Downloads"))}));
        for (int n : {1, 2}) {
            DbRecord options = addLink(gid(n));
            options.insert(QStringLiteral("download_passwd"), QStringLiteral("pw"));
            QVERIFY(m_db->insertInAddLinkTable({options}));
        }
        // Worker threads reach the store through the same synchronous calls.
        std::optional<DbRecord> fromWorker;
        // Every access to fromWorker happens after wait returns.
        std::unique_ptr<QThread> worker(
            QThread::create([&] { fromWorker = m_db->searchGidInAddLinkTable(gid(1)); }));
        worker->start();
        QVERIFY(worker->wait(30000));
        QCOMPARE(fromWorker->value(QStringLiteral("download_passwd")),
                 QVariant(QStringLiteral("pw")));

        // Deleting the category removes only the entries of its own downloads. The reset then
        // removes the entry of gid(2).
        QVERIFY(m_db->deleteCategory(queue));
        QVERIFY(!CredentialStore::readPassword(gid(1), QStringLiteral("download_passwd")));
        QVERIFY(CredentialStore::readPassword(gid(2), QStringLiteral("download_passwd")));
        QVERIFY(m_db->resetDataBase());
        QVERIFY(!CredentialStore::readPassword(gid(2), QStringLiteral("download_passwd")));
        // Deleting entries that never existed is no reason to leave the store.
        QVERIFY(m_db->deleteItemInDownloadTable(gid(3), QStringLiteral("Single Downloads")));
        // Deleting gid(3), which never had an entry, must not switch the store to its fallback.
        QVERIFY(!CredentialStore::usingMemoryFallback());
    }

    // A move starts from the category stored now, whatever its caller last
    // saw; one that does not move writes nothing.
    void moveToCategoryStartsFromTheStoredCategory_data() {
        // Each row gives the gids to move, the target, whether only finished statuses may move,
        // the expected outcome, the category the move started from, and the three lists
        // afterwards. Before the move, gid(1) (stopped) and gid(2) (downloading) are in Single
        // Downloads, and gid(3) (complete) is in q.
        QTest::addColumn<QStringList>("gids");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("onlyFinished");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("from");
        // Lists afterwards: "Single Downloads", "q", "r'; --".
        QTest::addColumn<QStringList>("single");
        QTest::addColumn<QStringList>("q");
        QTest::addColumn<QStringList>("r");
        const QString single = QStringLiteral("Single Downloads");
        const QString q = QStringLiteral("q");
        const QString r = QStringLiteral("r'; --");
        const QStringList before1 = {gid(1), gid(2)}, before2 = {gid(3)};
        // A moved download goes to the end of the target's list, so q becomes gid(3), gid(1).
        QTest::newRow("single to the end of a queue")
            << QStringList{gid(1)} << q << false << int(CategoryMove::Moved) << single
            << QStringList{gid(2)} << QStringList{gid(3), gid(1)} << QStringList();
        QTest::newRow("queue to queue")
            << QStringList{gid(3)} << r << false << int(CategoryMove::Moved) << q << before1
            << QStringList() << QStringList{gid(3)};
        QTest::newRow("a pair moves together")
            << QStringList{gid(1), gid(2)} << r << false << int(CategoryMove::Moved) << single
            << QStringList() << before2 << QStringList{gid(1), gid(2)};
        // A target equal to the stored category gives AlreadyThere and writes nothing.
        QTest::newRow("already there")
            << QStringList{gid(1)} << single << true << int(CategoryMove::AlreadyThere) << single
            << before1 << before2 << QStringList();
        // With the finished list passed, the downloading gid(2) may not move, so the call is
        // Refused. When a pair has one running part, neither part moves.
        QTest::newRow("a running download stays")
            << QStringList{gid(2)} << q << true << int(CategoryMove::Refused) << single << before1
            << before2 << QStringList();
        QTest::newRow("a pair with a running part stays whole")
            << QStringList{gid(1), gid(2)} << q << true << int(CategoryMove::Refused) << single
            << before1 << before2 << QStringList();
        // One missing gid fails the whole call, which still reports the category of the gids it
        // found.
        QTest::newRow("missing download")
            << QStringList{gid(1), gid(9)} << q << false << int(CategoryMove::Failed) << single
            << before1 << before2 << QStringList();
        // An unknown target, and All Downloads as a target, fail with an empty from.
        QTest::newRow("missing category")
            << QStringList{gid(1)} << "nope" << false << int(CategoryMove::Failed) << QString()
            << before1 << before2 << QStringList();
        QTest::newRow("all downloads is no target")
            << QStringList{gid(1)} << "All Downloads" << false << int(CategoryMove::Failed)
            << QString() << before1 << before2 << QStringList();
    }
    void moveToCategoryStartsFromTheStoredCategory() {
        QFETCH(QStringList, gids);
        QFETCH(QString, target);
        QFETCH(bool, onlyFinished);
        QFETCH(int, outcome);
        QFETCH(QString, from);
        QFETCH(QStringList, single);
        QFETCH(QStringList, q);
        QFETCH(QStringList, r);
        const QString singleName = QStringLiteral("Single Downloads");
        QVERIFY(m_db->insertInCategoryTable(category(QStringLiteral("q"))));
        QVERIFY(m_db->insertInCategoryTable(category(QStringLiteral("r'; --"))));
        QVERIFY(m_db->insertInDownloadTable(
            {download(gid(1), singleName, QStringLiteral("stopped")),
             download(gid(2), singleName, QStringLiteral("downloading")),
             download(gid(3), QStringLiteral("q"), QStringLiteral("complete"))}));
        const auto stored = []() -> QByteArray {
            return fileBytes(dbPath()) + fileBytes(dbPath() + QStringLiteral("-wal"));
        };
        const QByteArray before = stored();

        const QStringList finished = {QStringLiteral("complete"), QStringLiteral("stopped"),
                                      QStringLiteral("error")};
        // Passing an empty list means no status restriction: the pair row without onlyFinished
        // moves the downloading gid(2).
        const CategoryMove move =
            m_db->moveToCategory(gids, target, onlyFinished ? finished : QStringList());
        QCOMPARE(int(move.outcome), outcome);
        QCOMPARE(move.from, from);
        QCOMPARE(gidList(singleName), single);
        QCOMPARE(gidList(QStringLiteral("q")), q);
        QCOMPARE(gidList(QStringLiteral("r'; --")), r);
        // All Downloads keeps all three gids in their original order, whatever the outcome.
        QCOMPARE(gidList(QStringLiteral("All Downloads")), (QStringList{gid(1), gid(2), gid(3)}));
        QCOMPARE(inconsistentCategories(*m_db), QStringList());
        // Any outcome other than Moved must leave the bytes of the file and its log as they were.
        if (outcome != CategoryMove::Moved)
            QCOMPARE(stored(), before);
    }

    // Threads moving the same downloads to different categories at once
    // (two dialogs, or a dialog and "Send to") leave each in one list only.
    void concurrentMovesLeaveEachDownloadInOneList() {
        // Four threads each make 150 random moves of a single gid among four targets. The seeds
        // are fixed per thread, but the interleaving of the threads is not.
        const QStringList targets = {QStringLiteral("Single Downloads"), QStringLiteral("q1"),
                                     QStringLiteral("q2"), QStringLiteral("q3")};
        for (const QString &name : targets.mid(1))
            QVERIFY(m_db->insertInCategoryTable(category(name)));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(m_db->insertInDownloadTable({download(gid(n), targets.first())}));
        std::vector<std::unique_ptr<QThread>> threads;
        std::atomic<int> moved{0};
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back(QThread::create([&, t] {
                QRandomGenerator random(static_cast<quint32>(t + 11));
                for (int i = 0; i < 150; ++i) {
                    // bounded(4) yields 0 to 3, so the gids range over gid(1) to gid(4), all of
                    // which were inserted.
                    const QString someGid = gid(1 + random.bounded(4));
                    const QString target = targets.at(random.bounded(targets.size()));
                    if (m_db->moveToCategory({someGid}, target).outcome == CategoryMove::Moved)
                        ++moved;
                }
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(60000));
        // At least one move must succeed, or the test would prove nothing. Every download must
        // then appear in exactly one list, and All Downloads must keep its order.
        QVERIFY(moved.load() > 0);
        QCOMPARE(inconsistentCategories(*m_db), QStringList());
        QCOMPARE(gidList(QStringLiteral("All Downloads")),
                 (QStringList{gid(1), gid(2), gid(3), gid(4)}));
    }

    // Eight threads of mixed operations on one object; the lock must leave the
    // file sound and every list naming exactly its category's downloads.
    void contendedObjectStaysConsistent() {
        // The two added queue names contain a quote and a semicolon. The built-in names are never
        // deleted, because case 5 only touches names starting with 'q'.
        const QStringList queues = {QStringLiteral("q'1"), QStringLiteral("q;2"),
                                    QStringLiteral("Single Downloads"),
                                    QStringLiteral("Scheduled Downloads")};
        QVERIFY(m_db->insertInCategoryTable(category(queues.at(0))));
        QVERIFY(m_db->insertInCategoryTable(category(queues.at(1))));
        // Each insert takes two fresh numbers from the shared counter, so no two threads insert
        // the same gid. Since the counter starts at 1, gid(0) is never inserted.
        std::atomic<int> nextGid{1};
        // Per-thread counters of finished operations. The main thread waits until each one reaches
        // 20.
        std::atomic<int> operations[8] = {};
        std::atomic<bool> stop{false};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back(QThread::create([&, t] {
                QRandomGenerator random(static_cast<quint32>(t + 1));
                while (!stop.load()) {
                    const QString queue = queues.at(random.bounded(queues.size()));
                    const DbRecordList items = m_db->returnItemsInDownloadTable(queue);
                    // An empty queue falls back to gid(0), which never exists, so the following
                    // operations also run against a missing download.
                    const QString someGid = items.isEmpty() ? gid(0)
                                                            : items.at(random.bounded(items.size()))
                                                                  .value(QStringLiteral("gid"))
                                                                  .toString();
                    // bounded(8) picks one of eight cases: 0 and 1 insert a pair, and the rest
                    // delete, set a status, read, recreate a queue, reset statuses, or add a pair
                    // built from one gid. Results are ignored, because failures are expected under
                    // contention.
                    switch (random.bounded(8)) {
                    case 0:
                    case 1: {
                        const QString a = gid(nextGid++), b = gid(nextGid++);
                        // Options are added only after their downloads were stored. The insert
                        // fails when another thread has just deleted the queue.
                        if (m_db->insertInDownloadTable({download(a, queue), download(b, queue)}))
                            m_db->insertInAddLinkTable({addLink(a), addLink(b)});
                        break;
                    }
                    case 2:
                        m_db->deleteItemInDownloadTable(someGid, queue);
                        break;
                    case 3:
                        m_db->updateDownloadTable(
                            {{{QStringLiteral("gid"), someGid},
                              {QStringLiteral("status"), QStringLiteral("downloading")}}});
                        break;
                    case 4:
                        m_db->searchGidInAddLinkTable(someGid);
                        m_db->findActiveDownloads(queue);
                        break;
                    case 5:
                        // Queues come and go while others write into them.
                        if (queue.startsWith(QLatin1Char('q'))) {
                            m_db->deleteCategory(queue);
                            m_db->insertInCategoryTable(category(queue));
                        }
                        break;
                    case 6:
                        m_db->setDBTablesToDefaultValue();
                        break;
                    default:
                        m_db->insertInVideoFinderTable({videoPair(someGid, someGid)});
                    }
                    ++operations[t];
                }
            }));
            threads.back()->start();
        }
        // A few seconds, and long enough on a slow disk for every thread to
        // have done its share.
        QTest::qWait(3000);
        // Polls until every thread has done at least 20 operations, or until 60 seconds pass.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(std::begin(operations), std::end(operations),
                                             [](const std::atomic<int> &n) { return n >= 20; }),
                                 60000);
        // Each thread checks the flag once per loop, so it finishes its current operation before
        // stopping.
        stop = true;
        for (auto &thread : threads)
            QVERIFY(thread->wait(30000));
        int total = 0;
        for (const std::atomic<int> &n : operations)
            total += n;
        qInfo("%d operations", total);

        // The file-level check must answer "ok", every list must name exactly its category's
        // downloads, and the foreign-key check must return no rows.
        QCOMPARE(integrityCheck(dbPath()), QStringLiteral("ok"));
        QCOMPARE(inconsistentCategories(*m_db), QStringList());
        SqliteConnection raw(dbPath(), 5000);
        QCOMPARE(raw.column(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    }

    // keepDamagedDatabase moves an unusable file, along with its companions, to a name carrying
    // the given day and returns that path. A usable file stays in place and the answer is empty. A
    // missing validator table, an extra column, or no tables at all still count as usable.
    void damagedFileIsKeptAside_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("kept");
        QTest::newRow("sound") << QString() << false;
        QTest::newRow("not a database") << QStringLiteral("text") << true;
        QTest::newRow("cut short") << QStringLiteral("cut") << true;
        QTest::newRow("the day's name taken") << QStringLiteral("taken") << true;
        QTest::newRow("the download table dropped")
            << QStringLiteral("DROP TABLE download_db_table") << true;
        QTest::newRow("a column of the options gone")
            << QStringLiteral("ALTER TABLE addlink_db_table DROP COLUMN referer") << true;
        QTest::newRow("another program's tables only")
            << QStringLiteral("DROP TABLE validator_db_table; DROP TABLE video_finder_db_table; "
                              "DROP TABLE addlink_db_table; DROP TABLE download_db_table; "
                              "DROP TABLE category_db_table; CREATE TABLE notes(text)")
            << true;
        // Written before the validators were kept: the table is added.
        QTest::newRow("no validator table")
            << QStringLiteral("DROP TABLE validator_db_table") << false;
        QTest::newRow("a column more")
            << QStringLiteral("ALTER TABLE download_db_table ADD COLUMN note TEXT") << false;
        QTest::newRow("no table at all")
            << QStringLiteral("DROP TABLE validator_db_table; DROP TABLE video_finder_db_table; "
                              "DROP TABLE addlink_db_table; DROP TABLE download_db_table; "
                              "DROP TABLE category_db_table")
            << false;
    }
    void damagedFileIsKeptAside() {
        QFETCH(QString, damage);
        QFETCH(bool, kept);
        DbRecordList downloads;
        for (int n = 1; n <= 200; ++n)
            downloads << download(gid(n), QStringLiteral("Single Downloads"));
        QVERIFY(m_db->insertInDownloadTable(downloads));
        m_db.reset();
        // A row's damage is SQL run on the sound file, or a change of its bytes.
        const bool statements = damage.contains(QLatin1Char(' '));
        if (statements) {
            SqliteConnection raw(dbPath(), 5000);
            // Foreign keys are turned off so that tables referenced by others can be dropped.
            raw.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
            // The statements in the data are separated by exactly "; ".
            for (const QString &statement : damage.split(QStringLiteral("; ")))
                raw.execute(statement);
        }
        // The content is read after the statements ran, so for SQL rows the same bytes are written
        // back and the file stays otherwise sound.
        QByteArray content = fileBytes(dbPath());
        if (damage == QLatin1String("text"))
            content = "notes\n";
        else if (!damage.isEmpty() && !statements)
            content.truncate(content.size() / 2);
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // An empty "-shm" companion is created so the test can check that companions move together
        // with the file.
        QFile companion(dbPath() + QStringLiteral("-shm"));
        QVERIFY(companion.open(QIODevice::WriteOnly));
        companion.close();
        // The day is passed in explicitly, so the expected name is fixed and built from that same
        // day.
        const QDate day(2026, 12, 16);
        const QString first = QDir(determineConfigFolder())
                                  .filePath(QStringLiteral("marrowvale-damaged-2026-12-16.db"));
        // What earlier rows kept would take the day's names.
        QDir config(determineConfigFolder());
        // The folder persists between rows, and init removes only the database itself, so files
        // kept by earlier rows are cleared first.
        for (const QString &kept :
             config.entryList({QStringLiteral("marrowvale-damaged-*")}, QDir::Files))
            QVERIFY(config.remove(kept));
        const bool taken = damage == QLatin1String("taken");
        // An existing companion under the first name makes that name taken. The answer must then
        // use "-2" before ".db", and the earlier file must keep its content.
        if (taken) {
            QFile earlier(first + QStringLiteral("-wal"));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }

        const QString answer = keepDamagedDatabase(dbPath(), day, MarrowvaleDB::readableTables());
        // Copying first before replace leaves first itself unchanged for the check at the end.
        const QString expected =
            !kept   ? QString()
            : taken ? QString(first).replace(QStringLiteral(".db"), QStringLiteral("-2.db"))
                    : first;
        QCOMPARE(answer, expected);
        QCOMPARE(QFile::exists(dbPath()), !kept);
        if (kept) {
            // The kept file holds exactly the bytes written above, and its "-shm" companion went
            // with it.
            QCOMPARE(fileBytes(answer), content);
            QVERIFY(QFile::exists(answer + QStringLiteral("-shm")));
            QVERIFY(!QFile::exists(dbPath() + QStringLiteral("-shm")));
        }
        if (taken)
            QCOMPARE(fileBytes(first + QStringLiteral("-wal")), QByteArray("earlier"));
        // A path in a folder that does not exist gives an empty answer. The tables argument is
        // left out here.
        QVERIFY(!QFileInfo::exists(QStringLiteral("no-such-folder/marrowvale.db")));
        QCOMPARE(keepDamagedDatabase(QStringLiteral("no-such-folder/marrowvale.db"), day),
                 QString());
        // A new object replaces the one reset above, so that cleanup and the next test find one.
        m_db = std::make_unique<MarrowvaleDB>();
    }

    // A process killed inside a large insert leaves all or none of its rows.
    void killedInsertLeavesAllOrNothing() {
        // The test's own connections are closed so that the helper process does the writing. The
        // helper is asked to insert 20000 rows and prints "ready" once it has started.
        m_db->closeConnections();
        QProcess helper;
        helper.setProgram(QStringLiteral(MARROWVALE_DB_HELPER));
        helper.setArguments({QStringLiteral("insert"), dbPath(), QStringLiteral("20000")});
        helper.start();
        QVERIFY(helper.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(helper.canReadLine() || helper.state() == QProcess::NotRunning,
                                 20000);
        QCOMPARE(helper.readLine(), QByteArray("ready\n"));
        // The write-ahead log grows once the transaction writes its first pages.
        const QString log = dbPath() + QStringLiteral("-wal");
        // Waiting for the log to grow makes the kill land inside the transaction. A random delay
        // of 0 to 49 ms then varies where exactly it lands.
        const qint64 before = QFileInfo(log).size();
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(log).size() > before || helper.state() == QProcess::NotRunning, 20000);
        QTest::qWait(QRandomGenerator::global()->bounded(50));
        helper.kill(); // SIGKILL to the helper alone
        QVERIFY(helper.waitForFinished(10000));

        m_db = std::make_unique<MarrowvaleDB>();
        QVERIFY(m_db->isOpen());
        QCOMPARE(integrityCheck(dbPath()), QStringLiteral("ok"));
        const int rows = m_db->returnItemsInDownloadTable().size();
        qInfo("killed with %d rows", rows);
        // The count must be one of exactly two values. Any count between them would mean that part
        // of the insert survived the kill.
        QVERIFY2(rows == 1 || rows == 20001, qPrintable(QString::number(rows)));
        QCOMPARE(inconsistentCategories(*m_db), QStringList());
        // After recovery the reopened file must still accept a new write.
        QVERIFY(m_db->insertInDownloadTable(
            {download(gid(0x7fffffff), QStringLiteral("Single Downloads"))}));
    }
};

// The generated moc file is included after the class because Q_OBJECT is declared in this source
// file.
MARROWVALE_TEST_MAIN(TestDataBase)
#include "tst_data_base.moc"
