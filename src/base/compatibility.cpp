// SPDX-License-Identifier: GPL-3.0-or-later
#include "compatibility.h"

#include "data_base.h"
#include "logger.h"
#include "oscommands.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// The built-in categories always lead the category list, in this order.
const QString kAllDownloads = QStringLiteral("All Downloads");
const QString kSingleDownloads = QStringLiteral("Single Downloads");

// Items of an old record, by position, and the download keys they fill.
constexpr int kItemCount = 13;
// Position of the options map, which fills no download key (nullptr in kItemKeys) and feeds the
// add-link record instead.
constexpr int kOptionsItem = 9;
// Item i of an old record fills kItemKeys[i]; e.g. item 8 is the gid and item 12 the category.
const char *const kItemKeys[kItemCount] = {
    "file_name", "status",      "size",           "downloaded_size",
    "percent",   "connections", "rate",           "estimate_time_left",
    "gid",       nullptr,       "first_try_date", "last_try_date",
    "category"};

// Keys copied from the options map into the add-link record; keys that are missing from it are
// stored as null.
const char *const kAddLinkKeys[] = {"gid",
                                    "out",
                                    "start_time",
                                    "end_time",
                                    "link",
                                    "ip",
                                    "port",
                                    "proxy_user",
                                    "proxy_passwd",
                                    "download_user",
                                    "download_passwd",
                                    "connections",
                                    "limit_value",
                                    "download_path",
                                    "referer",
                                    "load_cookies",
                                    "user_agent",
                                    "header",
                                    "after_download"};

struct Failure {
    QString message;
};

// Exactly sixteen lower-case hex digits; since a gid names a file in download_info, this also
// keeps '/' and ".." out of that path.
bool isGid(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{16}$"));
    return pattern.match(text).hasMatch();
}

// A queue's list is a file named after the queue; a name that is no plain
// file name would read a file elsewhere.
bool isPlainFileName(const QString &name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Trimmed, non-empty lines; each only once, in file order.
QStringList readLines(const QString &path) {
    QFile file(path);
    // A list that cannot be opened aborts the whole migration through Failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure{path + QStringLiteral(": ") + file.errorString()};
    QStringList lines;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // A line given twice is kept once, at its first position.
        if (!line.isEmpty() && !lines.contains(line))
            lines.append(line);
    }
    return lines;
}

QStringList readGids(const QString &path) {
    QStringList gids;
    // A missing list file is no error: that category just starts empty.
    if (!QFileInfo(path).isFile())
        return gids;
    for (const QString &gid : readLines(path)) {
        if (isGid(gid))
            gids.append(gid);
        else
            sendToLog(QStringLiteral("compatibility: skipped an entry that is no gid in ") + path,
                      QStringLiteral("WARNING"));
    }
    return gids;
}

// Old records held texts, numbers or None where the database keeps text.
QVariant toText(const QVariant &value, const QString &where) {
    // None from the old record becomes an invalid QVariant, stored as no value.
    if (value.isNull())
        return QVariant();
    switch (value.userType()) {
    case QMetaType::QString:
        return value;
    case QMetaType::Bool:
        // Booleans are stored as "True" and "False".
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        // Lists, maps and any other type abort the migration.
        throw Failure{where + QStringLiteral(" is not a single value")};
    }
}

struct MigratedDownload {
    DbRecord download;
    DbRecord addLink;
};

MigratedDownload readDownload(const QString &infoFolder, const QString &gid) {
    const QString path = QDir(infoFolder).filePath(gid);
    QString error;
    const std::optional<QVariantList> items = readList(path, &error);
    if (!items)
        throw Failure{error};
    // Any other length, e.g. 12 items, means the positions of kItemKeys would not match, so the
    // record is refused.
    if (items->size() != kItemCount)
        throw Failure{
            path +
            QStringLiteral(": the list holds %1 items, not %2").arg(items->size()).arg(kItemCount)};
    if (items->at(kOptionsItem).userType() != QMetaType::QVariantMap)
        throw Failure{path + QStringLiteral(": the options are not a map")};

    MigratedDownload result;
    for (int i = 0; i < kItemCount; ++i)
        if (kItemKeys[i])
            result.download.insert(
                QLatin1String(kItemKeys[i]),
                toText(items->at(i), path + QStringLiteral(": item ") + QString::number(i)));
    // Item 8 must equal the file's name, so a record stored under another gid's name is refused.
    if (result.download.value(QStringLiteral("gid")).toString() != gid)
        throw Failure{path + QStringLiteral(": the record names another gid")};

    QVariantMap options = items->at(kOptionsItem).toMap();
    // take removes the hyphenated key and inserts its value under the underscore name; when the
    // old key is absent the new one becomes null.
    options.insert(QStringLiteral("user_agent"), options.take(QStringLiteral("user-agent")));
    options.insert(QStringLiteral("load_cookies"), options.take(QStringLiteral("load-cookies")));
    for (const char *key : kAddLinkKeys) {
        const QString name = QLatin1String(key);
        result.addLink.insert(name,
                              toText(options.value(name), path + QStringLiteral(": ") + name));
    }
    // The gid is forced to the file's name and limit_value reset to "0". after_download is
    // dropped, though toText above still checked it, so a list there has already aborted.
    result.addLink.insert(QStringLiteral("gid"), gid);
    result.addLink.insert(QStringLiteral("limit_value"), QStringLiteral("0"));
    result.addLink.remove(QStringLiteral("after_download"));
    // The download's link is the one from the options.
    result.download.insert(QStringLiteral("link"), result.addLink.value(QStringLiteral("link")));
    return result;
}

