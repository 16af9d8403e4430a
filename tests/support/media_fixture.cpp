// SPDX-License-Identifier: GPL-3.0-or-later
#include "media_fixture.h"

#include "httptestserver.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// ffmpeg's arguments for each file, in the order they are made; the last
// word names the file, and both.mp4 joins two that come before it.
QStringList recipes() {
    // %1 is the frame size and %2 the output name; -an leaves the file with no audio stream.
    const QString video = QStringLiteral("-f lavfi -i testsrc=size=%1:rate=25 -t 4 -c:v libx264 "
                                         "-preset ultrafast -pix_fmt yuv420p -an %2");
    const QString audio =
        QStringLiteral("-f lavfi -i sine=frequency=440:sample_rate=48000 -t 4 -c:a aac -b:a %1 %2");
    // Order matters: both.mp4 copies the streams of v240.mp4 and a64.m4a, so those two must be
    // made first.
    return {
        video.arg(QStringLiteral("320x240"), QStringLiteral("v240.mp4")),
        video.arg(QStringLiteral("640x480"), QStringLiteral("v480.mp4")),
        audio.arg(QStringLiteral("64k"), QStringLiteral("a64.m4a")),
        audio.arg(QStringLiteral("128k"), QStringLiteral("a128.m4a")),
        QStringLiteral("-i v240.mp4 -i a64.m4a -c copy both.mp4"),
        QStringLiteral("-f lavfi -i testsrc=size=160x120:rate=25 -t 4 -c:v libvpx-vp9 -deadline "
                       "realtime -cpu-used 8 -b:v 30k -an v120.webm"),
        QStringLiteral("-f lavfi -i sine=frequency=440:sample_rate=48000 -t 4 -c:a libopus "
                       "-b:a 256k a256.webm")};
}

// BaseURLs are relative, so the manifest serves on any port.
const QByteArray kManifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<MPD xmlns="urn:mpeg:dash:schema:mpd:2011" type="static" mediaPresentationDuration="PT4S"
     minBufferTime="PT2S" profiles="urn:mpeg:dash:profile:isoff-on-demand:2011">
  <Period>
    <AdaptationSet mimeType="video/mp4">
      <Representation id="v240" codecs="avc1.42c00d" bandwidth="130000" width="320" height="240">
        <BaseURL>v240.mp4</BaseURL>
      </Representation>
      <Representation id="v480" codecs="avc1.42c01e" bandwidth="190000" width="640" height="480">
        <BaseURL>v480.mp4</BaseURL>
      </Representation>
    </AdaptationSet>
    <AdaptationSet mimeType="audio/mp4">
      <Representation id="a64" codecs="mp4a.40.2" bandwidth="64000" audioSamplingRate="48000">
        <BaseURL>a64.m4a</BaseURL>
      </Representation>
      <Representation id="a128" codecs="mp4a.40.2" bandwidth="128000" audioSamplingRate="48000">
        <BaseURL>a128.m4a</BaseURL>
      </Representation>
    </AdaptationSet>
  </Period>
</MPD>
)";

// A WebM pair whose audio is the larger file, and whose streams share an extension.
const QByteArray kWebmManifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<MPD xmlns="urn:mpeg:dash:schema:mpd:2011" type="static" mediaPresentationDuration="PT4S"
     minBufferTime="PT2S" profiles="urn:mpeg:dash:profile:isoff-on-demand:2011">
  <Period>
    <AdaptationSet mimeType="video/webm">
      <Representation id="v120" codecs="vp9" bandwidth="30000" width="160" height="120">
        <BaseURL>v120.webm</BaseURL>
      </Representation>
    </AdaptationSet>
    <AdaptationSet mimeType="audio/webm">
      <Representation id="a256" codecs="opus" bandwidth="256000" audioSamplingRate="48000">
        <BaseURL>a256.webm</BaseURL>
      </Representation>
    </AdaptationSet>
  </Period>
</MPD>
)";

// Wraps body in a minimal UTF-8 HTML document under the given title.
QByteArray page(const QByteArray &title, const QByteArray &body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head>\n<body>" + body + "</body></html>\n";
}

// Everything other than body and type keeps its default, so the file is served with status 200 and
// Range support.
HttpResource served(const QByteArray &body, const QByteArray &contentType) {
    HttpResource resource;
    resource.body = body;
    resource.contentType = contentType;
    return resource;
}

