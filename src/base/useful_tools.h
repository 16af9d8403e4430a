// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class MarrowvaleDB;

/// The OS name as the platform reports it ("Linux", "FreeBSD", "OpenBSD",
/// "Darwin", "Windows") and the desktop name (XDG_CURRENT_DESKTOP on Linux and
/// the BSDs, no value elsewhere). Every platform decision starts here.
std::pair<QString, std::optional<QString>> osAndDesktopEnvironment();

/// Replaces what osAndDesktopEnvironment() answers, so tests can walk every
/// platform branch on one machine. Lasts until clearOsAndDesktopOverride().
void overrideOsAndDesktop(const QString &osName, const std::optional<QString> &desktop);
void clearOsAndDesktopOverride();

/// The configuration folder for an OS name and a home folder.
QString determineConfigFolder(const QString &osName, const QString &home);
/// The configuration folder of the running program.
QString determineConfigFolder();
/// The temporary folder inside the configuration folder (mailbox and flag files).
QString marrowvaleTmpFolder();

/// The folder of the running program's executable. Works before the
/// application object exists, which start-up needs.
QString programFolder();

/// The ffmpeg program for an OS name and the folder of our own executable:
/// found on the search path on Linux and the BSDs, shipped beside us elsewhere.
QString ffmpegProgram(const QString &osName, const QString &appFolder);

/// Size text: "512 B", "15 KiB", "1.46 GiB". A speed shows two decimals from
/// MiB on, a file size from GiB on; whole numbers round halves to even.
QString humanReadbleSize(qint64 size, const QString &inputType = QStringLiteral("file_size"));
/// As above for a decimal value; below 1024 it keeps its decimal form ("512.0 B").
QString humanReadbleSize(double size, const QString &inputType = QStringLiteral("file_size"));
template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
QString humanReadbleSize(T size, const QString &inputType = QStringLiteral("file_size")) {
    return humanReadbleSize(static_cast<qint64>(size), inputType);
}

/// Whether text is a link of the http or https scheme, in any case: the
/// only links taken from the clipboard, a drop or a text file of links.
bool isHttpLink(const QString &text);

/// A link with its user name and password taken out ("http://u:p@h/" is
/// "http://h/"; the last "@" before the host's end splits them), and the two
/// percent-decoded unless they hold a "%" that starts no escape or the
/// escapes make no UTF-8 ("50%off" stays); without either, link alone.
struct LinkCredentials {
    QString link;
    std::optional<QString> user;
    std::optional<QString> password;
};
LinkCredentials splitLinkCredentials(const QString &link);

/// Bytes of a size text; no value when the text is not one.
std::optional<qint64> convertToByte(const QString &sizeText);

/// Free bytes on the file system that holds the folder; no value (and an
/// ERROR line in the log) when the system cannot tell.
std::optional<qint64> freeSpace(const QString &folder);

/// The value of the key "list" of the map on the first line of a file of the
/// layout before 2.6. No value on any failure, with the reason in *error.
std::optional<QVariantList> readList(const QString &path, QString *error = nullptr);

/// Whether a join that needs `needed` bytes fits into `free` bytes; a free
/// space that cannot be measured lets it run.
bool enoughSpace(qint64 needed, std::optional<qint64> free);

/// The joined file's name for a video file: its name percent-decoded and cut
/// again to its last path component, "webm" becoming "mkv". A decoded name
/// that names no file of its own ("", ".", "..", a NUL) stays undecoded.
QString muxerOutputName(const QString &videoPath);

/// The part of ffmpeg's error output a join reports: at most 64 KiB, as UTF-8.
QString muxerErrorText(const QByteArray &errorOutput);

/// Joins the finished video and audio downloads of a pair (a row of the
/// video-finder table) with ffmpeg into a new file of the pair's folder, or
/// its "Videos" subfolder when that folder is the default download folder
/// and subfolders are on. Answers `error` ("no error", "not enough free
/// space", "ffmpeg error", or "no_error" when the pair's downloads are not
/// stored), `ffmpeg_error_message`, `final_path` and `final_size`. A file is
/// never overwritten, a join that fails or is stopped leaves no output of
/// its own, and `stop` returning true ends ffmpeg at once. Runs ffmpeg to
/// its end: never call it on the window thread. Writes nothing to the
/// database.
QVariantMap muxer(MarrowvaleDB &marrowvaleDb, const QVariantMap &videoFinderDictionary,
                  const std::function<bool()> &stop = {});

/// Whether a value read from JSON or a record literal is a number: not a
/// truth value, which QVariant would convert too.
bool isNumber(const QVariant &value);
