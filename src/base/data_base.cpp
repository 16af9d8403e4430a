// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_base.h"

#include "credential_store.h"
#include "literal_reader.h"
#include "logger.h"
#include "sqlite_connection.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <algorithm>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Row = SqliteConnection::Row;

// Another process may hold the file's write lock for a moment (the mailbox is
// written by every second start); wait for it instead of failing.
constexpr int kBusyTimeoutMs = 15000;

// The three built-in categories. createTables adds whichever is missing, resetDataBase keeps only
// these, and every download's gid is listed under "All Downloads" as well as under its own
// category.
const QString kAllDownloads = QStringLiteral("All Downloads");
const QString kSingleDownloads = QStringLiteral("Single Downloads");
const QString kScheduledDownloads = QStringLiteral("Scheduled Downloads");
// These columns are kept out of the addlink_db_table rows that this code writes. Their values go
// to the credential store under the download's gid and the column name as key.
const QStringList kPasswordKeys = {QStringLiteral("proxy_passwd"),
                                   QStringLiteral("download_passwd")};

// recordOf pairs these names with result columns by position, and insertSql binds values in the
// same order. A select and a record built from one list therefore always line up.
const QStringList kCategoryColumns = {
    QStringLiteral("category"),       QStringLiteral("start_time_enable"),
    QStringLiteral("start_time"),     QStringLiteral("end_time_enable"),
    QStringLiteral("end_time"),       QStringLiteral("reverse"),
    QStringLiteral("limit_enable"),   QStringLiteral("limit_value"),
    QStringLiteral("after_download"), QStringLiteral("gid_list")};

// downloadColumns() exposes this order. Inserts bind in it and selects read back in it, so
// reordering it changes both sides together.
const QStringList kDownloadColumns = {QStringLiteral("file_name"),
                                      QStringLiteral("status"),
                                      QStringLiteral("size"),
                                      QStringLiteral("downloaded_size"),
                                      QStringLiteral("percent"),
                                      QStringLiteral("connections"),
                                      QStringLiteral("rate"),
                                      QStringLiteral("estimate_time_left"),
                                      QStringLiteral("gid"),
                                      QStringLiteral("link"),
                                      QStringLiteral("first_try_date"),
                                      QStringLiteral("last_try_date"),
                                      QStringLiteral("category")};

// Both password columns are listed so that selects return them for rows that still carry one.
// Inserts drop them and updates blank them separately.
const QStringList kAddLinkColumns = {QStringLiteral("gid"),
                                     QStringLiteral("out"),
                                     QStringLiteral("start_time"),
                                     QStringLiteral("end_time"),
                                     QStringLiteral("link"),
                                     QStringLiteral("ip"),
                                     QStringLiteral("port"),
                                     QStringLiteral("proxy_user"),
                                     QStringLiteral("proxy_passwd"),
                                     QStringLiteral("download_user"),
                                     QStringLiteral("download_passwd"),
                                     QStringLiteral("connections"),
                                     QStringLiteral("limit_value"),
                                     QStringLiteral("download_path"),
                                     QStringLiteral("referer"),
                                     QStringLiteral("load_cookies"),
                                     QStringLiteral("user_agent"),
                                     QStringLiteral("header"),
                                     QStringLiteral("after_download")};

const QStringList kVideoFinderColumns = {
    QStringLiteral("video_gid"),       QStringLiteral("audio_gid"),
    QStringLiteral("video_completed"), QStringLiteral("audio_completed"),
    QStringLiteral("muxing_status"),   QStringLiteral("checking"),
    QStringLiteral("download_path")};

const QStringList kValidatorColumns = {QStringLiteral("gid"), QStringLiteral("etag"),
                                       QStringLiteral("last_modified")};

// The columns the plugin mailbox copies in and out unchanged. password_token and status are
// handled apart by insertInPluginsTable and returnNewLinks.
const QStringList kPluginColumns = {QStringLiteral("link"),         QStringLiteral("referer"),
                                    QStringLiteral("load_cookies"), QStringLiteral("user_agent"),
                                    QStringLiteral("header"),       QStringLiteral("out")};

// findActiveDownloads binds these into exactly four placeholders, so the count here must stay
// four.
const QStringList kActiveStatuses = {QStringLiteral("downloading"), QStringLiteral("waiting"),
                                     QStringLiteral("scheduled"), QStringLiteral("paused")};

// Works on a copy and removes every occurrence. A name that is not in the list leaves it
// unchanged.
QStringList without(QStringList columns, const QString &column) {
    columns.removeAll(column);
    return columns;
}

// Statement texts are built from the fixed column names above only; values
// always travel as bound parameters.
QString selectSql(const QStringList &columns, const QString &table, const QString &where) {
    // The where text follows a single space. For example, selectSql({"a", "b"}, "t", "WHERE gid =
    // ?") gives "SELECT a, b FROM t WHERE gid = ?".
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ") + table + QLatin1Char(' ') + where;
}

