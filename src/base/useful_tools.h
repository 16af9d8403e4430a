// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>

#include <optional>
#include <type_traits>
#include <utility>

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

/// Bytes of a size text; no value when the text is not one.
std::optional<qint64> convertToByte(const QString &sizeText);

/// Free bytes on the file system that holds the folder; no value (and an
/// ERROR line in the log) when the system cannot tell.
std::optional<qint64> freeSpace(const QString &folder);

/// The value of the key "list" of the map on the first line of a file of the
/// layout before 2.6. No value on any failure, with the reason in *error.
std::optional<QVariantList> readList(const QString &path, QString *error = nullptr);
