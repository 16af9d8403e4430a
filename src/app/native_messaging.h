// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

/// The browsers' native-messaging framing: a 32-bit length in native byte
/// order, then that many bytes of UTF-8 JSON. The host greets first and then
/// reads exactly one message.
namespace NativeMessaging {

/// Far above any real list of links; a longer claim is refused unread.
inline constexpr quint32 kMaxMessageLength = 64u * 1024u * 1024u;
/// A browser that stays silent this long has sent all it will send.
inline constexpr int kIdleTimeoutMs = 10000;

/// The 4 length bytes and the 35 bytes of {"enable": true, "version": "1.85"}.
QByteArray greeting();

/// Switches standard input and output to raw bytes (Windows), then writes the
/// greeting to standard output and flushes it. False when the browser has
/// gone away; that never ends the process.
bool writeGreeting();

/// Reads at most size bytes into buffer: the count read, 0 at end of input,
/// below 0 on an error or a time-out.
using Reader = std::function<qint64(char *buffer, qint64 size)>;

/// A Reader of a file descriptor that gives up after idleTimeoutMs without data.
Reader fileDescriptorReader(int fd, int idleTimeoutMs = kIdleTimeoutMs);

enum class ReadStatus {
    Message,   ///< a whole message (possibly empty) arrived
    NoMessage, ///< fewer than 4 length bytes
    TooLong,   ///< the length is above kMaxMessageLength; the body was not read
    Truncated, ///< fewer body bytes than announced
};

struct ReadResult {
    ReadStatus status = ReadStatus::NoMessage;
    QByteArray body;
};

/// Reads one message; never more than the announced length.
ReadResult readMessage(const Reader &reader);

struct Decoded {
    QList<QVariantMap> links; ///< plugin link records, in message order
};

/// The plugin link records of a message. Anything malformed gives no link and
/// no failure: entries that are no objects or whose "url" is no text are
/// skipped, other keys that are no text are treated as missing.
Decoded decodeMessage(const ReadResult &message, const QString &osName);

/// The records whose links are taken (handedOverLinkRefusal); each refused
/// one is logged as a WARNING with its place and reason, never the link,
/// which can carry a password.
QList<QVariantMap> linksTaken(const QList<QVariantMap> &records);

/// The record with all six keys and no values (`browser_plugin_dict`).
QVariantMap browserPluginDict();

/// Only the last path component of a file name from the browser ("\" also
/// separates on Windows); no value for an empty name, "." and "..", and for
/// a name holding a NUL.
std::optional<QString> fileNameFromBrowser(const QString &name, const QString &osName);

} // namespace NativeMessaging
