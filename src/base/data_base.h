// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "password_hand_off.h"

#include <QDate>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class SqliteConnection;

/// Records are maps from column names to values. "No value" (SQL NULL) is a
/// null QVariant; a key that a record lacks also counts as no value. Records
/// read back carry every column of their row (except `ID`), each either a
/// QString or a null QVariant. In a category record `gid_list` is a
/// QStringList; writers also accept it as its text form.
using DbRecord = QVariantMap;
using DbRecordList = QList<QVariantMap>;

/// A user name and password written into the record's link leave it and
/// become its download_user and download_passwd (fields the record fills
/// itself win), so neither a file nor a window shows them in the link. The
/// writers of MarrowvaleDB apply it to every record.
DbRecord withoutLinkCredentials(DbRecord record);

/// Outcome of a write. A failed call committed nothing; `error` holds SQLite's
/// message (it names columns, never values) and `constraint` tells a
/// constraint failure (duplicate key, missing parent row) from other faults.
struct DbResult {
    bool ok = true;
    bool constraint = false;
    QString error;
    explicit operator bool() const { return ok; }
};

/// What MarrowvaleDB::moveToCategory did.
struct CategoryMove {
    enum Outcome {
        Moved,        ///< the downloads now belong to the category
        AlreadyThere, ///< every download belonged to it already; nothing written
        Refused,      ///< a download to move has a status that may not move; nothing written
        Failed        ///< a download or the category is missing, or the write failed
    };
    Outcome outcome = Failed;
    /// The first download's stored category before the call; empty when unknown.
    QString from;
};

/// The columns of download_db_table in their order, which is also the order
/// of the main window's download table.
const QStringList &downloadColumns();

/// The text form of a category's gid list: ['a', 'b'] or [] when empty.
QString gidListToText(const QStringList &gids);
/// Reads the text form back, with single or double quotes and any spacing.
/// Anything that is not such a list reads as the empty list.
QStringList gidListFromText(const QString &text);

/// A category record with every setting off: no start or end time, no
/// reversal, no limit ("0K"), nothing after download.
DbRecord newCategoryRecord(const QString &name, const QStringList &gids = QStringList());

/// Tables by name with the columns each must have.
using TableColumns = QList<std::pair<QString, QStringList>>;

/// Moves a database file that SQLite finds damaged (not a database, cut
/// short, pages that do not hold together), or that has tables but lacks one
/// of expected or one of its columns, aside before anything writes to it:
/// with its "-wal" and "-shm" companions, to "<name>-damaged-<date>.db"
/// beside it ("-2", "-3", ... after the date when that is taken), never over
/// a file. Answers the kept file's path; empty when the file is sound or
/// missing, or when it could not be moved (logged).
QString keepDamagedDatabase(const QString &path, const QDate &today = QDate::currentDate(),
                            const TableColumns &expected = {});

/// What the three databases share: one SQLite connection, usable from any
/// thread, and the lock (a mutex) that makes each operation exclusive and is
/// released on every exit, failures included.
class LockedDatabase {
public:
    LockedDatabase(const LockedDatabase &) = delete;
    LockedDatabase &operator=(const LockedDatabase &) = delete;

    /// Whether the connection is open; every operation fails on a closed one.
    bool isOpen();
    /// Closes the connection; the object is not used afterwards.
    void closeConnections();

protected:
    explicit LockedDatabase(std::unique_ptr<SqliteConnection> db);
    ~LockedDatabase();

    /// Runs a write under the lock; a failure rolls back the body's
    /// transaction, is logged (constraint failures only when asked) and answered.
    template <typename Body>
    DbResult write(const char *operation, Body &&body, bool logConstraint = true);
    /// Runs a read under the lock; a failure is logged and answers `empty`.
    template <typename Result, typename Body>
    Result read(const char *operation, Body &&body, Result empty = Result());

    QMutex m_lock;
    std::unique_ptr<SqliteConnection> m_db;
};

/// The main database "marrowvale.db": categories, downloads, their add-link
/// options and the video-finder pairs. One connection, usable from any
/// thread; each operation runs alone (a mutex per object) and the combined
/// operations hold it across all their steps. The passwords of add-link
/// records (`proxy_passwd`, `download_passwd`; an empty text counts as no
/// value) live in the credential store, never in the file.
class MarrowvaleDB : public LockedDatabase {
public:
    /// Opens (or creates) the file; by default "marrowvale.db" in the
    /// configuration folder.
    explicit MarrowvaleDB(const QString &path = QString());
    ~MarrowvaleDB();
    /// "marrowvale.db" in the configuration folder.
    static QString defaultPath();
    /// The tables a file must hold, with their columns, to be read as a
    /// download list (keepDamagedDatabase).
    static TableColumns readableTables();

    DbResult createTables();

    DbResult insertInCategoryTable(const DbRecord &category);
    /// Inserts the rows, then appends their gids, in list order, to the list of
    /// "All Downloads" and to the list of each record's own category.
    DbResult insertInDownloadTable(const DbRecordList &downloads);
    DbResult insertInAddLinkTable(const DbRecordList &addLinks);
    DbResult insertInVideoFinderTable(const DbRecordList &pairs);
    /// New downloads with their add-link records (and video-finder pairs) in
    /// one transaction, inserted as the three calls above would: a fault
    /// leaves all of them or none, never a download without its options.
    DbResult insertNewDownloads(const DbRecordList &downloads, const DbRecordList &addLinks,
                                const DbRecordList &pairs = DbRecordList());

