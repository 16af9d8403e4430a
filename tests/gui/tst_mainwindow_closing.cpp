// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the program with the real engine, database and loopback server:
// what is kept, what is stopped, and that nothing is written afterwards.
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "logger.h"
#include "mainwindow.h"
#include "stubs.h"
#include "useful_tools.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>

using DbFixtures::gid;

namespace {

// Tests that closing the main window through closeAction, with the real engine, database and
// loopback HTTP server, keeps the window's size, column width and the shown queue's start time,
// stops a running download with its progress written, and passes code 0 to endProcess once. Each
// case opens a window with openWindow or openReadyWindow, stores downloads through storeDownload,
// and closes with closeTimed. init makes fresh tables and removes the log; cleanup resumes a
// stopped engine, ends the case, then reads the log for any write that reached a closed database.
// The data-driven case runs six situations, each held to kClosingBoundMs and to an unchanged count
// of stored downloads.
const QString kSingle = QStringLiteral("Single Downloads");
const QString kNight = QStringLiteral("Night queue");

// Closing must end well within this, whatever the engine and the workers do.
constexpr int kClosingBoundMs = 40000;

// Reads the whole log as UTF-8; if the file cannot be opened, nothing is read and the text is
// empty.
QString logText() {
    QFile file(logFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The pid test comes first, so /proc is opened only for a positive id; an ended process whose
// cmdline reads empty counts as not running.
bool engineRuns(qint64 pid) {
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return pid > 0 && cmdline.open(QIODevice::ReadOnly) && !cmdline.readAll().isEmpty();
}

// A sparse file of size bytes: quick to make, slow enough to copy.
void makeFile(const QString &path, qint64 size) {
    // Resizing past the end leaves a hole, so no data is written; a failed QVERIFY here returns
    // from this helper only, not from the calling test.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// Whether this process holds a file open below folder.
bool openInto(const QString &folder) {
    // Each entry is a symbolic link to what a descriptor refers to; System lists the links whose
    // targets are not existing files as well.
    const QFileInfoList descriptors =
        QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System);
    return std::any_of(descriptors.cbegin(), descriptors.cend(), [&folder](const QFileInfo &fd) {
        // The trailing slash keeps a sibling with the same prefix, such as marrowvale-closing-123
        // against marrowvale-closing-12, from matching.
        return fd.symLinkTarget().startsWith(folder + QLatin1Char('/'));
    });
}

} // namespace

// The window, server, settings store m_store and engine process come from
// WindowFixture::WindowTest; m_exitCodes and m_closingMs are reset in init, m_moveTarget in
// cleanup.
class TestMainWindowClosing : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QList<int> m_exitCodes;
    // Stays -1 when closeTimed never ran in a case, which the bound check at the end rejects.
    qint64 m_closingMs = -1;
    // Empty unless the move case made a folder under /dev/shm; cleanup removes that folder and
    // clears this.
    QString m_moveTarget;

    void openWindow() {
        m_window = std::make_unique<MainWindow>();
        // Each code passed to endProcess is appended, so a second exit would show as a second
        // entry next to the first 0.
        m_window->endProcess = [this](int code) { m_exitCodes.append(code); };
    }

    void openReadyWindow() {
        openWindow();
        // Fails the case unless WindowFixture::engineAnswered holds for the new window.
        QVERIFY(WindowFixture::engineAnswered(*m_window));
    }

    // Writes one download to both tables, the download row first; the add-link row points at the
    // common download folder and has no after_download.
    void storeDownload(const QString &gid, const QString &link, const QString &status,
                       const QString &category = kSingle) {
        MarrowvaleDB db;
        DbRecord addLink = DbFixtures::addLink(gid);
        addLink.insert(QStringLiteral("link"), link);
        addLink.insert(QStringLiteral("download_path"), WindowFixture::downloadFolder());
        addLink.remove(QStringLiteral("after_download"));
        DbRecord download = DbFixtures::download(gid, category, status);
        download.insert(QStringLiteral("link"), link);
        QVERIFY(db.insertInDownloadTable({download}));
        QVERIFY(db.insertInAddLinkTable({addLink}));
    }

    // Times closeAction alone; a later closeTimed overwrites m_closingMs, while a bare closeAction
    // leaves it.
    void closeTimed() {
        QElapsedTimer timer;
        timer.start();
        m_window->closeAction();
        m_closingMs = timer.elapsed();
    }

    DbRecord storedDownload(const QString &gid) {
        MarrowvaleDB db;
        // A gid not found gives an empty DbRecord, so checks on it fail by value rather than by a
        // missing record.
        return db.searchGidInDownloadTable(gid).value_or(DbRecord());
    }

    int storedDownloads() {
        MarrowvaleDB db;
        // Counted before and after closing to prove nothing was stored meanwhile.
        return db.returnItemsInDownloadTable().size();
    }

private slots:
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        // The 20 MiB file is what the running downloads fetch as /slow.bin; /silent.bin is marked
        // silent for the spider case.
        serveSlowFile(20 * 1024 * 1024);
        HttpResource silent;
        silent.silent = true;
        m_server.setResource("/silent.bin", silent);
    }

