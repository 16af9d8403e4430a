// SPDX-License-Identifier: GPL-3.0-or-later
#include "media_extractor.h"

#include "logger.h"
#include "useful_tools.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

// makeHttpCookie starts every cookie file with this line, so even a request without cookies gives
// a file of this one line.
const QString kCookieFileHeader = QStringLiteral("# Netscape HTTP Cookie File\n");

namespace {

// The name used both to start the extractor and in the failure texts; extractorProblem matches
// those texts ("could not be started", "did not answer in time"), so their wording must stay in
// step.
const QString kProgram = QStringLiteral("yt-dlp");
// Longest error text shown; the extractor's output is untrusted.
constexpr int kErrorTextLimit = 600;

// A missing key gives an empty text, so callers treat a missing and an empty value alike.
QString text(const QVariantMap &record, const char *key) {
    return record.value(QLatin1String(key)).toString();
}

// Whole seconds, bytes or pixels well inside qint64; a double beyond it has
// no defined conversion.
bool isCount(double number) {
    // 1e15 lies far below the qint64 limit of about 9.2e18 and below 2^53, so every whole double
    // that passes converts exactly; 1e16 or infinity is refused.
    return std::isfinite(number) && std::fabs(number) < 1e15;
}

// A whole number given as a JSON number or as digits; no value otherwise.
std::optional<qint64> wholeNumber(const QVariant &value) {
    // JSON numbers arrive as Double: 1080.0 gives 1080, while 1080.5 and NaN give no value.
    if (value.type() == QVariant::Double) {
        const double number = value.toDouble();
        if (!isCount(number) || number != std::trunc(number))
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    if (isNumber(value))
        return value.toLongLong();
    // Digits in a text count too: "2048" gives 2048, while "12.5" and "" fail toLongLong and give
    // no value.
    if (value.type() == QVariant::String) {
        bool whole = false;
        const qint64 number = value.toString().toLongLong(&whole);
        if (whole)
            return number;
    }
    return std::nullopt;
}

// A JSON number in its shortest form ("64", "48.5"), or a text as it is.
std::optional<QString> numberText(const QVariant &value) {
    // Fifteen significant digits in 'g' form drop a needless fraction: 64.0 gives "64", 48.5 gives
    // "48.5".
    if (isNumber(value))
        return QString::number(value.toDouble(), 'g', 15);
    if (value.type() == QVariant::String && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
}

// Single quotes as a POSIX shell (and the extractor's option parser) reads them.
QString quoted(QString value) {
    // NUL characters are dropped first; each single quote closes the quoted text, adds a
    // double-quoted quote and reopens it: it's becomes 'it'"'"'s'.
    value.remove(QChar(0));
    return QLatin1Char('\'') + value.replace(QLatin1Char('\''), QLatin1String("'\"'\"'")) +
           QLatin1Char('\'');
}

// toPercentEncoding leaves only unreserved characters, so ":" and "@" in a user name or password
// become %3A and %40 and cannot split the login part of the proxy address.
QString percentEncoded(const QString &value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The error text of a failed run: its "ERROR:" lines, else its last line.
QString failureText(const ExternalProcess::Result &result) {
    // The flags are tested in this order, so when several are set the earlier one names the
    // failure; standard error is read only when the run ended by itself.
    if (!result.started)
        return kProgram + QStringLiteral(" could not be started: ") + result.errorText;
    if (result.stopped)
        return QStringLiteral("The search was stopped.");
    if (result.overCap)
        return kProgram + QStringLiteral(" gave more information than can be read.");
    if (result.timedOut)
        return kProgram + QStringLiteral(" did not answer in time.");
    // Runs of CR and LF both split, and empty pieces are skipped: "WARNING: a\nERROR: b\r\nERROR:
    // c" gives "ERROR: b\nERROR: c", output without any ERROR line gives its last line, and no
    // output gives the exit code.
    const QStringList lines =
        QString::fromUtf8(result.standardError)
            .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    QStringList errors;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("ERROR:")))
            errors.append(line);
    }
    if (errors.isEmpty() && !lines.isEmpty())
        errors.append(lines.last());
    if (errors.isEmpty())
        return kProgram + QStringLiteral(" failed with exit code ") +
               QString::number(result.exitCode);
    return errors.join(QLatin1Char('\n'));
}

// The secrets of a request as they may appear in a message: plain and encoded.
QString masked(QString message, const QVariantMap &request) {
    // The proxy password reaches the extractor percent-encoded (see extractorOptions), so an
    // echoed proxy address would show that form; both forms are replaced.
    for (const char *key : {"proxy_passwd", "download_passwd"}) {
        const QString secret = text(request, key);
        if (secret.isEmpty())
            continue;
        message.replace(secret, QStringLiteral("***"));
        message.replace(percentEncoded(secret), QStringLiteral("***"));
    }
    // Masking comes before the cut, so a secret lying across the limit is still replaced whole;
    // the result is at most 600 characters plus "...".
    if (message.size() > kErrorTextLimit)
        message = message.left(kErrorTextLimit) + QStringLiteral("...");
    return message;
}

// A new file only this user may read, or an empty path.
QString createCookieFile(const QString &folder, const QByteArray &content) {
    // A hidden name: the time in seconds with its fraction, then a random number.
    const QString name = QLatin1Char('.') +
                         QString::number(QDateTime::currentMSecsSinceEpoch() / 1000.0, 'f', 3) +
                         QString::number(QRandomGenerator::global()->generateDouble(), 'f', 16);
    // With the time 1234.567 s and the random number 0.25, the name reads
    // ".1234.5670.2500000000000000".
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
#ifdef Q_OS_UNIX
    // O_CREAT with O_EXCL fails when anything, a link included, already has the name, so no
    // existing file is written; mode 0600 is set at creation, and O_CLOEXEC keeps the descriptor
    // out of child processes such as the extractor.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Once opened with AutoCloseHandle, QFile owns and closes the descriptor; when that open fails
    // it does not, so the descriptor is closed here.
    if (descriptor < 0 || !file.open(descriptor, QIODevice::WriteOnly, QFile::AutoCloseHandle)) {
        if (descriptor >= 0)
            ::close(descriptor);
        return QString();
    }
#else
    // NewOnly refuses an existing file; here the owner-only permissions are set only after
    // creation.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QString();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
#endif
    // Success needs every byte written and flushed; otherwise the partial file is removed and the
    // caller gets an empty path.
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written) {
        QFile::remove(path);
        return QString();
    }
    return path;
}

