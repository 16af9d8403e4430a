// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_connection.h"

#include <sqlite3.h>

namespace {

// Statements stay prepared for the life of the connection; a reset after each
// run leaves no read transaction open.
struct StatementReset {
    // Not owned. Because the reset runs in the destructor, a throw while binding or stepping still
    // leaves the cached statement reusable.
    sqlite3_stmt *statement;
    ~StatementReset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

SqliteConnection::SqliteConnection(const QString &path, int busyTimeoutMs) {
    // FULLMUTEX puts the connection in serialized mode, so SQLite itself locks each call on the
    // handle.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails; its message is used when
        // there is one, else the text for the code. The handle is closed so that none is leaked.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                     : QString::fromUtf8(sqlite3_errstr(code));
        sqlite3_close(m_db);
        m_db = nullptr;
        throw SqliteError(message, false);
    }
    // Codes now carry extended values, which is why fail() masks them.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
    // Foreign-key enforcement is a per-connection setting in SQLite, so it is switched on for each
    // open.
    execute(QStringLiteral("PRAGMA foreign_keys=ON"));
}

SqliteConnection::~SqliteConnection() {
    // Statements are finalized first: sqlite3_close refuses to close a connection with unfinalized
    // statements.
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void SqliteConnection::fail(int code) {
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE (2067) & 0xff gives 19,
    // SQLITE_CONSTRAINT.
    const int primary = code & 0xff;
    throw SqliteError(QString::fromUtf8(sqlite3_errmsg(m_db)), primary == SQLITE_CONSTRAINT,
                      primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB);
}

void SqliteConnection::keepLogOnClose() {
    // Asks SQLite not to checkpoint the write-ahead log when this connection closes.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

sqlite3_stmt *SqliteConnection::prepared(const QString &sql) {
    // The cache is keyed by the exact SQL text, so texts that differ only in spacing are prepared
    // separately. A failed prepare caches nothing.
    if (sqlite3_stmt *statement = m_statements.value(sql))
        return statement;
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    const int code = sqlite3_prepare_v3(m_db, text.constData(), static_cast<int>(text.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK)
        fail(code);
    m_statements.insert(sql, statement);
    return statement;
}

void SqliteConnection::step(sqlite3_stmt *statement, QList<Row> *rows) {
    for (;;) {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE)
            return;
        if (code != SQLITE_ROW)
            fail(code);
        // With no list given, rows are stepped through and dropped.
        if (!rows)
            continue;
        Row row;
        const int count = sqlite3_column_count(statement);
        row.reserve(count);
        for (int i = 0; i < count; ++i) {
            // SQL NULL becomes an invalid QVariant; every other type, integers included, is read
            // back as a QString.
            if (sqlite3_column_type(statement, i) == SQLITE_NULL) {
                row.append(QVariant());
            } else {
                const auto *text =
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
                row.append(QString::fromUtf8(text, sqlite3_column_bytes(statement, i)));
            }
        }
        rows->append(row);
    }
}

QList<SqliteConnection::Row> SqliteConnection::query(const QString &sql,
                                                     const QVariantList &values) {
    sqlite3_stmt *statement = prepared(sql);
    StatementReset reset{statement};
    // Bindings are positional and 1-based. A null QVariant binds as SQL NULL and anything else
    // binds as text. SQLITE_TRANSIENT makes SQLite copy the bytes, because text dies at the end of
    // each pass.
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        int code;
        if (value.isNull()) {
            code = sqlite3_bind_null(statement, i + 1);
        } else {
            const QByteArray text = value.toString().toUtf8();
            code = sqlite3_bind_text(statement, i + 1, text.constData(),
                                     static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (code != SQLITE_OK)
            fail(code);
    }
    QList<Row> rows;
    step(statement, &rows);
    return rows;
}

void SqliteConnection::execute(const QString &sql, const QVariantList &values) {
    // Any result rows are dropped.
    query(sql, values);
}

QStringList SqliteConnection::column(const QString &sql, const QVariantList &values) {
    QStringList texts;
    const QList<Row> rows = query(sql, values);
    texts.reserve(rows.size());
    // Only the first column is kept; a row without one gives an empty string.
    for (const Row &row : rows)
        texts.append(row.value(0).toString());
    return texts;
}

SqliteConnection::Transaction::Transaction(SqliteConnection &connection)
    : m_connection(connection) {
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout, so a later
    // write cannot fail for lack of it.
    m_connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
}

SqliteConnection::Transaction::~Transaction() {
    // A transaction destroyed without a commit, for example during stack unwinding, is rolled
    // back.
    if (m_done)
        return;
    try {
        m_connection.execute(QStringLiteral("ROLLBACK"));
    } catch (const SqliteError &) {
        // SQLite has already rolled back after some errors; nothing is left open.
    }
}

void SqliteConnection::Transaction::commit() {
    // If COMMIT throws, m_done stays false and the destructor rolls back.
    m_connection.execute(QStringLiteral("COMMIT"));
    m_done = true;
}