// Builds one "?" per column. For example, insertSql("t", {"a", "b"}) gives "INSERT INTO t (a, b)
// VALUES (?, ?)", and valuesOf must then supply two values in that order.
QString insertSql(const QString &table, const QStringList &columns) {
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
           marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// "SET a = coalesce(?, a), ...": a missing value keeps the stored one.
QString partialUpdateSql(const QString &table, const QStringList &columns, const QString &where) {
    // For columns {"a", "b"} and "WHERE gid = ?" this gives "UPDATE t SET a = coalesce(?, a), b =
    // coalesce(?, b) WHERE gid = ?". The key value is bound after the column values.
    QStringList sets;
    for (const QString &column : columns)
        sets.append(column + QStringLiteral(" = coalesce(?, ") + column + QLatin1Char(')'));
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
           sets.join(QStringLiteral(", ")) + QLatin1Char(' ') + where;
}

// A column the record lacks contributes whatever value() answers for a missing key. That is the
// missing value the coalesce updates treat as "keep the stored one".
QVariantList valuesOf(const DbRecord &record, const QStringList &columns) {
    QVariantList values;
    values.reserve(columns.size());
    for (const QString &column : columns)
        values.append(record.value(column));
    return values;
}

// Names and row values are matched by index, and only as many values as there are names are taken.
DbRecord recordOf(const QStringList &columns, const Row &row) {
    DbRecord record;
    for (int i = 0; i < columns.size(); ++i)
        record.insert(columns.at(i), row.value(i));
    return record;
}

// The row of a table keyed by gid, or no value.
std::optional<DbRecord> firstRecord(SqliteConnection &db, const QStringList &columns,
                                    const QString &table, const QString &gid) {
    // gid is the key of the tables this helper serves, so at most the first row is used.
    const QList<Row> rows =
        db.query(selectSql(columns, table, QStringLiteral("WHERE gid = ?")), {gid});
    if (rows.isEmpty())
        return std::nullopt;
    return recordOf(columns, rows.first());
}

DbRecordList recordsOf(const QStringList &columns, const QList<Row> &rows) {
    DbRecordList records;
    records.reserve(rows.size());
    for (const Row &row : rows)
        records.append(recordOf(columns, row));
    return records;
}

// Brings a gid_list value to its text form. A null value becomes "[]". A string is parsed and
// rewritten, so "['a', 'b']" comes back unchanged and text the reader rejects becomes "[]". Any
// other value, such as a QStringList, is written through toStringList.
QString gidListText(const QVariant &value) {
    if (value.isNull())
        return gidListToText({});
    if (value.userType() == QMetaType::QString)
        return gidListToText(gidListFromText(value.toString()));
    return gidListToText(value.toStringList());
}

// A null or absent gid_list is left as it is, so in a partial update coalesce keeps the stored
// list.
DbRecord categoryRecordForWrite(DbRecord record) {
    const auto gidList = record.find(QStringLiteral("gid_list"));
    if (gidList != record.end() && !gidList->isNull())
        *gidList = gidListText(*gidList);
    return record;
}

// A missing or null entry reads as an empty string. Every caller treats that as "no password".
QString passwordOf(const DbRecord &record, const QString &key) {
    return record.value(key).toString();
}

// Applies the single-record form to each record and keeps their order.
DbRecordList withoutLinkCredentials(const DbRecordList &records) {
    DbRecordList cleaned;
    cleaned.reserve(records.size());
    for (const DbRecord &record : records)
        cleaned.append(withoutLinkCredentials(record));
    return cleaned;
}

// The constraint flag lets callers tell a broken key rule, such as a duplicate, apart from other
// failures. Only the operation name and the library's message are logged.
DbResult failure(const char *operation, const QString &message, bool constraint, bool log) {
    if (log)
        sendToLog(QString::fromLatin1(operation) + QStringLiteral(": ") + message,
                  QStringLiteral("ERROR"));
    return DbResult{false, constraint, message};
}

// Logs the error and answers null when the file cannot be opened. A LockedDatabase holding null
// then fails every call with "the database is not open".
std::unique_ptr<SqliteConnection> openConnection(const QString &path, int busyTimeoutMs) {
    try {
        return std::make_unique<SqliteConnection>(path, busyTimeoutMs);
    } catch (const SqliteError &error) {
        sendToLog(QStringLiteral("Cannot open the database ") + path + QStringLiteral(": ") +
                      QString::fromUtf8(error.what()),
                  QStringLiteral("ERROR"));
        return nullptr;
    }
}

// The files hold cookies, user names and links: readable by their owner
// alone, from the moment they exist (SQLite gives its log files the same mode).
void keepPrivate(const QString &path) {
#ifndef Q_OS_WIN
    // O_EXCL creates the file with mode 0600 only when it does not exist yet. O_NOFOLLOW refuses a
    // symbolic link at the path.
    const QByteArray native = QFile::encodeName(path);
    // Never open an existing file here: closing any descriptor of it would
    // drop the locks that this process's connections hold on it.
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A descriptor here means this call created the file, so it is closed at once. Otherwise, for
    // example when the file already exists, the existing file's mode is narrowed with chmod
    // instead.
    if (fd >= 0)
        ::close(fd);
    else if (::chmod(native.constData(), 0600) != 0)
        sendToLog(QStringLiteral("Cannot make the database private: ") + path,
                  QStringLiteral("WARNING"));
#else
    Q_UNUSED(path)
#endif
}

std::unique_ptr<SqliteConnection> openFile(const QString &path) {
    // Creates the parent folder so that both the private create and SQLite can make the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Runs before SQLite touches the path, so the file never exists with a wider mode.
    keepPrivate(path);
    auto db = openConnection(path, kBusyTimeoutMs);
    // Overwrite what is deleted or cleared, so a password that an earlier
    // version kept in a column does not linger in a free page.
    if (db) {
        try {
            // A failure here is only logged; the connection stays in use.
            db->execute(QStringLiteral("PRAGMA secure_delete=ON"));
        } catch (const SqliteError &error) {
            sendToLog(QStringLiteral("Cannot switch on secure deletion: ") +
                          QString::fromUtf8(error.what()),
                      QStringLiteral("WARNING"));
        }
        // The status of running downloads is written every second or so: a
        // write-ahead log makes each commit one append instead of a rollback
        // file created, synced and deleted. A crash loses at most the last
        // commits, never the file.
        try {
            db->query(QStringLiteral("PRAGMA journal_mode=WAL"));
            db->execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
        } catch (const SqliteError &error) {
            sendToLog(QStringLiteral("Cannot switch on the write-ahead log: ") +
                          QString::fromUtf8(error.what()),
                      QStringLiteral("WARNING"));
        }
    }
    return db;
}

// A category without a row answers an empty list, just as one with "[]" does.
QStringList storedGidList(SqliteConnection &db, const QString &category) {
    const QList<Row> rows = db.query(
        QStringLiteral("SELECT gid_list FROM category_db_table WHERE category = ?"), {category});
    return rows.isEmpty() ? QStringList() : gidListFromText(rows.first().value(0).toString());
}

// When no row has that category, the update matches nothing and nothing changes.
void writeGidList(SqliteConnection &db, const QString &category, const QStringList &gids) {
    db.execute(QStringLiteral("UPDATE category_db_table SET gid_list = ? WHERE category = ?"),
               {gidListToText(gids), category});
}

// Removes the gids from a category's list and writes the list when it changed.
void removeFromGidList(SqliteConnection &db, const QString &category, const QStringList &gids) {
    // For a list ['a', 'b', 'c'] and gids {'b'}, remove_if leaves ['a', 'c'] before end. With gids
    // {'x'}, end equals list.end() and no write happens.
    QStringList list = storedGidList(db, category);
    const QSet<QString> removed(gids.cbegin(), gids.cend());
    const auto end = std::remove_if(
        list.begin(), list.end(), [&removed](const QString &gid) { return removed.contains(gid); });
    if (end == list.end())
        return;
    list.erase(end, list.end());
    writeGidList(db, category, list);
}

// Inside the caller's transaction: the rows, then every gid joins "All
// Downloads" and the list of its own category, in list order ("All
// Downloads" written first).
void insertDownloadRows(SqliteConnection &db, const DbRecordList &downloads) {
    // With no downloads, neither the rows nor any gid list is touched.
    if (downloads.isEmpty())
        return;
    const QString sql = insertSql(QStringLiteral("download_db_table"), kDownloadColumns);
    for (const DbRecord &download : downloads)
        db.execute(sql, valuesOf(download, kDownloadColumns));

    // Example: g1 in "Single Downloads", g2 in "Q" and g3 in "Single Downloads". "All Downloads"
    // gains g1, g2 and g3. "Single Downloads" gains g1 and g3, and "Q" gains g2. Each list is
    // written once.
    QStringList all = storedGidList(db, kAllDownloads);
    QStringList categories;
    QHash<QString, QStringList> added;
    for (const DbRecord &download : downloads) {
        const QString gid = download.value(QStringLiteral("gid")).toString();
        const QString category = download.value(QStringLiteral("category")).toString();
        all.append(gid);
        // A download whose own category is "All Downloads" is listed there once only.
        if (category == kAllDownloads)
            continue;
        // Each category is remembered when it is first seen, so the list writes follow the order
        // of the input.
        if (!added.contains(category))
            categories.append(category);
        added[category].append(gid);
    }
    writeGidList(db, kAllDownloads, all);
    // The stored list is read again for each category just before it is written, and the new gids
    // are appended after the ones already there.
    for (const QString &category : std::as_const(categories))
        writeGidList(db, category, storedGidList(db, category) + added.value(category));
}

// Inside the caller's transaction; the passwords stay out of the file.
void insertAddLinkRows(SqliteConnection &db, const DbRecordList &addLinks) {
    // after_download is not part of the insert, so a new row starts with that column empty.
    const QStringList columns = without(kAddLinkColumns, QStringLiteral("after_download"));
    const QString sql = insertSql(QStringLiteral("addlink_db_table"), columns);
    // Each record is taken by value, so removing the password keys leaves the caller's list
    // intact. Those two columns then get the missing value.
    for (DbRecord addLink : addLinks) {
        for (const QString &key : kPasswordKeys)
            addLink.remove(key);
        db.execute(sql, valuesOf(addLink, columns));
    }
}

// Every column of the pair is bound, including both gids.
void insertVideoFinderRows(SqliteConnection &db, const DbRecordList &pairs) {
    const QString sql = insertSql(QStringLiteral("video_finder_db_table"), kVideoFinderColumns);
    for (const DbRecord &pair : pairs)
        db.execute(sql, valuesOf(pair, kVideoFinderColumns));
}

} // namespace

const QStringList &downloadColumns() {
    return kDownloadColumns;
}

