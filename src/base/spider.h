// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>
#include <utility>

/// Asks the server for a link's file name and size with one HEAD request of
/// its own (no redirects followed, 30 s at most). Records are add-link records;
/// every failure is silent and the answers fall back to the link.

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
