// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_download.h"
#include "guitestmain.h"
#include "logger.h"
#include "media_fixture.h"
#include "video_finder.h"
#include "video_finder_addlink.h"
#include "video_finder_progress.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString kSingle = QStringLiteral("Single Downloads");

// Stream kinds and the duration that ffprobe finds in a file.
std::pair<QStringList, double> probe(const QString &path) {
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_type"), QStringLiteral("-show_entries"),
                   QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("json"),
                   path});
    ffprobe.waitForFinished(20000);
    const QJsonObject answer = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    QStringList kinds;
    for (const QJsonValue &stream : answer.value(QStringLiteral("streams")).toArray())
        kinds << stream.toObject().value(QStringLiteral("codec_type")).toString();
    kinds.sort();
    return {kinds, answer.value(QStringLiteral("format"))
                       .toObject()
                       .value(QStringLiteral("duration"))
                       .toString()
                       .toDouble()};
}

} // namespace

// A video-finder pair through the real window: stored by the dialog's
// hand-over, downloaded by the real engine from the loopback server one
// stream after the other, joined by the real ffmpeg.
class TestVideoFinder : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QString videosFolder() const {
        return WindowFixture::downloadFolder() + QStringLiteral("/Videos");
    }

    // Opens the dialog as a user does, lists stream.mpd and presses OK or
    // "Download later" with "Best quality"; the two new gids, video first.
    QStringList addPair(bool later, const QString &category = QStringLiteral("Single Downloads"),
                        const QString &manifest = QStringLiteral("/stream.mpd")) {
        QApplication::clipboard()->setText(m_server.url(manifest));
        const int before = m_window->addlinkwindows_list.size();
        m_window->videoFinderAddLinkAction->trigger();
        if (m_window->addlinkwindows_list.size() != before + 1)
            return {};
        auto *dialog =
            qobject_cast<VideoFinderAddLink *>(m_window->addlinkwindows_list.last().data());
        auto *fetch = dialog->findChild<QPushButton *>(QStringLiteral("url_submit_pushButton"));
        fetch->click();
        if (!QTest::qWaitFor([fetch] { return fetch->isEnabled(); }, 30000))
            return {};
        auto *categories = dialog->findChild<QComboBox *>(QStringLiteral("add_queue_comboBox"));
        categories->setCurrentIndex(categories->findText(category));
        dialog
            ->findChild<QPushButton *>(later ? QStringLiteral("download_later_pushButton")
                                             : QStringLiteral("ok_pushButton"))
            ->click();
        const QStringList video = m_window->all_video_finder_video_gid_list;
        const QStringList audio = m_window->all_video_finder_audio_gid_list;
        if (video.isEmpty() || audio.isEmpty())
            return {};
        // A switch of the shown category refills the table once the loop is held.
        const QStringList gids{video.last(), audio.last()};
        if (!QTest::qWaitFor(
                [&] { return tableRow(gids.first()) >= 0 && tableRow(gids.last()) >= 0; }, 10000))
            return {};
        return gids;
    }

    std::optional<DbRecord> pairRecord(const QString &videoGid) {
        return m_window->marrowvale_db->searchGidInVideoFinderTable(videoGid);
    }

    // Waits until the pair is joined: its record gone and the audio's row with it.
    bool joined(const QString &videoGid, const QString &audioGid, int ms = 60000) {
        const bool done =
            QTest::qWaitFor([&] { return !pairRecord(videoGid) && tableRow(audioGid) < 0; }, ms);
        if (!done)
            qWarning().noquote() << TestHome::readFile(logFilePath()).right(3000);
        return done;
    }

    QString addLinkPath(const QString &gid) {
        const std::optional<DbRecord> addLink =
            m_window->marrowvale_db->searchGidInAddLinkTable(gid);
        return addLink ? addLink->value(QStringLiteral("download_path")).toString() : QString();
    }

    // Every request for the video reached the server before the audio's first.
    bool videoBeforeAudio() const {
        int lastVideo = -1;
        int firstAudio = -1;
        const QList<RecordedRequest> requests = m_server.requests();
        for (int index = 0; index < requests.size(); ++index) {
            const RecordedRequest &request = requests.at(index);
            if (request.method != "GET")
                continue;
            if (request.path == "/v480.mp4")
                lastVideo = index;
            else if (request.path == "/a128.m4a" && firstAudio < 0)
                firstAudio = index;
        }
        return lastVideo >= 0 && firstAudio > lastVideo;
    }

    QString addLinkOut(const QString &gid) {
        const std::optional<DbRecord> addLink =
            m_window->marrowvale_db->searchGidInAddLinkTable(gid);
        return addLink ? addLink->value(QStringLiteral("out")).toString() : QString();
    }

    void throttle(const QByteArray &path, qint64 bytesPerSecond) {
        HttpResource resource = *m_server.resource(path);
        resource.bytesPerSecond = bytesPerSecond;
        m_server.setResource(path, resource);
    }

