// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of MarrowvaleDB's writes against plain prepared statements on the
// C API doing the same work on the same kind of file, measured in one run.
#include "data_base.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Sixteen hex digits, zero-padded: 255 gives "00000000000000ff". Both the MarrowvaleDB side and
// the raw side key rows by this text, so the same n names the same row in either file.
QString gid(int number) {
    return QStringLiteral("%1").arg(number, 16, 16, QLatin1Char('0'));
}

// A full download row where only the four progress columns take the round number. Round 3 writes
// "3" into each of them, so every round changes the stored values.
DbRecord download(int number, int round) {
    const QString text = QString::number(round);
    return {{QStringLiteral("gid"), gid(number)},
            {QStringLiteral("file_name"), QStringLiteral("file.iso")},
            {QStringLiteral("status"), QStringLiteral("downloading")},
            {QStringLiteral("size"), QStringLiteral("1.46 GiB")},
            {QStringLiteral("downloaded_size"), text},
            {QStringLiteral("percent"), text},
            {QStringLiteral("connections"), QStringLiteral("16")},
            {QStringLiteral("rate"), text},
            {QStringLiteral("estimate_time_left"), text},
            {QStringLiteral("link"), QStringLiteral("http://example.test/file.iso")},
            {QStringLiteral("first_try_date"), QStringLiteral("2026/12/15 , 03:00:00")},
            {QStringLiteral("last_try_date"), QStringLiteral("2026/12/15 , 03:00:00")},
            {QStringLiteral("category"), QStringLiteral("Single Downloads")}};
}

// Opens the file as the program does, prepares one statement and times the body.
template <typename Body> qint64 timedRaw(const QString &path, const char *sql, Body &&body) {
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    QElapsedTimer timer;
    timer.start();
    // The body gets the connection for its BEGIN and COMMIT, and the one prepared statement, which
    // it reuses for every row.
    body(db, statement);
    const qint64 elapsed = timer.nsecsElapsed();
    // sqlite3_close answers SQLITE_BUSY and leaves the connection open while a statement is
    // unfinalized, so the statement is finalized first.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return elapsed;
}

// Baseline: one prepared UPDATE per row of the batch, in one transaction.
qint64 rawBatches(const QString &path, int rows, int rounds) {
    // Parameters 1 to 4 are the progress columns that download() varies by round, 5 the status and
    // 6 the gid of the row to change.
    return timedRaw(path,
                    "UPDATE download_db_table SET downloaded_size = ?, percent = ?, rate = ?, "
                    "estimate_time_left = ?, status = ? WHERE gid = ?",
                    [&](sqlite3 *db, sqlite3_stmt *update) {
                        for (int round = 0; round < rounds; ++round) {
                            // One write transaction per round, taken at BEGIN IMMEDIATE, so all of
                            // a round's rows share a single commit.
                            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                            // The round number as text: the same value download(n, round) gives
                            // these four columns on the MarrowvaleDB side.
                            const QByteArray text = QByteArray::number(round);
                            for (int n = 0; n < rows; ++n) {
                                const QByteArray id = gid(n).toLatin1();
                                // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does
                                // not rely on text or id outliving the call.
                                for (int column = 1; column <= 4; ++column)
                                    sqlite3_bind_text(update, column, text.constData(), -1,
                                                      SQLITE_TRANSIENT);
                                // A string literal lasts the whole program, so SQLITE_STATIC lets
                                // SQLite skip the copy.
                                sqlite3_bind_text(update, 5, "downloading", -1, SQLITE_STATIC);
                                sqlite3_bind_text(update, 6, id.constData(), -1, SQLITE_TRANSIENT);
                                sqlite3_step(update);
                                // Reset readies the statement to step again for the next row;
                                // bindings stay until rebound, and each row rebinds all six.
                                sqlite3_reset(update);
                            }
                            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                        }
                    });
}

