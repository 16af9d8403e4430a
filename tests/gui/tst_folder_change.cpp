// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_base.h"
#include "db_fixtures.h"
#include "folder_change.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "queue.h"
#include "settings.h"
#include "testhome.h"
#include "window_fixture.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#include <optional>

using DbFixtures::gid;

namespace {

// 2 MiB, 2,097,152 bytes; at the 256 KiB a second set in initTestCase the whole file takes 8 s, so
// 30 % is reached after about 2.4 s.
constexpr qint64 kSize = 2 * 1024 * 1024;

// The temporary folder the window starts with; init empties it and creates it again for each case.
QString oldTemp() {
    return QDir::homePath() + QStringLiteral("/.marrowvale");
}

// The new temporary folder; its name holds a space.
QString newTemp() {
    return QDir::homePath() + QStringLiteral("/other temp");
}

// Creates the parent folders first, so files can be placed in folders that do not exist yet.
void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Large contents are compared as hex digests, so a mismatch prints two short strings.
QByteArray sha256(const QByteArray &content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

} // namespace

// Changing the temporary and the download folder under stored downloads,
// with a real window, its engine, the loopback server and real files.
class TestFolderChange : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QString settingsFile() const { return m_store.fileName(); }

    // Dereferences the lookup, so the gid must already have a download row.
    QString storedStatus(const QString &id) const {
        return m_window->marrowvale_db->searchGidInDownloadTable(id)
            ->value(QStringLiteral("status"))
            .toString();
    }
    // Dereferences the lookup, so the gid must already have an add-link row.
    QString storedPath(const QString &id) const {
        return m_window->marrowvale_db->searchGidInAddLinkTable(id)
            ->value(QStringLiteral("download_path"))
            .toString();
    }

    // Actions follow the selection, so the wait lets the window enable the action for the selected
    // row before it fires.
    void press(QAction *action, const QString &id) {
        selectRows({id});
        QTRY_VERIFY_WITH_TIMEOUT(action->isEnabled(), 10000);
        action->trigger();
    }

    // Runs a change through the class as the preferences window does; its problems.
    QStringList change(const QString &fromTemp, const QString &toTemp, const QString &fromDownload,
                       const QString &toDownload) {
        // Built on the window, as the change needs the window's database and running downloads.
        FolderChange folderChange(m_window.get());
        QSignalSpy finished(&folderChange, &FolderChange::finished);
        folderChange.start(fromTemp, toTemp, fromDownload, toDownload);
        // On timeout a one-item list is returned, so the caller's comparison with an empty list
        // fails with a readable text.
        if (!finished.wait(20000))
            return {QStringLiteral("no answer")};
        // The first argument of the first finished signal is the list of problem texts; empty
        // means every file moved.
        return finished.first().first().toStringList();
    }

    // The download of id as the engine writes it: stopped at about 30 %.
    void stopAtAThird(const QString &id) {
        press(m_window->resumeAction, id);
        // Column 4 shows progress such as "31%"; dropping the last character leaves the number to
        // compare.
        QTRY_VERIFY_WITH_TIMEOUT(tableCell(id, 4).chopped(1).toInt() >= 30, 20000);
        press(m_window->stopAction, id);
        // Only a stored "stopped" shows that the engine has let go of the partial file.
        QTRY_COMPARE_WITH_TIMEOUT(storedStatus(id), QStringLiteral("stopped"), 10000);
        // Column 0 shows the file name once the engine has reported it.
        QTRY_COMPARE_WITH_TIMEOUT(tableCell(id, 0), QStringLiteral("third.bin"), 10000);
    }

