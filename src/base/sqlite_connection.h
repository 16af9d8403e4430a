// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

/// A failed SQLite call. The message names tables and columns, never values.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const QString &message, bool constraint, bool damage = false)
        : std::runtime_error(message.toStdString())
        , m_constraint(constraint)
        , m_damage(damage) {}
    bool isConstraint() const { return m_constraint; }
    /// The file is no database, or a damaged one (not a lock, a full disk
    /// or a missing permission).
    bool isDamage() const { return m_damage; }

private:
    bool m_constraint;
    bool m_damage;
};

/// One SQLite connection on the C API with cached prepared statements. Values
/// are always bound: a null QVariant binds NULL, anything else binds its text.
/// Not locked itself: the owning database object serialises its use.
class SqliteConnection {
public:
    using Row = QVariantList; ///< QString or null QVariant per column

    /// Opens (creating when missing) the file, or a private in-memory database
    /// for ":memory:"; switches foreign keys on and sets the busy time-out.
    /// Throws SqliteError.
    SqliteConnection(const QString &path, int busyTimeoutMs);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    /// Runs one statement and answers its rows. Throws SqliteError.
    QList<Row> query(const QString &sql, const QVariantList &values = {});
    /// Runs one statement that returns no rows. Throws SqliteError.
    void execute(const QString &sql, const QVariantList &values = {});
    /// The first column of every row, as texts (NULL reads as empty).
    QStringList column(const QString &sql, const QVariantList &values = {});
    /// Closing leaves the write-ahead log as it is instead of copying it
    /// into the file: a look at a file that may be damaged changes nothing.
    void keepLogOnClose();

    /// Write transaction: BEGIN IMMEDIATE takes the file's write lock at once,
    /// so two writers never deadlock upgrading a read lock. Rolls back when
    /// destroyed without commit().
    class Transaction {
    public:
        explicit Transaction(SqliteConnection &connection);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit();

    private:
        SqliteConnection &m_connection;
        bool m_done = false;
    };

private:
    sqlite3_stmt *prepared(const QString &sql);
    void step(sqlite3_stmt *statement, QList<Row> *rows);
    [[noreturn]] void fail(int code);

    sqlite3 *m_db = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
};
