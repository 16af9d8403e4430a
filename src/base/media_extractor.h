// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "external_process.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

/// The media-link extractor (yt-dlp): asks it what a video page offers and
/// reads its answer, which is untrusted input.

/// The first line of every cookie file; yt-dlp refuses other headers.
extern const QString kCookieFileHeader;

/// A cookie file in the Netscape layout for one domain: the header, then one
/// line per "name=value" piece of cookieText (pieces split at ";" and the
/// white space after it), valid for three days. A piece without "=" ends the
/// list; one whose name or value holds a tab or line break is dropped.
QString makeHttpCookie(const QString &cookieText, const QString &domain);
/// The domain the cookies of link are sent to: its host with a leading dot,
/// ".youtube.com" for every YouTube host.
QString cookieDomain(const QString &link);

/// Bytes as "45.00 MB" (units of 1048576); a value that is no whole number
/// comes back as its text.
QString getReadableSize(const QVariant &size);
/// Seconds as "01:02:05", the hours unbounded; a value that is no number
/// comes back as its text.
QString getReadableDuration(const QVariant &seconds);

/// A title made safe as a file name on osName: path separators, NUL, control
/// characters and bidirectional embeddings, overrides and isolates (and on
/// Windows <>:"|?*) become "_", no leading dot,
/// a Windows device name gets a "_" in front, and the result is cut so that
/// it, suffix and ".aria2" fit in 255 bytes of UTF-8.
QString safeMediaName(const QString &title, const QString &suffix, const QString &osName);
/// The extension of a format when it is 1 to 10 letters or digits, else empty.
QString safeExtension(const QVariant &extension);

/// The extractor's arguments for a request record (an add-link record with
/// link, referer, user_agent): its own configuration files ignored, options
/// read from standard input, one JSON answer for the first entry only,
/// quiet; the link comes after "--", so it is never read as an option.
QStringList extractorArguments(const QVariantMap &request, const QString &cookiePath);
/// What goes to the extractor's standard input: the proxy (ip, port,
/// proxy_user, proxy_passwd; user and password percent-encoded) and the
/// download user and password, each quoted for its option parser. Secrets
/// never go on a command line.
QByteArray extractorOptions(const QVariantMap &request);

/// The bounds of one run: 64 MiB of output, and a time limit well above the
/// extractor's own 20 s socket time-out.
ExternalProcess::Bounds extractorBounds();

/// Asks the extractor about request's link, with a cookie file of its
/// load_cookies written (exclusively, 0600) into cookieFolder for the run
/// and removed after it in every case. Answers the extractor's JSON object,
/// or a record whose only key is "error": its message, short and with the
/// request's passwords masked.
QVariantMap fetchMediaInfo(const QVariantMap &request, const QString &cookieFolder,
                           const ExternalProcess::Bounds &bounds = extractorBounds());

/// "yt-dlp --version" as the extractor prints it; empty when it does not run.
QString extractorVersion();

/// What the video finder tells the user when no format can be listed: a
/// sentence of ours (a source text of the context "ytaddlink_src_ui_tr",
/// whose %1, when it has one, is argument) and, for a failure of the
/// extractor, its own text for "Details", without its advice to update it
/// or to report to its project.
struct ExtractorProblem {
    const char *sentence = nullptr;
    QString argument;
    QString details;
};

/// The problem behind an error text of fetchMediaInfo or readMediaListing.
ExtractorProblem extractorProblem(const QString &errorText);

/// One format the dialog can offer: a direct http(s) address.
struct MediaFormat {
    int position = 0;       ///< among all formats of the answer, from 0
    QString url;            ///< the download link
    QString extension;      ///< safeExtension of its ext; may be empty
    QString label;          ///< as the format boxes show it
    bool sizeKnown = false; ///< false: its label waits for a size query
};

/// What the dialog lists from an answer.
struct MediaListing {
    QString title;                       ///< empty when the answer has none
    std::optional<QString> duration;     ///< getReadableDuration of its duration
    QList<MediaFormat> no_audio_list;    ///< video only
    QList<MediaFormat> no_video_list;    ///< audio only
    QList<MediaFormat> video_audio_list; ///< the rest
    QString error;                       ///< not empty: nothing can be listed, and why
};

/// Reads the formats of an answer: its own list, else the first playlist
/// entry's, else the answer as one format. Segmented (DASH, HLS) formats
/// and addresses that are not http(s) are left out; none left is an error.
MediaListing readMediaListing(const QVariantMap &answer);
