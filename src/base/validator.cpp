// SPDX-License-Identifier: GPL-3.0-or-later
#include "validator.h"

#include "data_base.h"
#include "logger.h"
#include "spider.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A silent server must not delay a download long.
constexpr int kValidatorTimeoutMs = 5000;

// Longer is no validator but a server's mischief, kept out of the database.
constexpr int kMaxValidatorBytes = 1024;

// Leading and trailing blanks are trimmed, and a value over 1 KiB becomes empty, which every later
// step treats as absent. Latin-1 keeps each header byte as one character.
QString validatorHeader(const HeadAnswer &answer, const QByteArray &name) {
    const QByteArray value = answer.headers.value(name).trimmed();
    return value.size() > kMaxValidatorBytes ? QString() : QString::fromLatin1(value);
}

// A weak and a strong tag of the same value name the same file: servers
// weaken their tags when they compress, and the engine asks for no
// compression.
QString opaqueTag(const QString &etag) {
    // "W/\"x\"" and "\"x\"" both compare as "\"x\"".
    return etag.startsWith(QLatin1String("W/")) ? etag.mid(2) : etag;
}

// An empty side is unknown, not a change, so a missing date never counts as a difference.
bool bothAndDiffer(const QString &a, const QString &b) {
    return !a.isEmpty() && !b.isEmpty() && a != b;
}

// ETags decide whenever both sides have one. Otherwise the dates decide: stored {etag "a", L1}
// against now {no etag, L2} differs because L1 and L2 differ.
bool validatorsDiffer(const ServerValidator &stored, const ServerValidator &now) {
    if (!stored.etag.isEmpty() && !now.etag.isEmpty())
        return opaqueTag(stored.etag) != opaqueTag(now.etag);
    return bothAndDiffer(stored.lastModified, now.lastModified);
}

// Empty text is written as null, so the table never holds empty strings.
QVariant textOrNone(const QString &text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void store(MarrowvaleDB &db, const QString &gid, const ServerValidator &validator) {
    db.replaceInValidatorTable(
        {{QStringLiteral("gid"), gid},
         {QStringLiteral("etag"), textOrNone(validator.etag)},
         {QStringLiteral("last_modified"), textOrNone(validator.lastModified)}});
}

// Null columns come back from toString() as empty strings, which again means absent.
std::optional<ServerValidator> stored(MarrowvaleDB &db, const QString &gid) {
    const std::optional<DbRecord> row = db.searchGidInValidatorTable(gid);
    if (!row)
        return std::nullopt;
    return ServerValidator{row->value(QStringLiteral("etag")).toString(),
                           row->value(QStringLiteral("last_modified")).toString()};
}

} // namespace

std::optional<ServerValidator> askServerValidator(const QVariantMap &addLink) {
    // Any status outside 200–299 counts as no usable answer, whatever the headers say.
    const HeadAnswer answer = headRequest(addLink, HeadAccess::AsEngine, true, kValidatorTimeoutMs);
    if (answer.status < 200 || answer.status >= 300)
        return std::nullopt;
    const ServerValidator validator{validatorHeader(answer, "etag"),
                                    validatorHeader(answer, "last-modified")};
    // Both headers are missing or oversized, so there is nothing to compare with later.
    if (validator.etag.isEmpty() && validator.lastModified.isEmpty())
        return std::nullopt;
    return validator;
}

bool checkPartialPart(const QString &gid, const std::optional<ServerValidator> &served,
                      const QString &partialPath, MarrowvaleDB &db) {
    // No write happens here, so an earlier stored validator stays for the next hand-over.
    if (!served)
        return false;
    // The engine continues a partial file even without its control file.
    if (partialPath.isEmpty() || !QFileInfo(partialPath).isFile()) {
        // The validator is stored now so that a partial file written later can be checked against
        // it.
        store(db, gid, *served);
        return false;
    }
    const std::optional<ServerValidator> known = stored(db, gid);
    // The server still serves the same version: the part is kept and the row is left as it is.
    if (known && !validatorsDiffer(*known, *served))
        return false;
    if (known) {
        sendToLog(QStringLiteral("The file of ") + gid +
                      QStringLiteral(" changed on the server; its download starts again from "
                                     "its beginning"),
                  QStringLiteral("WARNING"));
        // The control file is only tried after the partial file was removed. A missing control
        // file is no error. Removal failures are logged, and the function still stores served and
        // answers true.
        const QString control = partialPath + QStringLiteral(".aria2");
        if (!QFile::remove(partialPath) || (QFileInfo::exists(control) && !QFile::remove(control)))
            sendToLog(QStringLiteral("The partial file of ") + gid +
                          QStringLiteral(" could not be removed: ") + partialPath,
                      QStringLiteral("ERROR"));
    }
    // This is reached on first sight (nothing stored: store and keep the part, answer false) or
    // after a removal (answer true).
    store(db, gid, *served);
    return known.has_value();
}