// Quotes each gid and joins them. For example, {"a1", "b2"} gives "['a1', 'b2']" and an empty list
// gives "[]". gidListFromText reads this form back.
QString gidListToText(const QStringList &gids) {
    QStringList quoted;
    quoted.reserve(gids.size());
    for (const QString &gid : gids)
        quoted.append(QLatin1Char('\'') + gid + QLatin1Char('\''));
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The defaults match those createTables writes for the built-in categories. gid_list is stored
// here as the QStringList itself, and categoryRecordForWrite turns it into text when it is
// written.
DbRecord newCategoryRecord(const QString &name, const QStringList &gids) {
    return {{QStringLiteral("category"), name},
            {QStringLiteral("start_time_enable"), QStringLiteral("no")},
            {QStringLiteral("start_time"), QStringLiteral("0:0")},
            {QStringLiteral("end_time_enable"), QStringLiteral("no")},
            {QStringLiteral("end_time"), QStringLiteral("0:0")},
            {QStringLiteral("reverse"), QStringLiteral("no")},
            {QStringLiteral("limit_enable"), QStringLiteral("no")},
            {QStringLiteral("limit_value"), QStringLiteral("0K")},
            {QStringLiteral("after_download"), QStringLiteral("no")},
            {QStringLiteral("gid_list"), gids}};
}

QStringList gidListFromText(const QString &text) {
    // The form this program writes is read without the general reader.
    if (text.startsWith(QLatin1String("['")) && text.endsWith(QLatin1String("']")) &&
        !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\\'))) {
        // For "['a1', 'b2']", mid(2, size - 4) gives "a1', 'b2", and splitting on "', '" yields
        // "a1" and "b2".
        const QStringList pieces = text.mid(2, text.size() - 4).split(QStringLiteral("', '"));
        // A quote left inside a piece means the text was not a plain list of this program's form,
        // so the general reader decides.
        if (std::none_of(pieces.cbegin(), pieces.cend(),
                         [](const QString &gid) { return gid.contains(QLatin1Char('\'')); }))
            return pieces;
    }
    // Every other text comes here, including "[]".
    const LiteralResult result = parseLiteral(text);
    // A failed parse, or a result that is not a list, gives an empty list rather than an error.
    if (!result.ok || result.value.userType() != QMetaType::QVariantList)
        return {};
    QStringList gids;
    for (const QVariant &gid : result.value.toList())
        gids.append(gid.toString());
    return gids;
}

namespace {

// Why the file cannot be read as ours, or empty when it can: a new file has
// no table yet, and a sound one holds every expected table with at least its
// columns (newer tables and columns are added where they are missing).
QString tablesProblem(SqliteConnection &look, const TableColumns &expected) {
    // With no expectations, or a file that holds no table at all, there is nothing to compare.
    if (expected.isEmpty() ||
        look.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))
            .isEmpty())
        return QString();
    for (const auto &[table, columns] : expected) {
        const QStringList found =
            look.column(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
        if (found.isEmpty())
            return QStringLiteral("its table ") + table + QStringLiteral(" is missing");
        // Columns the file has beyond the expected ones are allowed. Only a missing one counts as
        // a problem.
        for (const QString &column : columns)
            if (!found.contains(column))
                return QStringLiteral("its table ") + table + QStringLiteral(" lacks the column ") +
                       column;
    }
    return QString();
}

QString damage(const QString &path, const TableColumns &expected) {
    try {
        // Uses a connection of its own, apart from any LockedDatabase, and closes it when the
        // block ends.
        SqliteConnection look(path, kBusyTimeoutMs);
        look.keepLogOnClose();
        // A sound file answers exactly one row, "ok". Any other answer, such as a list of errors,
        // counts as damaged pages.
        const QStringList answer = look.column(QStringLiteral("PRAGMA quick_check"));
        if (answer != QStringList{QStringLiteral("ok")})
            return QStringLiteral("its pages do not hold together");
        return tablesProblem(look, expected);
    } catch (const SqliteError &error) {
        // A lock held elsewhere or a missing permission is no reason to move it.
        return error.isDamage() ? QStringLiteral("it is no database") : QString();
    }
}

// The write-ahead log and shared-memory files that SQLite keeps beside a database. They are moved
// together with it.
const QStringList kCompanions = {QStringLiteral("-wal"), QStringLiteral("-shm")};

// The first name of the day that neither the file nor a companion holds.
QString keptPath(const QFileInfo &file, const QDate &today) {
    // For "marrowvale.db", the names tried are "marrowvale-damaged-<day>.db", then
    // "marrowvale-damaged-<day>-2.db", and so on, with the day in ISO form.
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("-damaged-") +
                                             today.toString(Qt::ISODate));
    // Counts up with no limit until a name is found that is free for the file and for both
    // companions.
    for (int n = 1;; ++n) {
        const QString kept = stem + (n > 1 ? QLatin1Char('-') + QString::number(n) : QString()) +
                             QLatin1Char('.') + file.suffix();
        if (!QFileInfo::exists(kept) &&
            std::none_of(kCompanions.cbegin(), kCompanions.cend(),
                         [&kept](const QString &end) { return QFileInfo::exists(kept + end); }))
            return kept;
    }
}

} // namespace

QString keepDamagedDatabase(const QString &path, const QDate &today, const TableColumns &expected) {
    const QFileInfo file(path);
    // A path that is missing, or is not a regular file, has nothing to keep and answers empty.
    if (!file.isFile())
        return QString();
    // An empty problem means the file is sound or could not be judged, for example because it was
    // locked, and it stays where it is.
    const QString problem = damage(path, expected);
    if (problem.isEmpty())
        return QString();
    // Chosen before anything is moved, so the main file and its companions share one new name.
    const QString kept = keptPath(file, today);
    // The companions first: a log left behind would be played into the new,
    // empty file. QFile::rename never replaces a file.
    for (const QString &end : kCompanions) {
        // Any failed rename stops at once and answers empty, so the main file is not moved.
        if (QFileInfo::exists(path + end) && !QFile::rename(path + end, kept + end)) {
            sendToLog(QStringLiteral("The damaged database's ") + end +
                          QStringLiteral(" file could not be moved aside: ") + path,
                      QStringLiteral("ERROR"));
            return QString();
        }
    }
    // A failure here is logged and answers empty; the file stays at path.
    if (!QFile::rename(path, kept)) {
        sendToLog(QStringLiteral("The damaged database could not be moved aside: ") + path,
                  QStringLiteral("ERROR"));
        return QString();
    }
    sendToLog(QStringLiteral("The database ") + path + QStringLiteral(" was damaged (") + problem +
                  QStringLiteral("); it is kept as ") + kept,
              QStringLiteral("ERROR"));
    // A non-empty answer means nothing is left at path, so the next open there creates a new file.
    return kept;
}

// -------------------------------------------------------------- LockedDatabase

LockedDatabase::LockedDatabase(std::unique_ptr<SqliteConnection> db)
    : m_db(std::move(db)) {}

LockedDatabase::~LockedDatabase() = default;

// Takes the lock, so it sees a closeConnections made from another thread.
bool LockedDatabase::isOpen() {
    QMutexLocker locker(&m_lock);
    return m_db != nullptr;
}

// Drops the connection. No call shown opens it again, so every later read or write fails with "the
// database is not open".
void LockedDatabase::closeConnections() {
    QMutexLocker locker(&m_lock);
    m_db.reset();
}

template <typename Body>
DbResult LockedDatabase::write(const char *operation, Body &&body, bool logConstraint) {
    // The lock is held through the whole body, including the credential-store calls that some
    // bodies make after their commit.
    QMutexLocker locker(&m_lock);
    if (!m_db)
        return failure(operation, QStringLiteral("the database is not open"), false, true);
    try {
        body(*m_db);
    } catch (const SqliteError &error) {
        // Errors other than constraint failures are always logged. A constraint failure is logged
        // only when logConstraint is set, but it is always reported in the result.
        return failure(operation, QString::fromUtf8(error.what()), error.isConstraint(),
                       logConstraint || !error.isConstraint());
    }
    // A body that does not throw answers the default DbResult.
    return {};
}

template <typename Result, typename Body>
Result LockedDatabase::read(const char *operation, Body &&body, Result empty) {
    // The lock is held for the body only. Work a caller does on the returned value, such as the
    // credential-store lookups, runs after the lock is released.
    QMutexLocker locker(&m_lock);
    if (!m_db) {
        failure(operation, QStringLiteral("the database is not open"), false, true);
        return empty;
    }
    try {
        return body(*m_db);
    } catch (const SqliteError &error) {
        // Every failure is logged, yet the caller receives only empty, which looks the same as a
        // real empty answer.
        failure(operation, QString::fromUtf8(error.what()), error.isConstraint(), true);
        return empty;
    }
}

// ---------------------------------------------------------------- MarrowvaleDB

MarrowvaleDB::MarrowvaleDB(const QString &path)
    : LockedDatabase(openFile(path.isEmpty() ? defaultPath() : path)) {}

MarrowvaleDB::~MarrowvaleDB() = default;

