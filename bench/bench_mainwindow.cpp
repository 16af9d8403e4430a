// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with 10,000 stored downloads: building it (table filled),
// its peak memory, applying a 1,000-record batch on the window thread,
// sorting the table by each key, and the process's CPU with 50 throttled
// downloads running and with none, each next to a baseline measured in the
// same run; then the start, the batch and the add-link dialog in each colour
// scheme against "System", and the start in Persian against English.
// See README.md.
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "httptestserver.h"
#include "initialization.h"
#include "mainwindow.h"
#include "marrowvale_application.h"
#include "settings.h"
#include "testhome.h"
#include "useful_tools.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardItemModel>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kDownloads = 10000;
constexpr int kBatch = 1000;
constexpr int kRounds = 20;
constexpr int kActive = 50;
constexpr int kCpuWindowMs = 30000;
constexpr int kSortRounds = 3;
constexpr int kLookStarts = 11;
constexpr int kDialogOpenings = 7;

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

// Voluntary context switches of one thread (its status file) so far.
qint64 voluntarySwitchesOf(const QString &statusPath) {
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return 0;
}

// Voluntary context switches of all threads of a process so far: each is a
// wake-up after a sleep or a wait.
qint64 voluntarySwitches(qint64 pid) {
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        total += voluntarySwitchesOf(tasks.filePath(task + QStringLiteral("/status")));
    return total;
}

// Nanoseconds one thread of this process has run so far (the scheduler's count).
qint64 threadRunNs(qint64 tid) {
    QFile schedstat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
    if (!schedstat.open(QIODevice::ReadOnly))
        return 0;
    return schedstat.readAll().split(' ').value(0).toLongLong();
}

// What the process costs while the window runs its event loop: its share of
// one core, and its own and the engine's wake-ups per second.
struct Cost {
    double cpuPercent = 0;
    double wakeups = 0;
    double engineWakeups = 0;
};

Cost costOver(int ms, qint64 enginePid) {
    const qint64 pid = QCoreApplication::applicationPid();
    const qint64 ours = voluntarySwitches(pid);
    const qint64 engine = enginePid > 0 ? voluntarySwitches(enginePid) : 0;
    Cost cost;
    cost.cpuPercent = cpuPercentOver(ms);
    const double seconds = ms / 1000.0;
    cost.wakeups = static_cast<double>(voluntarySwitches(pid) - ours) / seconds;
    if (enginePid > 0)
        cost.engineWakeups = static_cast<double>(voluntarySwitches(enginePid) - engine) / seconds;
    return cost;
}

// The idle window's cost and, beside it in the same process over the same
// time, the least a waiting program costs: one bare thread that wakes once a
// second, counted by its own run time and switches. On a virtual machine a
// wake-up costs more the more memory the process maps, so the bare thread
// runs in the process it is compared with; the window's figures are the
// process's without it.
std::pair<Cost, Cost> idleBesideFloor(int ms, qint64 enginePid) {
    std::atomic_bool stop{false};
    std::atomic<qint64> tid{0};
    QThread *sleeper = QThread::create([&stop, &tid] {
        tid.store(static_cast<qint64>(gettid()));
        while (!stop.load())
            QThread::sleep(1);
    });
    sleeper->start();
    while (tid.load() == 0)
        QThread::msleep(1);
    const QString status = QStringLiteral("/proc/self/task/%1/status").arg(tid.load());
    const qint64 runBefore = threadRunNs(tid.load());
    const qint64 switchesBefore = voluntarySwitchesOf(status);
    Cost idle = costOver(ms, enginePid);
    const double seconds = ms / 1000.0;
    Cost floor;
    floor.cpuPercent =
        100.0 * static_cast<double>(threadRunNs(tid.load()) - runBefore) / 1e9 / seconds;
    floor.wakeups = static_cast<double>(voluntarySwitchesOf(status) - switchesBefore) / seconds;
    stop.store(true);
    sleeper->wait();
    delete sleeper;
    idle.cpuPercent -= floor.cpuPercent;
    idle.wakeups -= floor.wakeups;
    return {idle, floor};
}

// The gids of the downloads that run during the CPU measure, stored after the others.
QString activeGid(int n) {
    return DbFixtures::gid(kDownloads + 1 + n);
}

