// SPDX-License-Identifier: GPL-3.0-or-later
#include "spider.h"

#include "useful_tools.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>

namespace {

// A silent server must not hold a worker forever.
constexpr int kSpiderTimeoutMs = 30000;
// A redirect loop ends here.
constexpr int kMaxRedirects = 20;

struct NameAndSize {
    std::optional<QString> name;
    std::optional<QString> size;
};

QString value(const QVariantMap &record, const QString &key) {
    return record.value(key).toString();
}

QString lastLinkPiece(const QString &link) {
    return link.section(QLatin1Char('/'), -1);
}

// Only web addresses are asked: Qt's network access answers file: and qrc:
// from local files and the program's own resources.
bool webAddress(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

int portOf(const QUrl &url) {
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

// QUrl keeps schemes and host names in lower case.
bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && portOf(a) == portOf(b);
}

QByteArray basicCredentials(const QString &user, const QString &password) {
    return "Basic " + QString(user + QLatin1Char(':') + password).toUtf8().toBase64();
}

QNetworkRequest headerRequest(const QVariantMap &record, const QUrl &url, bool serverCredentials) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // A fresh client never reuses the connection: the server may free it at once.
    request.setRawHeader("Connection", "close");
    const QString cookies = value(record, QStringLiteral("load_cookies"));
    if (!cookies.isEmpty()) {
        QList<QNetworkCookie> jar;
        for (const QString &pair : cookies.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int equals = pair.indexOf(QLatin1Char('='));
            if (equals > 0)
                jar << QNetworkCookie(pair.left(equals).trimmed().toUtf8(),
                                      pair.mid(equals + 1).trimmed().toUtf8());
        }
        request.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(jar));
    }
    const QString referer = value(record, QStringLiteral("referer"));
    if (!referer.isEmpty())
        request.setRawHeader("Referer", referer.toUtf8());
    const QString agent = value(record, QStringLiteral("user_agent"));
    if (!agent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, agent);
    const QString user = value(record, QStringLiteral("download_user"));
    if (serverCredentials && !user.isEmpty())
        request.setRawHeader(
            "Authorization",
            basicCredentials(user, value(record, QStringLiteral("download_passwd"))));
    return request;
}

void setProxy(QNetworkAccessManager &manager, QNetworkRequest &request, const QVariantMap &record,
              HeadAccess access) {
    if (access == HeadAccess::Anonymous)
        return;
    const QString ip = value(record, QStringLiteral("ip"));
    const bool http = request.url().scheme() == QLatin1String("http");
    if (ip.isEmpty() || !(http || access == HeadAccess::AsEngine)) {
        manager.setProxy(QNetworkProxy::NoProxy);
        return;
    }
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, ip,
                        static_cast<quint16>(value(record, QStringLiteral("port")).toUInt()));
    const QString user = value(record, QStringLiteral("proxy_user"));
    if (!user.isEmpty()) {
        const QString password = value(record, QStringLiteral("proxy_passwd"));
        proxy.setUser(user);
        proxy.setPassword(password);
        // Given at once, as the engine gives them; Qt would wait for a
        // challenge. Inside an https tunnel the header would reach the server.
        if (http)
            request.setRawHeader("Proxy-Authorization", basicCredentials(user, password));
    }
    manager.setProxy(proxy);
}