// These are the tables and columns a file must hold to count as readable. validator_db_table is
// not among them, so a file without it is not treated as damaged, and createTables adds it.
TableColumns MarrowvaleDB::readableTables() {
    return {{QStringLiteral("category_db_table"), kCategoryColumns},
            {QStringLiteral("download_db_table"), kDownloadColumns},
            {QStringLiteral("addlink_db_table"), kAddLinkColumns},
            {QStringLiteral("video_finder_db_table"), kVideoFinderColumns}};
}

// The main file lies in the folder determineConfigFolder answers.
QString MarrowvaleDB::defaultPath() {
    return QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db"));
}

// The user name and password embedded in a link are moved into the record's fields, and the link
// keeps split.link without them.
DbRecord withoutLinkCredentials(DbRecord record) {
    const QString link = QStringLiteral("link");
    if (!record.contains(link))
        return record;
    const LinkCredentials split = splitLinkCredentials(record.value(link).toString());
    // A link without a user name is left as it is.
    if (!split.user)
        return record;
    record.insert(link, split.link);
    const std::pair<QString, std::optional<QString>> moved[] = {
        {QStringLiteral("download_user"), split.user},
        {QStringLiteral("download_passwd"), split.password}};
    // A field is filled only when the link supplies a non-empty value and the record's own field
    // is empty, so a user name or password already in the record wins.
    for (const auto &[key, value] : moved) {
        if (value && !value->isEmpty() && record.value(key).toString().isEmpty())
            record.insert(key, *value);
    }
    return record;
}

// Safe to run on every start: the tables and indexes are created only if they do not exist, and
// each built-in category only if it is missing.
DbResult MarrowvaleDB::createTables() {
    return write("createTables", [](SqliteConnection &db) {
        // Everything goes in one transaction, so a failure partway leaves no half-built schema
        // committed.
        SqliteConnection::Transaction transaction(db);
        db.execute(
            QStringLiteral("CREATE TABLE IF NOT EXISTS category_db_table("
                           "category TEXT PRIMARY KEY, start_time_enable TEXT, start_time TEXT, "
                           "end_time_enable TEXT, end_time TEXT, reverse TEXT, limit_enable TEXT, "
                           "limit_value TEXT, after_download TEXT, gid_list TEXT)"));
        db.execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS download_db_table("
            "file_name TEXT, status TEXT, size TEXT, downloaded_size TEXT, percent TEXT, "
            "connections TEXT, rate TEXT, estimate_time_left TEXT, gid TEXT PRIMARY KEY, "
            "link TEXT, first_try_date TEXT, last_try_date TEXT, category TEXT, "
            "FOREIGN KEY(category) REFERENCES category_db_table(category) "
            "ON UPDATE CASCADE ON DELETE CASCADE)"));
        db.execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS addlink_db_table("
            "ID INTEGER PRIMARY KEY, gid TEXT, out TEXT, start_time TEXT, end_time TEXT, "
            "link TEXT, ip TEXT, port TEXT, proxy_user TEXT, proxy_passwd TEXT, "
            "download_user TEXT, download_passwd TEXT, connections TEXT, limit_value TEXT, "
            "download_path TEXT, referer TEXT, load_cookies TEXT, user_agent TEXT, "
            "header TEXT, after_download TEXT, "
            "FOREIGN KEY(gid) REFERENCES download_db_table(gid) "
            "ON UPDATE CASCADE ON DELETE CASCADE)"));
        db.execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS video_finder_db_table("
            "ID INTEGER PRIMARY KEY, video_gid TEXT, audio_gid TEXT, video_completed TEXT, "
            "audio_completed TEXT, muxing_status TEXT, checking TEXT, download_path TEXT, "
            "FOREIGN KEY(video_gid) REFERENCES download_db_table(gid) ON DELETE CASCADE, "
            "FOREIGN KEY(audio_gid) REFERENCES download_db_table(gid) ON DELETE CASCADE)"));
        // A download's row takes its validator with it wherever it is deleted.
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS validator_db_table("
                                  "gid TEXT PRIMARY KEY, etag TEXT, last_modified TEXT, "
                                  "FOREIGN KEY(gid) REFERENCES download_db_table(gid) "
                                  "ON UPDATE CASCADE ON DELETE CASCADE)"));
        // Cascading deletes and the per-gid searches look rows up by these.
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS download_category_index "
                                  "ON download_db_table(category)"));
        db.execute(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS addlink_gid_index ON addlink_db_table(gid)"));
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS video_finder_video_index "
                                  "ON video_finder_db_table(video_gid)"));
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS video_finder_audio_index "
                                  "ON video_finder_db_table(audio_gid)"));

        // Writes the same defaults as newCategoryRecord, with an empty gid list.
        const auto addBuiltIn = [&db](const QString &name) {
            db.execute(insertSql(QStringLiteral("category_db_table"), kCategoryColumns),
                       {name, QStringLiteral("no"), QStringLiteral("0:0"), QStringLiteral("no"),
                        QStringLiteral("0:0"), QStringLiteral("no"), QStringLiteral("no"),
                        QStringLiteral("0K"), QStringLiteral("no"), gidListToText({})});
        };
        const auto missing = [&db](const QString &name) {
            return db
                .query(QStringLiteral("SELECT 1 FROM category_db_table WHERE category = ?"), {name})
                .isEmpty();
        };
        // Each on its own: a file that lost only one of them gets it back
        // instead of failing on the others' keys.
        for (const QString &builtIn : {kAllDownloads, kSingleDownloads, kScheduledDownloads})
            if (missing(builtIn))
                addBuiltIn(builtIn);
        // Without this commit the schema changes and the built-in categories are not kept.
        transaction.commit();
    });
}

DbResult MarrowvaleDB::insertInCategoryTable(const DbRecord &category) {
    // A single statement with no explicit transaction. A category name that already exists breaks
    // the primary key and is reported as a constraint failure.
    return write("insertInCategoryTable", [&category](SqliteConnection &db) {
        DbRecord record = categoryRecordForWrite(category);
        // A record without gid_list still stores "[]", so gidListFromText never reads a null list
        // back.
        if (record.value(QStringLiteral("gid_list")).isNull())
            record.insert(QStringLiteral("gid_list"), gidListToText({}));
        db.execute(insertSql(QStringLiteral("category_db_table"), kCategoryColumns),
                   valuesOf(record, kCategoryColumns));
    });
}

DbResult MarrowvaleDB::insertInDownloadTable(const DbRecordList &records) {
    // Credentials are split out of the links before the lock is taken.
    const DbRecordList downloads = withoutLinkCredentials(records);
    return write("insertInDownloadTable", [&downloads](SqliteConnection &db) {
        // An empty list returns before any transaction begins, so the call succeeds and writes
        // nothing.
        if (downloads.isEmpty())
            return;
        SqliteConnection::Transaction transaction(db);
        insertDownloadRows(db, downloads);
        transaction.commit();
    });
}

// The rows are committed first. The passwords go to the store only after that, so a failed insert
// stores none of them.
DbResult MarrowvaleDB::insertInAddLinkTable(const DbRecordList &records) {
    const DbRecordList addLinks = withoutLinkCredentials(records);
    return write("insertInAddLinkTable", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        insertAddLinkRows(db, addLinks);
        transaction.commit();
        // storePasswords is called with deleteMissing false, so an empty password leaves any
        // existing store entry alone.
        for (const DbRecord &addLink : addLinks)
            storePasswords(addLink, false);
    });
}

DbResult MarrowvaleDB::insertInVideoFinderTable(const DbRecordList &pairs) {
    return write("insertInVideoFinderTable", [&pairs](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        insertVideoFinderRows(db, pairs);
        transaction.commit();
    });
}

// Download rows, their list entries, the add-link rows and the video pairs all go into one
// transaction. Either all of them are committed or none.
DbResult MarrowvaleDB::insertNewDownloads(const DbRecordList &downloadRecords,
                                          const DbRecordList &addLinkRecords,
                                          const DbRecordList &pairs) {
    const DbRecordList downloads = withoutLinkCredentials(downloadRecords);
    const DbRecordList addLinks = withoutLinkCredentials(addLinkRecords);
    return write("insertNewDownloads", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        insertDownloadRows(db, downloads);
        insertAddLinkRows(db, addLinks);
        insertVideoFinderRows(db, pairs);
        transaction.commit();
        for (const DbRecord &addLink : addLinks)
            storePasswords(addLink, false);
    });
}