template <typename T> T median(QList<T> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double medianMs(const QList<qint64> &nanoseconds) {
    return static_cast<double>(median(nanoseconds)) / 1e6;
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

// A finished download as a user's list holds it: its own name, size and dates.
DbRecord storedDownload(int n) {
    DbRecord record = DbFixtures::download(DbFixtures::gid(n), QStringLiteral("Single Downloads"),
                                           QStringLiteral("complete"));
    const QString size = humanReadbleSize(qint64(1000003) * (n % 4099 + 1));
    const QString date = QDateTime(QDate(2026, 1, 1), QTime(0, 0))
                             .addSecs(qint64(n) * 611)
                             .toString(QStringLiteral("yyyy/MM/dd , hh:mm:ss"));
    record.insert(QStringLiteral("file_name"), QString(QStringLiteral("archive-%1.tar.gz").arg(n)));
    record.insert(QStringLiteral("size"), size);
    record.insert(QStringLiteral("downloaded_size"), size);
    record.insert(QStringLiteral("percent"), QStringLiteral("100%"));
    record.insert(QStringLiteral("connections"), QStringLiteral("16"));
    record.insert(QStringLiteral("rate"), QStringLiteral("0"));
    record.insert(QStringLiteral("estimate_time_left"), QStringLiteral("0"));
    record.insert(QStringLiteral("first_try_date"), date);
    record.insert(QStringLiteral("last_try_date"), date);
    record.insert(
        QStringLiteral("link"),
        QString(QStringLiteral("https://mirror.example.test/pub/archive-%1.tar.gz").arg(n)));
    return record;
}

// Child "store": the settings and the main database of the measured window.
int storeFixture(const QString &url) {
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
    MarrowvaleDB db;
    db.createTables();
    DbRecordList downloads;
    for (int n = 1; n <= kDownloads; ++n)
        downloads.append(storedDownload(n));
    DbRecordList addLinks;
    for (int n = 0; n < kActive; ++n) {
        DbRecord download = DbFixtures::download(activeGid(n), QStringLiteral("Single Downloads"),
                                                 QStringLiteral("stopped"));
        download.insert(QStringLiteral("link"), url);
        downloads.append(download);
        DbRecord addLink = DbFixtures::addLink(activeGid(n));
        addLink.insert(QStringLiteral("link"), url);
        addLink.insert(QStringLiteral("download_path"), downloadFolder);
        addLink.insert(QStringLiteral("connections"), QStringLiteral("1"));
        addLink.remove(QStringLiteral("after_download"));
        addLinks.append(addLink);
    }
    db.insertInDownloadTable(downloads);
    db.insertInAddLinkTable(addLinks);
    return 0;
}

// Child "serve": the throttled file, slow enough that none finishes while the
// CPU is measured; prints its link and serves until standard input closes.
int serve() {
    HttpTestServer server;
    HttpResource throttled;
    throttled.size = 512LL * 1024 * 1024;
    throttled.bytesPerSecond = 16 * 1024;
    server.setResource("/throttled.bin", throttled);
    std::printf("%s\n", qPrintable(server.url(QStringLiteral("/throttled.bin"))));
    std::fflush(stdout);
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}

// The least that any window with a 0.2-s monitoring loop and a 0.2-s
// selection ticker costs on this machine: two threads that wake every 0.2 s
// and each wake the window thread, doing nothing else.
double cadenceFloorPercent(int ms) {
    QObject window;
    std::atomic_bool stop{false};
    QList<QThread *> tickers;
    for (int n = 0; n < 2; ++n) {
        tickers.append(QThread::create([&window, &stop] {
            while (!stop.load()) {
                QThread::msleep(200);
                QMetaObject::invokeMethod(
                    &window, [] {}, Qt::QueuedConnection);
            }
        }));
        tickers.last()->start();
    }
    const double percent = cpuPercentOver(ms);
    stop.store(true);
    for (QThread *ticker : tickers) {
        ticker->wait();
        delete ticker;
    }
    return percent;
}

// Runs secondHalf as a table operation runs it, once the monitoring loop is
// held, and answers its time on the window thread (the hold to its release).
qint64 heldNs(MainWindow &window, const std::function<void()> &secondHalf) {
    qint64 nanoseconds = -1;
    window.holdTableThen([&] {
        QElapsedTimer timer;
        timer.start();
        secondHalf();
        nanoseconds = timer.nsecsElapsed();
    });
    QElapsedTimer waited;
    waited.start();
    while (nanoseconds < 0 && waited.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (nanoseconds < 0)
        qFatal("the monitoring loop was not held");
    return nanoseconds;
}

// Runs this program again in a mode; the child shares this process's home.
QProcess *startChild(const QStringList &arguments) {
    auto *child = new QProcess;
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), arguments);
    if (!child->waitForStarted())
        qFatal("cannot start %s", qPrintable(arguments.join(QLatin1Char(' '))));
    return child;
}

// Counts the paint events of one widget, so that a figure is known to hold
// the painting, and with it what a style sheet costs.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget)
        : m_widget(widget) {
        widget->installEventFilter(this);
    }

    int paints() const { return m_paints; }

    // Runs the events until the widget has been painted more than before times.
    void waitForPaint(int before) {
        QElapsedTimer waited;
        waited.start();
        while (m_paints <= before && waited.elapsed() < 30000)
            QApplication::processEvents();
        if (m_paints <= before)
            qFatal("the window was not painted");
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (object == m_widget && event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    QWidget *m_widget;
    int m_paints = 0;
};

// A clock's reading in nanoseconds, in the time type that read fills.
template <typename Time> qint64 nanosecondsOf(int (*read)(clockid_t, Time *), clockid_t clock) {
    Time now{};
    read(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The window thread's CPU time: on a shared machine it leaves out what other
// processes take from this one, which the wall time counts. (getrusage's
// per-thread figure moves in whole clock ticks here.)
qint64 threadCpuNs() {
    return nanosecondsOf(&clock_gettime, CLOCK_THREAD_CPUTIME_ID);
}

// The figures of the looks: each a wall time and a CPU time of the window
// thread, in milliseconds.
enum LookFigure { Start, Batch, FirstDialog, LaterDialog, LookFigureCount };

struct Times {
    QList<double> wall;
    QList<double> cpu;
};

class Stopwatch {
public:
    Stopwatch() { restart(); }

    void restart() {
        m_wall.restart();
        m_cpu = threadCpuNs();
    }

    void addTo(Times &times) const {
        times.wall.append(static_cast<double>(m_wall.nsecsElapsed()) / 1e6);
        times.cpu.append(static_cast<double>(threadCpuNs() - m_cpu) / 1e6);
    }

private:
    QElapsedTimer m_wall;
    qint64 m_cpu = 0;
};

// Child "look": starts as the program does in a colour scheme and a
// language, and prints its figures on one line for the parent (wall and CPU
// of each): the start until the filled table is painted, the median batch
// applied and painted, the first opening of the add-link dialog and the
// median of the later ones.
int measureLook(MarrowvaleApplication &app, const QString &scheme, const QString &locale,
                bool oneRuleSheet) {
    // What the preferences store, and the direction the first-run step derives.
    Settings::setValue(QStringLiteral("style"), QStringLiteral("Fusion"));
    Settings::setValue(QStringLiteral("color-scheme"), scheme);
    Settings::setValue(QStringLiteral("locale"), locale);
    Settings::setUiDirection(uiDirectionForLocale(locale));

    Times start;
    Stopwatch watch;
    applyStoredAppearance(app);
    if (oneRuleSheet)
        app.setStyleSheet(QStringLiteral("QToolTip { padding: 2px; }"));
    MainWindow window;
    PaintWatch table(window.download_table->viewport());
    window.show();
    table.waitForPaint(0);
    watch.addTo(start);
    // The engine starts beside the window; the rest waits for its answer.
    QElapsedTimer waited;
    waited.start();
    while (!window.aria_startup_answer.load() && waited.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    Times batches;
    for (int round = 0; round < kRounds; ++round) {
        const QList<QVariantMap> records = batch(round);
        const int before = table.paints();
        watch.restart();
        window.checkDownloadInfo(records);
        window.download_table->viewport()->repaint();
        watch.addTo(batches);
        if (table.paints() == before)
            qFatal("the table was not painted");
    }

    Times first;
    Times later;
    for (int n = 0; n < kDialogOpenings; ++n) {
        watch.restart();
        window.addLinkButtonPressed();
        QWidget *dialog = window.addlinkwindows_list.last();
        PaintWatch(dialog).waitForPaint(0);
        watch.addTo(n == 0 ? first : later);
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTranslator translation;
    const bool translated = translation.load(QStringLiteral(":/translations/locales/ui_") + locale);
    std::printf("look %d", translated ? 1 : 0);
    for (const Times *times : {&start, &batches, &first, &later})
        std::printf(" %.3f %.3f", median(times->wall), median(times->cpu));
    std::printf("\n");
    std::fflush(stdout);
    window.beginClosing();
    killAria();
    return 0;
}

struct Look {
    QString scheme;
    QString locale;
    // A sheet of one rule over "System": what any application style sheet
    // costs in Qt, whatever its rules.
    bool oneRuleSheet = false;
};

// The figures of one look over its starts.
struct LookFigures {
    Times times[LookFigureCount];
    bool translated = false;
};

// "System" first: the others are measured against it; then the start in
// Persian against the same scheme in English, and the one-rule sheet.
enum LookIndex { SystemLook, DarkLook, LightLook, PersianLook, OneRuleLook };
const QList<Look> &looks() {
    static const QList<Look> list = {{QStringLiteral("System"), QStringLiteral("en_US")},
                                     {QStringLiteral("Dark Fusion"), QStringLiteral("en_US")},
                                     {QStringLiteral("Light Fusion"), QStringLiteral("en_US")},
                                     {QStringLiteral("Dark Fusion"), QStringLiteral("fa_IR")},
                                     {QStringLiteral("System"), QStringLiteral("en_US"), true}};
    return list;
}

QVector<LookFigures> measureLooks() {
    QVector<LookFigures> figures(looks().size());
    // Each round starts in the next look, so none always runs first.
    for (int round = 0; round < kLookStarts; ++round) {
        for (int step = 0; step < looks().size(); ++step) {
            const int n = (round + step) % looks().size();
            QStringList arguments = {QStringLiteral("look"), looks().at(n).scheme,
                                     looks().at(n).locale};
            if (looks().at(n).oneRuleSheet)
                arguments << QStringLiteral("one-rule-sheet");
            QProcess *child = startChild(arguments);
            child->waitForFinished(120000);
            const QStringList fields = QString::fromUtf8(child->readAllStandardOutput())
                                           .split(QLatin1String("look "))
                                           .last()
                                           .trimmed()
                                           .split(QLatin1Char(' '));
            delete child;
            if (fields.size() != 1 + 2 * LookFigureCount)
                qFatal("the %s start in %s gave no figures", qPrintable(looks().at(n).scheme),
                       qPrintable(looks().at(n).locale));
            figures[n].translated = fields.at(0) == QLatin1String("1");
            for (int kind = 0; kind < LookFigureCount; ++kind) {
                figures[n].times[kind].wall.append(fields.at(1 + 2 * kind).toDouble());
                figures[n].times[kind].cpu.append(fields.at(2 + 2 * kind).toDouble());
            }
        }
    }
    // The store goes back to what the fixture wrote, for the window measured here.
    const std::unique_ptr<QSettings> store = Settings::openStore();
    for (const char *key :
         {"settings/style", "settings/color-scheme", "settings/locale", "ui_direction"})
        store->remove(QLatin1String(key));
    Settings::sync(*store);
    return figures;
}

const char *verdict(bool met) {
    return met ? "met" : "MISSED";
}

// Judged by the window thread's CPU time; the wall time is shown beside it.
void printLooks(const QVector<LookFigures> &figures) {
    constexpr double kRatioTarget = 1.25;
    constexpr double kBatchTargetMs = 10;
    constexpr double kRtlTargetMs = 30;
    const char *titles[LookFigureCount] = {
        "window built, table filled and painted",
        "1000-record batch applied and painted, median of a start's 20",
        "add-link dialog opened and painted, first opening",
        "add-link dialog opened and painted, median of the later openings"};
    std::printf("colour schemes in the Fusion style, en_US, median of %d starts, alternated;\n"
                "CPU time of the window thread (wall time)\n",
                kLookStarts);
    for (int kind = 0; kind < LookFigureCount; ++kind) {
        std::printf("  %s\n", titles[kind]);
        const double system = median(figures.at(SystemLook).times[kind].cpu);
        const double oneRule = median(figures.at(OneRuleLook).times[kind].cpu);
        for (int n : {SystemLook, OneRuleLook, DarkLook, LightLook}) {
            const double ms = median(figures.at(n).times[kind].cpu);
            QString note;
            if (n == SystemLook) {
                note = QStringLiteral("baseline");
            } else if (n == OneRuleLook) {
                note = QStringLiteral("ratio %1: the least any style sheet costs")
                           .arg(ms / system, 0, 'f', 2);
            } else {
                note = QStringLiteral("ratio %1, target <= %2: %3; %4 of the one-rule sheet")
                           .arg(ms / system, 0, 'f', 2)
                           .arg(kRatioTarget)
                           .arg(QLatin1String(verdict(ms / system <= kRatioTarget)))
                           .arg(ms / oneRule, 0, 'f', 2);
            }
            if (kind == Batch)
                note += QStringLiteral("; target <= %1 ms: %2")
                            .arg(kBatchTargetMs)
                            .arg(QLatin1String(verdict(ms <= kBatchTargetMs)));
            const QString name =
                n == OneRuleLook ? QStringLiteral("one-rule sheet") : looks().at(n).scheme;
            std::printf("    %-14s %8.2f ms (%8.2f) %s\n", qPrintable(name), ms,
                        median(figures.at(n).times[kind].wall), qPrintable(note));
        }
    }
    const Times &english = figures.at(DarkLook).times[Start];
    const Times &persian = figures.at(PersianLook).times[Start];
    const double more = median(persian.cpu) - median(english.cpu);
    std::printf("start in fa_IR against en_US, Dark Fusion, median of %d starts (%s)\n",
                kLookStarts,
                figures.at(PersianLook).translated
                    ? "translation loaded"
                    : "no translation loaded: the right-to-left layout alone");
    std::printf("    en_US          %8.2f ms (%8.2f) baseline\n", median(english.cpu),
                median(english.wall));
    std::printf("    fa_IR          %8.2f ms (%8.2f) %+.2f ms, target <= +%.0f: %s\n",
                median(persian.cpu), median(persian.wall), more, kRtlTargetMs,
                verdict(more <= kRtlTargetMs));
}

} // namespace

int main(int argc, char *argv[]) {
    const QStringList arguments = [&] {
        QStringList list;
        for (int n = 1; n < argc; ++n)
            list.append(QString::fromLocal8Bit(argv[n]));
        return list;
    }();
    if (arguments.value(0) == QLatin1String("serve")) {
        QCoreApplication app(argc, argv);
        return serve();
    }
    if (arguments.value(0) == QLatin1String("store")) {
        QCoreApplication app(argc, argv);
        return storeFixture(arguments.value(1));
    }
    if (arguments.value(0) == QLatin1String("look")) {
        MarrowvaleApplication app(argc, argv);
        return measureLook(app, arguments.value(1), arguments.value(2),
                           arguments.value(3) == QLatin1String("one-rule-sheet"));
    }

    // The measured process holds the window alone: the fixture and the test
    // server live in children, so neither adds to its memory or CPU.
    TestHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QProcess *server = startChild({QStringLiteral("serve")});
    server->waitForReadyRead(10000);
    const QString url = QString::fromUtf8(server->readLine()).trimmed();
    QProcess *store = startChild({QStringLiteral("store"), url});
    store->waitForFinished(120000);
    // The looks start their own windows, one after another, before this one.
    const QVector<LookFigures> lookFigures = measureLooks();
    const double setupPeakMb = peakMb();
    const double floorPercent = cadenceFloorPercent(kCpuWindowMs);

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

    // Baseline of a sort: the view refilled from the database with the same
    // rows ("Single Downloads" holds them all; fillDownloadTable each way).
    const QModelIndex allDownloads = window.category_tree_model->index(0, 0);
    const QModelIndex singleDownloads = window.category_tree_model->index(1, 0);
    QList<qint64> refilled;
    for (int round = 0; round < kSortRounds; ++round) {
        heldNs(window, [&] { window.categoryTreeSelected2(singleDownloads); });
        refilled.append(heldNs(window, [&] { window.categoryTreeSelected2(allDownloads); }));
    }
    // Each key in turn, so every sort reorders what the one before left.
    const QList<QPair<const char *, void (MainWindow::*)()>> sorts = {
        {"name", &MainWindow::sortByName2},
        {"size", &MainWindow::sortBySize2},
        {"status", &MainWindow::sortByStatus2},
        {"first try", &MainWindow::sortByFirstTry2},
        {"last try", &MainWindow::sortByLastTry2}};
    QVector<QList<qint64>> sorted(sorts.size());
    for (int round = 0; round < kSortRounds; ++round) {
        for (int n = 0; n < sorts.size(); ++n)
            sorted[n].append(heldNs(window, [&] { (window.*sorts.at(n).second)(); }));
    }

    // CPU: the window idle after start (baseline), then with 50 downloads
    // running. The sorts woke the monitoring loop; it goes back to sleep first.
    cpuPercentOver(1000);
    const auto [idle, floor] = idleBesideFloor(kCpuWindowMs, ariaProcessId());
    const double idlePercent = idle.cpuPercent;
    for (int n = 0; n < kActive; ++n)
        window.startDownloadLink(activeGid(n));
    timer.restart();
    while (window.ongoing_downloads.load() < kActive && timer.elapsed() < 30000)
        cpuPercentOver(200);
    const int running = window.ongoing_downloads.load();
    const Cost active = costOver(kCpuWindowMs, ariaProcessId());
    const double activePercent = active.cpuPercent;

    std::printf("start with %d stored downloads\n", kDownloads);
    std::printf("  reading them from the database: %8.1f ms (baseline)\n", readMs);
    std::printf("  window built, table filled:     %8.1f ms (ratio %.2f)\n", builtMs,
                builtMs / readMs);
    std::printf("  until the engine answered:      %8.1f ms\n", readyMs);
    std::printf("peak memory of the process (target <= 80 MB)\n");
    std::printf("  Qt and the test harness loaded: %8.1f MB (baseline)\n", setupPeakMb);
    std::printf("  after the baseline read:        %8.1f MB\n", readPeakMb);
    std::printf("  after building the window:      %8.1f MB\n", builtPeakMb);
    std::printf("  after the batches:              %8.1f MB\n", batchPeakMb);
    std::printf("%d-record batch on %d rows, median of %d\n", kBatch, kDownloads, kRounds);
    std::printf("  cells set by known row:         %8.2f ms (baseline)\n", medianMs(direct));
    std::printf("  checkDownloadInfo:              %8.2f ms (target <= 10; ratio %.2f)\n",
                medianMs(applied), medianMs(applied) / medianMs(direct));
    std::printf("sorting %d rows of \"All Downloads\", median of %d\n",
                window.download_table->rowCount(), kSortRounds);
    std::printf("  view refilled from the database:%8.1f ms (baseline)\n", medianMs(refilled));
    for (int n = 0; n < sorts.size(); ++n) {
        const double ms = medianMs(sorted.at(n));
        std::printf("  by %-10s                  %8.1f ms (%sratio %.2f)\n", sorts.at(n).first, ms,
                    sorts.at(n).second == &MainWindow::sortBySize2 ? "target <= 100; " : "",
                    ms / medianMs(refilled));
    }
    std::printf("process CPU over %d s, in %% of one core\n", kCpuWindowMs / 1000);
    std::printf("  two bare 0.2-s tickers:         %8.2f %% (baseline)\n", floorPercent);
    std::printf("  no download running:            %8.2f %% (target <= 0.2; ratio %.1f)\n",
                idlePercent, idlePercent / floorPercent);
    std::printf("  %d downloads running:           %8.2f %% (target <= 1; ratio %.1f)\n", running,
                activePercent, activePercent / idlePercent);
    std::printf("wake-ups per second over %d s (voluntary context switches of all threads)\n",
                kCpuWindowMs / 1000);
    std::printf("  one bare thread, once a second, beside the idle window: %.2f /s, %.3f %% CPU "
                "(baseline)\n",
                floor.wakeups, floor.cpuPercent);
    std::printf("  no download running, ours:      %8.2f /s (target <= 2), %.3f %% CPU "
                "(target <= 1.5 x baseline; ratio %.2f)\n",
                idle.wakeups, idle.cpuPercent, idle.cpuPercent / floor.cpuPercent);
    std::printf("  no download running, engine:    %8.2f /s\n", idle.engineWakeups);
    std::printf("  %d downloads running, ours:     %8.2f /s\n", running, active.wakeups);
    std::printf("  %d downloads running, engine:   %8.2f /s\n", running, active.engineWakeups);
    std::printf("  peak memory at the end:         %8.1f MB\n", peakMb());
    printLooks(lookFigures);
    window.beginClosing();
    killAria();
    server->closeWriteChannel();
    server->waitForFinished(5000);
    return 0;
}