// Baseline: a plain INSERT of one row per transaction, no list to keep.
qint64 rawInserts(const QString &path, int first, int count) {
    // Only three columns are set. With first at 10000, the gids follow on from the 0 to 9999
    // already stored, so none repeats a stored row.
    return timedRaw(path, "INSERT INTO download_db_table (gid, status, category) VALUES (?, ?, ?)",
                    [&](sqlite3 *db, sqlite3_stmt *insert) {
                        for (int n = first; n < first + count; ++n) {
                            const QByteArray id = gid(n).toLatin1();
                            // One transaction per row, so each insert pays a commit of its own.
                            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                            sqlite3_bind_text(insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
                            sqlite3_bind_text(insert, 2, "waiting", -1, SQLITE_STATIC);
                            sqlite3_bind_text(insert, 3, "Single Downloads", -1, SQLITE_STATIC);
                            sqlite3_step(insert);
                            sqlite3_reset(insert);
                            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                        }
                    });
}

// The 200 records are built inside the timed loop, so making them counts in this figure.
qint64 marrowvaleBatches(MarrowvaleDB &db, int rows, int rounds) {
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        DbRecordList batch;
        for (int n = 0; n < rows; ++n)
            batch.append(download(n, round));
        // One call applies a round's whole batch, set against one transaction per round in
        // rawBatches.
        db.updateDownloadTable(batch);
    }
    return timer.nsecsElapsed();
}

qint64 marrowvaleInserts(MarrowvaleDB &db, int first, int count) {
    QElapsedTimer timer;
    timer.start();
    for (int n = first; n < first + count; ++n)
        db.insertInDownloadTable({download(n, 0)});
    return timer.nsecsElapsed();
}

// The quickest of five runs: the file stays in the page cache between them.
template <typename Work> qint64 bestOfFive(Work &&work) {
    // Starts at the largest value so the first run always replaces it; each run is timed alone and
    // the least is kept.
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

void report(const char *what, qint64 ours, qint64 baseline) {
    // Nanoseconds become milliseconds by 1e6. The ratio is ours over baseline, so 30 ms against 20
    // ms prints 1.50; above 1 means MarrowvaleDB took longer.
    std::printf("%-48s %9.2f ms   baseline %9.2f ms   ratio %.2f\n", what, ours / 1e6,
                baseline / 1e6, static_cast<double>(ours) / static_cast<double>(baseline));
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.db"));
    const QString raw = dir.filePath(QStringLiteral("raw.db"));
    constexpr int kDownloads = 10000;
    constexpr int kRows = 200;
    constexpr int kRounds = 50;
    constexpr int kInserts = 200;

    // Both files get the same tables and the same 10000 rows through MarrowvaleDB, so the raw
    // statements run against the schema the program makes. Each db goes out of scope before the
    // next file is set up.
    for (const QString &path : {ours, raw}) {
        MarrowvaleDB db(path);
        db.createTables();
        DbRecordList all;
        for (int n = 0; n < kDownloads; ++n)
            all.append(download(n, 0));
        db.insertInDownloadTable(all);
    }

    // One connection on ours serves all three measures after the setup.
    MarrowvaleDB db(ours);
    // Each start checks the file before reading the list: the check's cost
    // against the read it comes before.
    report("damage check of the file with 10000 downloads",
           bestOfFive([&] { keepDamagedDatabase(ours); }),
           bestOfFive([&] { db.returnItemsInDownloadTable(); }));
    // C++ leaves the order of evaluating the two timed arguments unspecified. Each writes only its
    // own file, so the order cannot mix their rows.
    report("status batch of 200 downloads (x50)", marrowvaleBatches(db, kRows, kRounds),
           rawBatches(raw, kRows, kRounds));
    // Both sides insert 200 new gids from 10000 up, after the 10000 stored, into files the batches
    // have just updated the same way.
    report("one new download beside 10000 (x200)", marrowvaleInserts(db, kDownloads, kInserts),
           rawInserts(raw, kDownloads, kInserts));
    return 0;
}