    std::optional<DbRecord> searchGidInVideoFinderTable(const QString &gid);
    std::optional<DbRecord> searchGidInDownloadTable(const QString &gid);
    /// Download records in table order (each carries its `gid`); only the
    /// category's rows when a non-empty name is given.
    DbRecordList returnItemsInDownloadTable(const QString &category = QString());
    bool searchLinkInAddLinkTable(const QString &link);
    /// The nineteen add-link keys with the passwords filled in, or no value.
    std::optional<DbRecord> searchGidInAddLinkTable(const QString &gid);

    /// What the server said of the file a download's partial part belongs
    /// to: `gid`, `etag` and `last_modified` as sent, or no value. A row
    /// goes with its download.
    std::optional<DbRecord> searchGidInValidatorTable(const QString &gid);
    /// Stores the whole record in place of the gid's row; fails (constraint)
    /// when the download is not stored.
    DbResult replaceInValidatorTable(const DbRecord &validator);

    /// Partial updates: keys that are missing or have no value keep the
    /// stored value.
    DbResult updateDownloadTable(const DbRecordList &downloads);
    DbResult updateCategoryTable(const DbRecordList &categories);
    DbResult updateAddLinkTable(const DbRecordList &addLinks);
    /// Whole-record write: a key without a value clears its column (and a
    /// password without a value deletes its credential-store entry).
    DbResult replaceInAddLinkTable(const DbRecordList &addLinks);
    DbResult updateVideoFinderTable(const DbRecordList &pairs);
    DbResult setDefaultGidInAddlinkTable(const QString &gid, bool startTime = false,
                                         bool endTime = false, bool afterDownload = false);
    /// Points the unfinished downloads bound for oldFolder, and the pairs to
    /// be joined there, at newFolder, in one transaction; a finished
    /// download's record holds its file's path and keeps it.
    DbResult followDownloadFolder(const QString &oldFolder, const QString &newFolder);

    /// Moves downloads into category in one transaction: each gid leaves the
    /// list of the category stored for it now (whatever its caller last saw),
    /// joins the end of category's list, and its record takes the category.
    /// With movableStatuses, a download to move whose status is not among
    /// them refuses the whole move. The downloads of a pair move together.
    CategoryMove moveToCategory(const QStringList &gids, const QString &category,
                                const QStringList &movableStatuses = QStringList());

    std::optional<DbRecord> searchCategoryInCategoryTable(const QString &category);
    QStringList categoriesList();

    DbResult setDBTablesToDefaultValue();
    QStringList findActiveDownloads(const QString &category = QString());
    QStringList returnDownloadingItems();
    QStringList returnPausedItems();

    struct VideoFinderGids {
        QStringList all; ///< each pair's video gid, then its audio gid
        QStringList video;
        QStringList audio;
    };
    VideoFinderGids returnVideoFinderGids();

    DbResult deleteCategory(const QString &category);
    DbResult resetDataBase();
    DbResult deleteItemInDownloadTable(const QString &gid, const QString &category);
    DbResult correctDataBase();

private:
    DbResult writeAddLinks(const DbRecordList &addLinks, bool keepMissing);
    static void storePasswords(const DbRecord &addLink, bool deleteMissing);
    static void forgetPasswords(const QStringList &gids);
};

/// This run's active single downloads, running queues and shutdown requests,
/// in a private in-memory database.
class TempDB : public LockedDatabase {
public:
    TempDB();
    ~TempDB();

    DbResult createTables();
    /// Status "active", no shutdown state; fails (constraint) when present.
    DbResult insertInSingleTable(const QString &gid);
    DbResult insertInQueueTable(const QString &category);
    /// `gid` plus any of `status`, `shutdown`.
    DbResult updateSingleTable(const DbRecord &record);
    /// `category` plus `shutdown`.
    DbResult updateQueueTable(const DbRecord &record);
    QStringList returnActiveGids();
    /// `shutdown` and `status` of the gid's row.
    std::optional<DbRecord> returnGid(const QString &gid);
    /// `shutdown` of the queue's row.
    std::optional<DbRecord> returnCategory(const QString &category);
    DbResult resetDataBase();
};

/// The mailbox "plugins.db" in the temporary folder, through which other
/// processes hand links to the running instance. Plugin link records hold
/// `link`, `referer`, `load_cookies`, `user_agent`, `header` and `out`.
class PluginsDB : public LockedDatabase {
public:
    /// By default "plugins.db" in marrowvaleTmpFolder().
    explicit PluginsDB(const QString &path = QString());
    ~PluginsDB();
    /// "plugins.db" in marrowvaleTmpFolder().
    static QString defaultPath();

    /// Where the passwords written into handed-over links go, before their
    /// rows are stored (PasswordHandOff::keep when none is given).
    using PasswordRoute = std::function<void(const QList<PasswordHandOff::Entry> &)>;

    DbResult createTables();
    /// Stores the records with status "new". A password written into a link
    /// leaves it (the user name stays and marks the row) for route, with a
    /// new token that its row keeps in `password_token`.
    DbResult insertInPluginsTable(const DbRecordList &links,
                                  const PasswordRoute &route = PasswordRoute());
    /// Reads the "new" rows and marks them "old" in one transaction. A row's
    /// password, kept in this process's memory (PasswordHandOff::take) or
    /// else in the credential store under "plugin-<token>", goes back into
    /// its link, and is forgotten there.
    DbRecordList returnNewLinks();
    DbResult deleteOldLinks();
    /// Keeps a handed-over password in the credential store under its
    /// token, where returnNewLinks looks when no process kept it.
    static void storePassword(const QString &token, const QString &password);
};