std::optional<DbRecord> MarrowvaleDB::searchGidInVideoFinderTable(const QString &gid) {
    return read<std::optional<DbRecord>>(
        "searchGidInVideoFinderTable", [&gid](SqliteConnection &db) -> std::optional<DbRecord> {
            // A gid may be the video or the audio half of a pair. The pair with the lowest ID is
            // returned.
            const QList<Row> rows = db.query(
                selectSql(kVideoFinderColumns, QStringLiteral("video_finder_db_table"),
                          QStringLiteral("WHERE audio_gid = ? OR video_gid = ? ORDER BY ID "
                                         "LIMIT 1")),
                {gid, gid});
            if (rows.isEmpty())
                return std::nullopt;
            return recordOf(kVideoFinderColumns, rows.first());
        });
}

std::optional<DbRecord> MarrowvaleDB::searchGidInDownloadTable(const QString &gid) {
    return read<std::optional<DbRecord>>("searchGidInDownloadTable", [&gid](SqliteConnection &db) {
        return firstRecord(db, kDownloadColumns, QStringLiteral("download_db_table"), gid);
    });
}

std::optional<DbRecord> MarrowvaleDB::searchGidInValidatorTable(const QString &gid) {
    return read<std::optional<DbRecord>>("searchGidInValidatorTable", [&gid](SqliteConnection &db) {
        return firstRecord(db, kValidatorColumns, QStringLiteral("validator_db_table"), gid);
    });
}

DbResult MarrowvaleDB::replaceInValidatorTable(const DbRecord &validator) {
    return write("replaceInValidatorTable", [&validator](SqliteConnection &db) {
        // An upsert: a new gid inserts a row, and an existing gid has only its etag and
        // last_modified replaced.
        db.execute(insertSql(QStringLiteral("validator_db_table"), kValidatorColumns) +
                       QStringLiteral(" ON CONFLICT(gid) DO UPDATE SET etag = excluded.etag, "
                                      "last_modified = excluded.last_modified"),
                   valuesOf(validator, kValidatorColumns));
    });
}

DbRecordList MarrowvaleDB::returnItemsInDownloadTable(const QString &category) {
    return read<DbRecordList>("returnItemsInDownloadTable", [&category](SqliteConnection &db) {
        const QString table = QStringLiteral("download_db_table");
        // An empty category selects every download. Either way the rows come back in rowid order.
        if (category.isEmpty())
            return recordsOf(
                kDownloadColumns,
                db.query(selectSql(kDownloadColumns, table, QStringLiteral("ORDER BY rowid"))));
        return recordsOf(kDownloadColumns,
                         db.query(selectSql(kDownloadColumns, table,
                                            QStringLiteral("WHERE category = ? ORDER BY rowid")),
                                  {category}));
    });
}

bool MarrowvaleDB::searchLinkInAddLinkTable(const QString &link) {
    return read<bool>("searchLinkInAddLinkTable", [&link](SqliteConnection &db) {
        // Tests for an exact match on the stored link, which has had its credentials removed by
        // the insert.
        return !db.query(QStringLiteral("SELECT 1 FROM addlink_db_table "
                                        "WHERE link = ? LIMIT 1"),
                         {link})
                    .isEmpty();
    });
}

std::optional<DbRecord> MarrowvaleDB::searchGidInAddLinkTable(const QString &gid) {
    std::optional<DbRecord> record = read<std::optional<DbRecord>>(
        "searchGidInAddLinkTable", [&gid](SqliteConnection &db) -> std::optional<DbRecord> {
            // Only the first row for the gid, in ID order, is used.
            const QList<Row> rows =
                db.query(selectSql(kAddLinkColumns, QStringLiteral("addlink_db_table"),
                                   QStringLiteral("WHERE gid = ? ORDER BY ID LIMIT 1")),
                         {gid});
            if (rows.isEmpty())
                return std::nullopt;
            return recordOf(kAddLinkColumns, rows.first());
        });
    // Outside the lock: other threads need not wait for the store. Rows of
    // earlier versions still carry the password in the column.
    if (record) {
        // A store entry replaces the column value. When there is no entry, the column's own value,
        // from a row of an earlier version, stays.
        for (const QString &key : kPasswordKeys) {
            if (const auto password = CredentialStore::readPassword(gid, key))
                record->insert(key, *password);
        }
    }
    return record;
}

DbResult MarrowvaleDB::updateDownloadTable(const DbRecordList &records) {
    const DbRecordList downloads = withoutLinkCredentials(records);
    // gid is bound last, for the WHERE clause, and is never updated.
    const QStringList columns = without(kDownloadColumns, QStringLiteral("gid"));
    return write("updateDownloadTable", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        const QString sql = partialUpdateSql(QStringLiteral("download_db_table"), columns,
                                             QStringLiteral("WHERE gid = ?"));
        for (const DbRecord &download : downloads)
            db.execute(sql, valuesOf(download, columns) << download.value(QStringLiteral("gid")));
        transaction.commit();
    });
}

DbResult MarrowvaleDB::updateCategoryTable(const DbRecordList &categories) {
    // category is the key, and it is bound after the other columns.
    const QStringList columns = without(kCategoryColumns, QStringLiteral("category"));
    return write("updateCategoryTable", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        const QString sql = partialUpdateSql(QStringLiteral("category_db_table"), columns,
                                             QStringLiteral("WHERE category = ?"));
        for (const DbRecord &category : categories)
            db.execute(sql, valuesOf(categoryRecordForWrite(category), columns)
                                << category.value(QStringLiteral("category")));
        transaction.commit();
    });
}

DbResult MarrowvaleDB::updateAddLinkTable(const DbRecordList &addLinks) {
    // Missing fields keep their stored values.
    return writeAddLinks(addLinks, true);
}

DbResult MarrowvaleDB::replaceInAddLinkTable(const DbRecordList &addLinks) {
    // The record replaces the whole row: missing fields become NULL, and empty passwords are
    // deleted from the store.
    return writeAddLinks(addLinks, false);
}

DbResult MarrowvaleDB::writeAddLinks(const DbRecordList &records, bool keepMissing) {
    const DbRecordList addLinks = withoutLinkCredentials(records);
    // gid is excluded from the SET columns and bound last as the key.
    const QStringList columns = without(kAddLinkColumns, QStringLiteral("gid"));
    // Password columns stay empty: a password the record brings, or (in a
    // whole-record write) clears, lives in the credential store only.
    QStringList sets;
    for (const QString &column : columns) {
        // The CASE keeps the stored value when the bound value is null and sets the column to NULL
        // otherwise. No password text ever reaches the column.
        if (kPasswordKeys.contains(column))
            sets.append(column + QStringLiteral(" = CASE WHEN ? IS NULL THEN ") + column +
                        QStringLiteral(" END"));
        else if (keepMissing)
            sets.append(column + QStringLiteral(" = coalesce(?, ") + column + QLatin1Char(')'));
        else
            sets.append(column + QStringLiteral(" = ?"));
    }
    const QString sql = QStringLiteral("UPDATE addlink_db_table SET ") +
                        sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE gid = ?");
    return write(
        keepMissing ? "updateAddLinkTable" : "replaceInAddLinkTable", [&](SqliteConnection &db) {
            SqliteConnection::Transaction transaction(db);
            // A copy per record, so the marker values below never reach storePasswords.
            for (DbRecord addLink : addLinks) {
                for (const QString &key : kPasswordKeys) {
                    // For an update with download_passwd "x", the marker "clear" empties the
                    // column and the store gets "x". An update without a password binds null,
                    // which keeps the column. A replace always clears.
                    const bool clear = !keepMissing || !passwordOf(addLink, key).isEmpty();
                    addLink.insert(key, clear ? QVariant(QStringLiteral("clear")) : QVariant());
                }
                db.execute(sql, valuesOf(addLink, columns) << addLink.value(QStringLiteral("gid")));
            }
            transaction.commit();
            // These are the original records, so their passwords are still present.
            for (const DbRecord &addLink : addLinks)
                storePasswords(addLink, !keepMissing);
        });
}

