// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <utility>

/// Asks the server for a link's file name and size with one HEAD request of
/// its own (no redirects followed, 30 s at most). Records are add-link records;
/// every failure is silent and the answers fall back to the link.

/// Whose way to the server a HEAD request takes.
enum class HeadAccess {
    Anonymous,     ///< neither proxy nor server credentials (the dialogs' name queries)
    HttpProxyOnly, ///< the record's proxy for http links only, its server credentials (spider)
    AsEngine,      ///< the record's proxy for http and https, its server credentials
};

/// A server's answer to a HEAD request; status 0 when none came.
struct HeadAnswer {
    int status = 0;
    QHash<QByteArray, QByteArray> headers; ///< names in lower case
};

/// One HEAD request to the record's link (http and https only) with its
/// cookies, referrer and user agent, a fresh client, within timeoutMs as a
/// whole. followRedirects follows up to 20, never from https down to http,
/// with the server credentials only where the link itself points; a
/// refused hop answers no status.
HeadAnswer headRequest(const QVariantMap &addLinkRecord, HeadAccess access, bool followRedirects,
                       int timeoutMs);

/// (file name, size text or no value); `out` wins over any name. Uses the
/// record's proxy and server credentials.
std::pair<QString, std::optional<QString>> spider(const QVariantMap &addLinkRecord);
/// The file name from the server, else from the link.
QString queueSpider(const QVariantMap &addLinkRecord);
/// (file name or no value, size text or no value), from the server only.
std::pair<std::optional<QString>, std::optional<QString>>
addLinkSpider(const QVariantMap &addLinkRecord);

/// The name in a Content-Disposition value, its last path component: the
/// encoded "filename*=" (UTF-8 or ISO-8859-1) when readable, else the plain
/// "filename="; no value when it names none.
std::optional<QString> nameFromContentDisposition(const QString &value);
