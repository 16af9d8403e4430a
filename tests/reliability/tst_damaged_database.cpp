// SPDX-License-Identifier: GPL-3.0-or-later
// The main database damaged before a start (cut in half, a random header,
// no database at all, a sound file without its download table), with its
// write-ahead log beside it: the built program
// keeps the file and its companions under a dated name, beside an earlier
// one of the same day that stays as it was, says so in a message box
// before any main window shows, and then starts with an empty list.
#include "data_base.h"
#include "db_fixtures.h"
#include "guitestmain.h"
#include "reliability_fixture.h"
#include "sqlite_connection.h"
#include "unprivileged.h"
#include "useful_tools.h"
#include "virtualdisplay.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <csignal>

namespace {

const QString kMessageTitle = QStringLiteral("Damaged download list");
const QString kMainTitle = QStringLiteral("Marrowvale Download Manager");

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// Enough downloads for many pages; with logBehind, the last change is
// written through a connection that leaves its write-ahead log behind, as
// a program killed mid-run does.
bool fill(const QString &path, bool logBehind) {
    DbRecordList downloads;
    for (int n = 0; n < 300; ++n)
        downloads << DbFixtures::download(DbFixtures::gid(0xa000 + n),
                                          QStringLiteral("Single Downloads"),
                                          QStringLiteral("stopped"));
    if (!MarrowvaleDB(path).insertInDownloadTable(downloads))
        return false;
    if (!logBehind)
        return true;
    SqliteConnection connection(path, 1000);
    connection.keepLogOnClose();
    connection.query(QStringLiteral("PRAGMA journal_mode=WAL"));
    connection.execute(QStringLiteral("UPDATE download_db_table SET status = 'complete'"));
    return QFile::exists(path + QStringLiteral("-wal"));
}

// A sound SQLite file that lost the table of downloads (dropped by another
// program), so the list would show blank rows.
bool dropDownloadTable(const QString &path) {
    SqliteConnection connection(path, 1000);
    connection.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    connection.execute(QStringLiteral("DROP TABLE download_db_table"));
    return true;
}

QByteArray damaged(const QByteArray &sound, const QString &damage) {
    if (damage == QLatin1String("half"))
        return sound.left(sound.size() / 2);
    if (damage == QLatin1String("header")) {
        QByteArray header(100, '\0');
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(header.data()),
                                              header.size() / 4);
        return header + sound.mid(100);
    }
    return QByteArrayLiteral("These are my notes, not a database.\n");
}

} // namespace

class TestDamagedDatabase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Unprivileged::ensureUser()); }

    void damagedBeforeStart_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("logBehind");
        QTest::newRow("cut in half") << QStringLiteral("half") << true;
        // A log holding the first page would mend it: SQLite reads the page from there.
        QTest::newRow("a random header") << QStringLiteral("header") << false;
        QTest::newRow("not a database at all") << QStringLiteral("text") << true;
        QTest::newRow("the download table dropped") << QStringLiteral("dropped") << true;
    }

    void damagedBeforeStart() {
        QFETCH(QString, damage);
        QFETCH(bool, logBehind);
        QVERIFY(Reliability::prepareHome(Reliability::rpcPort()));
        const QString path = MarrowvaleDB::defaultPath();
        QVERIFY(fill(path, logBehind));
        QByteArray broken;
        if (damage == QLatin1String("dropped")) {
            QVERIFY(dropDownloadTable(path));
            broken = contentOf(path);
        } else {
            broken = damaged(contentOf(path), damage);
            QVERIFY(write(path, broken));
        }
        const QByteArray log = contentOf(path + QStringLiteral("-wal"));
        // An earlier damage of the same day holds the first name.
        const QDate day = QDate::currentDate();
        const QString earlier = QDir(determineConfigFolder())
                                    .filePath(QStringLiteral("marrowvale-damaged-") +
                                              day.toString(Qt::ISODate) + QStringLiteral(".db"));
        QVERIFY(write(earlier, QByteArrayLiteral("kept this morning")));

        Reliability::Program program;
        QCOMPARE(program.launch(), QString());
        QTRY_VERIFY2_WITH_TIMEOUT(program.display().windowShown(kMessageTitle),
                                  qPrintable(Reliability::logText().right(2000)), 30000);
        // Told before the empty list shows, and kept before anything wrote.
        QVERIFY(!program.display().windowShown(kMainTitle));
        QVERIFY(!Reliability::logText().contains(QStringLiteral("Aria2 is running")));
        QCOMPARE(contentOf(earlier), QByteArrayLiteral("kept this morning"));
        const QString kept = QDir(determineConfigFolder())
                                 .filePath(QStringLiteral("marrowvale-damaged-") +
                                           day.toString(Qt::ISODate) + QStringLiteral("-2.db"));
        QVERIFY2(contentOf(kept) == broken,
                 qPrintable(
                     QDir(determineConfigFolder()).entryList(QDir::Files).join(QLatin1Char(' '))));
        QCOMPARE(contentOf(kept + QStringLiteral("-wal")), log);
        QCOMPARE(QFile::exists(kept + QStringLiteral("-wal")), logBehind);

        QVERIFY(program.display().xdotool(
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), QLatin1Char('^') + kMessageTitle + QLatin1Char('$'),
             QStringLiteral("windowactivate"), QStringLiteral("--sync"), QStringLiteral("key"),
             QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(program.display().windowShown(kMainTitle), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(
            Reliability::logText().contains(QStringLiteral("Aria2 is running")), 30000);
        QVERIFY(program.running());
        {
            MarrowvaleDB fresh;
            QVERIFY(fresh.returnItemsInDownloadTable().isEmpty());
            QCOMPARE(fresh.categoriesList(), QStringList({QStringLiteral("All Downloads"),
                                                          QStringLiteral("Single Downloads"),
                                                          QStringLiteral("Scheduled Downloads")}));
        }
        // Told once: the next start says nothing.
        program.end(SIGTERM);
        Reliability::Program again;
        QCOMPARE(again.launch(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(again.display().windowShown(kMainTitle), 30000);
        QVERIFY(!again.display().windowShown(kMessageTitle));
        QCOMPARE(contentOf(kept), broken);
        again.end(SIGTERM);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestDamagedDatabase)
#include "tst_damaged_database.moc"