void MarrowvaleDB::storePasswords(const DbRecord &addLink, bool deleteMissing) {
    const QString gid = addLink.value(QStringLiteral("gid")).toString();
    for (const QString &key : kPasswordKeys) {
        // A non-empty password is written to the store. An empty one deletes the store entry only
        // when deleteMissing is set.
        const QString password = passwordOf(addLink, key);
        if (!password.isEmpty())
            CredentialStore::writePassword(gid, key, password);
        else if (deleteMissing)
            CredentialStore::deletePassword(gid, key);
    }
}

// Removes both password entries of each gid, whether or not the store holds them.
void MarrowvaleDB::forgetPasswords(const QStringList &gids) {
    for (const QString &gid : gids)
        for (const QString &key : kPasswordKeys)
            CredentialStore::deletePassword(gid, key);
}

DbResult MarrowvaleDB::updateVideoFinderTable(const DbRecordList &pairs) {
    // Both gids are left out of the SET list: they identify the pair and are never changed here.
    const QStringList columns = without(without(kVideoFinderColumns, QStringLiteral("video_gid")),
                                        QStringLiteral("audio_gid"));
    return write("updateVideoFinderTable", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        const QString table = QStringLiteral("video_finder_db_table");
        for (const DbRecord &pair : pairs) {
            const QVariant video = pair.value(QStringLiteral("video_gid"));
            const QVariant audio = pair.value(QStringLiteral("audio_gid"));
            // The video gid is used when the record has one, and the audio gid otherwise. A record
            // with neither is skipped.
            if (!video.isNull())
                db.execute(partialUpdateSql(table, columns, QStringLiteral("WHERE video_gid = ?")),
                           valuesOf(pair, columns) << video);
            else if (!audio.isNull())
                db.execute(partialUpdateSql(table, columns, QStringLiteral("WHERE audio_gid = ?")),
                           valuesOf(pair, columns) << audio);
        }
        transaction.commit();
    });
}

// Each flag that is set empties its column for that gid.
DbResult MarrowvaleDB::setDefaultGidInAddlinkTable(const QString &gid, bool startTime, bool endTime,
                                                   bool afterDownload) {
    return write("setDefaultGidInAddlinkTable", [&](SqliteConnection &db) {
        QStringList sets;
        if (startTime)
            sets.append(QStringLiteral("start_time = NULL"));
        if (endTime)
            sets.append(QStringLiteral("end_time = NULL"));
        if (afterDownload)
            sets.append(QStringLiteral("after_download = NULL"));
        // When no flag is set, no statement runs and the call succeeds.
        if (sets.isEmpty())
            return;
        db.execute(QStringLiteral("UPDATE addlink_db_table SET ") +
                       sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE gid = ?"),
                   {gid});
    });
}

DbResult MarrowvaleDB::followDownloadFolder(const QString &oldFolder, const QString &newFolder) {
    return write("followDownloadFolder", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        const QString complete = QStringLiteral("complete");
        // "IS NOT" also matches a NULL status, so only downloads whose status is exactly
        // "complete" keep their old folder.
        db.execute(QStringLiteral("UPDATE addlink_db_table SET download_path = ? "
                                  "WHERE download_path = ? AND gid IN "
                                  "(SELECT gid FROM download_db_table WHERE status IS NOT ?)"),
                   {newFolder, oldFolder, complete});
        // Pairs are chosen by their own muxing_status in the same way, NULL included.
        db.execute(QStringLiteral("UPDATE video_finder_db_table SET download_path = ? "
                                  "WHERE download_path = ? AND muxing_status IS NOT ?"),
                   {newFolder, oldFolder, complete});
        transaction.commit();
    });
}

CategoryMove MarrowvaleDB::moveToCategory(const QStringList &gids, const QString &category,
                                          const QStringList &movableStatuses) {
    // Filled as the body runs. When the body returns early, the outcome is whatever it held, and
    // from may already be set.
    CategoryMove move;
    write("moveToCategory", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        // "All Downloads" lists every download; no download belongs to it alone.
        if (category == kAllDownloads ||
            db.query(QStringLiteral("SELECT 1 FROM category_db_table WHERE category = ?"),
                     {category})
                .isEmpty())
            return;
        QList<std::pair<QString, QString>> moving; // gid, stored category
        for (const QString &gid : gids) {
            const QList<Row> rows = db.query(
                QStringLiteral("SELECT category, status FROM download_db_table WHERE gid = ?"),
                {gid});
            // One unknown gid cancels the whole move before anything is written.
            if (rows.isEmpty())
                return;
            const QString stored = rows.first().value(0).toString();
            // from records the stored category of the first gid found.
            if (move.from.isEmpty())
                move.from = stored;
            if (stored == category)
                continue;
            // An empty movableStatuses list allows any status. Otherwise the first download with
            // another status refuses the whole move.
            if (!movableStatuses.isEmpty() &&
                !movableStatuses.contains(rows.first().value(1).toString())) {
                move.outcome = CategoryMove::Refused;
                return;
            }
            moving.append({gid, stored});
        }
        // Nothing has been written before this point. Every check passed, and the writes begin
        // here.
        QStringList target = storedGidList(db, category);
        for (const auto &[gid, stored] : std::as_const(moving)) {
            // A download stored under "All Downloads" has no other list to leave, and the "All
            // Downloads" list keeps every gid in any case.
            if (stored != kAllDownloads)
                removeFromGidList(db, stored, {gid});
            // removeAll followed by append places the gid at the end without a duplicate. For
            // example, moving b into ['a', 'b'] gives ['a', 'b'].
            target.removeAll(gid);
            target.append(gid);
            db.execute(QStringLiteral("UPDATE download_db_table SET category = ? WHERE gid = ?"),
                       {category, gid});
        }
        if (!moving.isEmpty())
            writeGidList(db, category, target);
        transaction.commit();
        // AlreadyThere means every gid already belonged to the target category.
        move.outcome = moving.isEmpty() ? CategoryMove::AlreadyThere : CategoryMove::Moved;
    });
    return move;
}

std::optional<DbRecord> MarrowvaleDB::searchCategoryInCategoryTable(const QString &category) {
    return read<std::optional<DbRecord>>(
        "searchCategoryInCategoryTable",
        [&category](SqliteConnection &db) -> std::optional<DbRecord> {
            const QList<Row> rows =
                db.query(selectSql(kCategoryColumns, QStringLiteral("category_db_table"),
                                   QStringLiteral("WHERE category = ?")),
                         {category});
            if (rows.isEmpty())
                return std::nullopt;
            DbRecord record = recordOf(kCategoryColumns, rows.first());
            // gid_list is answered as a QStringList, not as the stored text.
            record.insert(QStringLiteral("gid_list"),
                          gidListFromText(record.value(QStringLiteral("gid_list")).toString()));
            return record;
        });
}

QStringList MarrowvaleDB::categoriesList() {
    return read<QStringList>("categoriesList", [](SqliteConnection &db) {
        // The categories come back in rowid order.
        return db.column(QStringLiteral("SELECT category FROM category_db_table ORDER BY rowid"));
    });
}

DbResult MarrowvaleDB::setDBTablesToDefaultValue() {
    return write("setDBTablesToDefaultValue", [](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        const QString no = QStringLiteral("no");
        // A queue's speed limit is the user's until changed, as a download's is.
        db.execute(QStringLiteral("UPDATE category_db_table SET start_time_enable = ?, "
                                  "end_time_enable = ?, reverse = ?, after_download = ?"),
                   {no, no, no, no});
        // The explicit "IS NULL" is needed because NOT IN on a NULL status is not true. A download
        // that is neither complete nor in error becomes "stopped".
        db.execute(
            QStringLiteral("UPDATE download_db_table SET status = ? "
                           "WHERE status IS NULL OR status NOT IN (?, ?)"),
            {QStringLiteral("stopped"), QStringLiteral("complete"), QStringLiteral("error")});
        // Clears every per-download schedule and after-download choice, matching what
        // setDefaultGidInAddlinkTable clears.
        db.execute(QStringLiteral("UPDATE addlink_db_table SET start_time = NULL, "
                                  "end_time = NULL, after_download = NULL"));
        // Every pair's checking flag is set to "no".
        db.execute(QStringLiteral("UPDATE video_finder_db_table SET checking = ?"), {no});
        transaction.commit();
    });
}

