// SPDX-License-Identifier: GPL-3.0-or-later
#include "native_messaging.h"

#include "link_file.h"
#include "logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#include <poll.h>
#include <unistd.h>
#endif

namespace NativeMessaging {

namespace {

// The greeting body; its length prefix is computed from the array size minus the terminating NUL.
constexpr char kGreetingText[] = R"({"enable": true, "version": "1.85"})";

bool writeAll(const char *data, qint64 size) {
    // Partial writes are continued from where they stopped; on POSIX an EINTR is retried, and any
    // other failure or a zero-byte write answers false.
    while (size > 0) {
#ifdef Q_OS_WIN
        const int written = _write(1, data, static_cast<unsigned int>(size));
#else
        const ssize_t written = write(STDOUT_FILENO, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
#endif
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Reads exactly size bytes unless the input ends first; the count read.
qint64 readFully(const Reader &reader, char *buffer, qint64 size) {
    qint64 done = 0;
    // A return of zero (end of input) or below (error or timeout) stops the loop; callers compare
    // the count with what they asked for.
    while (done < size) {
        const qint64 got = reader(buffer + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

bool isValidUtf8(const QByteArray &bytes) {
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // invalidChars catches bad byte sequences; remainingChars catches a sequence cut off at the
    // end of the body.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

std::optional<QString> nonEmptyText(const QJsonObject &object, const char *key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key, a value that is not a string, or an empty string all give nullopt, so the
    // record keeps its null value.
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

} // namespace

QByteArray greeting() {
    // The 32-bit length goes first in the host's byte order, as native messaging expects; a body
    // of N bytes becomes N + 4 bytes.
    const qint32 length = static_cast<qint32>(sizeof kGreetingText - 1);
    QByteArray bytes(reinterpret_cast<const char *>(&length), sizeof length);
    bytes.append(kGreetingText, sizeof kGreetingText - 1);
    return bytes;
}

bool writeGreeting() {
#ifdef Q_OS_WIN
    // Binary mode stops Windows from turning newlines into CR-LF, which would break the length
    // prefix and the message.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // Anything still buffered in stdio goes out before the raw write to descriptor 1, so it cannot
    // land inside the message.
    std::fflush(stdout);
    const QByteArray bytes = greeting();
#ifdef Q_OS_WIN
    return writeAll(bytes.constData(), bytes.size());
#else
    // A browser that closed the pipe must not end the process with SIGPIPE.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    const bool written = writeAll(bytes.constData(), bytes.size());
    // The earlier SIGPIPE action is restored, so ignoring it lasts only for this write.
    sigaction(SIGPIPE, &previous, nullptr);
    return written;
#endif
}

Reader fileDescriptorReader(int fd, int idleTimeoutMs) {
    return [fd, idleTimeoutMs](char *buffer, qint64 size) -> qint64 {
#ifdef Q_OS_WIN
        Q_UNUSED(idleTimeoutMs);
        // Windows waits without a timeout and reads at most 1 MiB per call.
        return _read(fd, buffer, static_cast<unsigned int>(qMin<qint64>(size, 1 << 20)));
#else
        for (;;) {
            pollfd request = {fd, POLLIN, 0};
            const int ready = poll(&request, 1, idleTimeoutMs);
            if (ready < 0 && errno == EINTR)
                continue;
            // A timeout (poll returns 0) or a poll error answers -1, which readFully takes as end
            // of input.
            if (ready <= 0)
                return -1;
            const ssize_t got = read(fd, buffer, static_cast<size_t>(size));
            if (got < 0 && errno == EINTR)
                continue;
            return got;
        }
#endif
    };
}

ReadResult readMessage(const Reader &reader) {
    ReadResult result;
    quint32 length = 0;
    // Fewer than four length bytes return the result as it was constructed, with an empty body.
    if (readFully(reader, reinterpret_cast<char *>(&length), sizeof length) != sizeof length)
        return result;
    // The claimed length is checked before any memory is reserved.
    if (length > kMaxMessageLength) {
        result.status = ReadStatus::TooLong;
        return result;
    }
    // Grown as bytes arrive, so a large claim with a short body costs little.
    constexpr qint64 chunk = 64 * 1024;
    while (result.body.size() < static_cast<qint64>(length)) {
        // For example, a claim of 1,000,000 bytes with only 10 arriving reserves 65,536 bytes,
        // gets 10, and ends as Truncated.
        const qint64 want = qMin<qint64>(chunk, length - result.body.size());
        const qint64 before = result.body.size();
        result.body.resize(static_cast<int>(before + want));
        const qint64 got = readFully(reader, result.body.data() + before, want);
        result.body.resize(static_cast<int>(before + got));
        if (got < want) {
            result.status = ReadStatus::Truncated;
            // A truncated body is discarded, so callers never see part of a message.
            result.body.clear();
            return result;
        }
    }
    result.status = ReadStatus::Message;
    return result;
}

Decoded decodeMessage(const ReadResult &message, const QString &osName) {
    Decoded decoded;
    // A body that is not complete or not valid UTF-8 yields no links.
    if (message.status != ReadStatus::Message || !isValidUtf8(message.body))
        return decoded;
    const QJsonDocument document = QJsonDocument::fromJson(message.body);
    if (!document.isObject())
        return decoded;
    // A missing or non-array url_links gives an empty array and so zero links.
    const QJsonArray entries = document.object().value(QLatin1String("url_links")).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        const QJsonValue url = object.value(QLatin1String("url"));
        // An entry that is not an object turns into an empty one and is skipped here like any
        // entry without a string url.
        if (!url.isString())
            continue;
        QVariantMap record = browserPluginDict();
        record[QStringLiteral("link")] = url.toString();
        // Message keys on the left, record keys on the right: "referrer" becomes "referer" and
        // "cookies" becomes "load_cookies".
        const std::pair<const char *, const char *> keys[] = {{"header", "header"},
                                                              {"referrer", "referer"},
                                                              {"useragent", "user_agent"},
                                                              {"cookies", "load_cookies"}};
        for (const auto &[messageKey, recordKey] : keys) {
            if (const auto value = nonEmptyText(object, messageKey))
                record[QLatin1String(recordKey)] = *value;
        }
        if (const auto fileName = nonEmptyText(object, "filename")) {
            // Only the last path component is kept; a name that reduces to nothing usable leaves
            // "out" null.
            if (const auto out = fileNameFromBrowser(*fileName, osName))
                record[QStringLiteral("out")] = *out;
        }
        decoded.links.append(record);
    }
    return decoded;
}

QList<QVariantMap> linksTaken(const QList<QVariantMap> &records) {
    QList<QVariantMap> taken;
    for (int i = 0; i < records.size(); ++i) {
        const char *refusal =
            handedOverLinkRefusal(records.at(i).value(QStringLiteral("link")).toString());
        // The log numbers links from 1 in the order the browser sent them; refused links are left
        // out of the result.
        if (refusal)
            sendToLog(QStringLiteral("Marrowvale refused the browser's link %1: %2")
                          .arg(i + 1)
                          .arg(QLatin1String(refusal)),
                      QStringLiteral("WARNING"));
        else
            taken.append(records.at(i));
    }
    return taken;
}

QVariantMap browserPluginDict() {
    QVariantMap record;
    // Every key is present with a null value, so later code can tell an unset field from a missing
    // key.
    for (const char *key : {"link", "referer", "load_cookies", "user_agent", "header", "out"})
        record.insert(QLatin1String(key), QVariant());
    return record;
}

std::optional<QString> fileNameFromBrowser(const QString &name, const QString &osName) {
    QString path = name;
    // Backslashes count as separators only for Windows: "C:\a\b.zip" gives "b.zip" there, while
    // elsewhere a name like "a\b" stays whole.
    if (osName == QLatin1String("Windows"))
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // With no separator, lastIndexOf gives -1 and mid(0) keeps the whole name; "dir/" leaves an
    // empty last part, which is refused below.
    const QString last = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // A NUL would end the name early in every program after us.
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..") ||
        last.contains(QChar(0)))
        return std::nullopt;
    return last;
}

} // namespace NativeMessaging