bool isHttpAddress(const QString &url) {
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// A format aria2 can fetch as one file: a direct address, not a manifest.
bool isDirect(const QVariantMap &format) {
    // A missing protocol counts as plain; any other protocol value than http or https, such as a
    // segmented or manifest one, leaves the format out.
    const QVariant protocol = format.value(QStringLiteral("protocol"));
    const bool plain = protocol.isNull() || protocol.toString() == QLatin1String("http") ||
                       protocol.toString() == QLatin1String("https");
    return plain && isHttpAddress(text(format, "url"));
}

// The codec named none marks a missing stream; null or missing reports nothing.
std::optional<bool> reportsNone(const QVariantMap &format, const char *key) {
    // A missing key and a JSON null both read as null, and report nothing; "none" gives true, any
    // other codec name false.
    const QVariant codec = format.value(QLatin1String(key));
    if (codec.isNull())
        return std::nullopt;
    return codec.toString() == QLatin1String("none");
}

// The answer's list of formats, the first entry's, or the answer itself.
std::optional<QVariantList> formatsOf(const QVariantMap &answer, QString *error) {
    const QString formatsKey = QStringLiteral("formats");
    const QString entriesKey = QStringLiteral("entries");
    // A formats key that is no list is an error rather than a fallback to the answer itself.
    if (answer.contains(formatsKey)) {
        if (answer.value(formatsKey).type() != QVariant::List) {
            *error = QStringLiteral("The list of formats could not be read.");
            return std::nullopt;
        }
        return answer.value(formatsKey).toList();
    }
    if (answer.contains(entriesKey)) {
        const QVariantList entries = answer.value(entriesKey).toList();
        if (entries.isEmpty() || entries.first().type() != QVariant::Map) {
            *error = QStringLiteral("The playlist has no entries.");
            return std::nullopt;
        }
        // The first entry is read the same way, so nested entries recurse until a level has
        // formats or neither key.
        return formatsOf(entries.first().toMap(), error);
    }
    // With neither key the answer itself is the one format, at position 0.
    return QVariantList{answer};
}

} // namespace

