// SPDX-License-Identifier: GPL-3.0-or-later
// The log window over a 50 MB log of realistic records, opened by the main
// window's showLog, against the same window over a log of 1 MiB (the most it
// reads at once) in the same run: the time until it is shown with the tail,
// the memory it adds, and the time to load one older block. See README.md.
#include "log_window.h"
#include "logger.h"
#include "mainwindow.h"
#include "testhome.h"
#include "useful_tools.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 7;

// Records as a busy program leaves them: progress, links, a multi-line
// failure now and then.
void writeLog(qint64 bytes) {
    QFile file(logFilePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray chunk;
    qint64 written = 0;
    for (int n = 0; written < bytes; ++n) {
        const QByteArray time =
            "2026-12-15 10:" + QByteArray::number(n / 60 % 60).rightJustified(2, '0') + ":" +
            QByteArray::number(n % 60).rightJustified(2, '0') + ",123";
        switch (n % 4) {
        case 0:
            chunk += time + " - Marrowvale - INFO - Download started - GID: " +
                     QByteArray::number(0x1000000000000000ULL + n, 16) + "\n";
            break;
        case 1:
            chunk += time + " - Marrowvale - INFO - https://downloads.example.org/files/archive-" +
                     QByteArray::number(n) + ".tar.xz is added to Single Downloads\n";
            break;
        case 2:
            chunk += time +
                     " - Marrowvale - ERROR - Aria2 did not respond\n"
                     "Connection refused: the engine is restarting, try " +
                     QByteArray::number(n % 5 + 1) + " of 5\n";
            break;
        default:
            chunk += time + " - Marrowvale - WARNING - The monitoring loop waited 213 ms\n";
        }
        if (chunk.size() > (1 << 20) || written + chunk.size() >= bytes) {
            file.write(chunk);
            written += chunk.size();
            chunk.clear();
        }
    }
}

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// CPU seconds of the calling thread: on a busy machine the wall time
// mostly measures the other processes.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

struct Figures {
    double openSeconds;
    double openWallSeconds;
    double olderSeconds;
    double addedMiB;
};

// Opens the log window through showLog until it has painted the tail, then
// loads one older block and paints it. The windows stay open until the
// last round, so the memory each adds is not handed on to the next.
Figures measure(MainWindow &main, qint64 logBytes) {
    writeLog(logBytes);
    std::vector<double> open;
    std::vector<double> openWall;
    std::vector<double> older;
    const qint64 before = residentBytes();
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        double cpu = threadSeconds();
        main.showLog();
        auto *window = qobject_cast<LogWindow *>(main.logwindow_list.last());
        if (!QTest::qWaitForWindowExposed(window))
            std::fprintf(stderr, "the log window was not exposed\n");
        window->text_edit->viewport()->repaint();
        open.push_back(threadSeconds() - cpu);
        openWall.push_back(timer.nsecsElapsed() / 1e9);

        cpu = threadSeconds();
        window->older_pushButton->click();
        window->text_edit->viewport()->repaint();
        older.push_back(threadSeconds() - cpu);
    }
    const double added = (residentBytes() - before) / 1048576.0 / kRounds;
    for (const QPointer<QWidget> &window : std::as_const(main.logwindow_list)) {
        if (window)
            window->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {median(open), median(openWall), median(older), added};
}

} // namespace

int main(int argc, char *argv[]) {
    TestHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir().mkpath(determineConfigFolder());
    QDir().mkpath(marrowvaleTmpFolder());
    QSettings store(QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale"));
    store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
    store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
    store.sync();
    MainWindow main;

    // The baselines: a log just over one block, so both windows read as
    // much and offer an older block, and an empty log for the window alone.
    const Figures empty = measure(main, 0);
    const Figures small = measure(main, LogWindow::kBlockBytes + 64 * 1024);
    const Figures large = measure(main, 50LL * 1000 * 1000);
    std::printf("Log window, median of %d openings through showLog, CPU seconds of the window "
                "thread (wall beside); memory: mean added per window\n",
                kRounds);
    const auto row = [](const char *name, const Figures &figures) {
        std::printf("  %-14s shown in %.3f s (wall %.3f s), older block in %.3f s, adds %.1f MiB\n",
                    name, figures.openSeconds, figures.openWallSeconds, figures.olderSeconds,
                    figures.addedMiB);
    };
    row("empty log:", empty);
    row("1.06 MiB log:", small);
    row("50 MB log:", large);
    std::printf("  ratio shown 50 MB / 1.06 MiB: %.2f (target: about 1, shown within 0.5 s)\n",
                large.openSeconds / small.openSeconds);
    main.endProcess = [](int) {};
    main.closeAction();
    return 0;
}