QStringList MarrowvaleDB::findActiveDownloads(const QString &category) {
    return read<QStringList>("findActiveDownloads", [&category](SqliteConnection &db) {
        const QString sql = QStringLiteral("SELECT gid FROM download_db_table "
                                           "WHERE status IN (?, ?, ?, ?)");
        // The four statuses fill the four placeholders, and a category, when given, is bound
        // fifth.
        QVariantList values;
        for (const QString &status : kActiveStatuses)
            values.append(status);
        if (category.isEmpty())
            return db.column(sql + QStringLiteral(" ORDER BY rowid"), values);
        return db.column(sql + QStringLiteral(" AND category = ? ORDER BY rowid"),
                         values << category);
    });
}

QStringList MarrowvaleDB::returnDownloadingItems() {
    return read<QStringList>("returnDownloadingItems", [](SqliteConnection &db) {
        // Paused, scheduled and other statuses are left out; see findActiveDownloads for the wider
        // set.
        return db.column(QStringLiteral("SELECT gid FROM download_db_table "
                                        "WHERE status IN (?, ?) ORDER BY rowid"),
                         {QStringLiteral("downloading"), QStringLiteral("waiting")});
    });
}

QStringList MarrowvaleDB::returnPausedItems() {
    return read<QStringList>("returnPausedItems", [](SqliteConnection &db) {
        return db.column(QStringLiteral("SELECT gid FROM download_db_table "
                                        "WHERE status = ? ORDER BY rowid"),
                         {QStringLiteral("paused")});
    });
}

MarrowvaleDB::VideoFinderGids MarrowvaleDB::returnVideoFinderGids() {
    return read<VideoFinderGids>("returnVideoFinderGids", [](SqliteConnection &db) {
        VideoFinderGids gids;
        // For rows (v1, a1) and (v2, a2), all is v1, a1, v2, a2, video is v1, v2, and audio is a1,
        // a2.
        const QList<Row> rows =
            db.query(QStringLiteral("SELECT video_gid, audio_gid FROM video_finder_db_table "
                                    "ORDER BY ID"));
        for (const Row &row : rows) {
            const QString video = row.value(0).toString();
            const QString audio = row.value(1).toString();
            gids.all << video << audio;
            gids.video << video;
            gids.audio << audio;
        }
        return gids;
    });
}

DbResult MarrowvaleDB::deleteCategory(const QString &category) {
    return write("deleteCategory", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        // Its list and its rows should agree; take both in case they do not.
        QStringList gids = storedGidList(db, category) +
                           db.column(QStringLiteral("SELECT gid FROM download_db_table "
                                                    "WHERE category = ?"),
                                     {category});
        // A gid found both in the list and in a row is handled once.
        gids.removeDuplicates();
        // The gids leave "All Downloads" here, since removing the category row does not touch that
        // list.
        removeFromGidList(db, kAllDownloads, gids);
        // Only the category row is deleted by this statement. The download rows depend on the ON
        // DELETE CASCADE that download_db_table declares on category.
        db.execute(QStringLiteral("DELETE FROM category_db_table WHERE category = ?"), {category});
        transaction.commit();
        // Passwords are forgotten only after a successful commit, while the lock is still held.
        forgetPasswords(gids);
    });
}

DbResult MarrowvaleDB::resetDataBase() {
    return write("resetDataBase", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        // The add-link side also catches gids whose download row is already gone, and UNION lists
        // each gid once.
        const QStringList gids =
            db.column(QStringLiteral("SELECT gid FROM download_db_table UNION "
                                     "SELECT gid FROM addlink_db_table WHERE gid IS NOT NULL"));
        // The built-in categories stay but lose their lists. Every other category row is deleted.
        for (const QString &builtIn : {kAllDownloads, kSingleDownloads, kScheduledDownloads})
            writeGidList(db, builtIn, {});
        db.execute(QStringLiteral("DELETE FROM category_db_table WHERE category NOT IN (?, ?, ?)"),
                   {kAllDownloads, kSingleDownloads, kScheduledDownloads});
        db.execute(QStringLiteral("DELETE FROM download_db_table"));
        db.execute(QStringLiteral("DELETE FROM addlink_db_table"));
        db.execute(QStringLiteral("DELETE FROM video_finder_db_table"));
        transaction.commit();
        forgetPasswords(gids);
    });
}

// The row is deleted whatever category it holds, but only the given category's list, and "All
// Downloads", are changed.
DbResult MarrowvaleDB::deleteItemInDownloadTable(const QString &gid, const QString &category) {
    return write("deleteItemInDownloadTable", [&](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        db.execute(QStringLiteral("DELETE FROM download_db_table WHERE gid = ?"), {gid});
        removeFromGidList(db, category, {gid});
        // Skipped when the given category is "All Downloads", which was already handled above.
        if (category != kAllDownloads)
            removeFromGidList(db, kAllDownloads, {gid});
        transaction.commit();
        // After the commit, both password entries of the gid are removed from the store.
        forgetPasswords({gid});
    });
}

DbResult MarrowvaleDB::correctDataBase() {
    return write("correctDataBase", [](SqliteConnection &db) {
        QStringList sets;
        for (const QString &column :
             {QStringLiteral("size"), QStringLiteral("rate"), QStringLiteral("downloaded_size")})
            sets.append(column + QStringLiteral(" = replace(replace(replace(") + column +
                        QStringLiteral(", ?1, ?2), ?3, ?4), ?5, ?6)"));
        // The six numbered parameters serve all three columns. "1.5 MB" becomes "1.5 MiB". "KiB",
        // "MiB" and "GiB" do not contain "KB", "MB" or "GB", so running this again changes
        // nothing.
        db.execute(QStringLiteral("UPDATE download_db_table SET ") +
                       sets.join(QStringLiteral(", ")),
                   {QStringLiteral("KB"), QStringLiteral("KiB"), QStringLiteral("MB"),
                    QStringLiteral("MiB"), QStringLiteral("GB"), QStringLiteral("GiB")});
    });
}

// ---------------------------------------------------------------------- TempDB

TempDB::TempDB()
    : LockedDatabase(openConnection(QStringLiteral(":memory:"), 0)) {}

// The in-memory connection is opened with a busy timeout of 0. It lives only as long as this
// object and needs no file and no privacy step.
TempDB::~TempDB() = default;

DbResult TempDB::createTables() {
    // Two separate statements with no transaction, each safe to repeat.
    return write("createTables", [](SqliteConnection &db) {
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS single_db_table("
                                  "ID INTEGER, gid TEXT PRIMARY KEY, status TEXT, shutdown TEXT)"));
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS queue_db_table("
                                  "ID INTEGER, category TEXT PRIMARY KEY, shutdown TEXT)"));
    });
}

// A duplicate is an expected answer here (the caller updates instead), so it
// is answered, not logged.
DbResult TempDB::insertInSingleTable(const QString &gid) {
    // Passing false means a gid that is already present comes back as a constraint result without
    // an ERROR in the log.
    return write(
        "insertInSingleTable",
        [&gid](SqliteConnection &db) {
            // A new gid starts as "active", with shutdown left empty.
            db.execute(QStringLiteral("INSERT INTO single_db_table (gid, status) VALUES (?, ?)"),
                       {gid, QStringLiteral("active")});
        },
        false);
}

DbResult TempDB::insertInQueueTable(const QString &category) {
    return write(
        "insertInQueueTable",
        [&category](SqliteConnection &db) {
            db.execute(QStringLiteral("INSERT INTO queue_db_table (category) VALUES (?)"),
                       {category});
        },
        false);
}

DbResult TempDB::updateSingleTable(const DbRecord &record) {
    return write("updateSingleTable", [&record](SqliteConnection &db) {
        // The values are bound in the order status, shutdown, gid. A missing status or shutdown
        // keeps the stored one.
        db.execute(QStringLiteral("UPDATE single_db_table SET status = coalesce(?, status), "
                                  "shutdown = coalesce(?, shutdown) WHERE gid = ?"),
                   valuesOf(record, {QStringLiteral("status"), QStringLiteral("shutdown"),
                                     QStringLiteral("gid")}));
    });
}

DbResult TempDB::updateQueueTable(const DbRecord &record) {
    return write("updateQueueTable", [&record](SqliteConnection &db) {
        db.execute(QStringLiteral("UPDATE queue_db_table SET shutdown = coalesce(?, shutdown) "
                                  "WHERE category = ?"),
                   valuesOf(record, {QStringLiteral("shutdown"), QStringLiteral("category")}));
    });
}

