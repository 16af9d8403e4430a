// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with 10,000 stored downloads: building it (table filled),
// its peak memory, and applying a 1,000-record batch on the window thread,
// each next to a baseline measured in the same run. See README.md.
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "mainwindow.h"
#include "testhome.h"
#include "useful_tools.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace {

constexpr int kDownloads = 10000;
constexpr int kBatch = 1000;
constexpr int kRounds = 20;

double medianMs(QList<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return static_cast<double>(nanoseconds.at(nanoseconds.size() / 2)) / 1e6;
}

QList<QVariantMap> batch(int round) {
    QList<QVariantMap> records;
    for (int n = 0; n < kBatch; ++n) {
        // Spread over the whole table, the oldest rows (at the bottom) included.
        const QString gid = DbFixtures::gid(n * (kDownloads / kBatch) + 1);
        const QString step = QString::number(round);
        QVariantMap record;
        record.insert(QStringLiteral("gid"), gid);
        record.insert(QStringLiteral("status"), QStringLiteral("downloading"));
        record.insert(QStringLiteral("file_name"), QString(QStringLiteral("file-") + gid));
        record.insert(QStringLiteral("size"), QStringLiteral("1.46 GiB"));
        record.insert(QStringLiteral("downloaded_size"), QString(step + QStringLiteral(" MiB")));
        record.insert(QStringLiteral("percent"), QString(step + QStringLiteral("%")));
        record.insert(QStringLiteral("connections"), QStringLiteral("16"));
        record.insert(QStringLiteral("rate"), QString(step + QStringLiteral(" KiB/s")));
        record.insert(QStringLiteral("estimate_time_left"), QStringLiteral("1h5m"));
        records.append(record);
    }
    return records;
}

} // namespace

int main(int argc, char *argv[]) {
    TestHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir().mkpath(determineConfigFolder());
    QDir().mkpath(marrowvaleTmpFolder());
    {
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
    }
    {
        MarrowvaleDB db;
        db.createTables();
        DbRecordList downloads;
        for (int n = 1; n <= kDownloads; ++n)
            downloads.append(DbFixtures::download(DbFixtures::gid(n),
                                                  QStringLiteral("Single Downloads"),
                                                  QStringLiteral("complete")));
        db.insertInDownloadTable(downloads);
    }

    // Baseline of the start: reading the stored downloads alone.
    QElapsedTimer timer;
    timer.start();
    {
        MarrowvaleDB db;
        const DbRecordList all = db.returnItemsInDownloadTable();
        std::printf("read %lld stored downloads\n", static_cast<long long>(all.size()));
    }
    const double readMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    MainWindow window;
    const double builtMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    window.show();
    QApplication::processEvents();
    while (!window.aria_startup_answer.load() && timer.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const double readyMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    // Baseline of a batch: the same cells set by known row, no lookup.
    QList<qint64> direct;
    QList<qint64> applied;
    for (int round = 0; round < kRounds; ++round) {
        const QList<QVariantMap> records = batch(round);
        timer.restart();
        for (int n = 0; n < kBatch; ++n) {
            const int row = kDownloads - 1 - n * (kDownloads / kBatch);
            for (int column = 0; column < 8; ++column)
                window.download_table->item(row, column)
                    ->setText(records.at(n).value(downloadColumns().at(column)).toString() +
                              QStringLiteral(" "));
        }
        direct.append(timer.nsecsElapsed());

        timer.restart();
        window.checkDownloadInfo(records);
        applied.append(timer.nsecsElapsed());
    }

    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);

    std::printf("start with %d stored downloads\n", kDownloads);
    std::printf("  reading them from the database: %8.1f ms (baseline)\n", readMs);
    std::printf("  window built, table filled:     %8.1f ms (ratio %.2f)\n", builtMs,
                builtMs / readMs);
    std::printf("  until the engine answered:      %8.1f ms\n", readyMs);
    std::printf("  peak memory of the process:     %8.1f MB (target <= 80)\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::printf("%d-record batch on %d rows, median of %d\n", kBatch, kDownloads, kRounds);
    std::printf("  cells set by known row:         %8.2f ms (baseline)\n", medianMs(direct));
    std::printf("  checkDownloadInfo:              %8.2f ms (target <= 10; ratio %.2f)\n",
                medianMs(applied), medianMs(applied) / medianMs(direct));
    window.shutdown_notification.store(1);
    return 0;
}