    // The first byte of each ranged GET of path, as text.
    QStringList rangeStarts(const QByteArray &path) const {
        QStringList starts;
        for (const RecordedRequest &request : m_server.requests()) {
            const QByteArray range = request.headers.value("range");
            // For a header "bytes=629145-", mid(6) gives "629145-" and the part before '-' is
            // "629145".
            if (request.method == "GET" && request.path == path && range.startsWith("bytes="))
                starts.append(QString::fromLatin1(range.mid(6).split('-').first()));
        }
        return starts;
    }

private slots:
    // One resource for the whole class: 2 MiB served at 256 KiB a second, so a download can be
    // stopped partway.
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        HttpResource third;
        third.size = kSize;
        third.bytesPerSecond = 256 * 1024;
        m_server.setResource("/third.bin", third);
    }
    void init() {
        // startCase comes first; the folders are then wiped, so no partial or control file from an
        // earlier case remains.
        startCase();
        for (const QString &folder : {oldTemp(), newTemp(), WindowFixture::downloadFolder()})
            QDir(folder).removeRecursively();
        QDir().mkpath(oldTemp());
        // Each case counts only its own requests.
        m_server.clearRequests();
    }
    void cleanup() {
        // On failure the program's log is printed, as it is the only record of what the window
        // did.
        if (QTest::currentTestFailed())
            qDebug().noquote() << TestHome::readFile(
                QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvaledm.log")));
        endCase();
    }

    // Stopped at a third, moved with the folder, resumed: the engine asks
    // for the rest only, and the file comes whole.
    void stoppedDownloadResumesFromTheNewTemporaryFolder() {
        const QString id = gid(1);
        storeSingleDownload(id, QStringLiteral("/third.bin"));
        openReadyWindow();
        stopAtAThird(id);
        const QString partial = oldTemp() + QStringLiteral("/third.bin");
        // The engine keeps a control file with the .aria2 suffix beside each partial file; both
        // must move together.
        QVERIFY(QFile::exists(partial));
        QVERIFY(QFile::exists(partial + QStringLiteral(".aria2")));
        const qint64 partialSize = QFileInfo(partial).size();

        // A stopped download blocks nothing, so the change may start.
        QCOMPARE(FolderChange::temporaryFolderBlocker(m_window.get()), QString());
        const QString download = WindowFixture::downloadFolder();
        // The download folder is the same on both sides, so only the temporary folder changes.
        QCOMPARE(change(oldTemp(), newTemp(), download, download), QStringList());
        QVERIFY(!QFile::exists(partial));
        QVERIFY(!QFile::exists(partial + QStringLiteral(".aria2")));
        QVERIFY(QFile::exists(newTemp() + QStringLiteral("/third.bin.aria2")));
        // Both the stored setting and the running window must use the new folder, or the resume
        // would look in the old one.
        QCOMPARE(Settings::text(QStringLiteral("download_path_temp")), newTemp());
        QCOMPARE(m_window->temp_download_folder, newTemp());

        // Clears the requests of the first run, so only the resume's requests are counted.
        m_server.clearRequests();
        press(m_window->resumeAction, id);
        QTRY_COMPARE_WITH_TIMEOUT(storedStatus(id), QStringLiteral("complete"), 60000);
        // A first request without a range only learns the size. The control
        // file counts whole 16 KiB blocks; the rest of a block comes again.
        const QStringList starts = rangeStarts("/third.bin");
        const qint64 start = starts.value(0).toLongLong();
        // With a partial size of 700,000 bytes, the single ranged start must lie in (683,616,
        // 700,000]; 30 % of 2,097,152 is 629,145 bytes.
        QVERIFY2(partialSize >= kSize * 3 / 10 && starts.size() == 1 && start <= partialSize &&
                     start > partialSize - 16 * 1024,
                 qPrintable(QString::number(partialSize) + QStringLiteral(": ") +
                            starts.join(QLatin1Char(' '))));
        const QString finished = storedPath(id);
        // A completed download lands in the Others subfolder of the download folder.
        QCOMPARE(finished, download + QStringLiteral("/Others/third.bin"));
        QCOMPARE(sha256(TestHome::readFile(finished)),
                 sha256(HttpTestServer::generatedContent(0, kSize)));
        // Nothing of the download may be left in the old temporary folder after it completes.
        QCOMPARE(QDir(oldTemp()).entryList({QStringLiteral("third.bin*")}, QDir::Files),
                 QStringList());
    }

    // A download bound for the old download folder follows the new one, into
    // its type subfolder, as a new download there would.
    void stoppedDownloadCompletesInTheNewDownloadFolder() {
        const QString id = gid(2);
        storeSingleDownload(id, QStringLiteral("/third.bin"));
        openReadyWindow();
        stopAtAThird(id);
        const QString newDownload = QDir::homePath() + QStringLiteral("/Elsewhere");
        // The temporary folder stays the same here; only the download folder changes.
        QCOMPARE(change(oldTemp(), oldTemp(), WindowFixture::downloadFolder(), newDownload),
                 QStringList());
        QCOMPARE(Settings::text(QStringLiteral("download_path")), newDownload);
        // Until it completes, the record holds the bare new folder; the type subfolder is added at
        // completion.
        QCOMPARE(storedPath(id), newDownload);

        press(m_window->resumeAction, id);
        QTRY_COMPARE_WITH_TIMEOUT(storedStatus(id), QStringLiteral("complete"), 60000);
        QCOMPARE(storedPath(id), newDownload + QStringLiteral("/Others/third.bin"));
        QCOMPARE(sha256(TestHome::readFile(storedPath(id))),
                 sha256(HttpTestServer::generatedContent(0, kSize)));
    }

    // While a download runs its partial file is the engine's: the change is
    // refused before anything moves or is stored.
    void runningDownloadRefusesTheChange() {
        const QString id = gid(3);
        storeSingleDownload(id, QStringLiteral("/third.bin"));
        openReadyWindow();
        press(m_window->resumeAction, id);
        QTRY_COMPARE_WITH_TIMEOUT(storedStatus(id), QStringLiteral("downloading"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(tableCell(id, 0), QStringLiteral("third.bin"), 10000);
        // Syncing first makes the saved bytes the true state before the blocker is asked, so any
        // write by it would show.
        m_store.sync();
        const QByteArray stored = TestHome::readFile(settingsFile());

        QCOMPARE(
            FolderChange::temporaryFolderBlocker(m_window.get()),
            QStringLiteral(
                "Stop this download before changing the temporary download folder: third.bin"));
        QCOMPARE(TestHome::readFile(settingsFile()), stored);
        QVERIFY(QFile::exists(oldTemp() + QStringLiteral("/third.bin")));
        // The new temporary folder must not even be created.
        QVERIFY(!QFileInfo::exists(newTemp()));
    }

    // Each status a stored download may have, and a running queue.
    void blockerFollowsStatusesAndQueues_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("queueRuns");
        QTest::addColumn<QString>("reason");
        const QString download = QStringLiteral(
            "Stop this download before changing the temporary download folder: some.bin");
        // Active statuses block the change and name the file; finished, stopped or failed ones do
        // not.
        for (const char *status : {"downloading", "waiting", "paused", "scheduled"})
            QTest::addRow("%s", status) << status << false << download;
        for (const char *status : {"stopped", "error", "complete"})
            QTest::addRow("%s", status) << status << false << QString();
        // A running queue blocks even when its download is stopped, and the queue is named
        // instead.
        QTest::newRow("a queue runs")
            << "stopped" << true
            << "Stop this queue before changing the temporary download folder: Scheduled Downloads";
    }
    void blockerFollowsStatusesAndQueues() {
        QFETCH(QString, status);
        QFETCH(bool, queueRuns);
        QFETCH(QString, reason);
        const QString id = gid(4);
        storeSingleDownload(id, QStringLiteral("/third.bin"));
        openReadyWindow();
        // Opening stops what the last run left running; this run's status comes after.
        QVERIFY(m_window->marrowvale_db->updateDownloadTable(
            {{{QStringLiteral("gid"), id},
              {QStringLiteral("status"), status},
              {QStringLiteral("file_name"), QStringLiteral("some.bin")}}}));
        // Stands in the running-queue dictionary only while this case checks it.
        const QString queueName = QStringLiteral("Scheduled Downloads");
        std::unique_ptr<Queue> queue;
        if (queueRuns) {
            queue = std::make_unique<Queue>(queueName, std::nullopt, std::nullopt, false,
                                            m_window.get());
            // The dictionary is changed only with the window's mutex held.
            QMutexLocker locker(&m_window->mutex);
            m_window->queue_list_dict.insert(queueName, queue.get());
        }
        QCOMPARE(FolderChange::temporaryFolderBlocker(m_window.get()), reason);
        // The entry goes before the unique_ptr frees the queue at the end of the case, so the
        // dictionary never holds a freed pointer.
        if (queue) {
            QMutexLocker locker(&m_window->mutex);
            m_window->queue_list_dict.remove(queueName);
        }
    }

    // What must not move stays, and is named when it was meant to move: a
    // name taken in the new folder, a finished part of a pair waiting to be
    // joined, a finished file, a name that leads out of the folder.
    void filesThatMustStayStay() {
        const QString download = WindowFixture::downloadFolder();
        const QString video = oldTemp() + QStringLiteral("/clip.mp4");
        {
            // Rows are written before the window opens, and this object is gone when the block
            // ends.
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            const auto store = [&db](int number, const QString &status, const QString &name,
                                     const QString &path) {
                DbRecord record =
                    DbFixtures::download(gid(number), QStringLiteral("Single Downloads"), status);
                record.insert(QStringLiteral("file_name"), name);
                DbRecord addLink = DbFixtures::addLink(gid(number));
                addLink.insert(QStringLiteral("download_path"), path);
                QVERIFY(db.insertInDownloadTable({record}));
                QVERIFY(db.insertInAddLinkTable({addLink}));
            };
            // Stopped, whose name is already taken in the new temporary folder.
            store(1, QStringLiteral("stopped"), QStringLiteral("taken.bin"), download);
            // The finished video half of a pair; its record points to its file in the old
            // temporary folder.
            store(2, QStringLiteral("complete"), QStringLiteral("clip.mp4"), video);
            // Stopped, with the same name as the finished video.
            store(3, QStringLiteral("stopped"), QStringLiteral("clip.mp4"), download);
            // The failed audio half of the pair; its partial and control files are in the old
            // temporary folder.
            store(4, QStringLiteral("error"), QStringLiteral("clip.m4a"), download);
            // A finished download whose record points to its file.
            store(5, QStringLiteral("complete"), QStringLiteral("done.bin"),
                  download + QStringLiteral("/done.bin"));
            // A name that climbs out of the temporary folder to a file in the home folder.
            store(6, QStringLiteral("stopped"), QStringLiteral("../outside.bin"), download);
            // Pairs video gid 2 with audio gid 4; the video is done and the pair is waiting to be
            // joined.
            DbRecord waiting = DbFixtures::videoPair(gid(2), gid(4));
            waiting.insert(QStringLiteral("video_completed"), QStringLiteral("yes"));
            waiting.insert(QStringLiteral("checking"), QStringLiteral("no"));
            waiting.insert(QStringLiteral("download_path"), download);
            QVERIFY(db.insertInVideoFinderTable({waiting}));
        }
        writeFile(oldTemp() + QStringLiteral("/taken.bin"), "partial");
        writeFile(oldTemp() + QStringLiteral("/taken.bin.aria2"), "control");
        // Occupies the name in the new folder, so taken.bin must stay and be reported.
        writeFile(newTemp() + QStringLiteral("/taken.bin"), "someone else's");
        writeFile(video, "finished video");
        writeFile(oldTemp() + QStringLiteral("/clip.m4a"), "partial audio");
        writeFile(oldTemp() + QStringLiteral("/clip.m4a.aria2"), "control");
        writeFile(QDir::homePath() + QStringLiteral("/outside.bin"), "not ours");
        openReadyWindow();

        const QString newDownload = QDir::homePath() + QStringLiteral("/Elsewhere");
        // Only taken.bin is named: the finished video and the outside file stay without a report.
        QCOMPARE(change(oldTemp(), newTemp(), download, newDownload),
                 QStringList{oldTemp() + QStringLiteral("/taken.bin stayed where it is: ") +
                             newTemp() + QStringLiteral(" already holds a file of that name.")});
        QCOMPARE(TestHome::readFile(newTemp() + QStringLiteral("/taken.bin")),
                 QByteArray("someone else's"));
        QVERIFY(QFile::exists(oldTemp() + QStringLiteral("/taken.bin")));
        QVERIFY(QFile::exists(oldTemp() + QStringLiteral("/taken.bin.aria2")));
        // The control file stays with its partial, since the pair moves as one.
        QVERIFY(!QFile::exists(newTemp() + QStringLiteral("/taken.bin.aria2")));
        // The finished video waits where its record points; its audio moved.
        QCOMPARE(TestHome::readFile(video), QByteArray("finished video"));
        QVERIFY(!QFile::exists(newTemp() + QStringLiteral("/clip.mp4")));
        QCOMPARE(TestHome::readFile(newTemp() + QStringLiteral("/clip.m4a")),
                 QByteArray("partial audio"));
        QVERIFY(QFile::exists(newTemp() + QStringLiteral("/clip.m4a.aria2")));
        // A name leading outside the folder must not move the file it reaches.
        QVERIFY(QFile::exists(QDir::homePath() + QStringLiteral("/outside.bin")));

        // Unfinished downloads and the pair follow the download folder; a
        // finished record keeps its file's path.
        MarrowvaleDB &db = *m_window->marrowvale_db;
        // Stopped records follow the new download folder; finished records keep the path of their
        // file.
        QCOMPARE(storedPath(gid(1)), newDownload);
        QCOMPARE(storedPath(gid(2)), video);
        QCOMPARE(storedPath(gid(5)), download + QStringLiteral("/done.bin"));
        // The waiting pair also follows the new download folder.
        QCOMPARE(db.searchGidInVideoFinderTable(gid(2))
                     ->value(QStringLiteral("download_path"))
                     .toString(),
                 newDownload);
    }
};

// Expands to the test program's main for this class.
MARROWVALE_GUI_TEST_MAIN(TestFolderChange)
#include "tst_folder_change.moc"