private slots:
    void initTestCase() {
        startLogger();
        MediaFixture::serve(m_server);
        QVERIFY2(MediaFixture::error().isEmpty(), qPrintable(MediaFixture::error()));
    }

    void init() {
        startCase();
        m_server.clearRequests();
        throttle("/v480.mp4", 0);
        throttle("/a128.m4a", 0);
        // Files of an earlier case would take the joined file's name.
        QDir(QDir::homePath() + QStringLiteral("/Downloads")).removeRecursively();
        QDir(QDir::homePath() + QStringLiteral("/.marrowvale")).removeRecursively();
        // What the first start of the program makes.
        MarrowvaleDB db;
        QVERIFY(db.createTables());
    }
    void cleanup() { endCase(); }

    // OK with "Best quality": two rows; the video is fetched whole before the
    // audio's first request; then one row, the video's, holds the joined file.
    void joinsAPair() {
        m_store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("no"));
        m_store.sync();
        // Slow enough for the progress window to show each stream running.
        throttle("/v480.mp4", 48 * 1024);
        throttle("/a128.m4a", 32 * 1024);
        openReadyWindow();
        const QStringList gids = addPair(false);
        QCOMPARE(gids.size(), 2);
        QVERIFY(tableRow(gids.first()) >= 0);
        QVERIFY(tableRow(gids.last()) >= 0);
        // The pair's progress window, sampled until the join closes it.
        const int position = m_window->progress_window_list_dict.value(gids.first(), -1);
        QVERIFY(position >= 0);
        const QPointer<VideoFinderProgressWindow> progress =
            qobject_cast<VideoFinderProgressWindow *>(
                m_window->progress_window_list.at(position).data());
        QVERIFY(progress);
        QStringList seen;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (progress) {
                    QStringList lines;
                    for (const QLabel *label :
                         {progress->video_status_label, progress->audio_status_label,
                          progress->muxing_status_label})
                        lines.append(label->text().section(QStringLiteral("</b>"), 1));
                    if (seen.isEmpty() || seen.last() != lines.join(QLatin1Char('|')))
                        seen.append(lines.join(QLatin1Char('|')));
                }
                return !progress;
            },
            60000));
        QVERIFY(joined(gids.first(), gids.last()));
        // The lines move through the pair's stages in order: the video
        // running, then complete while the audio waits, the audio running,
        // then both complete with the join started. A small join may end
        // between two looks; the other stages take seconds here.
        seen.removeAll(QStringLiteral("||"));
        const QStringList stages{
            QStringLiteral("^(\\d+% downloaded|Not completed)\\|Not completed\\|Not started!$"),
            QStringLiteral("^Completed\\|Not completed\\|Not started!$"),
            QStringLiteral("^Completed\\|\\d+% downloaded\\|Not started!$"),
            QStringLiteral("^Completed\\|Completed\\|Started!$")};
        QList<int> order;
        for (const QString &lines : seen) {
            int stage = 0;
            while (stage < stages.size() &&
                   !QRegularExpression(stages.at(stage)).match(lines).hasMatch())
                ++stage;
            order.append(stage);
        }
        QVERIFY2(std::is_sorted(order.cbegin(), order.cend()) && order.contains(0) &&
                     order.contains(1) && order.contains(2) && !order.contains(4),
                 qPrintable(seen.join(QLatin1Char(','))));

        QVERIFY(videoBeforeAudio());

        const QString joinedPath = videosFolder() + QStringLiteral("/stream.mp4");
        QVERIFY2(QFileInfo::exists(joinedPath), qPrintable(joinedPath));
        QCOMPARE(addLinkPath(gids.first()), joinedPath);
        QCOMPARE(tableCell(gids.first(), 0), QStringLiteral("stream.mp4"));
        QCOMPARE(tableCell(gids.first(), 2), humanReadbleSize(QFileInfo(joinedPath).size()));
        QVERIFY(!m_window->marrowvale_db->searchGidInDownloadTable(gids.last()));
        QVERIFY(!m_window->all_video_finder_gid_list.contains(gids.first()));
        // Only the joined file is left of the two streams.
        QStringList left;
        QDirIterator files(QDir::homePath(), {QStringLiteral("stream.*")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            left << files.next();
        QCOMPARE(left, QStringList{joinedPath});
        // The joined file is new to the user whatever the setting says.
        QVERIFY(QTest::qWaitFor([this] { return !m_window->afterdownload_list.isEmpty(); }, 5000));

        const auto [kinds, duration] = probe(joinedPath);
        QCOMPARE(kinds, (QStringList{QStringLiteral("audio"), QStringLiteral("video")}));
        QVERIFY2(qAbs(duration - 4.0) <= 0.1, qPrintable(QString::number(duration)));

        // A second completion of the pair, no longer stored, takes nothing:
        // the joined file, now the video's own, stays.
        m_window->videoFinderCompleted({{QStringLiteral("video_gid"), gids.first()},
                                        {QStringLiteral("audio_gid"), gids.last()},
                                        {QStringLiteral("error"), QStringLiteral("no error")},
                                        {QStringLiteral("category"), kSingle},
                                        {QStringLiteral("final_path"), joinedPath},
                                        {QStringLiteral("final_size"), QStringLiteral("1 KiB")}});
        QVERIFY(QTest::qWaitFor([this] { return m_window->checking_flag.load() == 0; }, 5000));
        QVERIFY(QFileInfo::exists(joinedPath));
        QCOMPARE(addLinkPath(gids.first()), joinedPath);
        QCOMPARE(tableCell(gids.first(), 2), humanReadbleSize(QFileInfo(joinedPath).size()));
        QCOMPARE(m_window->afterdownload_list.size(), 1);
    }

    // A WebM pair: both streams are .webm, yet each gets its own file, and the
    // join is a Matroska file of VP9 and Opus.
    void joinsAWebmPair() {
        openReadyWindow();
        const QStringList gids = addPair(false, kSingle, QStringLiteral("/clip.mpd"));
        QCOMPARE(gids.size(), 2);
        QCOMPARE(addLinkOut(gids.first()), QStringLiteral("clip.webm"));
        QCOMPARE(addLinkOut(gids.last()), QStringLiteral("clip.audio.webm"));
        QVERIFY(joined(gids.first(), gids.last()));
        const QString joinedPath = videosFolder() + QStringLiteral("/clip.mkv");
        QCOMPARE(addLinkPath(gids.first()), joinedPath);
        QProcess ffprobe;
        ffprobe.start(QStringLiteral("ffprobe"),
                      {QStringLiteral("-v"), QStringLiteral("error"),
                       QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name"),
                       QStringLiteral("-of"), QStringLiteral("csv=p=0"), joinedPath});
        QVERIFY(ffprobe.waitForFinished(20000));
        QStringList codecs = QString::fromUtf8(ffprobe.readAllStandardOutput())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        codecs.sort();
        QCOMPARE(codecs, (QStringList{QStringLiteral("opus"), QStringLiteral("vp9")}));
    }

    // In a queue the queue downloads the video, then the audio, though the
    // audio is the top row; the driver only waits and joins.
    void aQueueRunsThePair() {
        const QString queue = QStringLiteral("Scheduled Downloads");
        openReadyWindow();
        const QStringList gids = addPair(false, queue);
        QCOMPARE(gids.size(), 2);
        QCOMPARE(tableCell(gids.first(), 1), QStringLiteral("stopped"));
        QVERIFY(!m_window->videoFinderDriver(gids.first()));
        QVERIFY(QTest::qWaitFor([this] { return m_window->startQueueAction->isEnabled(); }, 5000));
        m_window->startQueueAction->trigger();
        QVERIFY(joined(gids.first(), gids.last()));
        QVERIFY(QFileInfo::exists(videosFolder() + QStringLiteral("/stream.mp4")));
        QVERIFY(videoBeforeAudio());
    }

    // "Download later" starts nothing; resuming the video starts the driver,
    // which downloads both and joins them.
    void laterThenResume() {
        openReadyWindow();
        const QStringList gids = addPair(true);
        QCOMPARE(gids.size(), 2);
        QVERIFY(!m_window->videoFinderDriver(gids.first()));
        QTest::qWait(500);
        QCOMPARE(tableCell(gids.first(), 1), QStringLiteral("stopped"));
        QCOMPARE(tableCell(gids.last(), 1), QStringLiteral("stopped"));

        selectRows({gids.first()});
        m_window->resumeAction->trigger();
        QVERIFY(m_window->videoFinderDriver(gids.first()));
        QVERIFY(joined(gids.first(), gids.last()));
        QVERIFY(QFileInfo::exists(videosFolder() + QStringLiteral("/stream.mp4")));
    }

    // A video stopped mid-transfer ends the driver without a join; resuming
    // goes on with what is missing.
    void stoppedThenResumed() {
        throttle("/v480.mp4", 16 * 1024);
        openReadyWindow();
        const QStringList gids = addPair(false);
        QCOMPARE(gids.size(), 2);
        const QPointer<QThread> driver = m_window->videoFinderDriver(gids.first());
        QVERIFY(driver);
        QVERIFY(QTest::qWaitFor(
            [&] { return tableCell(gids.first(), 1) == QLatin1String("downloading"); }, 20000));
        selectRows({gids.first()});
        m_window->stopAction->trigger();
        QVERIFY(QTest::qWaitFor([&] { return !driver || driver->isFinished(); }, 10000));
        if (driver)
            QCOMPARE(driver->property("active").toString(), QStringLiteral("no"));
        QCOMPARE(pairRecord(gids.first())->value(QStringLiteral("muxing_status")).toString(),
                 QStringLiteral("no"));
        QCOMPARE(pairRecord(gids.first())->value(QStringLiteral("checking")).toString(),
                 QStringLiteral("no"));

        throttle("/v480.mp4", 0);
        selectRows({gids.first()});
        QVERIFY(QTest::qWaitFor([this] { return m_window->resumeAction->isEnabled(); }, 5000));
        m_window->resumeAction->trigger();
        QVERIFY(joined(gids.first(), gids.last()));
    }

    // A join that failed is tried again by "start muxing"; two quick presses
    // run one join, and its file stays.
    void muxingAgain() {
        openReadyWindow();
        const QStringList gids = addPair(true);
        QCOMPARE(gids.size(), 2);
        // Both streams in place as a finished pair leaves them.
        QDir().mkpath(WindowFixture::downloadFolder());
        const QStringList files{WindowFixture::downloadFolder() + QStringLiteral("/stream.mp4"),
                                WindowFixture::downloadFolder() + QStringLiteral("/stream.m4a")};
        QVERIFY(QFile::copy(MediaFixture::path(QStringLiteral("v480.mp4")), files.first()));
        QVERIFY(QFile::copy(MediaFixture::path(QStringLiteral("a128.m4a")), files.last()));
        MarrowvaleDB &db = *m_window->marrowvale_db;
        for (int part = 0; part < 2; ++part) {
            QVERIFY(db.updateAddLinkTable({{{QStringLiteral("gid"), gids.at(part)},
                                            {QStringLiteral("download_path"), files.at(part)}}}));
            QVERIFY(
                db.updateDownloadTable({{{QStringLiteral("gid"), gids.at(part)},
                                         {QStringLiteral("status"), QStringLiteral("complete")}}}));
            m_window->download_table->item(tableRow(gids.at(part)), 1)
                ->setText(QStringLiteral("complete"));
        }
        QVERIFY(db.updateVideoFinderTable(
            {{{QStringLiteral("video_gid"), gids.first()},
              {QStringLiteral("video_completed"), QStringLiteral("yes")},
              {QStringLiteral("audio_completed"), QStringLiteral("yes")},
              {QStringLiteral("muxing_status"), QStringLiteral("error")}}}));

        selectRows({gids.first()});
        m_window->muxingPushButtonPressed();
        m_window->muxingPushButtonPressed();
        QVERIFY(joined(gids.first(), gids.last()));
        QTest::qWait(500);
        QVERIFY(QFileInfo::exists(videosFolder() + QStringLiteral("/stream.mp4")));
        QVERIFY(!QFileInfo::exists(videosFolder() + QStringLiteral("/stream_1.mp4")));
        QCOMPARE(addLinkPath(gids.first()), videosFolder() + QStringLiteral("/stream.mp4"));
    }

    // "start muxing" belongs to single downloads; a queue's pair is refused.
    void muxingInAQueueIsRefused() {
        openReadyWindow();
        const QStringList gids = addPair(false, QStringLiteral("Scheduled Downloads"));
        QCOMPARE(gids.size(), 2);
        selectRows({gids.first()});
        m_window->muxingPushButtonPressed();
        QVERIFY(!m_window->videoFinderDriver(gids.first()));
        QVERIFY(QTest::qWaitFor(
            [this] { return !WindowFixture::notifications(*m_stubs).isEmpty(); }, 5000));
        const QList<QStringList> shown = WindowFixture::notifications(*m_stubs);
        QCOMPARE(shown.last(), (QStringList{QStringLiteral("Operation was not successful."),
                                            QStringLiteral("Please resume the following category: "
                                                           "Scheduled Downloads")}));
    }

    // Closing never waits on a driver that waits for a download.
    void closingWhileADriverWaits() {
        throttle("/v480.mp4", 8 * 1024);
        openReadyWindow();
        const QStringList gids = addPair(false);
        QCOMPARE(gids.size(), 2);
        const QPointer<QThread> driver = m_window->videoFinderDriver(gids.first());
        QVERIFY(driver);
        QVERIFY(QTest::qWaitFor(
            [&] { return driver->property("checking").toString() == QLatin1String("yes"); }, 5000));
        QElapsedTimer clock;
        clock.start();
        m_window->beginClosing();
        QVERIFY(driver->wait(1000));
        QVERIFY(clock.elapsed() < 1000);
        throttle("/v480.mp4", 0);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestVideoFinder)
#include "tst_video_finder.moc"
