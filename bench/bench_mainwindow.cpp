// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with 10,000 stored downloads: building it (table filled),
// its peak memory, applying a 1,000-record batch on the window thread, and
// the process's CPU with 50 throttled downloads running and with none, each
// next to a baseline measured in the same run. See README.md.
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "testhome.h"
#include "useful_tools.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace {

constexpr int kDownloads = 10000;
constexpr int kBatch = 1000;
constexpr int kRounds = 20;
constexpr int kActive = 50;
constexpr int kCpuWindowMs = 15000;

double peakMb() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double cpuSeconds() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The process's share of one core while the window runs its event loop.
double cpuPercentOver(int ms) {
    QElapsedTimer wall;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const double before = cpuSeconds();
    wall.start();
    loop.exec();
    return 100.0 * (cpuSeconds() - before) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

// The gids of the downloads that run during the CPU measure, stored after the others.
QString activeGid(int n) {
    return DbFixtures::gid(kDownloads + 1 + n);
}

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
    // Slow enough that none finishes while the CPU is measured.
    HttpTestServer server;
    HttpResource throttled;
    throttled.size = 512LL * 1024 * 1024;
    throttled.bytesPerSecond = 16 * 1024;
    server.setResource("/throttled.bin", throttled);
    const QString downloadFolder = QDir::homePath() + QStringLiteral("/Downloads");
    QDir().mkpath(determineConfigFolder());
    QDir().mkpath(marrowvaleTmpFolder());
    {
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
        store.setValue(QStringLiteral("settings/download_path"), downloadFolder);
        store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("no"));
        store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
    }
    {
        MarrowvaleDB db;
        db.createTables();
        DbRecordList downloads;
        for (int n = 1; n <= kDownloads; ++n)
            downloads.append(DbFixtures::download(DbFixtures::gid(n),
                                                  QStringLiteral("Single Downloads"),
                                                  QStringLiteral("complete")));
        DbRecordList addLinks;
        for (int n = 0; n < kActive; ++n) {
            DbRecord download = DbFixtures::download(
                activeGid(n), QStringLiteral("Single Downloads"), QStringLiteral("stopped"));
            download.insert(QStringLiteral("link"), server.url(QStringLiteral("/throttled.bin")));
            downloads.append(download);
            DbRecord addLink = DbFixtures::addLink(activeGid(n));
            addLink.insert(QStringLiteral("link"), server.url(QStringLiteral("/throttled.bin")));
            addLink.insert(QStringLiteral("download_path"), downloadFolder);
            addLink.insert(QStringLiteral("connections"), QStringLiteral("1"));
            addLink.remove(QStringLiteral("after_download"));
            addLinks.append(addLink);
        }
        db.insertInDownloadTable(downloads);
        db.insertInAddLinkTable(addLinks);
    }
    const double setupPeakMb = peakMb();

    // Baseline of the start: reading the stored downloads alone.
    QElapsedTimer timer;
    timer.start();
    {
        MarrowvaleDB db;
        const DbRecordList all = db.returnItemsInDownloadTable();
        std::printf("read %lld stored downloads\n", static_cast<long long>(all.size()));
    }
    const double readMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double readPeakMb = peakMb();

    timer.restart();
    MainWindow window;
    const double builtMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double builtPeakMb = peakMb();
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

    const double batchPeakMb = peakMb();

    // CPU: the window idle after start (baseline), then with 50 downloads running.
    const double idlePercent = cpuPercentOver(kCpuWindowMs);
    for (int n = 0; n < kActive; ++n)
        window.startDownloadLink(activeGid(n));
    timer.restart();
    while (window.ongoing_downloads.load() < kActive && timer.elapsed() < 30000)
        cpuPercentOver(200);
    const int running = window.ongoing_downloads.load();
    const double activePercent = cpuPercentOver(kCpuWindowMs);

    std::printf("start with %d stored downloads\n", kDownloads);
    std::printf("  reading them from the database: %8.1f ms (baseline)\n", readMs);
    std::printf("  window built, table filled:     %8.1f ms (ratio %.2f)\n", builtMs,
                builtMs / readMs);
    std::printf("  until the engine answered:      %8.1f ms\n", readyMs);
    std::printf("peak memory of the process (target <= 80 MB)\n");
    std::printf("  after storing the fixture:      %8.1f MB (baseline)\n", setupPeakMb);
    std::printf("  after the baseline read:        %8.1f MB\n", readPeakMb);
    std::printf("  after building the window:      %8.1f MB\n", builtPeakMb);
    std::printf("  after the batches:              %8.1f MB\n", batchPeakMb);
    std::printf("%d-record batch on %d rows, median of %d\n", kBatch, kDownloads, kRounds);
    std::printf("  cells set by known row:         %8.2f ms (baseline)\n", medianMs(direct));
    std::printf("  checkDownloadInfo:              %8.2f ms (target <= 10; ratio %.2f)\n",
                medianMs(applied), medianMs(applied) / medianMs(direct));
    std::printf("process CPU over %d s, in %% of one core\n", kCpuWindowMs / 1000);
    std::printf("  no download running:            %8.2f %% (target <= 0.2)\n", idlePercent);
    std::printf("  %d downloads running:           %8.2f %% (target <= 1; ratio %.1f)\n", running,
                activePercent, activePercent / idlePercent);
    std::printf("  peak memory at the end:         %8.1f MB\n", peakMb());
    window.shutdown_notification.store(1);
    killAria();
    return 0;
}
