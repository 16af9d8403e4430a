// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class SqliteConnection;

/// Records are maps from column names to values. "No value" (SQL NULL) is a
/// null QVariant; a key that a record lacks also counts as no value. Records
/// read back carry every column of their row (except `ID`), each either a
/// QString or a null QVariant. In a category record `gid_list` is a
/// QStringList; writers also accept it as its text form.
using DbRecord = QVariantMap;
using DbRecordList = QList<QVariantMap>;

/// Outcome of a write. A failed call committed nothing; `error` holds SQLite's
/// message (it names columns, never values) and `constraint` tells a
/// constraint failure (duplicate key, missing parent row) from other faults.
struct DbResult {
    bool ok = true;
    bool constraint = false;
    QString error;
    explicit operator bool() const { return ok; }
};

/// The columns of download_db_table in their order, which is also the order
/// of the main window's download table.
const QStringList &downloadColumns();

/// The text form of a category's gid list: ['a', 'b'] or [] when empty.
QString gidListToText(const QStringList &gids);
/// Reads the text form back, with single or double quotes and any spacing.
/// Anything that is not such a list reads as the empty list.
QStringList gidListFromText(const QString &text);

/// The main database "marrowvale.db": categories, downloads, their add-link
/// options and the video-finder pairs. One connection, usable from any
/// thread; each operation runs alone (a mutex per object) and the combined
/// operations hold it across all their steps. The passwords of add-link
/// records live in the credential store, never in the file.
class MarrowvaleDB {
public:
    /// Opens (or creates) the file; by default "marrowvale.db" in the
    /// configuration folder.
    explicit MarrowvaleDB(const QString &path = QString());
    ~MarrowvaleDB();
    MarrowvaleDB(const MarrowvaleDB &) = delete;
    MarrowvaleDB &operator=(const MarrowvaleDB &) = delete;

    /// Whether the file opened; every operation fails on a closed object.
    bool isOpen() const;

    DbResult createTables();

    DbResult insertInCategoryTable(const DbRecord &category);
    DbResult insertInDownloadTable(const DbRecordList &downloads);
    DbResult insertInAddLinkTable(const DbRecordList &addLinks);
    DbResult insertInVideoFinderTable(const DbRecordList &pairs);

    std::optional<DbRecord> searchGidInVideoFinderTable(const QString &gid);
    std::optional<DbRecord> searchGidInDownloadTable(const QString &gid);
    /// Download records in table order (each carries its `gid`); only the
    /// category's rows when a non-empty name is given.
    DbRecordList returnItemsInDownloadTable(const QString &category = QString());
    bool searchLinkInAddLinkTable(const QString &link);
    /// The nineteen add-link keys with the passwords filled in, or no value.
    std::optional<DbRecord> searchGidInAddLinkTable(const QString &gid);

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

    void closeConnections();

private:
    DbResult writeAddLinks(const DbRecordList &addLinks, bool keepMissing);
    static void storePasswords(const DbRecord &addLink, bool deleteMissing);
    static void forgetPasswords(const QStringList &gids);

    QMutex m_lock;
    std::unique_ptr<SqliteConnection> m_db;
};

/// This run's active single downloads, running queues and shutdown requests,
/// in a private in-memory database.
class TempDB {
public:
    TempDB();
    ~TempDB();
    TempDB(const TempDB &) = delete;
    TempDB &operator=(const TempDB &) = delete;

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
    void closeConnections();

private:
    QMutex m_lock;
    std::unique_ptr<SqliteConnection> m_db;
};

/// The mailbox "plugins.db" in the temporary folder, through which other
/// processes hand links to the running instance. Plugin link records hold
/// `link`, `referer`, `load_cookies`, `user_agent`, `header` and `out`.
class PluginsDB {
public:
    /// By default "plugins.db" in marrowvaleTmpFolder().
    explicit PluginsDB(const QString &path = QString());
    ~PluginsDB();
    PluginsDB(const PluginsDB &) = delete;
    PluginsDB &operator=(const PluginsDB &) = delete;

    bool isOpen() const;
    DbResult createTables();
    DbResult insertInPluginsTable(const DbRecordList &links);
    /// Reads the "new" rows and marks them "old" in one transaction.
    DbRecordList returnNewLinks();
    DbResult deleteOldLinks();
    void closeConnections();

private:
    QMutex m_lock;
    std::unique_ptr<SqliteConnection> m_db;
};
