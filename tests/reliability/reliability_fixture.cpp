// SPDX-License-Identifier: GPL-3.0-or-later
#include "reliability_fixture.h"

#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "logger.h"
#include "mainwindow.h"
#include "stubs.h"
#include "testhome.h"
#include "unprivileged.h"
#include "useful_tools.h"
#include "virtualdisplay.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <csignal>
#include <memory>
#include <utility>

namespace Reliability {

namespace {

// The category that prepareHome creates, holding its two stopped downloads.
const QString kQueue = QStringLiteral("Night queue");
// How long the engine may take to answer or to have the downloads asked for.
constexpr int kEngineBoundMs = 30000;
// How long every download may take to reach "complete" in the table.
constexpr int kFinishBoundMs = 90000;

// The server path of a file name, such as "/file-1.bin", as the server's records and resources use
// it.
QByteArray pathOf(const QString &name) {
    return QByteArray("/") + name.toLatin1();
}

// Where the file's download went on after the fault: the first GET with a
// Range past its start (aria2 may ask from 0 first to learn the size, and
// drop that answer once it has read its control file); 0 when every GET
// asked from the start; -1 when none came.
qint64 resumedFrom(const HttpTestServer &server, const QString &name) {
    // Stays -1 when no GET of the path was recorded.
    qint64 from = -1;
    for (const RecordedRequest &request : server.requests()) {
        if (request.method != "GET" || request.path != pathOf(name))
            continue;
        const QByteArray range = request.headers.value("range");
        // "bytes=1048576-" gives mid(6, 13 − 6) = "1048576"; a GET without a Range header counts
        // as 0.
        const qint64 start =
            range.startsWith("bytes=") ? range.mid(6, range.indexOf('-') - 6).toLongLong() : 0;
        // The first positive start in the server's record order wins; earlier GETs from 0 only set
        // from to 0.
        if (start > 0)
            return start;
        from = 0;
    }
    return from;
}

// aria2 runs five downloads at a time; the others wait in its queue.
constexpr int kRunningAtOnce = 5;

// Whether as many files as the engine runs at once were asked for.
bool runningRequested(const HttpTestServer &server) {
    // Counts files with at least one recorded GET; one file asked for twice still counts once.
    int asked = 0;
    for (const QString &name : fileNames())
        asked += resumedFrom(server, name) >= 0 ? 1 : 0;
    return asked >= kRunningAtOnce;
}

// What a restart must bring back: each category's order and each
// download's category and stored options.
struct Snapshot {
    // Each category name to its stored gid_list value.
    QMap<QString, QVariant> order;
    // Each gid to its download-table record.
    QMap<QString, DbRecord> downloads;
    // Each gid to its add-link record, empty when there is none.
    QMap<QString, DbRecord> options;
};

// Reads the database through its own MarrowvaleDB, so it sees what is on disk rather than what a
// window holds; a category without a record gives an empty gid_list value.
Snapshot snapshot() {
    MarrowvaleDB db;
    Snapshot taken;
    for (const QString &category : db.categoriesList())
        taken.order.insert(category, db.searchCategoryInCategoryTable(category)
                                         .value_or(DbRecord())
                                         .value(QStringLiteral("gid_list")));
    for (const DbRecord &download : db.returnItemsInDownloadTable()) {
        const QString gid = download.value(QStringLiteral("gid")).toString();
        taken.downloads.insert(gid, download);
        taken.options.insert(gid, db.searchGidInAddLinkTable(gid).value_or(DbRecord()));
    }
    return taken;
}

// Rows, categories or options of before that are gone or changed.
int lost(const Snapshot &before, const Snapshot &after) {
    // A gid missing from after yields an empty DbRecord, so its category and link compare unequal
    // and it counts as lost.
    int lostRows = 0;
    for (auto it = before.downloads.cbegin(); it != before.downloads.cend(); ++it) {
        const DbRecord now = after.downloads.value(it.key());
        if (now.value(QStringLiteral("category")) != it->value(QStringLiteral("category")) ||
            now.value(QStringLiteral("link")) != it->value(QStringLiteral("link")) ||
            after.options.value(it.key()) != before.options.value(it.key()))
            ++lostRows;
    }
    // A category gone from after, or with a different gid_list, counts as one more loss.
    for (auto it = before.order.cbegin(); it != before.order.cend(); ++it) {
        if (after.order.value(it.key()) != *it)
            ++lostRows;
    }
    return lostRows;
}

// Column 8 of the download table holds the gid; a row whose item is absent is skipped.
int tableRow(const MainWindow &window, const QString &gid) {
    for (int row = 0; row < window.download_table->rowCount(); ++row) {
        const QTableWidgetItem *item = window.download_table->item(row, 8);
        if (item && item->text() == gid)
            return row;
    }
    return -1;
}

// The gids of the files, from the stored links.
QStringList gidsOfFiles(const HttpTestServer &server) {
    // The gids come out in the order of fileNames, not of the table; a file stored twice
    // contributes two gids and one never stored contributes none.
    MarrowvaleDB db;
    QStringList gids;
    for (const QString &name : fileNames()) {
        for (const DbRecord &download : db.returnItemsInDownloadTable()) {
            if (download.value(QStringLiteral("link")).toString() ==
                server.url(QLatin1Char('/') + name))
                gids.append(download.value(QStringLiteral("gid")).toString());
        }
    }
    return gids;
}

// Bytes the server sent of each file so far.
QMap<QString, qint64> served(const HttpTestServer &server) {
    // Each file's servedBytes as the server reports it at this moment.
    QMap<QString, qint64> sent;
    for (const QString &name : fileNames())
        sent.insert(name, server.servedBytes(pathOf(name)));
    return sent;
}

QMap<QString, qint64> saved() {
    // What each file's control file in the temporary folder records as held; savedBytes gives 0
    // for a file without one.
    QMap<QString, qint64> bytes;
    for (const QString &name : fileNames())
        bytes.insert(name,
                     savedBytes(QDir(tempFolder()).filePath(name + QStringLiteral(".aria2"))));
    return bytes;
}

// After the fault: every download asks again from no earlier than its
// control file held, finishes whole and complete in the table, and no
// renamed copy appears. Fills the result's measures.
void checkResumed(const HttpTestServer &server, const MainWindow &window,
                  const QMap<QString, qint64> &sentBefore, const QMap<QString, qint64> &savedBefore,
                  RunResult &result) {
    // Waits up to kFinishBoundMs for completion before judging, so the waiting happens once, here.
    const QStringList notWhole = unfinished(window, server);
    result.mismatches = notWhole.size();
    for (const QString &name : fileNames()) {
        const qint64 from = resumedFrom(server, name);
        // Whatever was served beyond the part still missing came twice.
        const qint64 missing = kFileSize - sentBefore.value(name);
        result.partial += sentBefore.value(name);
        result.refetched += qMax<qint64>(0, server.servedBytes(pathOf(name)) - missing);
        // A file never asked for again has from = -1, which is below even a saved 0, so it fails
        // too; only the first failure text is kept.
        if (from < savedBefore.value(name) && result.failure.isEmpty())
            result.failure = name + QStringLiteral(" resumed from ") + QString::number(from) +
                             QStringLiteral(", below its saved ") +
                             QString::number(savedBefore.value(name));
    }
    if (!notWhole.isEmpty() && result.failure.isEmpty())
        result.failure =
            QStringLiteral("not complete and whole: ") + notWhole.join(QLatin1Char(' '));
    // renamedDuplicates is evaluated a second time for the text, so the listed names are those
    // present at that moment.
    if (!renamedDuplicates().isEmpty() && result.failure.isEmpty())
        result.failure =
            QStringLiteral("renamed copies: ") + renamedDuplicates().join(QLatin1Char(' '));
}

} // namespace

// The window manager is run only when the virtual display came up with a name; launch reports the
// nameless case.
Program::Program()
    : m_display(std::make_unique<VirtualDisplay>()) {
    if (!m_display->name().isEmpty())
        m_display->run(QStringLiteral("openbox"));
}

Program::~Program() {
    // A program already ended, as after end, is left alone; otherwise it is killed and waited for
    // up to 10 s.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

// Returns an empty string on success and a reason otherwise; the home is handed to the test user
// before the start so the program run through Unprivileged can write there.
QString Program::launch() {
    if (m_display->name().isEmpty())
        return QStringLiteral("Xvfb could not be started");
    if (!Unprivileged::giveFolder(QDir::homePath()))
        return QStringLiteral("the home could not be given to the test user");
    m_process.setProcessEnvironment(environment());
    Unprivileged::configure(m_process, QStringLiteral(MARROWVALE_BINARY), {});
    m_process.start();
    return m_process.waitForStarted() ? QString() : QStringLiteral("the program did not start");
}

void Program::driveLater(const QStringList &arguments) {
    // Hands the arguments to xdotool on this program's display.
    m_display->run(QStringLiteral("xdotool"), arguments);
}

// Ready means the log file contains "Aria2 is running"; an empty string means success.
QString Program::start() {
    const QString failure = launch();
    if (!failure.isEmpty())
        return failure;
    if (!QTest::qWaitFor([] { return logText().contains(QStringLiteral("Aria2 is running")); },
                         kEngineBoundMs))
        return QStringLiteral("the program's engine did not answer");
    return QString();
}

// Adds a link the way a second start does: that start must exit with 0, and then a space key is
// sent to the dialog it makes the first program show.
QString Program::add(const QString &link) {
    const QString dialog = QStringLiteral("Enter Your Link");
    // A dialog still closing would take the key meant for the next one.
    if (!QTest::qWaitFor([this, &dialog] { return !m_display->windowShown(dialog); }, 10000))
        return QStringLiteral("the last dialog stayed open");
    // The second start gets the same display and platform as the first, so its dialog opens there.
    QProcess second;
    second.setProcessEnvironment(environment());
    Unprivileged::configure(second, QStringLiteral(MARROWVALE_BINARY),
                            {QStringLiteral("--link"), link});
    second.start();
    if (!second.waitForFinished(20000) || second.exitCode() != 0)
        return QStringLiteral("the second start failed");
    // --sync makes xdotool wait for a visible window whose name matches exactly "Enter Your Link"
    // (anchored), activate it, and then send space; the failure message treats that key as
    // pressing OK.
    const bool pressed = m_display->xdotool(
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--name"), QStringLiteral("^Enter Your Link$"),
         QStringLiteral("windowactivate"), QStringLiteral("--sync"), QStringLiteral("key"),
         QStringLiteral("space")});
    return pressed ? QString() : QStringLiteral("no dialog to press OK in");
}

// The launched program's pid; QProcess gives 0 when nothing is running.
qint64 Program::pid() const {
    return m_process.processId();
}

// Sends the signal straight to the pid, so SIGKILL bypasses any handler, then waits up to 40 s for
// the exit.
void Program::end(int signal) {
    ::kill(static_cast<pid_t>(m_process.processId()), signal);
    m_process.waitForFinished(40000);
}

// The test's own environment plus the xcb platform and this program's virtual display.
QProcessEnvironment Program::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), m_display->name());
    return env;
}

