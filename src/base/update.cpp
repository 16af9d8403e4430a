// SPDX-License-Identifier: GPL-3.0-or-later
#include "update.h"

#include "buildconfig.h"
#include "literal_reader.h"
#include "useful_tools.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTimer>

#include <cmath>

namespace {

// Rejects NUL bytes and anything that is not complete, valid UTF-8 before any parsing. Strict JSON
// is tried first. JSON that parses but is not an object is rejected without a second try.
// parseLiteral on the decoded text runs only when JSON parsing failed. Either path must produce a
// map.
std::optional<QVariantMap> recordOf(const QByteArray &body) {
    if (body.contains('\0'))
        return std::nullopt;
    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(body.constData(), body.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return std::nullopt;

    QJsonParseError jsonError;
    const QJsonDocument json = QJsonDocument::fromJson(body, &jsonError);
    if (jsonError.error == QJsonParseError::NoError) {
        if (!json.isObject())
            return std::nullopt;
        return json.object().toVariantMap();
    }
    const LiteralResult literal = parseLiteral(text);
    if (!literal.ok || literal.value.userType() != QMetaType::QVariantMap)
        return std::nullopt;
    return literal.value.toMap();
}

// The address in the form it was checked in ("HTTPS:" is "https:"), so
// what is opened is what was read.
std::optional<QString> httpsAddress(const QString &text) {
    // StrictMode rejects malformed text instead of correcting it. The host must not be empty, so a
    // text like "https:/path" is refused.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded);
}

bool isWebScheme(const QUrl &url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

std::optional<double> versionNumber(const QString &text) {
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// section(., 0, 1) keeps the first two dot-separated fields: "3.2.0" becomes "3.2", which reads as
// 3.2. A version that does not read as a number gives 0.
double ownVersionNumber() {
    const QString version = QStringLiteral(MARROWVALE_VERSION);
    return versionNumber(version.section(QLatin1Char('.'), 0, 1)).value_or(0);
}

// The whole record is checked before the version is looked at: a single value that is neither a
// text nor a number rejects the answer.
std::optional<VersionAnswer> readVersionAnswer(const QByteArray &body) {
    const std::optional<QVariantMap> record = recordOf(body);
    if (!record)
        return std::nullopt;
    // The record holds texts and numbers only; anything else is not ours.
    for (const QVariant &value : *record) {
        if (value.userType() != QMetaType::QString && !isNumber(value))
            return std::nullopt;
    }
    const QVariant version = record->value(QStringLiteral("version"));
    // A text version goes through versionNumber; a numeric one must be finite and not negative. A
    // missing "version" is an invalid QVariant, neither a text nor a number, so the answer is
    // rejected.
    std::optional<double> number;
    if (version.userType() == QMetaType::QString)
        number = versionNumber(version.toString());
    else if (isNumber(version) && std::isfinite(version.toDouble()) && version.toDouble() >= 0)
        number = version.toDouble();
    if (!number)
        return std::nullopt;
    return VersionAnswer{*number, *record};
}

// Cases are tried in order. No answer gives Failed, the default; a lower version gives Beta; an
// equal one gives Latest. Example: answer 3.3 against own 3.2 on 64-bit Windows looks up
// "win64dlurl". There, a missing, non-text or non-https address gives Failed, not Newer. Systems
// other than Windows and Darwin get Newer with no address.
UpdateDecision decideUpdate(const std::optional<VersionAnswer> &answer, const QString &osName,
                            int wordSize, double ownVersion) {
    if (!answer)
        return {};
    if (answer->version < ownVersion)
        return {UpdateOutcome::Beta, {}};
    if (answer->version == ownVersion)
        return {UpdateOutcome::Latest, {}};
    QString key;
    if (osName == QLatin1String("Windows"))
        key = wordSize == 64 ? QStringLiteral("win64dlurl") : QStringLiteral("win32dlurl");
    else if (osName == QLatin1String("Darwin"))
        key = QStringLiteral("macdlurl");
    if (key.isEmpty())
        return {UpdateOutcome::Newer, {}};
    const QVariant address = answer->record.value(key);
    const std::optional<QString> checked =
        address.userType() == QMetaType::QString ? httpsAddress(address.toString()) : std::nullopt;
    if (!checked)
        return {};
    return {UpdateOutcome::Newer, *checked};
}

// Only schemes are compared; a change of host is allowed. Example: http to https passes, https to
// https on another host passes, and https to http is refused.
bool redirectAllowed(const QUrl &from, const QUrl &to) {
    if (!isWebScheme(to))
        return false;
    return !(from.scheme() == QLatin1String("https") && to.scheme() == QLatin1String("http"));
}

std::optional<QByteArray> fetchVersionAnswer(const QUrl &endpoint, const UpdateBounds &bounds) {
    // file: and qrc: would be answered from local files.
    if (!endpoint.isValid() || !isWebScheme(endpoint))
        return std::nullopt;

    QNetworkAccessManager manager;
    QNetworkRequest request(endpoint);
    // With UserVerifiedRedirectPolicy, each hop waits until redirectAllowed() is emitted, so the
    // check in the redirected handler runs before any redirect is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(bounds.maxRedirects);
    // Unpacked bodies only: the bound applies to what is read.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = manager.get(request);
    // Caps the reply's own buffer one byte past the limit. Data held before readyRead drains it
    // stays bounded, and a body longer than the limit still shows as one byte too many.
    reply->setReadBufferSize(bounds.maxBytes + 1);

    QByteArray body;
    bool failed = false;
    QUrl current = endpoint;
    QEventLoop loop;
    // The flag is set before abort(), so the result counts as a failure whatever error state abort
    // leaves on the reply.
    const auto fail = [&] {
        failed = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // current always holds the latest address, so each hop is judged against the address it comes
    // from and not against the endpoint.
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl &to) {
        if (!redirectAllowed(current, to))
            return fail();
        current = to;
        emit reply->redirectAllowed();
    });
    // A declared Content-Length above the limit fails as soon as the headers arrive, before any of
    // the body is read.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > bounds.maxBytes)
            fail();
    });
    // The body is counted as it arrives, which also covers replies with no Content-Length or a
    // false one.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > bounds.maxBytes)
            fail();
    });
    // One deadline for everything: a server that trickles bytes cannot
    // stretch it, as it would an idle time-out.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, fail);
    // The deadline starts here and covers every redirect and the whole body.
    deadline.start(bounds.deadlineMs);

    // A reply that is already finished would not emit finished again, so the loop would never
    // quit; it is skipped instead.
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();
    if (!reply->isFinished())
        fail(); // the thread was asked to quit
    // Collects any bytes still buffered after finished. This is skipped after a failure, whose
    // body is discarded anyway.
    if (!failed)
        body += reply->readAll();
    // A reply without an HTTP status reads as 0 and fails the 2xx test. The size test is repeated
    // because readAll above may have added bytes.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !failed && reply->error() == QNetworkReply::NoError && status >= 200 &&
                    status < 300 && body.size() <= bounds.maxBytes;
    // The reply is deleted here, before the manager that issued it goes out of scope.
    delete reply;
    if (!ok)
        return std::nullopt;
    return body;
}