    void init() {
        startCase();
        // The log goes before anything runs, so each case reads only its own lines.
        QFile::remove(logFilePath());
        {
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            // The Night queue is added to the fresh tables so that a case can select it in the
            // category tree.
            QVERIFY(db.insertInCategoryTable(DbFixtures::category(kNight)));
        }
        QDir().mkpath(WindowFixture::downloadFolder());
        m_exitCodes.clear();
        m_closingMs = -1;
    }

    void cleanup() {
        // A paused engine of this test goes on, so that it can be ended.
        if (ariaProcessId() > 0)
            ::kill(static_cast<pid_t>(ariaProcessId()), SIGCONT);
        endCase();
        // The move folder is removed only after endCase has ended the window and its workers.
        if (!m_moveTarget.isEmpty())
            QDir(m_moveTarget).removeRecursively();
        m_moveTarget.clear();
        // Whatever still ran at closing ended by now: none of it may have
        // reached the closed databases.
        QVERIFY2(!logText().contains(QStringLiteral("the database is not open")),
                 qPrintable(logText()));
    }

    // Exit keeps what the user left: the window's geometry and columns, the
    // shown queue's edited start time; the engine ends; the process ends once
    // with code 0, whatever a second Exit asks.
    void exitKeepsWhatTheUserLeft() {
        openReadyWindow();
        const QList<QStandardItem *> night = m_window->category_tree_model->findItems(kNight);
        // Selecting the queue makes the start-time controls below belong to it; the QTRY waits
        // until the tree index reports it.
        m_window->categoryTreeSelected(night.first()->index());
        QTRY_COMPARE(m_window->current_category_tree_index.data().toString(), kNight);
        m_window->start_checkBox->setChecked(true);
        m_window->start_time_qDataTimeEdit->setTime(QTime(6, 45));
        m_window->download_table->setColumnWidth(0, 333);
        m_window->resize(812, 444);
        // The engine's id is read while it runs, to be checked again once closing returned.
        const qint64 engine = ariaProcessId();
        QVERIFY(engineRuns(engine));

        closeTimed();
        m_window->closeAction();
        QCOMPARE(m_exitCodes, QList<int>{0});
        QVERIFY(!m_window->isVisible());
        QVERIFY(!engineRuns(engine));
        QVERIFY(!m_window->marrowvale_db->isOpen());
        const QString log = logText();
        QVERIFY(log.indexOf(QStringLiteral("INFO - Please wait ...")) <
                log.indexOf(QStringLiteral("INFO - Marrowvale closed!")));
        QCOMPARE(log.count(QStringLiteral("Marrowvale closed!")), 1);

        // sync rereads the settings file, so values written by the window's own settings object
        // are seen here.
        m_store.sync();
        QCOMPARE(m_store.value(QStringLiteral("MainWindow/size")).toSize(), QSize(812, 444));
        QCOMPARE(m_store.value(QStringLiteral("MainWindow/column0")).toInt(), 333);
        QCOMPARE(m_store.value(QStringLiteral("MainWindow/maximized")).toString(),
                 QStringLiteral("no"));
        MarrowvaleDB db;
        const DbRecord queue = db.searchCategoryInCategoryTable(kNight).value();
        QCOMPARE(queue.value(QStringLiteral("start_time_enable")).toString(),
                 QStringLiteral("yes"));
        // The hour is stored without a leading zero: 6:45, not 06:45.
        QCOMPARE(queue.value(QStringLiteral("start_time")).toString(), QStringLiteral("6:45"));
    }

