// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of driving aria2 through Marrowvale: a 1 GiB download through
// downloadAria with tellActive polling every 0.2 s against plain aria2c with
// the same options, and the engine's extra CPU caused by polling 100 active
// throttled downloads.
#include "download.h"
#include "download_fixture.h"
#include "httptestserver.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// 1 << 30 bytes, 1073741824, the size of the resource every big-file round downloads.
constexpr qint64 kBigFile = qint64(1) << 30;
// Both the download polling and the engine CPU loops sleep this long between turns, 0.2 s.
constexpr int kPollMs = 200;

// CPU seconds of a process, from /proc.
double processCpuSeconds(qint64 pid) {
    // Returns 0 when the stat file cannot be opened, as when the process has gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The command name in parentheses may hold spaces, so the split starts two characters past the
    // last ')', at field 3. Field n then sits at index n - 3, which gives 11 and 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the whole line.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

double threadCpuSeconds() {
    timespec ts{};
    // CLOCK_THREAD_CPUTIME_ID counts only the calling thread, so the figure holds the polling
    // thread's CPU and nothing of the engine's.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

QStringList sameOptions(const QString &dir) {
    // These go on plainAria's aria2c command line; --dir is that run's own folder, emptied before
    // each round.
    return {QStringLiteral("--no-conf"),
            QStringLiteral("--quiet=true"),
            QStringLiteral("--dir=") + dir,
            QStringLiteral("--max-tries=5"),
            QStringLiteral("--retry-wait=0"),
            QStringLiteral("--timeout=60"),
            QStringLiteral("--split=16"),
            QStringLiteral("--max-connection-per-server=16"),
            QStringLiteral("--min-split-size=1M"),
            QStringLiteral("--continue=true"),
            QStringLiteral("--allow-overwrite=true")};
}

// plainAria leaves ourCpuSeconds at 0: only the Marrowvale run has a thread of ours doing work to
// measure.
struct Run {
    double wallSeconds = 0;
    double ourCpuSeconds = 0;
};

Run plainAria(const QString &url, const QString &dir) {
    QElapsedTimer timer;
    timer.start();
    QProcess aria;
    aria.start(QStringLiteral("aria2c"), sameOptions(dir) << url);
    // -1 waits with no timeout; the wall time also includes starting the aria2c process.
    aria.waitForFinished(-1);
    return {static_cast<double>(timer.elapsed()) / 1000, 0};
}

Run throughMarrowvale(DbHost &host, const QString &gid) {
    Run run;
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = threadCpuSeconds();
    downloadAria(gid, &host);
    // Polls until tellActive fails or no longer lists the gid, so the wall time can run up to one
    // poll interval past the real end.
    for (;;) {
        const auto active = tellActive();
        if (!active || !active->first.contains(gid))
            break;
        QThread::msleep(kPollMs);
    }
    run.wallSeconds = static_cast<double>(timer.elapsed()) / 1000;
    // Only the CPU of this thread from the start to the last poll, not the engine's.
    run.ourCpuSeconds = threadCpuSeconds() - cpuBefore;
    const auto record = tellStatus(gid, &host);
    // A download that did not complete still returns its time, with only a warning printed.
    if (!record || record->value(QStringLiteral("status")) != QStringLiteral("complete"))
        std::printf("warning: the download did not complete\n");
    return run;
}

double engineCpuOver(int seconds, bool polling) {
    // Engine CPU is read from /proc before and after the run. The same sleep cadence runs with
    // polling false, so the difference between two calls is the cost of the tellActive calls
    // alone.
    const double before = processCpuSeconds(ariaProcessId());
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000) {
        if (polling)
            tellActive();
        QThread::msleep(kPollMs);
    }
    return processCpuSeconds(ariaProcessId()) - before;
}

} // namespace