// Makes every file once in a temporary folder and keeps its bytes in memory. At the first failure,
// error is set and the remaining recipes are skipped; files made up to then stay in place.
struct Store {
    QTemporaryDir folder;
    QHash<QString, QByteArray> files;
    QString error;

    Store() {
        if (!folder.isValid()) {
            error = QStringLiteral("no temporary folder: ") + folder.errorString();
            return;
        }
        for (const QString &recipe : recipes()) {
            // The recipes are split on single spaces, so no argument may contain a space.
            const QStringList words = recipe.split(QLatin1Char(' '));
            QProcess ffmpeg;
            ffmpeg.setWorkingDirectory(folder.path());
            // ffmpeg is looked up on the PATH; -nostdin keeps it from reading the console, and
            // only errors are logged.
            ffmpeg.start(QStringLiteral("ffmpeg"),
                         QStringList{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                                     QStringLiteral("error")} +
                             words);
            // Each file gets up to 120000 ms; a timeout or a failure to start counts as failure.
            const bool ended = ffmpeg.waitForFinished(120000);
            const QString name = words.last();
            QFile file(folder.filePath(name));
            // A crash, a nonzero exit or a missing output file all end the making, with ffmpeg's
            // stderr kept in error.
            if (!ended || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0 ||
                !file.open(QIODevice::ReadOnly)) {
                error = QStringLiteral("ffmpeg did not make ") + name + QStringLiteral(": ") +
                        ffmpeg.errorString() + QLatin1Char(' ') +
                        QString::fromLocal8Bit(ffmpeg.readAllStandardError());
                return;
            }
            files.insert(name, file.readAll());
        }
    }
};

const Store &store() {
    // The first caller runs ffmpeg and later calls reuse the result; the temporary folder lasts
    // until the program exits.
    static const Store made;
    return made;
}

} // namespace

// Names come from the recipes alone, so this runs no ffmpeg; section -1 takes the last word.
QStringList MediaFixture::mediaNames() {
    QStringList names;
    for (const QString &recipe : recipes())
        names << recipe.section(QLatin1Char(' '), -1);
    return names;
}

// An empty string when every file was made.
QString MediaFixture::error() {
    return store().error;
}

QString MediaFixture::path(const QString &name) {
    return store().folder.filePath(name);
}

// Empty for an unknown name, or for a file that was not made.
QByteArray MediaFixture::bytes(const QString &name) {
    return store().files.value(name);
}

// A file that was not made has an empty body and a size of 0, so its path answers 200 with no
// bytes.
void MediaFixture::serve(HttpTestServer &server) {
    for (const QString &name : mediaNames()) {
        // The order matters: ".m4a" is checked first, then names starting with "a" (a256.webm),
        // before other ".webm" files; all the rest are taken as video/mp4.
        const QByteArray type = name.endsWith(QLatin1String(".m4a"))    ? "audio/mp4"
                                : name.startsWith(QLatin1String("a"))   ? "audio/webm"
                                : name.endsWith(QLatin1String(".webm")) ? "video/webm"
                                                                        : "video/mp4";
        // Each file is served at "/" plus its name, which matches the relative BaseURLs in the
        // manifests.
        server.setResource('/' + name.toUtf8(), served(bytes(name), type));
    }
    const QByteArray html = "text/html; charset=utf-8";
    server.setResource("/stream.mpd", served(kManifest, "application/dash+xml"));
    server.setResource("/clip.mpd", served(kWebmManifest, "application/dash+xml"));
    server.setResource(
        "/page.html",
        served(page("Fixture page", "<video><source src=\"both.mp4\" type=\"video/mp4\"></video>"),
               html));
    server.setResource("/audio.html",
                       served(page("Fixture audio", "<audio src=\"a64.m4a\"></audio>"), html));
    server.setResource("/two.html", served(page("Fixture pair", "<video src=\"v240.mp4\"></video>\n"
                                                                "<video src=\"v480.mp4\"></video>"),
                                           html));
    server.setResource("/text.html", served(page("Fixture text", "<p>No video here.</p>"), html));
    HttpResource missing;
    missing.status = 404;
    // A 404 with no body, so the server answers with its short "Not Found" page.
    server.setResource("/missing.html", missing);
    HttpResource silent;
    silent.silent = true;
    // The server reads the request to this path and never answers.
    server.setResource("/silent", silent);
}