QString makeHttpCookie(const QString &cookieText, const QString &domain) {
    QString cookies = kCookieFileHeader;
    // Empty cookie text gives the header alone, which is still a valid file for the --cookies
    // argument.
    if (cookieText.isEmpty())
        return cookies;
    // 259200 s is 3 × 86400, three days from now.
    const QString expiry = QString::number(QDateTime::currentSecsSinceEpoch() + 259200);
    static const QRegularExpression separator(QStringLiteral(";\\s*"));
    static const QRegularExpression lineBreaking(QStringLiteral("[\t\r\n]"));
    // "a=1; b=x=y;c" gives cookies a=1 and b with value "x=y", then "c" has no "=" and ends the
    // list; a trailing ";" likewise ends it with an empty piece. Fields: domain, subdomains TRUE,
    // path "/", secure FALSE, expiry, name, value.
    for (const QString &piece : cookieText.split(separator)) {
        const int equals = piece.indexOf(QLatin1Char('='));
        if (equals < 0)
            break;
        if (piece.contains(lineBreaking))
            continue;
        cookies +=
            QStringList{
                domain, QStringLiteral("TRUE"), QStringLiteral("/"),  QStringLiteral("FALSE"),
                expiry, piece.left(equals),     piece.mid(equals + 1)}
                .join(QLatin1Char('\t')) +
            QLatin1Char('\n');
    }
    return cookies;
}

QString cookieDomain(const QString &link) {
    const QString host = QUrl(link).host().toLower();
    const bool youtube = host == QLatin1String("youtu.be") ||
                         host == QLatin1String("youtube.com") ||
                         host.endsWith(QLatin1String(".youtube.com")) ||
                         host == QLatin1String("youtube-nocookie.com") ||
                         host.endsWith(QLatin1String(".youtube-nocookie.com"));
    return youtube ? QStringLiteral(".youtube.com") : QLatin1Char('.') + host;
}