    // A running download is stopped by closing, its progress written.
    void exitStopsARunningDownload() {
        const QString id = gid(1);
        storeDownload(id, m_server.url(QStringLiteral("/slow.bin")), QStringLiteral("stopped"));
        openReadyWindow();
        m_window->startDownloadLink(id);
        // Waits up to 20 s until the stored size is anything but ***, that is, until progress has
        // been written once.
        QTRY_VERIFY_WITH_TIMEOUT(storedDownload(id).value(QStringLiteral("downloaded_size")) !=
                                     QStringLiteral("***"),
                                 20000);
        closeTimed();
        QCOMPARE(m_exitCodes, QList<int>{0});
        const DbRecord stopped = storedDownload(id);
        QCOMPARE(stopped.value(QStringLiteral("status")).toString(), QStringLiteral("stopped"));
        // After stopping, the partial file and the engine's .aria2 control file both stay in the
        // temporary folder.
        const QString partial =
            QDir(m_store.value(QStringLiteral("settings/download_path_temp")).toString())
                .filePath(QStringLiteral("slow.bin"));
        QVERIFY(QFileInfo::exists(partial));
        QVERIFY(QFileInfo::exists(partial + QStringLiteral(".aria2")));
    }

    // Closing while something waits or works: each case ends with code 0
    // within the bound, and nothing reaches the databases afterwards (the
    // cleanup looks at the log once every worker has ended).
    void closingWhileSomethingWaits_data() {
        // The situation string chooses one branch of closingWhileSomethingWaits.
        QTest::addColumn<QString>("situation");
        QTest::newRow("engine of the program paused by its process id") << "paused engine";
        QTest::newRow("duplicate-link question open") << "duplicate question";
        QTest::newRow("spider on a silent server") << "silent spider";
        QTest::newRow("move thread between two large files") << "move";
        QTest::newRow("exit twice") << "twice";
        QTest::newRow("exit before the engine is ready") << "engine not ready";
    }

