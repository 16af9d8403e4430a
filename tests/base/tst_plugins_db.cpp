// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_base.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <memory>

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