int main(int argc, char *argv[]) {
    TestHome home;
    QCoreApplication app(argc, argv);
    writeSetting(QStringLiteral("rpc-port"), TestHome::freePort());
    const QString temp = QDir::homePath() + QStringLiteral("/.marrowvale");
    writeSetting(QStringLiteral("download_path_temp"), temp);
    const QString done = QDir::homePath() + QStringLiteral("/done");
    writeSetting(QStringLiteral("download_path"), done);
    QDir().mkpath(temp);

    HttpTestServer server;
    HttpResource big;
    big.size = kBigFile;
    server.setResource("/big.bin", big);
    HttpResource slow;
    // 100 MiB at 2 KiB/s takes 51200 s, so none of these finishes during the measures that follow.
    slow.size = 100 * 1024 * 1024;
    slow.bytesPerSecond = 2 * 1024;
    for (int i = 0; i < 100; ++i)
        server.setResource(QByteArray("/slow") + QByteArray::number(i), slow);

    DbHost host;
    // Any answer other than a map counts as the engine not having started.
    if (startAria().type() != QVariant::Map) {
        std::printf("aria2c did not start\n");
        return 1;
    }

    // Same machine, same server, same options, alternating, best of three.
    Run plain{1e9, 0};
    Run ours{1e9, 0};
    const QString plainDir = QDir::homePath() + QStringLiteral("/plain");
    for (int round = 0; round < 3; ++round) {
        // Emptied each round, so with --continue=true aria2c finds no earlier file to resume and
        // downloads it all again.
        QDir(plainDir).removeRecursively();
        const Run p = plainAria(server.url(QStringLiteral("/big.bin")), plainDir);
        if (p.wallSeconds < plain.wallSeconds)
            plain = p;
        // Gids 1 to 3 as 16 hex digits, a new one each round.
        const QString gid = QStringLiteral("%1").arg(round + 1, 16, 16, QLatin1Char('0'));
        host.addDownload(gid,
                         {{QStringLiteral("link"), server.url(QStringLiteral("/big.bin"))},
                          {QStringLiteral("connections"), QStringLiteral("16")},
                          {QStringLiteral("download_path"), done}},
                         QStringLiteral("waiting"));
        const Run o = throughMarrowvale(host, gid);
        if (o.wallSeconds < ours.wallSeconds)
            ours = o;
        // The finished file is removed too, so the next round does not find it there.
        QDir(done).removeRecursively();
    }
    std::printf("1 GiB download, best of 3\n");
    std::printf("  plain aria2c:            %.2f s\n", plain.wallSeconds);
    std::printf("  downloadAria + polling:  %.2f s\n", ours.wallSeconds);
    // Above 1 means slower through Marrowvale: 10.30 s against 10.00 s prints 1.030, just within
    // the target.
    std::printf("  ratio:                   %.3f (target <= 1.03)\n",
                ours.wallSeconds / plain.wallSeconds);
    std::printf("  CPU of our polling thread: %.3f s\n", ours.ourCpuSeconds);

    // 100 throttled downloads active at once.
    aria2Call(QStringLiteral("aria2.changeGlobalOption"),
              {QVariantMap{{QStringLiteral("max-concurrent-downloads"), QStringLiteral("100")}}});
    for (int i = 0; i < 100; ++i) {
        // Gids from 1000 up ("00000000000003e8" onwards), clear of the three big-file gids.
        const QString gid = QStringLiteral("%1").arg(1000 + i, 16, 16, QLatin1Char('0'));
        host.addDownload(gid,
                         {{QStringLiteral("link"), server.url(QStringLiteral("/slow%1").arg(i))},
                          {QStringLiteral("connections"), QStringLiteral("1")}},
                         QStringLiteral("waiting"));
        downloadAria(gid, &host);
    }
    QThread::sleep(3); // let them all connect
    // Read once, only for the count printed below.
    const auto active = tellActive();
    const int seconds = 20;
    // Idle first, then polled, each over 20 s against the same running downloads.
    const double idle = engineCpuOver(seconds, false);
    const double polled = engineCpuOver(seconds, true);
    std::printf("engine with %d active throttled downloads, %d s each\n",
                active ? static_cast<int>(active->first.size()) : 0, seconds);
    // CPU seconds over the window, times 100, give percent of one core: 0.4 s in 20 s prints 2.00.
    std::printf("  engine CPU without polling: %.2f %% of a core\n", 100 * idle / seconds);
    std::printf("  engine CPU with polling:    %.2f %% of a core\n", 100 * polled / seconds);
    std::printf("  extra from polling:         %.2f %% of a core (target <= 2 %%)\n",
                100 * (polled - idle) / seconds);
    // Taken before shutDown, so the wait below watches that same process.
    const qint64 engine = ariaProcessId();
    shutDown();
    // The home folder goes when the engine has let go of its files.
    for (int i = 0; i < 100 && QFile::exists(QStringLiteral("/proc/%1").arg(engine)); ++i)
        QThread::msleep(100);
    return 0;
}
