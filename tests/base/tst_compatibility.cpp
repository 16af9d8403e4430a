// SPDX-License-Identifier: GPL-3.0-or-later
#include "compatibility.h"
#include "credential_store.h"
#include "data_base.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Tests the migration of the legacy file layout into the database. It covers the migrated
// categories, downloads, options and passwords, the removal of the old files, and the failure that
// a broken record causes.
class TestCompatibility : public QObject {
    Q_OBJECT

    QString m_config;

    // Copies the legacy fixture into the config folder and creates the tables before compatibility
    // runs.
    void installLegacyLayout() {
        QVERIFY(
            TestHome::copyFolder(QStringLiteral(MARROWVALE_TEST_DATA "/legacy_layout"), m_config));
        MarrowvaleDB db;
        QVERIFY(db.createTables());
    }

    // A missing category returns the "<missing>" entry, so the comparison fails with readable
    // output instead of dereferencing an empty optional.
    static QStringList gidList(MarrowvaleDB &db, const QString &category) {
        const std::optional<DbRecord> record = db.searchCategoryInCategoryTable(category);
        return record ? record->value(QStringLiteral("gid_list")).toStringList()
                      : QStringList{QStringLiteral("<missing>")};
    }

private slots:
    // Each test starts from an empty config folder.
    void init() {
        m_config = determineConfigFolder();
        QDir(m_config).removeRecursively();
        QDir().mkpath(m_config);
    }

    // Without the legacy files, the migration reports success and does not create the database
    // file.
    void withoutQueuesListNothingHappens() {
        QVERIFY(compatibility());
        QVERIFY(!QFile::exists(m_config + QStringLiteral("/marrowvale.db")));
    }

    void migratesTheOldLayout() {
        installLegacyLayout();
        QString error;
        QVERIFY2(compatibility(&error), qPrintable(error));

        MarrowvaleDB db;
        // The three fixed categories come first, followed by the migrated "movies".
        QCOMPARE(
            db.categoriesList(),
            QString(QStringLiteral("All Downloads,Single Downloads,Scheduled Downloads,movies"))
                .split(QLatin1Char(',')));
        // Every gid once in its category and in "All Downloads", in the old order;
        // the entries that pointed out of their folders are gone.
        const QString g0 = QStringLiteral("0123456789abcdef");
        const QString g1 = QStringLiteral("1111111111111111");
        const QString g2 = QStringLiteral("2222222222222222");
        const QString g3 = QStringLiteral("3333333333333333");
        QCOMPARE(gidList(db, QStringLiteral("All Downloads")), (QStringList{g0, g1, g2, g3}));
        QCOMPARE(gidList(db, QStringLiteral("Single Downloads")), QStringList{g0});
        QCOMPARE(gidList(db, QStringLiteral("Scheduled Downloads")), QStringList{g1});
        // The gids in "movies" keep their old order of g3 before g2.
        QCOMPARE(gidList(db, QStringLiteral("movies")), (QStringList{g3, g2}));
        const std::optional<DbRecord> movies =
            db.searchCategoryInCategoryTable(QStringLiteral("movies"));
        // These are the values of the migrated category row: limit "0K", start time "0:0" and
        // reverse "no".
        QCOMPARE(movies->value(QStringLiteral("limit_value")).toString(), QStringLiteral("0K"));
        QCOMPARE(movies->value(QStringLiteral("start_time")).toString(), QStringLiteral("0:0"));
        QCOMPARE(movies->value(QStringLiteral("reverse")).toString(), QStringLiteral("no"));

        const std::optional<DbRecord> first = db.searchGidInDownloadTable(g0);
        QVERIFY(first);
        QStringList fields;
        // The record's keys are compared with a sorted list, so the check relies on the record
        // iterating its keys in sorted order.
        for (auto it = first->cbegin(); it != first->cend(); ++it)
            fields.append(it.key() + QLatin1Char('=') + it.value().toString());
        const char *const expected[] = {
            "file_name=file1.zip",
            "status=complete",
            "size=1.5 MB",
            "downloaded_size=1.5 MB",
            "percent=100%",
            "connections=0",
            "rate=0",
            "estimate_time_left=0",
            "gid=0123456789abcdef",
            "link=http://example.com/file1.zip",
            "first_try_date=2017/01/02 , 03:04:05",
            "last_try_date=2017/01/02 , 03:04:06",
            "category=Single Downloads",
        };
        QStringList expectedFields;
        for (const char *field : expected)
            expectedFields.append(QString::fromUtf8(field));
        expectedFields.sort();
        QCOMPARE(fields, expectedFields);

        // Hostile texts are plain data: stored as they were, nothing run.
        const std::optional<DbRecord> hostile = db.searchGidInDownloadTable(g1);
        QCOMPARE(hostile->value(QStringLiteral("file_name")).toString(),
                 QStringLiteral("x'); DROP TABLE download_db_table; --"));
        // The odd record still gets connections "0" and a null last_try_date. Its file name with
        // quotes and SQL text is stored as plain text.
        QCOMPARE(hostile->value(QStringLiteral("connections")).toString(), QStringLiteral("0"));
        QVERIFY(hostile->value(QStringLiteral("last_try_date")).isNull());
        // The link at g1 contains code that would create "pwned" if it were run. The file's
        // absence shows that the text was only stored.
        QVERIFY(!QFile::exists(QStringLiteral("pwned")));

        // The options of g0 still return the download password through the database, even though
        // the file must not contain it.
        const std::optional<DbRecord> options = db.searchGidInAddLinkTable(g0);
        QVERIFY(options);
        QCOMPARE(options->value(QStringLiteral("user_agent")).toString(),
                 QStringLiteral("Mozilla/5.0"));
        QCOMPARE(options->value(QStringLiteral("load_cookies")).toString(),
                 QStringLiteral("session=abc"));
        QCOMPARE(options->value(QStringLiteral("limit_value")).toString(), QStringLiteral("0"));
        QCOMPARE(options->value(QStringLiteral("connections")).toString(), QStringLiteral("16"));
        QCOMPARE(options->value(QStringLiteral("download_passwd")).toString(),
                 QStringLiteral("hunter2-secret"));
        QVERIFY(options->value(QStringLiteral("after_download")).isNull());
        QVERIFY(options->value(QStringLiteral("out")).isNull());
        // Only the underscore spelling "user_agent" exists as a key.
        QVERIFY(!options->contains(QStringLiteral("user-agent")));
        const std::optional<DbRecord> proxied = db.searchGidInAddLinkTable(g1);
        QCOMPARE(proxied->value(QStringLiteral("port")).toString(), QStringLiteral("8080"));
        QCOMPARE(proxied->value(QStringLiteral("proxy_passwd")).toString(),
                 QStringLiteral("pr0xy\"pass'"));
        QCOMPARE(proxied->value(QStringLiteral("link")).toString(),
                 QStringLiteral("http://example.com/a?q=__import__('os').system('touch pwned')"));
        QCOMPARE(db.searchGidInAddLinkTable(g2)->value(QStringLiteral("header")).toString(),
                 QStringLiteral("X-A=1; X-B=2"));
        // The connections are closed before the raw file bytes are read.
        db.closeConnections();

        // Passwords went to the credential store, never into the file.
        QVERIFY(!CredentialStore::usingMemoryFallback());
        QCOMPARE(CredentialStore::readPassword(g0, QStringLiteral("download_passwd")),
                 std::optional<QString>(QStringLiteral("hunter2-secret")));
        const QByteArray file = TestHome::readFile(m_config + QStringLiteral("/marrowvale.db"));
        QVERIFY(!file.contains("hunter2-secret"));
        QVERIFY(!file.contains("pr0xy"));

        // The old layout files are gone, but download_info stays as a folder of per-gid records.
        for (const char *gone : {"queues_list", "download_list_file", "download_list_file_active",
                                 "category_folder", "queue_info"})
            QVERIFY2(!QFileInfo::exists(m_config + QLatin1Char('/') + QLatin1String(gone)), gone);
        QVERIFY(QFileInfo(m_config + QStringLiteral("/download_info")).isDir());
    }

