// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class HttpTestServer;

/// Real media for the video-finder tests, made once per test process with the
/// real ffmpeg in a temporary folder: four seconds each of v240.mp4 (320x240)
/// and v480.mp4 (640x480), video only; a64.m4a and a128.m4a, audio only at
/// 64 and 128 kbit/s; both.mp4, v240 and a64 in one file.
///
/// serve() puts them on a loopback server with the pages that show them:
///  - /stream.mpd: a DASH manifest, one video set (v240, v480) and one audio
///    set (a64, a128), each representation a whole file by its BaseURL;
///  - /clip.mpd: the WebM pair, one set each;
///  - /page.html: one <video> of both.mp4; /audio.html: one <audio> of a64.m4a;
///    /two.html: two <video> tags (v240, v480), which the extractor reads as
///    a playlist;
///  - /text.html: a page without media;
///  - /missing.html answers 404, /silent never answers.
class MediaFixture {
public:
    /// The media files' names.
    static QStringList mediaNames();
    /// Empty once the files are made; else why ffmpeg could not make them.
    static QString error();
    static QString path(const QString &name);
    static QByteArray bytes(const QString &name);
    /// Registers the manifest, the media files and the pages on server.
    static void serve(HttpTestServer &server);
};
