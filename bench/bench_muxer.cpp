// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of joining through the muxer: a 60-s 720p pair joined by muxer
// (with its database rows) against the same ffmpeg command run directly,
// alternated, median of 11 runs each after one warm-up.
#include "data_base.h"
#include "db_fixtures.h"
#include "external_process.h"
#include "testhome.h"
#include "useful_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRuns = 11;

// Runs ffmpeg with a lavfi source, so the given arguments must begin with -i and a filter
// description for the leading -f lavfi to apply to it; the output path is always appended last.
bool make(const QString &path, const QStringList &arguments) {
    const ExternalProcess::Result made =
        ExternalProcess::run(QStringLiteral("ffmpeg"),
                             QStringList{QStringLiteral("-loglevel"), QStringLiteral("error"),
                                         QStringLiteral("-f"), QStringLiteral("lavfi")} +
                                 arguments + QStringList{path},
                             600000);
    // On failure ffmpeg's error text is printed before returning false, so main can simply stop.
    if (!made.succeeded())
        std::printf("could not make %s: %s\n", qPrintable(path), made.standardError.constData());
    return made.succeeded();
}

// The list is taken by value, so sorting does not reorder the caller's list; it must not be empty.
double medianMs(QList<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    // With kRuns = 11 the sorted index is 11 / 2 = 5, the sixth and middle value; nanoseconds are
    // divided by 1e6 to give milliseconds.
    return static_cast<double>(nanoseconds.at(nanoseconds.size() / 2)) / 1e6;
}

// ffprobe's streams and duration of the joined file, in one line.
QString probe(const QString &path) {
    // The fixed options are split on single spaces, and the path is appended as its own argument
    // so spaces in it survive.
    const ExternalProcess::Result probed = ExternalProcess::run(
        QStringLiteral("ffprobe"),
        QStringLiteral("-v error -show_entries stream=codec_type,codec_name -show_entries "
                       "format=duration -of json")
                .split(QLatin1Char(' ')) +
            QStringList{path});
    // If the output cannot be parsed, the lookups below yield empty values and the line reads as
    // just "; duration  s".
    const QJsonObject answer = QJsonDocument::fromJson(probed.standardOutput).object();
    QStringList streams;
    // Each stream becomes "type codec", for example "video h264", and the streams are joined with
    // commas.
    for (const QJsonValue &stream : answer.value(QStringLiteral("streams")).toArray())
        streams.append(stream.toObject().value(QStringLiteral("codec_type")).toString() +
                       QLatin1Char(' ') +
                       stream.toObject().value(QStringLiteral("codec_name")).toString());
    // ffprobe's JSON gives the duration as a string, so it is read with toString rather than as a
    // number.
    return streams.join(QStringLiteral(", ")) + QStringLiteral("; duration ") +
           answer.value(QStringLiteral("format"))
               .toObject()
               .value(QStringLiteral("duration"))
               .toString() +
           QStringLiteral(" s");
}

} // namespace

