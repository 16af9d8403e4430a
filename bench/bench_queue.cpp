// SPDX-License-Identifier: GPL-3.0-or-later
// A queue of 50 files of 1 MiB, each served at 1 MiB/s by the loopback
// server, run by the main window's queue engine, against the same files
// through plain aria2c -j 1 with the same options in the same run; and the
// gaps between the queue's items as the engine sees them. See README.md.
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "queue.h"
#include "testhome.h"
#include "useful_tools.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardItemModel>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

constexpr int kFiles = 50;
// The size in bytes is also the serving rate, so each file takes about one second to serve.
constexpr qint64 kFileSize = 1024 * 1024;
// How often GapWatch polls the engine, which sets the resolution of the gaps it measures.
constexpr int kLookMs = 10;
const QString kQueue = QStringLiteral("Bench queue");

// The same path, e.g. "/file7.bin" for n = 7, names the server resource, the line in aria2c's list
// and the stored row's link, so all three point at the same file.
QString path(int n) {
    return QStringLiteral("/file%1.bin").arg(n);
}

// The options downloadAria hands over with the defaults, as aria2c flags.
QStringList sameOptions(const QString &dir) {
    // --no-conf keeps any aria2 configuration file from changing the baseline, and --dir keeps
    // this run's files apart from the queue's.
    return {QStringLiteral("--no-conf"),           QStringLiteral("--quiet=true"),
            QStringLiteral("--dir=") + dir,        QStringLiteral("--max-tries=5"),
            QStringLiteral("--retry-wait=0"),      QStringLiteral("--timeout=60"),
            QStringLiteral("--split=16"),          QStringLiteral("--max-connection-per-server=16"),
            QStringLiteral("--min-split-size=1M"), QStringLiteral("--continue=true")};
}

// Writes every URL to links.txt, one per line, and times a single aria2c process with -j 1, which
// downloads one file at a time; returns seconds.
double plainAria(const HttpTestServer &server, const QString &dir) {
    QDir().mkpath(dir);
    const QString list = QDir(dir).filePath(QStringLiteral("links.txt"));
    QFile file(list);
    file.open(QIODevice::WriteOnly);
    for (int n = 0; n < kFiles; ++n)
        file.write(server.url(path(n)).toUtf8() + '\n');
    file.close();
    QElapsedTimer timer;
    // The timer starts only after the list is written, so it measures aria2c alone, including the
    // start of its process.
    timer.start();
    QProcess aria;
    aria.start(QStringLiteral("aria2c"), sameOptions(dir)
                                             << QStringLiteral("-j") << QStringLiteral("1")
                                             << QStringLiteral("-i") << list);
    // -1 means no timeout.
    aria.waitForFinished(-1);
    // Milliseconds to seconds: 51234 ms gives 51.234.
    return static_cast<double>(timer.elapsed()) / 1000;
}

// Writes the settings and database rows that MainWindow reads when it starts, so main calls this
// before creating the window.
void storeQueue(const HttpTestServer &server) {
    QDir().mkpath(determineConfigFolder());
    QDir().mkpath(marrowvaleTmpFolder());
    QSettings store(QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale"));
    // A free port keeps this engine's RPC listener from colliding with any other.
    store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
    store.setValue(QStringLiteral("settings/download_path"),
                   QString(QDir::homePath() + QStringLiteral("/Downloads")));
    store.setValue(QStringLiteral("settings/download_path_temp"),
                   QString(QDir::homePath() + QStringLiteral("/.marrowvale")));
    store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("no"));
    store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
    // The tray's balloons: no notification leaves this process.
    store.setValue(QStringLiteral("settings/notification"), QStringLiteral("QT notification"));
    // Flushed to disk so the window's own QSettings sees these values.
    store.sync();
    MarrowvaleDB db;
    db.createTables();
    // The category row is what gives the tree an item that main finds with findItems.
    db.insertInCategoryTable(DbFixtures::category(kQueue));
    DbRecordList downloads;
    DbRecordList addLinks;
    // Stored last to first, so that the top row, which goes first, is file0.
    for (int n = kFiles - 1; n >= 0; --n) {
        // Because the loop counts down, file49 is stored first with gid 50, and file0 last with
        // gid 1.
        const QString gid = DbFixtures::gid(n + 1);
        DbRecord download = DbFixtures::download(gid, kQueue, QStringLiteral("stopped"));
        download.insert(QStringLiteral("link"), server.url(path(n)));
        downloads.append(download);
        DbRecord addLink = DbFixtures::addLink(gid);
        addLink.insert(QStringLiteral("link"), server.url(path(n)));
        // New rows save into the download folder stored above, ~/Downloads.
        addLink.insert(QStringLiteral("download_path"),
                       store.value(QStringLiteral("settings/download_path")));
        addLinks.append(addLink);
    }
    db.insertInDownloadTable(downloads);
    db.insertInAddLinkTable(addLinks);
}