QString getReadableSize(const QVariant &size) {
    // 47185920 bytes is 45 × 1048576 and shows as "45.00 MB"; 12.5 is no whole number and comes
    // back as "12.5".
    const std::optional<qint64> bytes = wholeNumber(size);
    if (!bytes)
        return size.toString();
    return QString::number(static_cast<double>(*bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
}

QString getReadableDuration(const QVariant &seconds) {
    bool number = false;
    const double value = seconds.toDouble(&number);
    // Text such as "nan" converts too; no clock shows it, nor a negative time.
    if (!number || (!isNumber(seconds) && seconds.type() != QVariant::String) || !isCount(value) ||
        value < 0)
        return seconds.toString();
    // Fractions are truncated: 3725.9 gives 01:02:05 (3725 / 3600 = 1, 3725 / 60 % 60 = 2, 3725 %
    // 60 = 5).
    const qint64 whole = static_cast<qint64>(value);
    // The width of 2 is a minimum: 360000 s gives "100:00:00".
    auto field = [](qint64 part) {
        return QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
    };
    return field(whole / 3600) + QLatin1Char(':') + field(whole / 60 % 60) + QLatin1Char(':') +
           field(whole % 60);
}

namespace {

// Embeddings, overrides and isolates turn the shown name around ("exe.txt"
// shown for "txt.exe").
bool isBidiControl(QChar character) {
    // Only these nine direction classes are explicit formatting characters; letters of either
    // direction pass through unchanged.
    switch (character.direction()) {
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

QString safeMediaName(const QString &title, const QString &suffix, const QString &osName) {
    const bool windows = osName == QLatin1String("Windows");
    const QString forbidden = windows ? QStringLiteral("/\\<>:\"|?*") : QStringLiteral("/");
    QString name;
    name.reserve(title.size());
    // Each control or bidirectional character becomes one "_", so the name keeps its length in
    // characters; off Windows only "/" is forbidden.
    for (const QChar character : title) {
        const bool control =
            character.category() == QChar::Other_Control || isBidiControl(character);
        name += control || forbidden.contains(character) ? QLatin1Char('_') : character;
    }
    // A leading dot would hide the file: "..x" becomes "x", and a title of dots alone becomes
    // empty.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // Windows drops trailing dots and blanks, and reserves device names.
    auto trimEnd = [windows](QString &text) {
        // The condition tests windows, so off Windows trimEnd changes nothing.
        while (windows && (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))))
            text.chop(1);
    };
    trimEnd(name);
    if (windows) {
        // Matched after trimming, so "aux. " is caught as "aux"; "nul.txt" and "COM1.mp4" match,
        // "console" does not.
        static const QRegularExpression device(
            QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
            QRegularExpression::CaseInsensitiveOption);
        if (device.match(name).hasMatch())
            name.prepend(QLatin1Char('_'));
    }
    // Room is counted in UTF-8 bytes: the suffix ".mp4" plus ".aria2" takes 10, leaving 245; a
    // suffix alone over 255 bytes makes room negative, and the name is cut to nothing.
    const int room = 255 - (suffix + QStringLiteral(".aria2")).toUtf8().size();
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() > room) {
        // Cut in one pass, at the start of a character: never half of one.
        int cut = std::max(room, 0);
        // Bytes of the form 10xxxxxx continue a character; stepping back to a lead byte drops a
        // character the limit would split. cut is below bytes.size() here, so at() stays in range.
        while (cut > 0 && (static_cast<uchar>(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        name = QString::fromUtf8(bytes.constData(), cut);
        // The cut can leave a final dot or blank, so Windows names are trimmed again.
        trimEnd(name);
    }
    return name;
}

QString safeExtension(const QVariant &extension) {
    // Anchored at the very end: "$" alone would also accept a final line end.
    static const QRegularExpression valid(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{1,10}")));
    // A number or null gives an empty value; the anchored pattern accepts "mp4" but refuses
    // "tar.gz" and "mp4\n".
    const QString value = extension.type() == QVariant::String ? extension.toString() : QString();
    return valid.match(value).hasMatch() ? value : QString();
}

QStringList extractorArguments(const QVariantMap &request, const QString &cookiePath) {
    QStringList arguments{QStringLiteral("--ignore-config"),
                          QStringLiteral("--config-locations"),
                          QStringLiteral("-"),
                          QStringLiteral("-J"),
                          QStringLiteral("--no-playlist"),
                          QStringLiteral("--playlist-items"),
                          QStringLiteral("1"),
                          QStringLiteral("-q"),
                          QStringLiteral("--no-warnings"),
                          QStringLiteral("--cookies"),
                          cookiePath};
    // Referer and user agent go on the command line, and only when not empty; the secrets go to
    // standard input.
    const QString referer = text(request, "referer");
    if (!referer.isEmpty())
        arguments << QStringLiteral("--referer") << referer;
    const QString userAgent = text(request, "user_agent");
    if (!userAgent.isEmpty())
        arguments << QStringLiteral("--user-agent") << userAgent;
    arguments << QStringLiteral("--") << text(request, "link");
    return arguments;
}

QByteArray extractorOptions(const QVariantMap &request) {
    QStringList lines;
    const QString ip = text(request, "ip");
    if (!ip.isEmpty()) {
        const QString user = text(request, "proxy_user");
        // Password and user are encoded separately, so the login "a@b" with "p:q" reads
        // "a%40b:p%3Aq@".
        const QString login = user.isEmpty() ? QString()
                                             : percentEncoded(user) + QLatin1Char(':') +
                                                   percentEncoded(text(request, "proxy_passwd")) +
                                                   QLatin1Char('@');
        const QString port = text(request, "port");
        const QString address =
            port.isEmpty() || port == QLatin1String("0") ? ip : ip + QLatin1Char(':') + port;
        lines << QStringLiteral("--proxy ") + quoted(QStringLiteral("http://") + login + address);
    }
    const QString downloadUser = text(request, "download_user");
    if (!downloadUser.isEmpty()) {
        // A user brings a password line even when the password is empty, as --password ''.
        lines << QStringLiteral("--username ") + quoted(downloadUser);
        lines << QStringLiteral("--password ") + quoted(text(request, "download_passwd"));
    }
    // One option per line, each ending with a line end; a request with neither proxy nor user
    // sends nothing.
    return lines.isEmpty() ? QByteArray()
                           : (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

ExternalProcess::Bounds extractorBounds() {
    ExternalProcess::Bounds bounds;
    bounds.timeoutMs = 60000;
    // 64 × 1024 × 1024 = 67108864 bytes; the time limit is 60000 ms.
    bounds.outputCap = 64 * 1024 * 1024;
    return bounds;
}

QVariantMap fetchMediaInfo(const QVariantMap &request, const QString &cookieFolder,
                           const ExternalProcess::Bounds &bounds) {
    auto failure = [&request](const QString &message) {
        // Every failure message, texts of ours included, goes through masking and the length
        // limit.
        return QVariantMap{{QStringLiteral("error"), masked(message, request)}};
    };
    const QString cookies = text(request, "load_cookies");
    // The file is written even without cookies, since extractorArguments always passes --cookies
    // with its path.
    const QString cookiePath = createCookieFile(
        cookieFolder, makeHttpCookie(cookies, cookieDomain(text(request, "link"))).toUtf8());
    if (cookiePath.isEmpty()) {
        sendToLog(QStringLiteral("The cookie file could not be written"), QStringLiteral("ERROR"));
        return failure(QStringLiteral("The cookie file could not be written."));
    }

    const ExternalProcess::Result result = ExternalProcess::run(
        kProgram, extractorArguments(request, cookiePath), bounds, extractorOptions(request));
    // Removal follows the run at once, before the result is looked at, so no outcome of the run
    // leaves the file behind; a failed removal is only logged.
    if (!QFile::remove(cookiePath))
        sendToLog(QStringLiteral("The cookie file could not be removed"), QStringLiteral("ERROR"));

    if (!result.succeeded())
        return failure(failureText(result));
    if (result.standardOutput.trimmed().isEmpty())
        return failure(QStringLiteral("error"));
    QJsonParseError parseError;
    const QJsonDocument answer = QJsonDocument::fromJson(result.standardOutput, &parseError);
    // Only a JSON object is taken; an array or a scalar is refused.
    if (parseError.error != QJsonParseError::NoError || !answer.isObject())
        return failure(QStringLiteral("The media information could not be read."));
    return answer.object().toVariantMap();
}

namespace {

// The reason phrases of the answers a video page most often gets.
QString statusWithReason(int status) {
    static const QHash<int, QString> reasons = {{400, QStringLiteral("Bad Request")},
                                                {401, QStringLiteral("Unauthorized")},
                                                {403, QStringLiteral("Forbidden")},
                                                {404, QStringLiteral("Not Found")},
                                                {410, QStringLiteral("Gone")},
                                                {429, QStringLiteral("Too Many Requests")},
                                                {500, QStringLiteral("Internal Server Error")},
                                                {502, QStringLiteral("Bad Gateway")},
                                                {503, QStringLiteral("Service Unavailable")},
                                                {504, QStringLiteral("Gateway Timeout")}};
    const QString reason = reasons.value(status);
    // A status outside the table shows as its number: 418 gives "418", 404 gives "404 Not Found".
    return reason.isEmpty() ? QString::number(status)
                            : QString::number(status) + QLatin1Char(' ') + reason;
}

// The extractor ends many errors by asking to update it or to report to
// its project; neither helps a user of ours.
QString withoutAdvice(QString text) {
    // Removes from an optional separator to the line end: "Failed; please report this issue on the
    // tracker" leaves "Failed".
    static const QRegularExpression report(
        QStringLiteral("[;,.]?\\s*please report this issue[^\n]*"),
        QRegularExpression::CaseInsensitiveOption);
    // Removes the whole fragment after the last ".", ";" or line start before the match, through
    // its line end, so a sentence asking to update goes entirely.
    static const QRegularExpression update(
        QStringLiteral("[^\n.;]*(-U\\b|--update|latest version)[^\n]*\n?"),
        QRegularExpression::CaseInsensitiveOption);
    return text.remove(report).remove(update).trimmed();
}

} // namespace

ExtractorProblem extractorProblem(const QString &errorText) {
    struct Kind {
        const char *pattern;
        const char *sentence;
    };
    // Texts of ours first, then the extractor's; the first match wins.
    static const Kind kinds[] = {
        {"^The page offers no format",
         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr",
                           "The page offers no format that can be downloaded directly.")},
        {"^The search was stopped",
         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "The search was stopped.")},
        {"could not be started|gave more information than can be read",
         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr",
                           "The program that reads video pages (yt-dlp) does not work here")},
        {"did not answer in time|timed out",
         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "The server did not answer in time")},
        {"Unsupported URL|No video formats found|no suitable formats|playlist has no entries",
         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "No video was found on this page")},
        {"certificate verify failed|CERTIFICATE_VERIFY_FAILED",
         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "The server's certificate is not trusted")},
        {"Connection refused",
         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "The server refused the connection")},
        {"Name or service not known|name resolution|nodename nor servname|getaddrinfo failed",
         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "The server's name could not be found")}};
    ExtractorProblem problem;
    problem.details = withoutAdvice(errorText);
    // The status is found before the table is searched: "HTTP Error 403: Forbidden" gives "The
    // server answered %1" with "403 Forbidden", details kept.
    static const QRegularExpression httpError(QStringLiteral("HTTP Error (\\d{3})"));
    const QRegularExpressionMatch status = httpError.match(errorText);
    if (status.hasMatch()) {
        problem.sentence = QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "The server answered %1");
        problem.argument = statusWithReason(status.captured(1).toInt());
        return problem;
    }
    for (const Kind &kind : kinds) {
        // The patterns are case sensitive and "^" anchors at the start of the whole text; "yt-dlp
        // did not answer in time." from failureText matches the fourth kind.
        if (errorText.contains(QRegularExpression(QLatin1String(kind.pattern)))) {
            problem.sentence = kind.sentence;
            // A sentence of ours says all there is.
            if (problem.details == QLatin1String(kind.sentence))
                problem.details.clear();
            return problem;
        }
    }
    // With no match the details hold the extractor's text without its advice.
    problem.sentence = QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "The video page could not be read");
    return problem;
}