int main(int argc, char *argv[]) {
    TestHome home;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("clip.mp4"));
    const QString audio = dir.filePath(QStringLiteral("clip.m4a"));
    const QString folder = dir.filePath(QStringLiteral("joined"));
    QDir().mkpath(folder);
    const QString output = QDir(folder).filePath(QStringLiteral("clip.mp4"));
    // Both inputs are 60 s long, so -shortest in the plain command trims nothing.
    if (!make(video, QStringLiteral("-i testsrc2=size=1280x720:rate=30 -t 60 -c:v libx264 "
                                    "-preset ultrafast -pix_fmt yuv420p -an")
                         .split(QLatin1Char(' '))) ||
        !make(audio, QStringLiteral("-i sine=frequency=440:sample_rate=48000 -t 60 -c:a aac "
                                    "-b:a 128k")
                         .split(QLatin1Char(' '))))
        return 1;

    QDir().mkpath(determineConfigFolder());
    MarrowvaleDB db;
    db.createTables();
    const QString videoGid = DbFixtures::gid(1);
    const QString audioGid = DbFixtures::gid(2);
    DbRecordList downloads;
    DbRecordList addLinks;
    // Gid 1 is the video and gid 2 the audio; each gets a completed download row and an add-link
    // row whose download_path is the file itself.
    for (const auto &[gid, path] : {std::pair(videoGid, video), std::pair(audioGid, audio)}) {
        DbRecord record = DbFixtures::download(gid, QStringLiteral("Single Downloads"),
                                               QStringLiteral("complete"));
        record[QStringLiteral("size")] = humanReadbleSize(QFileInfo(path).size());
        downloads.append(record);
        DbRecord options = DbFixtures::addLink(gid);
        options[QStringLiteral("download_path")] = path;
        addLinks.append(options);
    }
    // The pair's download_path is the joined folder, which is where output lies, so the muxer and
    // the plain command write the same file.
    DbRecord pair = DbFixtures::videoPair(videoGid, audioGid);
    pair[QStringLiteral("download_path")] = folder;
    // The inserts short-circuit, so a failed download insert skips the other two.
    if (!db.insertInDownloadTable(downloads) || !db.insertInAddLinkTable(addLinks) ||
        !db.insertInVideoFinderTable({pair})) {
        std::printf("could not store the pair\n");
        return 1;
    }

    // Stream copy of the first video stream of input 0 and the first audio stream of input 1,
    // matching the work the muxer is measured against.
    const QStringList plainArguments =
        QStringList{QStringLiteral("-i"), video, QStringLiteral("-i"), audio} +
        QStringLiteral("-c copy -shortest -map 0:v:0 -map 1:a:0 -loglevel error -strict -2")
            .split(QLatin1Char(' ')) +
        QStringList{output};
    QString probed;
    // A wrong result or final path is reported but does not stop the run, so the timings still
    // print.
    const auto throughMuxer = [&] {
        const QVariantMap result = muxer(db, pair);
        if (result.value(QStringLiteral("error")).toString() != QLatin1String("no error") ||
            result.value(QStringLiteral("final_path")).toString() != output)
            std::printf(
                "muxer: %s %s\n", qPrintable(result.value(QStringLiteral("error")).toString()),
                qPrintable(result.value(QStringLiteral("ffmpeg_error_message")).toString()));
        // Only the first call probes, which is the warm-up; its timing is discarded, so probing
        // never enters the medians.
        if (probed.isEmpty())
            probed = probe(output);
    };
    const auto plain = [&] {
        const ExternalProcess::Result run =
            ExternalProcess::run(QStringLiteral("ffmpeg"), plainArguments, 600000);
        if (!run.succeeded())
            std::printf("plain ffmpeg: %s\n", run.standardError.constData());
    };
    // The output is deleted after the clock is read, so each join starts with no existing file and
    // the deletion is not timed.
    const auto timed = [&](const auto &join) {
        QElapsedTimer clock;
        clock.start();
        join();
        const qint64 elapsed = clock.nsecsElapsed();
        QFile::remove(output);
        return elapsed;
    };

    // One untimed warm-up of each method before measuring.
    timed(plain);
    timed(throughMuxer);
    QList<qint64> plainRuns;
    QList<qint64> muxerRuns;
    // Plain and muxer runs alternate so any slow drift affects both lists alike.
    for (int run = 0; run < kRuns; ++run) {
        plainRuns.append(timed(plain));
        muxerRuns.append(timed(throughMuxer));
    }
    const double baseline = medianMs(plainRuns);
    const double ours = medianMs(muxerRuns);
    std::printf("60-s 720p pair (%.1f MB video, %.1f MB audio), median of %d\n",
                static_cast<double>(QFileInfo(video).size()) / 1e6,
                static_cast<double>(QFileInfo(audio).size()) / 1e6, kRuns);
    std::printf("  plain ffmpeg -c copy:  %7.1f ms (baseline)\n", baseline);
    // The ratio is muxer over baseline; for example 115 ms against 100 ms gives 1.15, within the
    // 1.2 target.
    std::printf("  muxer:                 %7.1f ms (target <= 1.2; ratio %.2f)\n", ours,
                ours / baseline);
    std::printf("  joined file: %s\n", qPrintable(probed));
    return 0;
}
