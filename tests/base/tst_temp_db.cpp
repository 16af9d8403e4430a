// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_base.h"
#include "testmain.h"

class TestTempDB : public QObject {
    Q_OBJECT

    static DbRecord single(const QString &gid, const QVariant &status, const QVariant &shutdown) {
        // A record for updateSingleTable: gid is the key, and status and shutdown are the values
        // to set.
        return {{QStringLiteral("gid"), gid},
                {QStringLiteral("status"), status},
                {QStringLiteral("shutdown"), shutdown}};
    }

private slots:
    void singleDownloads() {
        TempDB db;
        QVERIFY(db.createTables());
        // Looking up an unknown gid gives an empty result rather than a record.
        QVERIFY(!db.returnGid(QStringLiteral("a")));
        QVERIFY(db.insertInSingleTable(QStringLiteral("b")));
        QVERIFY(db.insertInSingleTable(QStringLiteral("a")));
        // A new row starts "active" with a null shutdown.
        QCOMPARE(*db.returnGid(QStringLiteral("a")),
                 (DbRecord{{QStringLiteral("status"), QStringLiteral("active")},
                           {QStringLiteral("shutdown"), QVariant()}}));

        // Starting the same download again in this run keeps one row.
        QVERIFY(db.updateSingleTable(
            single(QStringLiteral("a"), QStringLiteral("deactive"), QStringLiteral("wait"))));
        // Inserting an existing gid fails, and the result marks it as a constraint failure, so a
        // caller can tell a duplicate from other errors.
        const DbResult again = db.insertInSingleTable(QStringLiteral("a"));
        QVERIFY(!again.ok);
        QVERIFY(again.constraint);
        // The null shutdown passed here does not clear it: the record below still reads "wait".
        QVERIFY(db.updateSingleTable(
            single(QStringLiteral("a"), QStringLiteral("active"), QVariant())));
        QCOMPARE(*db.returnGid(QStringLiteral("a")),
                 (DbRecord{{QStringLiteral("status"), QStringLiteral("active")},
                           {QStringLiteral("shutdown"), QStringLiteral("wait")}}));
        // Active gids come back in insertion order, b before a.
        QCOMPARE(db.returnActiveGids(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));

        // An update without a shutdown key changes only the status.
        QVERIFY(db.updateSingleTable({{QStringLiteral("gid"), QStringLiteral("b")},
                                      {QStringLiteral("status"), QStringLiteral("deactive")}}));
        QCOMPARE(db.returnActiveGids(), QStringList{QStringLiteral("a")});
    }

    void queuesAndVideoFinderJobs() {
        TempDB db;
        QVERIFY(db.createTables());
        // A name with a quote and SQL text must be stored as plain data, with no table dropped.
        const QString queue = QStringLiteral("it's; DROP TABLE queue_db_table");
        QVERIFY(!db.returnCategory(queue));
        QVERIFY(db.insertInQueueTable(queue));
        QVERIFY(db.insertInQueueTable(QStringLiteral("video_finder_0123456789abcdef")));
        // A second insert of the same category fails.
        QVERIFY(!db.insertInQueueTable(queue));
        QCOMPARE(*db.returnCategory(queue), (DbRecord{{QStringLiteral("shutdown"), QVariant()}}));
        QVERIFY(db.updateQueueTable({{QStringLiteral("category"), queue},
                                     {QStringLiteral("shutdown"), QStringLiteral("canceled")}}));
        // An update carrying only the category leaves shutdown as "canceled".
        QVERIFY(db.updateQueueTable({{QStringLiteral("category"), queue}}));
        QCOMPARE(*db.returnCategory(queue),
                 (DbRecord{{QStringLiteral("shutdown"), QStringLiteral("canceled")}}));

        QVERIFY(db.insertInSingleTable(QStringLiteral("a")));
        // resetDataBase empties both tables, so the queue name can be inserted again afterwards.
        QVERIFY(db.resetDataBase());
        QVERIFY(!db.returnCategory(queue));
        QVERIFY(!db.returnGid(QStringLiteral("a")));
        QVERIFY(db.insertInQueueTable(queue));
    }

    void eachObjectHasItsOwnMemory() {
        // Two objects must not share storage; rows in one are invisible to the other.
        TempDB first;
        TempDB second;
        QVERIFY(first.createTables());
        QVERIFY(second.createTables());
        QVERIFY(first.insertInSingleTable(QStringLiteral("a")));
        QVERIFY(second.returnActiveGids().isEmpty());
        first.closeConnections();
        // After closeConnections, inserts fail and queries return empty.
        QVERIFY(!first.insertInSingleTable(QStringLiteral("b")));
        QVERIFY(first.returnActiveGids().isEmpty());
    }
};

MARROWVALE_TEST_MAIN(TestTempDB)
#include "tst_temp_db.moc"