void check(const DbResult &result, const char *operation) {
    if (!result)
        throw Failure{QLatin1String(operation) + QStringLiteral(": ") + result.error};
}

void migrate(const QString &configFolder, MarrowvaleDB &db) {
    const QDir config(configFolder);
    const QString queuesList = config.filePath(QStringLiteral("queues_list"));
    QStringList queues;
    for (const QString &queue : readLines(queuesList)) {
        if (isPlainFileName(queue))
            queues.append(queue);
        else
            sendToLog(QStringLiteral("compatibility: skipped a queue whose name is no file name"),
                      QStringLiteral("WARNING"));
    }
    // Removed as soon as it is read, before any record is written.
    osCommands::remove(queuesList);

    const QString categoryFolder = config.filePath(QStringLiteral("category_folder"));
    const QStringList allGids = readGids(config.filePath(QStringLiteral("download_list_file")));
    // A queue named like a built-in category is listed only once.
    QStringList categories{kAllDownloads, kSingleDownloads};
    for (const QString &queue : std::as_const(queues))
        if (!categories.contains(queue))
            categories.append(queue);

    QHash<QString, QStringList> lists;
    for (const QString &category : std::as_const(categories)) {
        // All Downloads takes its gids from download_list_file; every other category from the file
        // of its name in category_folder.
        lists.insert(category, category == kAllDownloads
                                   ? allGids
                                   : readGids(QDir(categoryFolder).filePath(category)));
        // The database made the built-in categories (and the default queue) already.
        const QVariantMap record = newCategoryRecord(category, lists.value(category));
        if (db.searchCategoryInCategoryTable(category))
            check(db.updateCategoryTable({record}), "updateCategoryTable");
        else
            check(db.insertInCategoryTable(record), "insertInCategoryTable");
    }

    DbRecordList downloads;
    DbRecordList addLinks;
    QHash<QString, QString> categoryOf;
    const QString infoFolder = config.filePath(QStringLiteral("download_info"));
    // Only gids of download_list_file are migrated; a gid found only in a category file has no
    // entry in categoryOf and is left out below.
    for (const QString &gid : allGids) {
        MigratedDownload migrated = readDownload(infoFolder, gid);
        categoryOf.insert(gid, migrated.download.value(QStringLiteral("category")).toString());
        downloads.append(std::move(migrated.download));
        addLinks.append(std::move(migrated.addLink));
    }
    // Downloads are inserted before their add-link records; either failing aborts.
    check(db.insertInDownloadTable(downloads), "insertInDownloadTable");
    check(db.insertInAddLinkTable(addLinks), "insertInAddLinkTable");

    // Inserting appended the gids to the lists again; write each list once, in
    // the old order, holding the downloads of that category, with those that
    // its old list missed at the end.
    DbRecordList finalLists;
    for (const QString &category : std::as_const(categories)) {
        QStringList gids;
        // Example: allGids [a, b, c], all in "Music", whose old list is [b, x] with x not
        // migrated: this loop keeps b and drops x, the next appends a and c, giving [b, a, c].
        for (const QString &gid : lists.value(category))
            if (categoryOf.contains(gid) &&
                (category == kAllDownloads || categoryOf.value(gid) == category))
                gids.append(gid);
        for (const QString &gid : allGids)
            if (categoryOf.value(gid) == category && !gids.contains(gid))
                gids.append(gid);
        finalLists.append(
            {{QStringLiteral("category"), category}, {QStringLiteral("gid_list"), gids}});
    }
    check(db.updateCategoryTable(finalLists), "updateCategoryTable");
}

} // namespace

bool compatibility(QString *error) {
    const QString configFolder = determineConfigFolder();
    const QDir config(configFolder);
    // Without queues_list there is nothing to migrate, and the database is not even opened.
    if (!QFileInfo(config.filePath(QStringLiteral("queues_list"))).isFile())
        return true;

    MarrowvaleDB db;
    try {
        if (!db.isOpen())
            throw Failure{QStringLiteral("the main database could not be opened")};
        migrate(configFolder, db);
    } catch (const Failure &failure) {
        // Connections are closed on both paths; on failure the old files other than queues_list
        // stay where they are.
        db.closeConnections();
        if (error)
            *error = failure.message;
        return false;
    }
    db.closeConnections();
    // The remaining old files and folders are deleted only after the migration succeeded.
    osCommands::remove(config.filePath(QStringLiteral("download_list_file")));
    osCommands::remove(config.filePath(QStringLiteral("download_list_file_active")));
    osCommands::removeDir(config.filePath(QStringLiteral("category_folder")));
    osCommands::removeDir(config.filePath(QStringLiteral("queue_info")));
    return true;
}