QStringList TempDB::returnActiveGids() {
    return read<QStringList>("returnActiveGids", [](SqliteConnection &db) {
        // Only gids whose status is exactly "active" are returned, in insertion order.
        return db.column(
            QStringLiteral("SELECT gid FROM single_db_table WHERE status = ? ORDER BY rowid"),
            {QStringLiteral("active")});
    });
}

std::optional<DbRecord> TempDB::returnGid(const QString &gid) {
    return read<std::optional<DbRecord>>(
        "returnGid", [&gid](SqliteConnection &db) -> std::optional<DbRecord> {
            const QList<Row> rows = db.query(
                QStringLiteral("SELECT shutdown, status FROM single_db_table WHERE gid = ?"),
                {gid});
            if (rows.isEmpty())
                return std::nullopt;
            return recordOf({QStringLiteral("shutdown"), QStringLiteral("status")}, rows.first());
        });
}

std::optional<DbRecord> TempDB::returnCategory(const QString &category) {
    return read<std::optional<DbRecord>>(
        "returnCategory", [&category](SqliteConnection &db) -> std::optional<DbRecord> {
            const QList<Row> rows =
                db.query(QStringLiteral("SELECT shutdown FROM queue_db_table WHERE category = ?"),
                         {category});
            if (rows.isEmpty())
                return std::nullopt;
            return recordOf({QStringLiteral("shutdown")}, rows.first());
        });
}

DbResult TempDB::resetDataBase() {
    return write("resetDataBase", [](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        db.execute(QStringLiteral("DELETE FROM single_db_table"));
        db.execute(QStringLiteral("DELETE FROM queue_db_table"));
        transaction.commit();
    });
}

// ------------------------------------------------------------------- PluginsDB

PluginsDB::PluginsDB(const QString &path)
    : LockedDatabase(openFile(path.isEmpty() ? defaultPath() : path)) {}

PluginsDB::~PluginsDB() = default;

QString PluginsDB::defaultPath() {
    // The mailbox file lies in the program's temporary folder.
    return QDir(marrowvaleTmpFolder()).filePath(QStringLiteral("plugins.db"));
}

DbResult PluginsDB::createTables() {
    return write("createTables", [](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        db.execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS plugins_db_table(ID INTEGER PRIMARY KEY, link TEXT, "
            "referer TEXT, load_cookies TEXT, user_agent TEXT, header TEXT, out TEXT, "
            "status TEXT, password_token TEXT)"));
        // A mailbox of an earlier version lacks the token.
        bool token = false;
        // Column 1 of table_info is the column name. A mailbox made before the token column gets
        // it added here.
        for (const Row &column : db.query(QStringLiteral("PRAGMA table_info(plugins_db_table)")))
            token = token || column.value(1).toString() == QLatin1String("password_token");
        if (!token)
            db.execute(
                QStringLiteral("ALTER TABLE plugins_db_table ADD COLUMN password_token TEXT"));
        transaction.commit();
    });
}

namespace {

// A password that no process kept in memory waits in the credential store
// under its token until the running instance reads the row.
QString pluginAccount(const QString &token) {
    // Used as the gid argument, so the store's account becomes "plugin-<token>/download_passwd".
    return QStringLiteral("plugin-") + token;
}

const QString kPluginPassword = QStringLiteral("download_passwd");
const QString kPasswordToken = QStringLiteral("password_token");

QString linkWithUserInfo(const LinkCredentials &split) {
    const int start = split.link.indexOf(QLatin1String("://")) + 3;
    // value_or gives an empty user name when the split found none.
    QString userInfo = QString::fromUtf8(QUrl::toPercentEncoding(split.user.value_or(QString())));
    if (split.password)
        userInfo += QLatin1Char(':') + QString::fromUtf8(QUrl::toPercentEncoding(*split.password));
    return split.link.left(start) + userInfo + QLatin1Char('@') + split.link.mid(start);
}

} // namespace

void PluginsDB::storePassword(const QString &token, const QString &password) {
    CredentialStore::writePassword(pluginAccount(token), kPluginPassword, password);
}

DbResult PluginsDB::insertInPluginsTable(const DbRecordList &links, const PasswordRoute &route) {
    DbRecordList rows;
    QList<PasswordHandOff::Entry> passwords;
    for (DbRecord link : links) {
        LinkCredentials split = splitLinkCredentials(link.value(QStringLiteral("link")).toString());
        // Only a link that carries a password gets a token. Its user name stays in the stored
        // link, and links without a password store a NULL token.
        if (split.password) {
            const QString token = PasswordHandOff::newToken();
            passwords.append({token, *split.password});
            split.password.reset();
            link.insert(QStringLiteral("link"), linkWithUserInfo(split));
            link.insert(kPasswordToken, token);
        }
        rows.append(link);
    }
    // Handed over before any row is stored: the row is never read without it.
    if (!passwords.isEmpty())
        (route ? route : PasswordRoute(&PasswordHandOff::keep))(passwords);
    return write("insertInPluginsTable", [&rows](SqliteConnection &db) {
        SqliteConnection::Transaction transaction(db);
        // The token is bound after the plugin columns, and "new" follows as status.
        const QStringList columns = kPluginColumns + QStringList{kPasswordToken};
        const QString sql = insertSql(QStringLiteral("plugins_db_table"),
                                      columns + QStringList{QStringLiteral("status")});
        for (const DbRecord &row : rows)
            db.execute(sql, valuesOf(row, columns) << QStringLiteral("new"));
        transaction.commit();
    });
}

DbRecordList PluginsDB::returnNewLinks() {
    using Read = std::pair<DbRecordList, QStringList>; // records and their tokens
    auto [links, tokens] = read<Read>("returnNewLinks", [](SqliteConnection &db) {
        // The write lock taken at BEGIN keeps other processes from adding rows
        // between the read and the mark.
        SqliteConnection::Transaction transaction(db);
        const QVariantList fresh = {QStringLiteral("new")};
        Read found;
        // The token is selected first, so takeFirst leaves the rest of the row aligned with
        // kPluginColumns.
        for (Row row : db.query(selectSql(QStringList{kPasswordToken} + kPluginColumns,
                                          QStringLiteral("plugins_db_table"),
                                          QStringLiteral("WHERE status = ? ORDER BY ID")),
                                fresh)) {
            found.second.append(row.takeFirst().toString());
            found.first.append(recordOf(kPluginColumns, row));
        }
        // Inside the same transaction, the rows marked here are exactly the ones just read.
        if (!found.first.isEmpty())
            db.execute(QStringLiteral("UPDATE plugins_db_table SET status = ? WHERE status = ?"),
                       {QStringLiteral("old"), QStringLiteral("new")});
        transaction.commit();
        return found;
    });
    // The password goes back into the link in memory only; the main database
    // moves it out again when it stores the download.
    for (int i = 0; i < links.size(); ++i) {
        const QString &token = tokens.at(i);
        // A link stored without a token had no password and is returned unchanged.
        if (token.isEmpty())
            continue;
        // The in-process hand-off is asked first. Only when it has nothing is the store read, and
        // its entry is deleted once read.
        std::optional<QString> password = PasswordHandOff::take(token);
        if (!password) {
            password = CredentialStore::readPassword(pluginAccount(token), kPluginPassword);
            if (password)
                CredentialStore::deletePassword(pluginAccount(token), kPluginPassword);
        }
        if (!password) {
            // The log names the link by its 1-based position, never by its text or password.
            sendToLog(QStringLiteral("The password of handed-over link %1 did not arrive; it "
                                     "waits without it.")
                          .arg(i + 1),
                      QStringLiteral("WARNING"));
            continue;
        }
        LinkCredentials split =
            splitLinkCredentials(links.at(i).value(QStringLiteral("link")).toString());
        // The link is rebuilt with the user it carries plus the recovered password.
        split.password = password;
        links[i].insert(QStringLiteral("link"), linkWithUserInfo(split));
    }
    return links;
}

DbResult PluginsDB::deleteOldLinks() {
    // Removes the rows that returnNewLinks has already marked "old". Rows still "new" stay.
    return write("deleteOldLinks", [](SqliteConnection &db) {
        db.execute(QStringLiteral("DELETE FROM plugins_db_table WHERE status = ?"),
                   {QStringLiteral("old")});
    });
}