    void closingWhileSomethingWaits() {
        QFETCH(QString, situation);
        // One download fetches slow.bin; the two complete ones are the files the move case moves.
        const QString running = gid(1);
        const QString first = gid(2);
        const QString second = gid(3);
        storeDownload(running, m_server.url(QStringLiteral("/slow.bin")),
                      QStringLiteral("stopped"));
        storeDownload(first, m_server.url(QStringLiteral("/a.iso")), QStringLiteral("complete"));
        storeDownload(second, m_server.url(QStringLiteral("/b.iso")), QStringLiteral("complete"));
        // The count that must hold after closing; only the spider case raises it, by one.
        int downloads = storedDownloads();

        if (situation == QLatin1String("engine not ready")) {
            // Closes right after the window is made, without waiting for the engine to answer.
            openWindow();
            closeTimed();
        } else {
            openReadyWindow();
        }

        if (situation == QLatin1String("paused engine")) {
            m_window->startDownloadLink(running);
            QTRY_VERIFY_WITH_TIMEOUT(storedDownload(running).value(QStringLiteral("status")) ==
                                         QStringLiteral("downloading"),
                                     20000);
            // SIGSTOP freezes the engine so it cannot answer during closing; kill must return 0,
            // and cleanup sends SIGCONT.
            QCOMPARE(::kill(static_cast<pid_t>(ariaProcessId()), SIGSTOP), 0);
            closeTimed();
        } else if (situation == QLatin1String("duplicate question")) {
            // The question of a link added before waits when Exit comes;
            // answered afterwards, nothing is stored.
            QTimer::singleShot(300, m_window.get(), [this] {
                closeTimed();
                if (QWidget *question = QApplication::activeModalWidget())
                    QTimer::singleShot(0, question, [question] {
                        qobject_cast<QMessageBox *>(question)->done(QMessageBox::Yes);
                    });
            });
            DbRecord addLink = DbFixtures::addLink(QString());
            addLink.remove(QStringLiteral("gid"));
            // The link is the one stored for first, so adding it asks the duplicate question.
            addLink.insert(QStringLiteral("link"), m_server.url(QStringLiteral("/a.iso")));
            m_window->callBack(addLink, false, kSingle);
            // Checked as soon as callBack returns, after the late Yes.
            QCOMPARE(storedDownloads(), downloads);
        } else if (situation == QLatin1String("silent spider")) {
            DbRecord addLink = DbFixtures::addLink(QString());
            addLink.remove(QStringLiteral("gid"));
            addLink.insert(QStringLiteral("link"), m_server.url(QStringLiteral("/silent.bin")));
            m_window->callBack(addLink, true, kSingle);
            // The spider case is expected to store one new download row.
            ++downloads;
            // The lambda is called on each retry and scans every request the server recorded.
            QTRY_VERIFY([this] {
                for (const RecordedRequest &request : m_server.requests())
                    if (request.path == "/silent.bin")
                        return true;
                return false;
            }());
            closeTimed();
        } else if (situation == QLatin1String("move")) {
            // Files on another file system are copied, which takes a while.
            for (const QString &id : {first, second})
                makeFile(QDir(WindowFixture::downloadFolder()).filePath(id), 256LL * 1024 * 1024);
            MarrowvaleDB db;
            for (const QString &id : {first, second})
                QVERIFY(db.updateAddLinkTable(
                    {{{QStringLiteral("gid"), id},
                      {QStringLiteral("download_path"),
                       QDir(WindowFixture::downloadFolder()).filePath(id)}}}));
            // /dev/shm lies on another file system than the download folder; the process id keeps
            // concurrent runs apart.
            m_moveTarget = QStringLiteral("/dev/shm/marrowvale-closing-%1")
                               .arg(QCoreApplication::applicationPid());
            QVERIFY(QDir().mkpath(m_moveTarget));
            auto *mover = new MoveThread(m_window.get(), {first, second}, m_moveTarget);
            m_window->registerThread(mover);
            mover->start();
            // The copy under way has no name until it is whole (an unnamed
            // temporary file): it shows as a descriptor of this process into
            // the folder. Look without pausing, so closing begins while it lasts.
            QElapsedTimer copying;
            copying.start();
            // Spins for at most 10 s; if no descriptor shows up, closing begins anyway.
            while (!openInto(m_moveTarget) && copying.elapsed() < 10000) {
            }
            closeTimed();
            // The mover must end within 60 s after closing returned.
            QVERIFY(mover->wait(60000));
            // The first file was moved and its stored path follows it, the move having begun
            // before Exit.
            QVERIFY(QFileInfo::exists(QDir(m_moveTarget).filePath(first)));
            QCOMPARE(db.searchGidInAddLinkTable(first)->value(QStringLiteral("download_path")),
                     QVariant(QDir(m_moveTarget).filePath(first)));
            // The second file stays where it is, and where it is stored.
            const QString stays = QDir(WindowFixture::downloadFolder()).filePath(second);
            QVERIFY(QFileInfo::exists(stays));
            QCOMPARE(db.searchGidInAddLinkTable(second)->value(QStringLiteral("download_path")),
                     QVariant(stays));
        } else if (situation == QLatin1String("twice")) {
            closeTimed();
            // The second Exit must add no second code.
            m_window->closeAction();
        }

        QCOMPARE(m_exitCodes, QList<int>{0});
        // The message gives the measured time, or -1 when closeTimed never ran.
        QVERIFY2(m_closingMs >= 0 && m_closingMs < kClosingBoundMs,
                 qPrintable(QString::number(m_closingMs)));
        QVERIFY(logText().contains(QStringLiteral("INFO - Marrowvale closed!")));
        // Equal to the count before closing, plus one in the spider case.
        QCOMPARE(storedDownloads(), downloads);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindowClosing)
#include "tst_mainwindow_closing.moc"
