// SPDX-License-Identifier: GPL-3.0-or-later
// The built program killed (SIGKILL) while it writes its databases: while
// 1,000 links from a text file go into a queue, and while the rows of that
// queue are moved down press after press. Afterwards each database passes
// SQLite's integrity check, every download has its options and stands once
// in its category's list and in "All Downloads", an import is there whole
// or not at all (whole once the window showed it), and a reorder leaves the
// queue's downloads as they were, in some order.
#include "data_base.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "reliability_fixture.h"
#include "sqlite_connection.h"
#include "unprivileged.h"
#include "virtualdisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <csignal>

namespace {

const QString kQueue = QStringLiteral("Night queue");
constexpr int kStoredInQueue = 2; // the queue prepareHome stores
constexpr int kLinks = 1000;
const QString kMainTitle = QStringLiteral("Marrowvale Download Manager");
const QString kFileDialogTitle = QStringLiteral("Select the text file that contains links");

QString linksFile(const HttpTestServer &server) {
    const QString path = QDir::home().filePath(QStringLiteral("links.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    for (int n = 1; n <= kLinks; ++n)
        file.write(server.url(QStringLiteral("/import-%1.bin").arg(n)).toUtf8() + '\n');
    return path;
}

QString shownImport() {
    return QString::number(kLinks) + QStringLiteral(" downloads added to ") + kQueue;
}

QStringList sorted(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

// What a fault may not leave behind; empty when the files hold together.
// queueSize answers the queue's download count.
QString faultsInFiles(int &queueSize) {
    for (const QString &path : {MarrowvaleDB::defaultPath(), PluginsDB::defaultPath()}) {
        SqliteConnection connection(path, 5000);
        const QStringList answer = connection.column(QStringLiteral("PRAGMA integrity_check"));
        if (answer != QStringList{QStringLiteral("ok")})
            return path + QStringLiteral(": ") + answer.join(QLatin1Char(' '));
    }
    SqliteConnection db(MarrowvaleDB::defaultPath(), 5000);
    const QStringList withoutOptions = db.column(
        QStringLiteral("SELECT gid FROM download_db_table d "
                       "WHERE (SELECT count(*) FROM addlink_db_table a WHERE a.gid = d.gid) != 1"));
    if (!withoutOptions.isEmpty())
        return QString::number(withoutOptions.size()) +
               QStringLiteral(" downloads without exactly one options row");
    if (!db.column(QStringLiteral("SELECT ID FROM addlink_db_table "
                                  "WHERE gid NOT IN (SELECT gid FROM download_db_table)"))
             .isEmpty())
        return QStringLiteral("options of no download");
    MarrowvaleDB main;
    for (const QString &category : main.categoriesList()) {
        const QStringList listed = main.searchCategoryInCategoryTable(category)
                                       ->value(QStringLiteral("gid_list"))
                                       .toStringList();
        const QStringList rows =
            category == QLatin1String("All Downloads")
                ? db.column(QStringLiteral("SELECT gid FROM download_db_table"))
                : db.column(QStringLiteral("SELECT gid FROM download_db_table WHERE category = ?"),
                            {category});
        if (sorted(listed) != sorted(rows))
            return category + QStringLiteral(": its list holds ") + QString::number(listed.size()) +
                   QStringLiteral(" gids for ") + QString::number(rows.size()) +
                   QStringLiteral(" downloads");
        if (category == kQueue)
            queueSize = rows.size();
    }
    return QString();
}

QStringList queueOrder() {
    MarrowvaleDB db;
    return db.searchCategoryInCategoryTable(kQueue)
        .value_or(DbRecord())
        .value(QStringLiteral("gid_list"))
        .toStringList();
}

QStringList keys(const QString &keys) {
    return {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
            QStringLiteral("100"), keys};
}

// Opens the text file through the main window's shortcut and its file
// dialog, and chooses the queue in the dialog of links; OK has the focus
// then. What went wrong, or empty.
QString openImport(Reliability::Program &program, const QString &file) {
    const VirtualDisplay &display = program.display();
    if (!display.xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                          QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                          QLatin1Char('^') + kMainTitle + QLatin1Char('$'),
                          QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                          QStringLiteral("key"), QStringLiteral("ctrl+o")}))
        return QStringLiteral("no main window");
    if (!display.xdotool(
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), QLatin1Char('^') + kFileDialogTitle + QLatin1Char('$'),
             QStringLiteral("windowactivate"), QStringLiteral("--sync"), QStringLiteral("type"),
             QStringLiteral("--delay"), QStringLiteral("5"), file}))
        return QStringLiteral("no file dialog");
    // The first Return may only close the completion list under the name.
    for (int press = 0; press < 3 && display.windowShown(kFileDialogTitle); ++press) {
        display.xdotool(keys(QStringLiteral("Return")));
        QTest::qWait(500);
    }
    if (!QTest::qWaitFor(
            [] { return Reliability::logText().contains(QStringLiteral("Text file of links: ")); },
            30000))
        return QStringLiteral("the links were not read");
    // From OK back to the queue box, the queue by its first letter, back to OK.
    if (!display.xdotool(keys(QStringLiteral("shift+Tab"))) ||
        !display.xdotool(keys(kQueue.left(1))) || !display.xdotool(keys(QStringLiteral("Tab"))))
        return QStringLiteral("the queue could not be chosen");
    return QString();
}

} // namespace