// Picked once per process by the static, so every run in this process reuses the same engine port.
quint16 rpcPort() {
    static const quint16 port = TestHome::freePort();
    return port;
}

QString tempFolder() {
    return QDir::homePath() + QStringLiteral("/.marrowvale");
}

QString downloadFolder() {
    return QDir::homePath() + QStringLiteral("/Downloads/Marrowvale");
}

// An unreadable or missing log reads as empty, so waits on it simply keep polling.
QString logText() {
    QFile file(logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One-based names: file-1.bin up to file-kDownloads.bin, in that order everywhere they are used.
QStringList fileNames() {
    QStringList names;
    for (int n = 1; n <= kDownloads; ++n)
        names << QStringLiteral("file-%1.bin").arg(n);
    return names;
}

// Wipes the whole home first, so each run starts from the same state; returns false at the first
// failed step.
bool prepareHome(quint16 port) {
    QDir(QDir::homePath()).removeRecursively();
    if (!QDir().mkpath(determineConfigFolder()))
        return false;
    QSettings store(QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale"));
    store.clear();
    // Connections, download folder and temporary folder here are what the downloads added later
    // inherit.
    const QList<std::pair<QString, QVariant>> values{
        // A store without its layout version is migrated to the defaults.
        {QStringLiteral("version/version"), 3.2},
        {QStringLiteral("settings/rpc-port"), port},
        {QStringLiteral("settings/sound"), QStringLiteral("no")},
        {QStringLiteral("settings/after-dialog"), QStringLiteral("no")},
        {QStringLiteral("settings/show-progress"), QStringLiteral("no")},
        {QStringLiteral("settings/browser-marrowvale"), QStringLiteral("no")},
        {QStringLiteral("settings/connections"), 1},
        {QStringLiteral("settings/download_path"), downloadFolder()},
        {QStringLiteral("settings/download_path_temp"), tempFolder()}};
    for (const auto &[key, value] : values)
        store.setValue(key, value);
    store.sync();
    MarrowvaleDB db;
    if (!db.createTables() || !db.insertInCategoryTable(DbFixtures::category(kQueue)))
        return false;
    // Two stopped downloads in kQueue with their own user agent, limit and connection count give
    // snapshot stored options to compare beyond the served files.
    for (int n = 1; n <= 2; ++n) {
        const QString gid = DbFixtures::gid(0xbeef0 + n);
        DbRecord addLink = DbFixtures::addLink(gid);
        addLink.insert(QStringLiteral("user_agent"), QStringLiteral("Night/%1").arg(n));
        addLink.insert(QStringLiteral("limit_value"), QStringLiteral("300K"));
        addLink.insert(QStringLiteral("connections"), QStringLiteral("4"));
        if (!db.insertInDownloadTable(
                {DbFixtures::download(gid, kQueue, QStringLiteral("stopped"))}) ||
            !db.insertInAddLinkTable({addLink}))
            return false;
    }
    return true;
}

// An engine is recognised by the exact argument "--stop-with-process=<pid>" among the
// NUL-separated words of a /proc/<n>/cmdline; entries whose cmdline cannot be opened are skipped.
QList<qint64> enginesOf(qint64 pid) {
    QList<qint64> running;
    const QByteArray mark = "--stop-with-process=" + QByteArray::number(pid);
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        QFile cmdline(processes.next() + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(mark))
            running.append(processes.fileInfo().fileName().toLongLong());
    }
    return running;
}

// Counts only the leading run of set bits, most significant bit first: piece length 1 MiB with a
// first byte 0xE0 gives 3 pieces and 3 MiB, capped at the total; unreadable or truncated files
// give 0.
qint64 savedBytes(const QString &controlFile) {
    // aria2's control file: version (2 bytes; 1 is big-endian), extension
    // (4), info-hash length (4) and hash, piece length (4), total length
    // (8), upload length (8), bitfield length (4) and bitfield.
    QFile file(controlFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QDataStream in(&file);
    quint16 version = 0;
    in >> version;
    // QDataStream starts big-endian, so the version itself is read big-endian before the order for
    // the rest is chosen.
    in.setByteOrder(version == 1 ? QDataStream::BigEndian : QDataStream::LittleEndian);
    quint32 extension = 0;
    quint32 hashLength = 0;
    in >> extension >> hashLength;
    in.skipRawData(static_cast<int>(hashLength));
    quint32 pieceLength = 0;
    quint64 total = 0;
    quint64 uploaded = 0;
    quint32 bitfieldLength = 0;
    in >> pieceLength >> total >> uploaded >> bitfieldLength;
    // The bitfield is read raw from the file at the point where the stream stopped.
    const QByteArray bitfield = file.read(bitfieldLength);
    if (in.status() != QDataStream::Ok || bitfield.size() != static_cast<int>(bitfieldLength))
        return 0;
    qint64 pieces = 0;
    for (const char byte : bitfield) {
        for (int bit = 7; bit >= 0; --bit) {
            if (!(static_cast<unsigned char>(byte) & (1u << bit)))
                return qMin<qint64>(pieces * pieceLength, static_cast<qint64>(total));
            ++pieces;
        }
    }
    return static_cast<qint64>(total);
}

QString finishedFile(const QString &name) {
    // The first file of that exact name anywhere under the download folder, subfolders included;
    // empty when there is none.
    QDirIterator files(downloadFolder(), {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

QStringList renamedDuplicates() {
    QStringList found;
    for (const QString &folder : {tempFolder(), downloadFolder()}) {
        // The patterns need an extra dotted or underscored part, such as "file-1.1.bin" or
        // "file-1_1.bin", so the files' own names and their ".aria2" control files do not match.
        QDirIterator files(folder, {QStringLiteral("file-*.*.bin"), QStringLiteral("file-*_*.bin")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            found << files.next();
    }
    return found;
}

// Compares SHA-256 of the whole file with that of the server's generated content for the size, so
// a file of any other length also differs.
bool sameAsServed(const QString &path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash ours(QCryptographicHash::Sha256);
    ours.addData(&file);
    return ours.result() == QCryptographicHash::hash(HttpTestServer::generatedContent(0, size),
                                                     QCryptographicHash::Sha256);
}

void serveFiles(HttpTestServer &server, qint64 bytesPerSecond) {
    // Every file is the same resource: kFileSize bytes at the given rate.
    HttpResource file;
    file.size = kFileSize;
    file.bytesPerSecond = bytesPerSecond;
    for (const QString &name : fileNames())
        server.setResource(pathOf(name), file);
}

bool storeSingleDownloads(const HttpTestServer &server) {
    for (int n = 0; n < kDownloads; ++n) {
        // Gids are numbered from the same zero-based n as fileNames().at(n), so the nth gid
        // belongs to the nth file.
        if (!storeSingleDownload(DbFixtures::gid(0xd00 + n),
                                 server.url(QLatin1Char('/') + fileNames().at(n))))
            return false;
    }
    return true;
}

bool storeSingleDownload(const QString &gid, const QString &link) {
    MarrowvaleDB db;
    // Stored as stopped in "Single Downloads" with one connection, so nothing starts until a
    // resume.
    DbRecord download =
        DbFixtures::download(gid, QStringLiteral("Single Downloads"), QStringLiteral("stopped"));
    download.insert(QStringLiteral("link"), link);
    DbRecord addLink = DbFixtures::addLink(gid);
    addLink.insert(QStringLiteral("link"), link);
    addLink.insert(QStringLiteral("download_path"), downloadFolder());
    addLink.insert(QStringLiteral("connections"), QStringLiteral("1"));
    return db.insertInDownloadTable({download}) && db.insertInAddLinkTable({addLink});
}

QString tableStatus(const MainWindow &window, const QString &gid) {
    const int row = tableRow(window, gid);
    // Column 1 holds the status text; a missing row or item gives an empty string.
    const QTableWidgetItem *item = row < 0 ? nullptr : window.download_table->item(row, 1);
    return item ? item->text() : QString();
}

// Selects the whole row as the only selection, then calls the slot through the member pointer as
// its button would; false when the gid has no row.
bool pressOnRow(MainWindow &window, const QString &gid, void (MainWindow::*press)()) {
    const int row = tableRow(window, gid);
    if (row < 0)
        return false;
    window.download_table->selectionModel()->select(window.download_table->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    (window.*press)();
    return true;
}

std::unique_ptr<MainWindow> readyWindow() {
    auto window = std::make_unique<MainWindow>();
    // The window's endProcess is replaced with a lambda that does nothing, so its calls have no
    // effect in this process.
    window->endProcess = [](int) {};
    // On timeout closeWindow resets the pointer, so the caller receives null.
    if (!QTest::qWaitFor([&window] { return window->aria_startup_answer.load(); }, kEngineBoundMs))
        closeWindow(window);
    return window;
}

bool resumeAll(MainWindow &window, const HttpTestServer &server) {
    const QStringList gids = gidsOfFiles(server);
    for (const QString &gid : gids) {
        // Stops at the first gid without a row.
        if (!pressOnRow(window, gid, &MainWindow::resumeButtonPressed))
            return false;
    }
    // Every one handed over: a fault while one is on its way makes it an
    // error, which no program could prevent.
    return QTest::qWaitFor(
        [&server, &gids] {
            // Done once five files were asked for and the engine reports every gid as active or
            // waiting; a failed reply gives an empty status and keeps the wait going.
            return runningRequested(server) &&
                   std::all_of(gids.cbegin(), gids.cend(), [](const QString &gid) {
                       const XmlRpc::Reply reply =
                           aria2Call(QStringLiteral("aria2.tellStatus"),
                                     {gid, QVariantList{QStringLiteral("status")}});
                       const QString status =
                           reply.value.toMap().value(QStringLiteral("status")).toString();
                       return status == QLatin1String("active") ||
                              status == QLatin1String("waiting");
                   });
        },
        kEngineBoundMs);
}

bool waitUntilRunning(const HttpTestServer &server) {
    return QTest::qWaitFor([&server] { return runningRequested(server); }, kEngineBoundMs);
}

bool waitUntilComplete(const MainWindow &window, const HttpTestServer &server) {
    const QStringList gids = gidsOfFiles(server);
    return QTest::qWaitFor(
        [&] {
            // Judges by the table's status column only; the file contents are checked by
            // unfinished.
            return std::all_of(gids.cbegin(), gids.cend(), [&window](const QString &gid) {
                return tableStatus(window, gid) == QLatin1String("complete");
            });
        },
        kFinishBoundMs);
}

QStringList unfinished(const MainWindow &window, const HttpTestServer &server) {
    // What is not complete by then is named below.
    (void)waitUntilComplete(window, server);
    const QStringList gids = gidsOfFiles(server);
    QStringList notWhole;
    // Pairs gids.at(n) with fileNames().at(n), relying on gidsOfFiles keeping file order; a
    // failing file is named with its status, such as "file-3.bin(error)".
    for (int n = 0; n < gids.size(); ++n) {
        const QString name = fileNames().at(n);
        const QString path = finishedFile(name);
        const QString status = tableStatus(window, gids.at(n));
        if (status != QLatin1String("complete") || path.isEmpty() || !sameAsServed(path, kFileSize))
            notWhole << name + QLatin1Char('(') + status + QLatin1Char(')');
    }
    // Fewer gids than downloads means some files had no stored row.
    if (gids.size() != kDownloads)
        notWhole << QStringLiteral("(rows missing)");
    return notWhole;
}

void closeWindow(std::unique_ptr<MainWindow> &window) {
    // The window closes through its own action before destruction; the engine then gets 10 s to
    // end before killAria ends what remains.
    window->closeAction();
    window.reset();
    waitForEngineEnd(10000);
    killAria();
}

// Kills the whole program a random 0–4999 ms after its downloads are running, then starts the same
// home in this process and checks that nothing stored was lost and every download resumed. The
// seed makes the delay repeatable.
RunResult programKilled(HttpTestServer &server, quint32 seed, bool waitForOrphan) {
    RunResult result;
    QRandomGenerator random(seed);
    if (!prepareHome(rpcPort())) {
        result.failure = QStringLiteral("the home could not be prepared");
        return result;
    }
    // Old requests are dropped so that resumedFrom and runningRequested see this run only.
    server.clearRequests();
    serveFiles(server, kSlowBytesPerSecond);
    StubPrograms stubs(QDir::homePath());

    Snapshot before;
    QMap<QString, qint64> sentBefore;
    QMap<QString, qint64> savedBefore;
    qint64 killed = 0;
    {
        Program program;
        result.failure = program.start();
        if (!result.failure.isEmpty())
            return result;
        for (const QString &name : fileNames()) {
            result.failure = program.add(server.url(QLatin1Char('/') + name));
            if (!result.failure.isEmpty()) {
                result.failure = name + QStringLiteral(": ") + result.failure;
                return result;
            }
        }
        // Needs both five files asked for and a stored row for every file, so the adds are on disk
        // before the snapshot.
        if (!QTest::qWaitFor(
                [&server] {
                    return runningRequested(server) && gidsOfFiles(server).size() == kDownloads;
                },
                kEngineBoundMs)) {
            result.failure = QStringLiteral("the program did not start the downloads");
            return result;
        }
        before = snapshot();
        QTest::qWait(static_cast<int>(random.bounded(5000)));
        killed = program.pid();
        for (const QString &name : fileNames())
            sentBefore.insert(name, server.servedBytes(pathOf(name)));
        program.end(SIGKILL);
        savedBefore = saved();
    }
    // When asked for, an engine started with --stop-with-process of the killed pid must itself be
    // gone within 10 s.
    if (waitForOrphan &&
        !QTest::qWaitFor([killed] { return enginesOf(killed).isEmpty(); }, 10000)) {
        result.failure = QStringLiteral("the killed program's engine still runs after 10 s");
        return result;
    }

    // The same home again, started in this process.
    server.clearRequests();
    serveFiles(server, kFastBytesPerSecond);
    // Only " is taken " lines added by the new start count, since the log may already contain
    // some.
    const int warningsBefore = logText().count(QStringLiteral(" is taken "));
    QElapsedTimer recovery;
    recovery.start();
    std::unique_ptr<MainWindow> window = readyWindow();
    if (!window) {
        result.failure = QStringLiteral("the new start's engine did not answer");
        return result;
    }
    // Checked again whether or not waitForOrphan was set.
    if (!enginesOf(killed).isEmpty())
        result.failure = QStringLiteral("an engine of the killed program still runs");
    else if (logText().count(QStringLiteral(" is taken ")) != warningsBefore)
        result.failure = QStringLiteral("the new start found its port taken");
    result.rowsLost = lost(before, snapshot());
    // A difference between the stored rows before and the table's row count adds to the losses in
    // either direction.
    result.rowsLost += qAbs(before.downloads.size() - window->download_table->rowCount());
    // recoveryMs measures from just before the new window until every download was handed over; it
    // stays unset on failure.
    if (resumeAll(*window, server))
        result.recoveryMs = recovery.elapsed();
    else if (result.failure.isEmpty())
        result.failure = QStringLiteral("not every download was asked for again");
    checkResumed(server, *window, sentBefore, savedBefore, result);
    if (result.rowsLost > 0 && result.failure.isEmpty())
        result.failure = QString::number(result.rowsLost) + QStringLiteral(" rows lost");
    closeWindow(window);
    return result;
}

// Kills only the engine while the window stays open, expects a new engine within 5 s, and checks
// that the downloads resume from their control files.
RunResult engineKilled(HttpTestServer &server, quint32 seed) {
    RunResult result;
    QRandomGenerator random(seed);
    if (!prepareHome(rpcPort()) || !storeSingleDownloads(server)) {
        result.failure = QStringLiteral("the home could not be prepared");
        return result;
    }
    server.clearRequests();
    serveFiles(server, kSteadyBytesPerSecond);
    StubPrograms stubs(QDir::homePath());
    std::unique_ptr<MainWindow> window = readyWindow();
    if (!window) {
        result.failure = QStringLiteral("the engine did not answer");
        return result;
    }
    if (!resumeAll(*window, server)) {
        result.failure = QStringLiteral("not every download started");
        closeWindow(window);
        return result;
    }
    // Past the control files' first save, so progress must survive.
    QTest::qWait(4000 + static_cast<int>(random.bounded(3000)));
    const qint64 engine = ariaProcessId();
    const QMap<QString, qint64> sentBefore = served(server);
    // Cleared after taking sentBefore, so resumedFrom sees only the GETs made after the kill, now
    // at the fast rate.
    server.clearRequests();
    serveFiles(server, kFastBytesPerSecond);
    QElapsedTimer recovery;
    recovery.start();
    ::kill(static_cast<pid_t>(engine), SIGKILL);
    // Read right after the kill, so these are the control files as the killed engine left them.
    const QMap<QString, qint64> savedBefore = saved();
    if (!QTest::qWaitFor(
            [engine] {
                const qint64 now = ariaProcessId();
                // A new engine has a pid that is neither 0 nor the killed one.
                return now != 0 && now != engine;
            },
            5000))
        result.failure = QStringLiteral("no new engine within 5 s");
    // A piece (1 MiB) and a save interval's worth had arrived: saved by now.
    const qint64 surelySaved = 1024 * 1024 + 2 * kSteadyBytesPerSecond;
    for (const QString &name : fileNames()) {
        if (sentBefore.value(name) >= surelySaved && savedBefore.value(name) == 0 &&
            result.failure.isEmpty())
            result.failure = name + QStringLiteral(": its control file held nothing of ") +
                             QString::number(sentBefore.value(name));
    }
    // Waits only for five files to be asked for again, not for the engine's status of each gid.
    if (waitUntilRunning(server))
        result.recoveryMs = recovery.elapsed();
    else if (result.failure.isEmpty())
        result.failure = QStringLiteral("not every download was asked for again");
    checkResumed(server, *window, sentBefore, savedBefore, result);
    closeWindow(window);
    return result;
}

} // namespace Reliability
