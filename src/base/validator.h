// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class MarrowvaleDB;

/// aria2 resumes a partial file with a Range request and never asks whether
/// the file changed on the server meanwhile. So each hand-over keeps what
/// the server said of the file the partial part belongs to, and drops a
/// partial part of a file the server no longer serves.

/// What names the version of a file a server serves, as it sent it.
struct ServerValidator {
    QString etag; ///< strong or weak
    QString lastModified;
};

/// The validator of the add-link record's link now: one HEAD request the
/// way the engine goes (the record's proxy, cookies, referrer, user agent
/// and server credentials; redirects followed; 5 s at most). No value for
/// a link that is not http or https, and when the server answers nothing
/// usable (no answer, an error status, neither ETag nor Last-Modified of
/// at most 1 KiB).
std::optional<ServerValidator> askServerValidator(const QVariantMap &addLink);

/// Before gid is handed to the engine, with partialPath its partial file
/// in the temporary folder (empty when its name is unknown) and served the
/// server's validator now. No partial file: served is stored. A partial
/// file whose stored validator differs from served (ETags present in both
/// differ, weakly compared, else Last-Modified present in both differ) is
/// removed with its control file, so the engine starts from byte 0, and
/// served is stored; without a stored one, served is stored and the part
/// kept. Nothing served: nothing changes. Answers whether the partial part
/// was removed.
bool checkPartialPart(const QString &gid, const std::optional<ServerValidator> &served,
                      const QString &partialPath, MarrowvaleDB &db);
