// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data_base.h"
#include "sqlite_connection.h"

#include <QStringList>

/// Records with every key, as the windows build them, for the database tests.
namespace DbFixtures {

// Pads the number to 16 hexadecimal digits with leading zeros, so gid(255) gives
// "00000000000000ff" and gids from different numbers never collide.
inline QString gid(int number) {
    return QStringLiteral("%1").arg(number, 16, 16, QLatin1Char('0'));
}

inline DbRecord category(const QString &name) {
    return newCategoryRecord(name);
}

// Every size and progress field is "***" and the link is built from the gid, so two records made
// here differ only in gid, category and status; status defaults to "waiting".
inline DbRecord download(const QString &gid, const QString &category,
                         const QString &status = QStringLiteral("waiting")) {
    const QString unknown = QStringLiteral("***");
    return {{QStringLiteral("file_name"), unknown},
            {QStringLiteral("status"), status},
            {QStringLiteral("size"), unknown},
            {QStringLiteral("downloaded_size"), unknown},
            {QStringLiteral("percent"), unknown},
            {QStringLiteral("connections"), unknown},
            {QStringLiteral("rate"), unknown},
            {QStringLiteral("estimate_time_left"), unknown},
            {QStringLiteral("gid"), gid},
            {QStringLiteral("link"), QString(QStringLiteral("http://example.test/") + gid)},
            {QStringLiteral("first_try_date"), QStringLiteral("2026/12/15 , 03:00:00")},
            {QStringLiteral("last_try_date"), QStringLiteral("2026/12/15 , 03:00:00")},
            {QStringLiteral("category"), category}};
}

/// The add-link record of a download: no proxy, no passwords, no schedule.
inline DbRecord addLink(const QString &gid) {
    // Each key in the list below is inserted with a null QVariant, so the record carries every
    // column even when no value is set.
    DbRecord record;
    for (const char *key : {"out", "start_time", "end_time", "ip", "port", "proxy_user",
                            "proxy_passwd", "download_user", "download_passwd", "referer",
                            "load_cookies", "user_agent", "header", "after_download"})
        record.insert(QString::fromLatin1(key), QVariant());
    record.insert(QStringLiteral("gid"), gid);
    record.insert(QStringLiteral("link"), QString(QStringLiteral("http://example.test/") + gid));
    // Numbers are stored as strings, as the other fields are.
    record.insert(QStringLiteral("connections"), QStringLiteral("16"));
    record.insert(QStringLiteral("limit_value"), QStringLiteral("0"));
    record.insert(QStringLiteral("download_path"), QStringLiteral("/tmp/downloads"));
    return record;
}

// Both halves start not completed, muxing is "no" and checking is "yes".
inline DbRecord videoPair(const QString &video, const QString &audio) {
    return {{QStringLiteral("video_gid"), video},
            {QStringLiteral("audio_gid"), audio},
            {QStringLiteral("video_completed"), QStringLiteral("no")},
            {QStringLiteral("audio_completed"), QStringLiteral("no")},
            {QStringLiteral("muxing_status"), QStringLiteral("no")},
            {QStringLiteral("checking"), QStringLiteral("yes")},
            {QStringLiteral("download_path"), QStringLiteral("/tmp/videos")}};
}

/// "ok" when SQLite finds the file sound.
inline QString integrityCheck(const QString &path) {
    // A separate connection to the same file, so the check does not go through MarrowvaleDB.
    SqliteConnection raw(path, 5000);
    // integrity_check gives one row per problem, or the single row "ok"; joining the rows with
    // newlines makes a sound file compare equal to "ok".
    return raw.column(QStringLiteral("PRAGMA integrity_check")).join(QLatin1Char('\n'));
}

/// Category names whose gid_list does not name exactly the category's
/// downloads in the file ("All Downloads" must name every download).
inline QStringList inconsistentCategories(MarrowvaleDB &db) {
    QStringList wrong;
    // The download table is read once and then filtered for each category below.
    const DbRecordList all = db.returnItemsInDownloadTable();
    for (const QString &name : db.categoriesList()) {
        QStringList listed = db.searchCategoryInCategoryTable(name)
                                 ->value(QStringLiteral("gid_list"))
                                 .toStringList();
        QStringList rows;
        for (const DbRecord &record : all)
            if (name == QLatin1String("All Downloads") ||
                record.value(QStringLiteral("category")).toString() == name)
                rows.append(record.value(QStringLiteral("gid")).toString());
        // removeDuplicates returns how many entries it dropped. A list ["a","a"] against rows
        // ["a"] reports only "name (duplicates)", while ["a","a","b"] against ["a"] reports both
        // that and the plain name.
        if (listed.removeDuplicates() != 0)
            wrong.append(name + QStringLiteral(" (duplicates)"));
        // Both lists are sorted so that only membership is compared, not order.
        listed.sort();
        rows.sort();
        if (listed != rows)
            wrong.append(name);
    }
    return wrong;
}

} // namespace DbFixtures
