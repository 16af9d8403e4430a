// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_base.h"
#include "db_fixtures.h"
#include "external_process.h"
#include "settings.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DbFixtures;

namespace {

// Feeds bytes into a named pipe from its own thread: it opens the pipe after
// delayMs, once a reader (ffmpeg) has it open, and with holdOpen keeps it open
// until released, so ffmpeg waits for more.
class PipeFeeder {
public:
    // The thread starts while the members are being built; m_released is declared before m_thread,
    // so the flag already exists and is false when the lambda first reads it. Keep that member
    // order.
    PipeFeeder(const QString &path, const QByteArray &bytes, int delayMs, bool holdOpen)
        : m_thread([this, path, bytes, delayMs, holdOpen] {
            QElapsedTimer clock;
            clock.start();
            int fd = -1;
            // Opening a FIFO for writing with O_NONBLOCK fails while no reader has it open, so the
            // loop retries every 10 ms. Checking m_released lets the destructor end a feeder whose
            // reader never came.
            while (!m_released && fd < 0) {
                if (clock.hasExpired(delayMs))
                    fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd < 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // Released before any reader appeared: nothing is written, and there is no descriptor
            // to close.
            if (fd < 0)
                return;
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            // Writes can be partial, so the loop advances by what each call wrote until all of
            // bytes is sent.
            for (qint64 done = 0; done < bytes.size();) {
                const ssize_t written =
                    ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
                // A failed write, such as one to a pipe whose reader is gone (SIGPIPE is ignored
                // in initTestCase), ends the writing. The descriptor is still closed below.
                if (written <= 0)
                    break;
                done += written;
            }
            // Keeping the write end open means the reader never sees end of file, so ffmpeg keeps
            // waiting for data that never comes.
            while (holdOpen && !m_released)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::close(fd);
        }) {}
    // The flag is set before the join. Otherwise a feeder still waiting for a reader, or holding
    // the pipe open, would block the join forever.
    ~PipeFeeder() {
        m_released = true;
        m_thread.join();
    }

private:
    // Atomic because the test thread writes it and the feeder thread reads it.
    std::atomic_bool m_released{false};
    std::thread m_thread;
};

// Sorted names of the folder's entries. QDir::System makes dangling symlinks show up, so the tests
// can see links that do not resolve. A missing folder gives an empty list.
QStringList names(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// Each case gets a fresh work directory and a freshly created database from init(), both dropped
// in cleanup(). The encoded sources are made once in initTestCase().
class TestMuxer : public QObject {
    Q_OBJECT

    QTemporaryDir m_sources; // the stream files, made once
    // Recreated for every test case, so files from one case never reach the next.
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<MarrowvaleDB> m_db;
    QString m_videoGid = gid(1);
    QString m_audioGid = gid(2);

    QString source(const QString &name) const { return m_sources.filePath(name); }
    QString work(const QString &name) const { return m_work->filePath(name); }

    // The output path goes last, as ffmpeg expects. Encoding is given two minutes (120000 ms).
    static void makeSource(const QString &path, const QStringList &arguments) {
        const ExternalProcess::Result made =
            ExternalProcess::run(QStringLiteral("ffmpeg"),
                                 QStringList{QStringLiteral("-loglevel"), QStringLiteral("error")} +
                                     arguments + QStringList{path},
                                 120000);
        // QVERIFY2 only returns from this helper. The calling slot goes on, but the failure is
        // already recorded.
        QVERIFY2(made.succeeded(), made.standardError.constData());
    }

    // The two downloads (download and add-link records) and the pair record,
    // as the video finder stores them; answers the pair record.
    DbRecord storePair(const QString &videoPath, const QString &audioPath, const QString &folder,
                       const QString &videoSize = QString(), const QString &audioSize = QString()) {
        DbRecordList downloads;
        DbRecordList addLinks;
        // One pass per stream, video then audio. Each pass adds a completed download record and an
        // add-link record that points at the stream file.
        for (const auto &[gidOf, path, size] : {std::tuple(m_videoGid, videoPath, videoSize),
                                                std::tuple(m_audioGid, audioPath, audioSize)}) {
            DbRecord record =
                download(gidOf, QStringLiteral("Single Downloads"), QStringLiteral("complete"));
            // An empty size text falls back to the file's real size, formatted the way the
            // application formats sizes.
            record[QStringLiteral("size")] =
                size.isEmpty() ? humanReadbleSize(QFileInfo(path).size()) : size;
            downloads.append(record);
            DbRecord options = addLink(gidOf);
            options[QStringLiteral("download_path")] = path;
            addLinks.append(options);
        }
        // Both halves are marked complete and muxing as started. download_path is the folder the
        // joined file should land in.
        DbRecord pair = videoPair(m_videoGid, m_audioGid);
        pair[QStringLiteral("audio_completed")] = QStringLiteral("yes");
        pair[QStringLiteral("video_completed")] = QStringLiteral("yes");
        pair[QStringLiteral("muxing_status")] = QStringLiteral("started");
        pair[QStringLiteral("download_path")] = folder;
        // QVERIFY expands to a bare return, which cannot compile in a function that returns
        // DbRecord. The lambda gives it a void function to return from.
        [&] {
            QVERIFY(m_db->insertInDownloadTable(downloads));
            QVERIFY(m_db->insertInAddLinkTable(addLinks));
            QVERIFY(m_db->insertInVideoFinderTable({pair}));
        }();
        return pair;
    }

    // A stream file copied into this case's download folder under a name.
    QString streamFile(const QString &sourceName, const QString &name) const {
        // Every stream sits in the work directory's downloads subfolder. That folder is made first
        // because QFile::copy does not create folders.
        const QString path = work(QStringLiteral("downloads/") + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile::copy(source(sourceName), path);
        return path;
    }

    // ffprobe finds one video and one audio stream lasting 4 s.
    static void verifyJoined(const QString &path) {
        // Asks ffprobe for each stream's type and codec and the container duration, formatted as
        // JSON.
        const ExternalProcess::Result probe = ExternalProcess::run(
            QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_type,codec_name"), QStringLiteral("-show_entries"),
             QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("json"),
             path});
        QVERIFY2(probe.succeeded(), probe.standardError.constData());
        const QJsonObject answer = QJsonDocument::fromJson(probe.standardOutput).object();
        QStringList kinds;
        for (const QJsonValue &stream : answer.value(QStringLiteral("streams")).toArray())
            kinds.append(stream.toObject().value(QStringLiteral("codec_type")).toString());
        // Sorting makes the check independent of stream order. The comparison also demands exactly
        // two streams.
        kinds.sort();
        QCOMPARE(kinds, (QStringList{QStringLiteral("audio"), QStringLiteral("video")}));
        // ffprobe reports the duration as a JSON string, so it is converted from text. The 0.1 s
        // tolerance covers container rounding around the 4 s sources.
        const double duration = answer.value(QStringLiteral("format"))
                                    .toObject()
                                    .value(QStringLiteral("duration"))
                                    .toString()
                                    .toDouble();
        QVERIFY2(qAbs(duration - 4.0) <= 0.1, qPrintable(QString::number(duration)));
    }

    static void verifyResultKeys(const QVariantMap &result) {
        // QVariantMap keeps its keys sorted, so this demands exactly these four keys and no
        // others.
        QCOMPARE(result.keys(),
                 (QStringList{QStringLiteral("error"), QStringLiteral("ffmpeg_error_message"),
                              QStringLiteral("final_path"), QStringLiteral("final_size")}));
    }

private slots:
    // Builds every source stream once, into m_sources. Each case then copies what it needs.
    void initTestCase() {
        // A feeder writing into a pipe whose reader was killed must not end us.
        std::signal(SIGPIPE, SIG_IGN);
        QVERIFY(m_sources.isValid());
        // Four seconds of a generated picture or tone, encoded as given.
        const auto make = [this](const char *name, const char *generator, QStringList codec) {
            makeSource(source(QLatin1String(name)),
                       QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"),
                                   QStringLiteral("-i"), QLatin1String(generator),
                                   QStringLiteral("-t"), QStringLiteral("4")} +
                           codec);
        };
        // Picture and tone generators for the mp4, m4a and audio-only webm sources. The webm video
        // uses its own smaller picture.
        const char *picture = "testsrc=size=320x240:rate=25";
        const char *tone = "sine=frequency=440:sample_rate=48000";
        make("v.mp4", picture,
             {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
              QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
        make("v.webm", "testsrc=size=160x120:rate=25",
             {QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"), QStringLiteral("-deadline"),
              QStringLiteral("realtime"), QStringLiteral("-cpu-used"), QStringLiteral("8"),
              QStringLiteral("-b:v"), QStringLiteral("30k")});
        make("a.m4a", tone,
             {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
              QStringLiteral("64k")});
        make("a.webm", tone,
             {QStringLiteral("-c:a"), QStringLiteral("libopus"), QStringLiteral("-b:a"),
              QStringLiteral("256k")});
        // Plain PCM, which an mp4 file cannot hold.
        make("a.wav", tone, {});
    }

    // The database file is deleted and recreated, so every case starts with empty tables.
    void init() {
        m_work = std::make_unique<QTemporaryDir>();
        QVERIFY(m_work->isValid());
        // The config folder may not exist yet on a fresh test home, so it is made before the
        // database is opened.
        QDir().mkpath(determineConfigFolder());
        const QString dbPath =
            QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db"));
        QFile::remove(dbPath);
        m_db = std::make_unique<MarrowvaleDB>(dbPath);
        QVERIFY(m_db->createTables());
        // The default download folder starts empty, its subfolders on.
        QDir(Settings::text(QStringLiteral("download_path"))).removeRecursively();
        QDir().mkpath(Settings::text(QStringLiteral("download_path")) + QStringLiteral("/Videos"));
        TestHome::setSetting(QStringLiteral("settings/subfolder"), QStringLiteral("yes"));
    }
    // The database is closed before the work directory is deleted.
    void cleanup() {
        m_db.reset();
        m_work.reset();
    }

    // Each row gives the inputs, the state of the output folder beforehand, and the expected error
    // text and output path.
    void joins_data() {
        QTest::addColumn<QString>("videoSource");
        QTest::addColumn<QString>("videoName");
        QTest::addColumn<QString>("audioSource");
        // "default" (the default download folder), "other", or a missing one
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<bool>("videosFolder"); // the default folder's "Videos" is there
        QTest::addColumn<QStringList>("taken"); // files (or, with "link:", dangling links) there
        QTest::addColumn<QString>("sizes");     // both size texts; empty: the files' own
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("output"); // below the pair's folder; empty: none

        // "no error" is the error text of a successful join.
        const QStringList none;
        const QString joined = QStringLiteral("no error");
        // Both streams are webm, and the output is expected to become mkv with the same base name.
        QTest::newRow("webm gives mkv") << "v.webm"
                                        << "clip.webm"
                                        << "a.webm"
                                        << "other"
                                        << "yes" << true << none << "" << joined << "clip.mkv";
        // An existing clip.mkv is left alone, and the join takes the first free suffix.
        QTest::newRow("a taken name gets _1")
            << "v.webm"
            << "clip.webm"
            << "a.webm"
            << "other"
            << "yes" << true << QStringList{QStringLiteral("clip.mkv")} << "" << joined
            << "clip_1.mkv";
        QTest::newRow("two taken names give _2")
            << "v.webm"
            << "clip.webm"
            << "a.webm"
            << "other"
            << "yes" << true
            << QStringList{QStringLiteral("clip.mkv"), QStringLiteral("clip_1.mkv")} << "" << joined
            << "clip_2.mkv";
        // A dangling link blocks its name even though QFileInfo::exists reports false for it, so
        // the expected output is clip_1.mkv.
        QTest::newRow("a dangling link takes its name")
            << "v.webm"
            << "clip.webm"
            << "a.webm"
            << "other"
            << "yes" << true << QStringList{QStringLiteral("link:clip.mkv")} << "" << joined
            << "clip_1.mkv";
        // %20 decodes to a space, giving "a b.mp4".
        QTest::newRow("a percent-encoded name is decoded")
            << "v.mp4"
            << "a%20b.mp4"
            << "a.m4a"
            << "other"
            << "yes" << true << none << "" << joined << "a b.mp4";
        // The name decodes to x/../../evil.mp4. Only its last part is expected to be used, and the
        // case checks that nothing appears two folders above the target.
        QTest::newRow("a decoded slash stays in the folder")
            << "v.mp4"
            << "x%2F..%2F..%2Fevil.mp4"
            << "a.m4a"
            << "other"
            << "yes" << true << none << "" << joined << "evil.mp4";
        // With subfolders on, a join into the default download folder is expected to go into its
        // Videos subfolder.
        QTest::newRow("default folder with subfolders: Videos")
            << "v.mp4"
            << "clip.mp4"
            << "a.m4a"
            << "default"
            << "yes" << true << none << "" << joined << "Videos/clip.mp4";
        QTest::newRow("a missing Videos folder is made")
            << "v.mp4"
            << "clip.mp4"
            << "a.m4a"
            << "default"
            << "yes" << false << none << "" << joined << "Videos/clip.mp4";
        QTest::newRow("default folder without subfolders: in it")
            << "v.mp4"
            << "clip.mp4"
            << "a.m4a"
            << "default"
            << "no" << true << none << "" << joined << "clip.mp4";
        // Only "default" and "other" are created beforehand, so this folder is absent and the
        // muxer is expected to create it.
        QTest::newRow("another folder, even a missing one: in it")
            << "v.webm"
            << "clip.webm"
            << "a.m4a"
            << "missing/folder"
            << "yes" << true << none << "" << joined << "clip.mkv";
        // "***" stands for a size not yet known. The join is still expected to succeed, with the
        // sizes taken from the files themselves.
        QTest::newRow("sizes not known yet: the files' own")
            << "v.mp4"
            << "clip.mp4"
            << "a.m4a"
            << "other"
            << "yes" << true << none << "***" << joined << "clip.mp4";
        // A 9 TiB size text for each stream should be refused before ffmpeg runs, leaving no
        // output.
        QTest::newRow("9 TiB needed: nothing runs") << "v.mp4"
                                                    << "clip.mp4"
                                                    << "a.m4a"
                                                    << "other"
                                                    << "yes" << true << none << "9 TiB"
                                                    << "not enough free space"
                                                    << "";
        // PCM audio cannot go into mp4, so ffmpeg fails after creating its output. The case
        // expects that output to be removed.
        QTest::newRow("ffmpeg fails after opening the output: none left")
            << "v.mp4"
            << "clip.mp4"
            << "a.wav"
            << "other"
            << "yes" << true << none << ""
            << "ffmpeg error"
            << "";
    }
    void joins() {
        QFETCH(QString, videoSource);
        QFETCH(QString, videoName);
        QFETCH(QString, audioSource);
        QFETCH(QString, folder);
        QFETCH(QString, subfolder);
        QFETCH(bool, videosFolder);
        QFETCH(QStringList, taken);
        QFETCH(QString, sizes);
        QFETCH(QString, error);
        QFETCH(QString, output);

        TestHome::setSetting(QStringLiteral("settings/subfolder"), subfolder);
        // "default" maps to the configured download folder. Any other value becomes a path inside
        // the work directory.
        const QString target = folder == QLatin1String("default")
                                   ? Settings::text(QStringLiteral("download_path"))
                                   : work(folder);
        // Only "other" is created here. The default folder exists from init(), and any other
        // folder is left missing on purpose.
        if (folder == QLatin1String("other"))
            QDir().mkpath(target);
        if (!videosFolder)
            QVERIFY(QDir(target + QStringLiteral("/Videos")).removeRecursively());
        // The folder the output is expected in. When no output is expected, it is the target
        // itself, so that folder is checked to stay unchanged.
        const QString outputFolder =
            output.isEmpty() ? target : QFileInfo(QDir(target).filePath(output)).path();
        for (const QString &name : taken) {
            // section with index -1 strips a "link:" prefix, leaving the bare file name.
            const QString path = QDir(outputFolder).filePath(name.section(QLatin1Char(':'), -1));
            if (name.startsWith(QLatin1String("link:"))) {
                // The link points at a work path that is never created, so it stays dangling. A
                // later check confirms nothing was written through it.
                QVERIFY(QFile::link(work(QStringLiteral("nowhere")), path));
            } else {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("someone else's");
            }
        }
        // Snapshot taken before the muxer runs. Afterwards the folder must equal it, plus at most
        // the one output file.
        const QStringList before = names(outputFolder);

        const QString video = streamFile(videoSource, videoName);
        // The audio keeps only its extension, so any expected output name can only have come from
        // the video's name.
        const QString audio =
            streamFile(audioSource, QStringLiteral("audio.") + QFileInfo(audioSource).suffix());
        // The same size text is used for both streams.
        const DbRecord pair = storePair(video, audio, target, sizes, sizes);
        const QVariantMap result = muxer(*m_db, pair);

        verifyResultKeys(result);
        QCOMPARE(result.value(QStringLiteral("error")).toString(), error);
        // The muxer must keep both inputs, whether it succeeds or fails.
        QVERIFY(QFileInfo::exists(video) && QFileInfo::exists(audio));
        // The muxer is expected to leave the stored pair record as it was.
        QCOMPARE(*m_db->searchGidInVideoFinderTable(m_videoGid), pair);
        for (const QString &name : taken) {
            if (!name.startsWith(QLatin1String("link:")))
                QCOMPARE(TestHome::readFile(QDir(outputFolder).filePath(name)),
                         QByteArray("someone else's"));
        }
        // Guards the decoded-slash row: nothing may appear two levels above the target.
        QVERIFY(!QFileInfo::exists(QDir::cleanPath(target + QStringLiteral("/../../evil.mp4"))));
        QVERIFY(!QFileInfo::exists(work(QStringLiteral("nowhere"))));
        // Cases with no expected output: no final path, no new or removed entries, and for ffmpeg
        // failures ffmpeg's own text passed through.
        if (output.isEmpty()) {
            QCOMPARE(result.value(QStringLiteral("final_path")).toString(), QString());
            QCOMPARE(names(outputFolder), before);
            if (error == QLatin1String("ffmpeg error"))
                QVERIFY(result.value(QStringLiteral("ffmpeg_error_message"))
                            .toString()
                            .contains(QStringLiteral("Could not write header")));
            return;
        }
        const QString finalPath = QDir(target).filePath(output);
        QCOMPARE(result.value(QStringLiteral("final_path")).toString(), finalPath);
        QCOMPARE(result.value(QStringLiteral("final_size")).toString(),
                 humanReadbleSize(QFileInfo(finalPath).size()));
        QCOMPARE(result.value(QStringLiteral("ffmpeg_error_message")).toString(), QString());
        // Exactly one new entry is expected, the output itself, so no temporary or partial files
        // may remain.
        QStringList after = before + QStringList{QFileInfo(finalPath).fileName()};
        after.sort();
        QCOMPARE(names(outputFolder), after);
        verifyJoined(finalPath);
    }

    void enoughSpace_data() {
        QTest::addColumn<qint64>("needed");
        QTest::addColumn<qint64>("free"); // -1: not measured
        QTest::addColumn<bool>("enough");
        // Needing exactly the free space counts as enough. One byte more does not.
        QTest::newRow("exactly the free space") << qint64(4096) << qint64(4096) << true;
        QTest::newRow("one byte more") << qint64(4097) << qint64(4096) << false;
        QTest::newRow("free space not measured") << qint64(1) << qint64(-1) << true;
    }
    void enoughSpace() {
        QFETCH(qint64, needed);
        QFETCH(qint64, free);
        QFETCH(bool, enough);
        // A free value of -1 in the table is passed as std::nullopt, and an unmeasured free space
        // is expected to count as enough.
        QCOMPARE(::enoughSpace(needed, free < 0 ? std::nullopt : std::optional<qint64>(free)),
                 enough);
    }

    // Names the table of joins does not reach: each must stay one file of the folder.
    void outputNames_data() {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("name");
        // Only a lowercase .webm extension at the end turns into .mkv. Capitals or .webm in the
        // middle keep the name as given.
        QTest::newRow("webm in capitals stays") << "/d/clip.WEBM"
                                                << "clip.WEBM";
        QTest::newRow("webm before the extension stays") << "/d/clip.webm.mp4"
                                                         << "clip.webm.mp4";
        // %5C decodes to a backslash, and the part before it is cut just as for a slash.
        QTest::newRow("a decoded backslash is cut too") << "/d/x%5C..%5Cclip.mp4"
                                                        << "clip.mp4";
        // The name decodes to "..", which would point outside the folder, so the undecoded name is
        // expected instead.
        QTest::newRow("decoded to a parent: undecoded") << "/d/%2E%2E"
                                                        << "%2E%2E";
        // Decoding would leave a trailing slash and an empty last part, so the name stays encoded.
        QTest::newRow("ends in a decoded slash: undecoded") << "/d/clip%2F"
                                                            << "clip%2F";
        // A decoded NUL cannot appear in a file name, so the encoded form is kept.
        QTest::newRow("a decoded NUL: undecoded") << "/d/a%00.mp4"
                                                  << "a%00.mp4";
        // Percent-encoded bytes decode as UTF-8, and the webm extension still becomes mkv
        // afterwards.
        QTest::newRow("UTF-8 is decoded") << "/d/caf%C3%A9.webm"
                                          << "café.mkv";
    }
    void outputNames() {
        QFETCH(QString, video);
        QFETCH(QString, name);
        QCOMPARE(muxerOutputName(video), name);
    }

    void errorOutputShownUpToACap() {
        QCOMPARE(muxerErrorText("moov atom not found\n"), QStringLiteral("moov atom not found\n"));
        // 200 KiB of ffmpeg error output is expected to be cut to 64 Ki characters. The short
        // message above passes through whole.
        const QString shown = muxerErrorText(QByteArray(200 * 1024, 'e'));
        QCOMPARE(shown.size(), 64 * 1024);
    }

    // The inputs stay for "start muxing" to try again.
    void failedJoinKeepsItsInputsAndJoinsOnceRestored() {
        const QString video = streamFile(QStringLiteral("v.mp4"), QStringLiteral("clip.mp4"));
        const QString audio = streamFile(QStringLiteral("a.m4a"), QStringLiteral("clip.m4a"));
        const QByteArray sound = TestHome::readFile(audio);
        // The audio is overwritten with bytes of the same length, so ffmpeg fails on its content
        // and not on a size difference.
        QFile junk(audio);
        QVERIFY(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        junk.write(QByteArray(sound.size(), 'j'));
        junk.close();
        const QString target = work(QStringLiteral("videos"));
        const DbRecord pair = storePair(video, audio, target);

        QVariantMap result = muxer(*m_db, pair);
        verifyResultKeys(result);
        QCOMPARE(result.value(QStringLiteral("error")).toString(), QStringLiteral("ffmpeg error"));
        QVERIFY2(result.value(QStringLiteral("ffmpeg_error_message"))
                     .toString()
                     .contains(QStringLiteral("Invalid data found when processing input")),
                 qPrintable(result.value(QStringLiteral("ffmpeg_error_message")).toString()));
        QVERIFY(QFileInfo::exists(video) && QFileInfo::exists(audio));
        // The failed run must leave the target folder empty, or let it stay missing.
        QCOMPARE(names(target), QStringList());

        // Restores the real audio bytes, and the same pair record is joined again.
        QFile restored(audio);
        QVERIFY(restored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        restored.write(sound);
        restored.close();
        result = muxer(*m_db, pair);
        QCOMPARE(result.value(QStringLiteral("error")).toString(), QStringLiteral("no error"));
        // The output takes the plain name with no suffix, which shows the failed attempt left
        // nothing behind.
        QCOMPARE(names(target), QStringList{QStringLiteral("clip.mp4")});
        verifyJoined(result.value(QStringLiteral("final_path")).toString());
    }

    // The audio arrives through a pipe that is held open, so ffmpeg has
    // written the start of its output and waits for the rest.
    void stopEndsFfmpegAtOnceAndLeavesNoOutput() {
        const QString video = streamFile(QStringLiteral("v.webm"), QStringLiteral("clip.webm"));
        const QString audio = work(QStringLiteral("downloads/audio.webm"));
        // The audio input is a FIFO, so its data arrives only when the feeder writes it.
        QCOMPARE(::mkfifo(QFile::encodeName(audio).constData(), 0600), 0);
        const QByteArray sound = TestHome::readFile(source(QStringLiteral("a.webm")));
        const QString target = work(QStringLiteral("videos"));
        // Explicit size texts mean storePair does not measure the FIFO through QFileInfo.
        const DbRecord pair =
            storePair(video, audio, target, QStringLiteral("1 MiB"), QStringLiteral("1 MiB"));
        const QString output = QDir(target).filePath(QStringLiteral("clip.mkv"));
        // Half the audio is written and the pipe is held open, so ffmpeg stalls after it has
        // started writing its output.
        PipeFeeder feeder(audio, sound.left(sound.size() / 2), 0, true);

        QElapsedTimer clock;
        clock.start();
        qint64 stoppedAt = -1;
        // Called by the muxer while ffmpeg runs. It asks for a stop once the output file appears,
        // or after 30 s.
        const QVariantMap result = muxer(*m_db, pair, [&] {
            // Bounded, so a muxer that never starts writing fails instead of hanging.
            if (stoppedAt < 0 && (QFileInfo::exists(output) || clock.hasExpired(30000)))
                stoppedAt = clock.elapsed();
            return stoppedAt >= 0;
        });
        // The stop must have come from the output appearing, not from the 30 s bound.
        QVERIFY2(stoppedAt >= 0 && stoppedAt < 30000, "ffmpeg never wrote its output");
        // After the stop, the muxer must return within 5 s.
        QVERIFY2(clock.elapsed() - stoppedAt < 5000, "ffmpeg outlived the stop");
        QCOMPARE(result.value(QStringLiteral("error")).toString(), QStringLiteral("ffmpeg error"));
        QVERIFY(result.value(QStringLiteral("ffmpeg_error_message"))
                    .toString()
                    .startsWith(QStringLiteral("ffmpeg was stopped")));
        // The partial output must be gone, and the video input kept. The feeder's destructor
        // releases the pipe when the scope ends.
        QCOMPARE(names(target), QStringList());
        QVERIFY(QFileInfo::exists(video));
    }

    // ffmpeg waits 31 s for its audio, longer than an outside program's usual time-out.
    void aJoinLongerThanHalfAMinuteIsNotCut() {
        const QString video = streamFile(QStringLiteral("v.webm"), QStringLiteral("clip.webm"));
        const QString audio = work(QStringLiteral("downloads/audio.webm"));
        QCOMPARE(::mkfifo(QFile::encodeName(audio).constData(), 0600), 0);
        const QString target = work(QStringLiteral("videos"));
        const DbRecord pair =
            storePair(video, audio, target, QStringLiteral("1 MiB"), QStringLiteral("1 MiB"));
        // Opening a FIFO for reading blocks until a writer opens it, so waiting 31 s before
        // opening keeps ffmpeg stalled that long. The pipe is then filled and closed, letting
        // ffmpeg finish.
        PipeFeeder feeder(audio, TestHome::readFile(source(QStringLiteral("a.webm"))), 31000,
                          false);
        QElapsedTimer clock;
        clock.start();
        const QVariantMap result = muxer(*m_db, pair);
        // Proves the muxer waited out the whole delay instead of ending ffmpeg early.
        QVERIFY(clock.elapsed() >= 31000);
        QCOMPARE(result.value(QStringLiteral("error")).toString(), QStringLiteral("no error"));
        verifyJoined(result.value(QStringLiteral("final_path")).toString());
    }

    // What the search path holds as "ffmpeg": nothing, or ffmpeg behind a
    // script that lets someone else take the output name first.
    void ffmpegOnTheSearchPath_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");
        // An empty bin folder as the only PATH entry leaves no ffmpeg to start.
        QTest::newRow("no ffmpeg") << QString() << "ffmpeg could not be started: ";
        // The script loops to its last argument, the output path, and writes into that file before
        // running the real ffmpeg with the same arguments. The real ffmpeg's path is looked up
        // while PATH is still intact. The expected message is ffmpeg declining to overwrite the
        // existing file.
        QTest::newRow("the output name taken meanwhile")
            << QStringLiteral("#!/bin/sh\n"
                              "for last; do :; done\n"
                              "printf \"someone else's\" > \"$last\"\n"
                              "exec %1 \"$@\"\n")
                   .arg(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")))
            << "Not overwriting - exiting";
    }
    void ffmpegOnTheSearchPath() {
        QFETCH(QString, script);
        QFETCH(QString, message);
        const QString bin = work(QStringLiteral("bin"));
        QDir().mkpath(bin);
        if (!script.isEmpty()) {
            QFile program(bin + QStringLiteral("/ffmpeg"));
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.write(script.toUtf8());
            program.close();
            // The script must be executable by its owner, or it could not be started from PATH.
            QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QString video = streamFile(QStringLiteral("v.mp4"), QStringLiteral("clip.mp4"));
        const QString audio = streamFile(QStringLiteral("a.m4a"), QStringLiteral("clip.m4a"));
        const QString target = work(QStringLiteral("videos"));
        const DbRecord pair = storePair(video, audio, target);

        // PATH is narrowed to the bin folder only for the muxer call and then restored. No check
        // in between can return early and skip the restore.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin));
        QElapsedTimer clock;
        clock.start();
        // An ffmpeg that asks before overwriting must get its answer at once.
        const QVariantMap result = muxer(*m_db, pair, [&] { return clock.hasExpired(30000); });
        qputenv("PATH", path);

        QCOMPARE(result.value(QStringLiteral("error")).toString(), QStringLiteral("ffmpeg error"));
        const QString said = result.value(QStringLiteral("ffmpeg_error_message")).toString();
        QVERIFY2(said.contains(message), qPrintable(said));
        QCOMPARE(result.value(QStringLiteral("final_path")).toString(), QString());
        // Without ffmpeg, nothing may appear in the target. With the script, the file it wrote
        // must survive untouched.
        if (script.isEmpty())
            QCOMPARE(names(target), QStringList());
        else
            QCOMPARE(TestHome::readFile(QDir(target).filePath(QStringLiteral("clip.mp4"))),
                     QByteArray("someone else's"));
    }
};

// Supplies the test program's main function for TestMuxer.
MARROWVALE_TEST_MAIN(TestMuxer)
#include "tst_muxer.moc"