// Looks at the engine's active download every kLookMs: the gap before an
// item is the time from the moment the one before left the engine's active
// list to the moment it appears there.
class GapWatch {
public:
    // Polls on its own thread while the main thread pumps Qt events, and stop must be called
    // before destruction because a joinable std::thread terminates the process.
    void start() {
        m_thread = std::thread([this] { run(); });
    }
    // m_gaps is read only after join, so the watcher thread no longer writes it.
    QList<qint64> stop() {
        m_done.store(true);
        m_thread.join();
        return m_gaps;
    }

private:
    void run() {
        QElapsedTimer clock;
        clock.start();
        QString last;
        // -1 means no empty look has been seen since the current item appeared.
        qint64 idleSince = -1;
        while (!m_done.load()) {
            const QVariantList keys{QStringLiteral("gid")};
            const XmlRpc::Reply reply =
                aria2Call(QStringLiteral("aria2.tellActive"), {QVariant(keys)});
            const QVariantList active = reply.value.toList();
            const QString gid =
                active.isEmpty() ? QString()
                                 : active.first().toMap().value(QStringLiteral("gid")).toString();
            // The idle moment is taken once, at the first empty look after an item had been
            // active.
            if (gid.isEmpty() && !last.isEmpty() && idleSince < 0)
                idleSince = clock.elapsed();
            // Example: an empty look at 5020 ms and the next gid seen at 5060 ms give a 40 ms gap;
            // the first item gives none, so 50 items yield at most 49 gaps.
            if (!gid.isEmpty() && gid != last) {
                // A change seen without an idle look between took less than one look.
                if (!last.isEmpty())
                    m_gaps.append(idleSince >= 0 ? clock.elapsed() - idleSince : 0);
                last = gid;
                idleSince = -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
        }
    }

    std::thread m_thread;
    // Atomic because the main thread sets it while the watcher reads it.
    std::atomic_bool m_done{false};
    QList<qint64> m_gaps;
};

} // namespace

int main(int argc, char *argv[]) {
    TestHome home;
    // Must be set before QApplication is built, because the platform plugin is chosen at
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HttpTestServer server;
    HttpResource file;
    file.size = kFileSize;
    file.bytesPerSecond = kFileSize;
    for (int n = 0; n < kFiles; ++n)
        server.setResource(path(n).toUtf8(), file);
    // Settings and rows go in before the window exists.
    storeQueue(server);

    std::printf("%d files of 1 MiB, each served at 1 MiB/s\n", kFiles);
    // The baseline runs before the window and its engine start, in ~/plain.
    const double plain = plainAria(server, QDir::homePath() + QStringLiteral("/plain"));
    std::printf("  plain aria2c -j 1:    %6.2f s (baseline)\n", plain);

    auto window = std::make_unique<MainWindow>();
    QElapsedTimer timer;
    timer.start();
    // Waits up to 30 s for the engine's startup answer, pumping events in 50 ms slices.
    while (!window->aria_startup_answer.load() && timer.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QModelIndex queueIndex = window->category_tree_model->findItems(kQueue).first()->index();
    window->categoryTreeSelected(queueIndex);
    // This loop has no timeout; it runs until the selection has taken effect.
    while (window->current_category_tree_index != queueIndex)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    GapWatch gaps;
    // Started before the trigger so that the first item's arrival is seen.
    gaps.start();
    timer.restart();
    window->startQueueAction->trigger();
    const QPointer<Queue> queue = window->queueOf(kQueue);
    // The QPointer turns null if the Queue is deleted, so the loop ends either when start clears
    // or when the object is gone.
    while (queue && queue->start.load())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const double ours = static_cast<double>(timer.elapsed()) / 1000;
    QList<qint64> gapMs = gaps.stop();

    int complete = 0;
    for (const DbRecord &record : window->marrowvale_db->returnItemsInDownloadTable(kQueue))
        complete += record.value(QStringLiteral("status")).toString() == QLatin1String("complete");
    std::printf("  through one queue:    %6.2f s (target <= 1.5; ratio %.2f), %d complete\n", ours,
                ours / plain, complete);
    // Sorted so the middle element is the median: 49 gaps give index 24.
    std::sort(gapMs.begin(), gapMs.end());
    if (!gapMs.isEmpty())
        std::printf("  gap between items:    median %lld ms, worst %lld ms (%lld gaps, looked "
                    "at every %d ms)\n",
                    static_cast<long long>(gapMs.at(gapMs.size() / 2)),
                    static_cast<long long>(gapMs.last()), static_cast<long long>(gapMs.size()),
                    kLookMs);
    // The window is destroyed first; the process then waits up to 10 s for the engine to end.
    window.reset();
    shutDown();
    waitForEngineEnd(10000);
    return 0;
}