QString extractorVersion() {
    // Any failed run gives an empty text; the printed version is trimmed and cut to 100
    // characters.
    const ExternalProcess::Result result =
        ExternalProcess::run(kProgram, {QStringLiteral("--version")}, 10000);
    return result.succeeded() ? QString::fromUtf8(result.standardOutput).trimmed().left(100)
                              : QString();
}

MediaListing readMediaListing(const QVariantMap &answer) {
    MediaListing listing;
    listing.title = text(answer, "title");
    const QVariant duration = answer.value(QStringLiteral("duration"));
    // A missing or null duration leaves duration unset; a value that is no number shows as its own
    // text.
    if (!duration.isNull())
        listing.duration = getReadableDuration(duration);

    const std::optional<QVariantList> formats = formatsOf(answer, &listing.error);
    // On a formats error the title and duration stay filled, the lists stay empty and error says
    // why.
    if (!formats)
        return listing;
    // position counts every entry, left-out ones too, so it indexes the answer's full list: with
    // [segmented, direct] the direct format has position 1.
    for (int position = 0; position < formats->size(); ++position) {
        const QVariant entry = formats->at(position);
        if (entry.type() != QVariant::Map || !isDirect(entry.toMap()))
            continue;
        const QVariantMap format = entry.toMap();
        MediaFormat media;
        media.position = position;
        media.url = text(format, "url");
        media.extension = safeExtension(format.value(QStringLiteral("ext")));

        const std::optional<bool> noAudio = reportsNone(format, "acodec");
        // acodec "none" marks video only, labelled by height: " 1080p". A missing acodec reports
        // nothing, so no height is added.
        if (noAudio) {
            if (const std::optional<qint64> height =
                    wholeNumber(format.value(QStringLiteral("height"))))
                media.label += QLatin1Char(' ') + QString::number(*height) + QLatin1Char('p');
        }
        const bool noVideo = reportsNone(format, "vcodec").value_or(false);
        // vcodec "none" marks audio only, labelled by bitrate: 128 gives "128kbps"; a missing
        // vcodec counts as false.
        if (noVideo) {
            // A page's own <audio> gives a format without a bitrate.
            if (const std::optional<QString> bitrate =
                    numberText(format.value(QStringLiteral("abr"))))
                media.label += *bitrate + QStringLiteral("kbps");
        }
        if (!media.extension.isEmpty())
            media.label += QStringLiteral(" .") + media.extension;
        const std::optional<qint64> size = wholeNumber(format.value(QStringLiteral("filesize")));
        // A missing, non-whole, zero or negative size leaves sizeKnown false; a full label reads "
        // 720p .mp4 45.00 MB".
        media.sizeKnown = size && *size > 0;
        if (media.sizeKnown)
            media.label += QLatin1Char(' ') + getReadableSize(*size);

        // A format without audio goes to no_audio_list even when it also reports no video; only a
        // missing or other acodec lets noVideo decide.
        if (noAudio.value_or(false))
            listing.no_audio_list.append(media);
        else if (noVideo)
            listing.no_video_list.append(media);
        else
            listing.video_audio_list.append(media);
    }
    if (listing.no_audio_list.isEmpty() && listing.no_video_list.isEmpty() &&
        listing.video_audio_list.isEmpty())
        listing.error =
            QStringLiteral("The page offers no format that can be downloaded directly.");
    return listing;
}