// One HEAD through manager, ended at the deadline.
HeadAnswer askOnce(QNetworkAccessManager &manager, const QNetworkRequest &request,
                   const QDeadlineTimer &deadline) {
    QNetworkReply *reply = manager.head(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, reply, &QNetworkReply::abort);
    bound.start(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
    if (!reply->isFinished())
        loop.exec();
    HeadAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const QNetworkReply::RawHeaderPair &header : reply->rawHeaderPairs())
        answer.headers.insert(header.first.toLower(), header.second);
    reply->deleteLater();
    return answer;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

NameAndSize askNameAndSize(const QVariantMap &record, HeadAccess access) {
    NameAndSize result;
    const HeadAnswer answer = headRequest(record, access, false, kSpiderTimeoutMs);
    // A refused or failed request, or a redirect (not followed), counts as an
    // answer without headers: its length is not the file's.
    if (answer.status < 200 || answer.status >= 300)
        return result;
    if (answer.headers.contains("content-disposition"))
        result.name = nameFromContentDisposition(
            QString::fromUtf8(answer.headers.value("content-disposition")));
    bool ok = false;
    const qint64 length = answer.headers.value("content-length").trimmed().toLongLong(&ok);
    if (answer.headers.contains("content-length") && ok && length >= 0)
        result.size = humanReadbleSize(length);
    return result;
}

// The last "filename=": a quoted text up to its closing quote, else the
// text up to the next ";". Servers write Windows paths with bare
// backslashes, so only a backslash before a quote escapes it.
std::optional<QString> plainFileName(const QString &header) {
    const int at = header.lastIndexOf(QLatin1String("filename="));
    if (at < 0)
        return std::nullopt;
    const QString value = header.mid(at + 9);
    if (!value.startsWith(QLatin1Char('"')))
        return value.section(QLatin1Char(';'), 0, 0).trimmed();
    QString name;
    for (int i = 1; i < value.size() && value.at(i) != QLatin1Char('"'); ++i) {
        if (value.at(i) == QLatin1Char('\\') && value.mid(i + 1, 1) == QLatin1String("\""))
            ++i;
        name += value.at(i);
    }
    return name;
}

// The last "filename*=" as RFC 5987 writes it: charset'language'value, the
// value percent-encoded, up to the next ";". No value when it is malformed
// or in a charset other than UTF-8 and ISO-8859-1.
std::optional<QString> extendedFileName(const QString &header) {
    const QLatin1String parameter("filename*=");
    const int at = header.lastIndexOf(parameter, -1, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    const QString value =
        header.mid(at + parameter.size()).section(QLatin1Char(';'), 0, 0).trimmed();
    const int charsetEnd = value.indexOf(QLatin1Char('\''));
    const int languageEnd = charsetEnd < 0 ? -1 : value.indexOf(QLatin1Char('\''), charsetEnd + 1);
    if (languageEnd < 0)
        return std::nullopt;
    const auto hex = [&value](int at) {
        const ushort u = at < value.size() ? value.at(at).unicode() : 0;
        return u < 0x80 && std::isxdigit(u);
    };
    QByteArray encoded;
    for (int i = languageEnd + 1; i < value.size(); ++i) {
        const ushort c = value.at(i).unicode();
        const bool escape = c == '%' && hex(i + 1) && hex(i + 2);
        if (!escape && (c <= ' ' || c >= 0x7f || c == '%' || c == '"' || c == '\''))
            return std::nullopt;
        encoded += static_cast<char>(c);
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded);
    const QStringRef charset = value.leftRef(charsetEnd);
    if (charset.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(bytes);
    if (charset.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Bytes that are no UTF-8 come back changed from a round trip.
    const QString name = QString::fromUtf8(bytes);
    if (name.toUtf8() != bytes)
        return std::nullopt;
    return name;
}

} // namespace

HeadAnswer headRequest(const QVariantMap &record, HeadAccess access, bool followRedirects,
                       int timeoutMs) {
    const QUrl origin(value(record, QStringLiteral("link")));
    const QDeadlineTimer deadline(timeoutMs);
    QNetworkAccessManager manager;
    QUrl url = origin;
    for (int hop = 0; webAddress(url); ++hop) {
        // The server's credentials go only where the link points.
        QNetworkRequest request =
            headerRequest(record, url, access != HeadAccess::Anonymous && sameOrigin(url, origin));
        setProxy(manager, request, record, access);
        const HeadAnswer answer = askOnce(manager, request, deadline);
        if (!followRedirects || !isRedirect(answer.status))
            return answer;
        const QUrl next = url.resolved(QUrl(QString::fromUtf8(answer.headers.value("location"))));
        // Never from https down to plain http.
        if (hop == kMaxRedirects || deadline.hasExpired() ||
            (url.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")))
            break;
        url = next;
    }
    return HeadAnswer();
}

std::optional<QString> nameFromContentDisposition(const QString &header) {
    // RFC 6266: the encoded form, when readable, wins over the plain one.
    for (const std::optional<QString> &name : {extendedFileName(header), plainFileName(header)}) {
        if (!name)
            continue;
        // Only the last path component: a server never chooses the folder.
        const int cut =
            qMax(name->lastIndexOf(QLatin1Char('/')), name->lastIndexOf(QLatin1Char('\\')));
        const QString last = name->mid(cut + 1);
        if (!last.isEmpty())
            return last;
    }
    return std::nullopt;
}

std::pair<QString, std::optional<QString>> spider(const QVariantMap &addLinkRecord) {
    const NameAndSize found = askNameAndSize(addLinkRecord, HeadAccess::HttpProxyOnly);
    QString name = found.name.value_or(QString());
    if (name.isEmpty())
        name = lastLinkPiece(value(addLinkRecord, QStringLiteral("link")));
    const QString out = value(addLinkRecord, QStringLiteral("out"));
    if (!out.isEmpty())
        name = out;
    return {name, found.size};
}

QString queueSpider(const QVariantMap &addLinkRecord) {
    const NameAndSize found = askNameAndSize(addLinkRecord, HeadAccess::Anonymous);
    return found.name.value_or(lastLinkPiece(value(addLinkRecord, QStringLiteral("link"))));
}

std::pair<std::optional<QString>, std::optional<QString>>
addLinkSpider(const QVariantMap &addLinkRecord) {
    const NameAndSize found = askNameAndSize(addLinkRecord, HeadAccess::Anonymous);
    return {found.name, found.size};
}