    // A record holds 13 list items: index 8 is the gid, index 9 the options map and index 12 the
    // category. The rows break one of these rules each, and an unknown category fails through the
    // database's foreign key.
    void brokenRecordFails_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("reason");
        QTest::newRow("code instead of a literal")
            << QByteArray("{'list': [__import__('os').system('touch pwned')]}\n")
            << "unknown value";
        QTest::newRow("twelve items") << QByteArray("{'list': ['a', 'b', 'c', 'd', 'e', 'f', 'g', "
                                                    "'h', '2222222222222222', {}, 'k', 'l']}\n")
                                      << "holds 12 items";
        QTest::newRow("another gid")
            << QByteArray("{'list': ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', '3333333333333333', "
                          "{}, 'k', 'l', 'movies']}\n")
            << "names another gid";
        QTest::newRow("options are no map")
            << QByteArray("{'list': ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', '2222222222222222', "
                          "[], 'k', 'l', 'movies']}\n")
            << "not a map";
        QTest::newRow("unknown category")
            << QByteArray("{'list': ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', '2222222222222222', "
                          "{}, 'k', 'l', 'nowhere']}\n")
            << "FOREIGN KEY";
    }
    void brokenRecordFails() {
        QFETCH(QByteArray, record);
        QFETCH(QString, reason);
        // The layout is installed first, and then g2's record file is overwritten with the broken
        // text.
        installLegacyLayout();
        QFile file(m_config + QStringLiteral("/download_info/2222222222222222"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(record);
        file.close();

        QString error;
        // The migration returns false, and the error text contains the row's reason.
        QVERIFY(!compatibility(&error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!QFile::exists(QStringLiteral("pwned")));
        // The old records stay for a later attempt by hand.
        QVERIFY(QFile::exists(m_config + QStringLiteral("/download_list_file")));
    }
};

MARROWVALE_TEST_MAIN(TestCompatibility)
#include "tst_compatibility.moc"
