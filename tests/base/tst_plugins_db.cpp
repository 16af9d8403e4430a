// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_base.h"
#include "password_hand_off.h"
#include "testhome.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <memory>

#include <sqlite3.h>

class TestPluginsDB : public QObject {
    Q_OBJECT

    static QString dbPath() {
        return QDir(marrowvaleTmpFolder()).filePath(QStringLiteral("plugins.db"));
    }
    static DbRecord link(const QString &address, const QVariant &out = QVariant()) {
        return {{QStringLiteral("link"), address},
                {QStringLiteral("referer"), QVariant()},
                {QStringLiteral("load_cookies"), QStringLiteral("a=1; b=2")},
                {QStringLiteral("user_agent"), QVariant()},
                {QStringLiteral("header"), QVariant()},
                {QStringLiteral("out"), out}};
    }

private slots:
    void init() { QFile::remove(dbPath()); }

    void handOverMarksAndDeletes() {
        PluginsDB db;
        QVERIFY(db.isOpen());
        QVERIFY(QFile::exists(dbPath()));
        QVERIFY(db.createTables());
        QVERIFY(db.returnNewLinks().isEmpty());

        const DbRecord first = link(QStringLiteral("http://a.test/1"), QStringLiteral("one.iso"));
        const DbRecord second = link(QStringLiteral("http://a.test/it's;--"));
        QVERIFY(db.insertInPluginsTable({first, second}));
        QCOMPARE(db.returnNewLinks(), (DbRecordList{first, second}));

        // Nothing new: an empty answer that changes nothing.
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(db.returnNewLinks().isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        const DbRecord third = link(QStringLiteral("http://a.test/3"));
        QVERIFY(db.insertInPluginsTable({third}));
        QVERIFY(db.deleteOldLinks());
        QCOMPARE(db.returnNewLinks(), DbRecordList{third});
        QVERIFY(db.deleteOldLinks());
        QVERIFY(db.returnNewLinks().isEmpty());
    }

    // A password written into a link never reaches the mailbox: it goes
    // its own way with a token its row keeps, and comes back into the link
    // only from there, once.
    void passwordsTravelApartFromTheirRow() {
        PluginsDB db;
        QVERIFY(db.createTables());
        const QString secret = QStringLiteral("p@ss:50%off");
        const QString written = QStringLiteral("https://bob:p%40ss%3A50%25off@a.test/f");
        QList<PasswordHandOff::Entry> handed;
        QVERIFY(db.insertInPluginsTable(
            {link(written), link(QStringLiteral("https://ann@a.test/g"))},
            [&handed](const QList<PasswordHandOff::Entry> &passwords) { handed += passwords; }));
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first().password, secret);
        QVERIFY(!TestHome::readFile(dbPath()).contains("p%40ss"));
        QVERIFY(!TestHome::readFile(dbPath()).contains(secret.toUtf8()));

        // What arrives goes back into its link.
        PasswordHandOff::keep(handed);
        const DbRecordList read = db.returnNewLinks();
        QCOMPARE(read.size(), 2);
        QCOMPARE(splitLinkCredentials(read.at(0).value(QStringLiteral("link")).toString()).password,
                 std::optional<QString>(secret));
        QCOMPARE(read.at(1).value(QStringLiteral("link")).toString(),
                 QStringLiteral("https://ann@a.test/g"));
        QVERIFY(!PasswordHandOff::take(handed.first().token));
    }

    // A row whose hand-off died before it was read leaves its ID to the
    // next row; that row never gets the password kept for the first.
    void aReusedRowGetsNoOtherPassword() {
        PluginsDB db;
        QVERIFY(db.createTables());
        QVERIFY(db.insertInPluginsTable({link(QStringLiteral("https://bob:first@a.test/1"))}));
        QVERIFY(db.returnNewLinks().size() == 1);
        QVERIFY(db.deleteOldLinks());
        // Kept, as a socket would have brought it, for a row never stored.
        QVERIFY(db.insertInPluginsTable({link(QStringLiteral("https://bob:second@a.test/2"))},
                                        [](const QList<PasswordHandOff::Entry> &passwords) {
                                            PasswordHandOff::keep(passwords);
                                        }));
        sqlite3 *raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &raw), SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw, "DELETE FROM plugins_db_table", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(raw);
        QVERIFY(db.insertInPluginsTable({link(QStringLiteral("https://bob@a.test/3"))}));
        const DbRecordList read = db.returnNewLinks();
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().value(QStringLiteral("link")).toString(),
                 QStringLiteral("https://bob@a.test/3"));
    }

    // A mailbox an earlier version made gains the token's column.
    void earlierMailboxGainsTheToken() {
        sqlite3 *raw = nullptr;
        QVERIFY(QDir().mkpath(marrowvaleTmpFolder()));
        QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &raw), SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw,
                              "CREATE TABLE plugins_db_table(ID INTEGER PRIMARY KEY, link TEXT, "
                              "referer TEXT, load_cookies TEXT, user_agent TEXT, header TEXT, "
                              "out TEXT, status TEXT)",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(raw);
        PluginsDB db;
        QVERIFY(db.createTables());
        QVERIFY(db.insertInPluginsTable({link(QStringLiteral("https://bob:pw@a.test/1"))}));
        QCOMPARE(db.returnNewLinks().first().value(QStringLiteral("link")).toString(),
                 QStringLiteral("https://bob:pw@a.test/1"));
    }

    // Two processes hand over 500 links each while this one reads.
    void concurrentHandOversDeliverEachLinkOnce() {
        PluginsDB reader;
        QVERIFY(reader.createTables());
        std::unique_ptr<QProcess> writers[2];
        for (int i = 0; i < 2; ++i) {
            writers[i] = std::make_unique<QProcess>();
            writers[i]->setProcessChannelMode(QProcess::ForwardedChannels);
            writers[i]->start(QStringLiteral(MARROWVALE_DB_HELPER),
                              {QStringLiteral("handover"), dbPath(),
                               QStringLiteral("http://w%1.test/").arg(i), QStringLiteral("500")});
            QVERIFY(writers[i]->waitForStarted());
        }
        QHash<QString, int> delivered;
        int reads = 0;
        const auto collect = [&] {
            for (const DbRecord &record : reader.returnNewLinks())
                ++delivered[record.value(QStringLiteral("link")).toString()];
            ++reads;
        };
        while (writers[0]->state() != QProcess::NotRunning ||
               writers[1]->state() != QProcess::NotRunning) {
            collect();
            QTest::qWait(5);
        }
        collect();
        for (auto &writer : writers) {
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);
        }
        QCOMPARE(delivered.size(), 1000);
        for (auto it = delivered.cbegin(); it != delivered.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
        QVERIFY(reads > 2);
    }
};

MARROWVALE_TEST_MAIN(TestPluginsDB)
#include "tst_plugins_db.moc"