class TestKilledDuringWrites : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

    // A home whose queue holds kStoredInQueue downloads, the program
    // started on it, and the dialog of links open on kLinks links.
    bool startImport(Reliability::Program &program) {
        if (!Reliability::prepareHome(Reliability::rpcPort()))
            return false;
        const QString file = linksFile(m_server);
        const QString started = program.start();
        const QString opened = started.isEmpty() ? openImport(program, file) : started;
        if (!opened.isEmpty())
            qWarning("%s", qPrintable(opened));
        return opened.isEmpty();
    }

    static quint32 seed() {
        // MARROWVALE_SEED repeats a run that failed.
        bool given = false;
        const quint32 seed = qEnvironmentVariable("MARROWVALE_SEED").toUInt(&given);
        return given ? seed : QRandomGenerator::global()->generate();
    }

private slots:
    void initTestCase() { QVERIFY(Unprivileged::ensureUser()); }

    void killedWhileImporting_data() {
        // The rows are stored some milliseconds after OK, in about as long:
        // the test watches the log's index for the first commit and kills
        // within microseconds of it. Then every inspection writes the name
        // it found.
        QTest::addColumn<bool>("atFirstWrite");
        QTest::addColumn<int>("to");
        QTest::newRow("at the first write (microseconds)") << true << 2000;
        QTest::newRow("at the first write, another moment") << true << 2000;
        QTest::newRow("while the names are written (milliseconds)") << false << 1500;
    }

    void killedWhileImporting() {
        QFETCH(bool, atFirstWrite);
        QFETCH(int, to);
        const quint32 used = seed();
        const QString repeat = QStringLiteral(" (MARROWVALE_SEED=%1)").arg(used);
        QRandomGenerator random(used);
        Reliability::Program program;
        QVERIFY(startImport(program));
        // Every commit changes the header of the log's index (its frame
        // count, or its salt after a restart of the log).
        QFile index(MarrowvaleDB::defaultPath() + QStringLiteral("-shm"));
        QVERIFY(index.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const auto header = [&index] { return index.seek(0) ? index.read(48) : QByteArray(); };
        const QByteArray before = header();
        QVERIFY(program.display().xdotool(keys(QStringLiteral("space"))));
        const int moment = static_cast<int>(random.bounded(to));
        if (atFirstWrite) {
            QElapsedTimer waited;
            waited.start();
            while (header() == before && waited.elapsed() < 10000)
                QThread::usleep(20);
            QThread::usleep(static_cast<unsigned long>(moment));
        } else {
            QTest::qWait(moment);
        }
        program.end(SIGKILL);
        const bool shown = Reliability::logText().contains(shownImport());

        int queueSize = -1;
        const QString faults = faultsInFiles(queueSize);
        qInfo("killed %d %s; %s; %d downloads in the queue", moment,
              atFirstWrite ? "us after the first write" : "ms after OK",
              shown ? "shown" : "not shown", queueSize);
        QVERIFY2(faults.isEmpty(), qPrintable(faults + repeat));
        QVERIFY2(queueSize == kStoredInQueue + kLinks || (!shown && queueSize == kStoredInQueue),
                 qPrintable(QString::number(queueSize) + QStringLiteral(" in the queue") + repeat));
    }

    void killedWhileReordering_data() {
        QTest::addColumn<int>("run");
        for (int run = 1; run <= 2; ++run)
            QTest::addRow("run %d", run) << run;
    }

    void killedWhileReordering() {
        const quint32 used = seed();
        const QString repeat = QStringLiteral(" (MARROWVALE_SEED=%1)").arg(used);
        QRandomGenerator random(used);
        Reliability::Program program;
        QVERIFY(startImport(program));
        QVERIFY(program.display().xdotool(keys(QStringLiteral("space"))));
        QTRY_VERIFY_WITH_TIMEOUT(Reliability::logText().contains(shownImport()), 30000);
        const QStringList before = queueOrder();

        // The import shows the queue: four rows chosen in its table, then
        // moved down press after press (each press writes the order).
        QVERIFY(program.display().xdotool(
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), QLatin1Char('^') + kMainTitle + QLatin1Char('$'),
             QStringLiteral("windowactivate"), QStringLiteral("--sync"),
             QStringLiteral("mousemove"), QStringLiteral("--window"), QStringLiteral("%1"),
             QStringLiteral("600"), QStringLiteral("250"), QStringLiteral("click"),
             QStringLiteral("1")}));
        QVERIFY(program.display().xdotool(keys(QStringLiteral("shift+Down"))));
        QVERIFY(program.display().xdotool(keys(QStringLiteral("shift+Down"))));
        QVERIFY(program.display().xdotool(keys(QStringLiteral("shift+Down"))));
        QStringList presses{QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                            QStringLiteral("--delay"), QStringLiteral("80")};
        for (int n = 0; n < 60; ++n)
            presses << QStringLiteral("ctrl+Down");
        program.driveLater(presses);
        QTRY_VERIFY_WITH_TIMEOUT(queueOrder() != before, 10000);
        const int moment = static_cast<int>(random.bounded(3000));
        QTest::qWait(moment);
        program.end(SIGKILL);
        qInfo("killed %d ms after the first move was stored", moment);

        int queueSize = -1;
        const QString faults = faultsInFiles(queueSize);
        QVERIFY2(faults.isEmpty(), qPrintable(faults + repeat));
        QCOMPARE(sorted(queueOrder()), sorted(before));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestKilledDuringWrites)
#include "tst_killed_during_writes.moc"
