// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "data_base.h"
#include "download.h"
#include "external_process.h"
#include "logger.h"
#include "translation_contexts.h"
#include "useful_tools.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace {

QString tmpFile(const QString &name) {
    return QDir(marrowvaleTmpFolder()).filePath(name);
}

// aria2Version() and startAria() answer a map when the engine answered.
bool answered(const QVariant &answer) {
    return answer.type() == QVariant::Map;
}

QString versionOf(const QVariant &answer) {
    return answer.toMap().value(QStringLiteral("version")).toString();
}

// Up to five starts, 2 s apart; afterFailure runs after each of the first four.
QVariant startEngine(MainWindow *window, const std::function<void()> &afterFailure) {
    QVariant answer;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        if (window->closing.load())
            return QVariant();
        answer = startAria();
        if (answered(answer) || attempt == 5)
            break;
        afterFailure();
        if (!window->sleepUnlessClosing(2000))
            return QVariant();
    }
    return answer;
}

// While nothing moves the loop sleeps until woken; at this beat it still looks
// whether the engine lives, so a dead one is found. Where the system tells of
// the engine's end, the beat is only a safety net.
constexpr int kIdleHeartbeatMs = 5000;
constexpr int kWatchedHeartbeatMs = 60000;

} // namespace

// --- Shared waiting -------------------------------------------------------------

void MainWindow::beginClosing() {
    closing.store(true);
    int running = 0;
    shutdown_notification.compare_exchange_strong(running, 1);
    // Taking the lock orders the store before any sleeper's next look at it.
    { const std::lock_guard<std::mutex> locker(m_closingMutex); }
    m_closingWake.notify_all();
    m_passWake.notify_all();
    m_selectionWake.notify_all();
    m_monitorWake.notify_all();
    // Workers that wait in an event loop end it; those that run an outside
    // program end it.
    QMutexLocker locker(&mutex);
    for (const QPointer<QThread> &thread : std::as_const(threadPool)) {
        if (thread) {
            thread->quit();
            thread->requestInterruption();
        }
    }
}

bool MainWindow::sleepUnlessClosing(int ms) {
    std::unique_lock<std::mutex> locker(m_closingMutex);
    return !m_closingWake.wait_for(locker, std::chrono::milliseconds(ms),
                                   [this] { return shutdown_notification.load() != 0; });
}

void MainWindow::passDone() {
    {
        const std::lock_guard<std::mutex> locker(m_closingMutex);
        ++m_passes;
    }
    m_passWake.notify_all();
}

quint64 MainWindow::passes() {
    const std::lock_guard<std::mutex> locker(m_closingMutex);
    return m_passes;
}

bool MainWindow::sleepUntilNextPass(int ms) {
    std::unique_lock<std::mutex> locker(m_closingMutex);
    const quint64 seen = m_passes;
    m_passWake.wait_for(locker, std::chrono::milliseconds(ms), [this, seen] {
        return shutdown_notification.load() != 0 || m_passes != seen;
    });
    return shutdown_notification.load() == 0;
}

bool MainWindow::waitForEngine(int intervalMs) {
    while (!aria_startup_answer.load()) {
        if (!sleepUnlessClosing(intervalMs))
            return false;
    }
    return shutdown_notification.load() == 0;
}

MainWindowThread::MainWindowThread(MainWindow *window)
    : QThread(window)
    , m_window(window) {}

// --- Engine start ------------------------------------------------------------------

void StartAria2Thread::run() {
    // An engine left running with our secret is taken over.
    QVariant answer = aria2Version();
    if (!answered(answer)) {
        sendToLog(QStringLiteral("Starting Aria2"), QStringLiteral("INFO"));
        answer =
            startEngine(m_window, [this] { emit ARIA2RESPONDSIGNAL(QStringLiteral("try again")); });
    }
    if (!answered(answer)) {
        emit ARIA2RESPONDSIGNAL(QStringLiteral("no"));
        return;
    }
    sendToLog(QStringLiteral("Aria2 is running"), QStringLiteral("INFO"));
    sendToLog(QStringLiteral("Aria2 version: ") + versionOf(answer), QStringLiteral("INFO"));
    emit ARIA2RESPONDSIGNAL(QStringLiteral("yes"));
}

void MainWindow::startAriaMessage(const QString &answer) {
    if (answer == QLatin1String("yes")) {
        watchEngineEnd();
        QTimer::singleShot(500, this, [this] {
            statusbar->showMessage(mainwindow_src_ui_tr::tr("Ready..."));
            aria_startup_answer.store(true);
            category_tree_qwidget->setEnabled(true);
        });
    } else if (answer == QLatin1String("try again")) {
        statusbar->showMessage(mainwindow_src_ui_tr::tr(
            "Aria2 didn't respond! be patient! Marrowvale tries again in 2 seconds!"));
        sendToLog(QStringLiteral("Aria2 didn't respond! be patient!Marrowvale tries again in 2 "
                                 "seconds!"),
                  QStringLiteral("WARNING"));
    } else {
        showEngineMissing();
        notifySend(mainwindow_src_ui_tr::tr("Marrowvale can not connect to Aria2"),
                   mainwindow_src_ui_tr::tr("Check your network & Restart Marrowvale"), 10000,
                   QStringLiteral("critical"));
        sendToLog(QStringLiteral("Marrowvale can not connect to Aria2"), QStringLiteral("ERROR"));
        propertiesAction->setEnabled(true);
        category_tree_qwidget->setEnabled(true);
    }
}

// "Error..." alone leaves the user guessing; the engine is a program of its
// own that may be missing or failing.
void MainWindow::showEngineMissing() {
    statusbar->showMessage(mainwindow_src_ui_tr::tr(
        "Error... aria2c did not start or does not answer: is aria2 installed?"));
}

void MainWindow::aria2Disconnected() {
    aria2_disconnected.store(1);
}

// --- Monitoring loop -----------------------------------------------------------------

void CheckDownloadInfoThread::run() {
    m_window->waitForEngine(1000);
    bool writeTrigger = false;
    int writeCounter = 0;
    QList<QVariantMap> unwritten;
    while (m_window->shutdown_notification.load() != 1) {
        // A wake ends only the idle wait: while anything moves the pace stays.
        bool heartbeat = false;
        if (m_idle)
            heartbeat = !m_window->sleepUntilWoken(
                m_window->engineEndWatched() ? kWatchedHeartbeatMs : kIdleHeartbeatMs);
        else
            m_window->sleepUnlessClosing(200);
        const bool held = m_window->holdLoopIfAsked();
        if (m_window->shutdown_notification.load() == 1)
            break;
        if (heartbeat && !held && heartbeatFindsAllQuiet())
            continue;
        pass(writeTrigger, writeCounter, unwritten);
    }
    // The progress since the last write is not lost at closing.
    if (!unwritten.isEmpty())
        m_window->marrowvale_db->updateDownloadTable(unwritten);
    m_window->shutdown_notification.store(2);
}

void CheckDownloadInfoThread::pass(bool &writeTrigger, int &writeCounter,
                                   QList<QVariantMap> &unwritten) {
    m_watchMarksSeen = m_window->watchMarks();
    const QStringList watched = m_window->temp_db->returnActiveGids();
    const auto active = tellActive();
    if (!active && (!watched.isEmpty() || m_idle)) {
        reconnectAria();
        return;
    }
    QList<QVariantMap> batch = active ? active->second : QList<QVariantMap>();
    QStringList departed;
    for (const QString &gid : watched) {
        if (!active || !active->first.contains(gid))
            departed.append(gid);
    }
    // Downloads queued or paused in the engine have not left it: one call
    // brings all their records, and they call for no early write.
    if (active && !departed.isEmpty()) {
        if (const auto waiting = tellWaiting(departed.size())) {
            for (int n = 0; n < waiting->first.size(); ++n) {
                if (departed.removeOne(waiting->first.at(n)))
                    batch.append(waiting->second.at(n));
            }
        }
    }
    for (const QString &gid : departed) {
        if (const std::optional<QVariantMap> record = tellStatus(gid, m_window)) {
            batch.append(*record);
            writeTrigger = true;
            // The completion steps have run; no later pass may ask again.
            if (record->value(QStringLiteral("status")).toString() == QLatin1String("complete"))
                m_window->temp_db->updateSingleTable(
                    {{QStringLiteral("gid"), gid},
                     {QStringLiteral("status"), QStringLiteral("deactive")}});
        } else if (const std::optional<DbRecord> stored =
                       m_window->marrowvale_db->searchGidInDownloadTable(gid)) {
            batch.append(*stored);
        } else {
            reconnectAria();
        }
    }
    // An empty batch after an empty one changes nothing the window shows:
    // the window thread sleeps on.
    if (!(batch.isEmpty() && m_lastBatchEmpty))
        emit DOWNLOAD_INFO_SIGNAL(batch);
    m_lastBatchEmpty = batch.isEmpty();
    m_window->passDone();
    m_idle = watched.isEmpty() && batch.isEmpty() && !m_window->anyQueueRunning();

    if (writeCounter == 4)
        writeTrigger = true;
    else
        ++writeCounter;
    if (!writeTrigger) {
        unwritten = batch;
        return;
    }
    unwritten.clear();
    if (!batch.isEmpty() && !m_window->marrowvale_db->updateDownloadTable(batch))
        reconnectAria();
    writeTrigger = false;
    writeCounter = -1;
}

bool CheckDownloadInfoThread::heartbeatFindsAllQuiet() {
    // Looked at without waking the engine; an engine we did not start (taken
    // over) is asked by a whole pass. The last pass found nothing watched.
    return m_window->watchMarks() == m_watchMarksSeen && ourEngineRunning();
}

void CheckDownloadInfoThread::reconnectAria() {
    m_window->aria2_disconnected.store(0);
    // Closing starts no engine, so asking would only delay the loop's end.
    if (m_window->closing.load() || answered(aria2Version()))
        return;
    const QVariant answer = startEngine(m_window, [] {});
    if (m_window->closing.load())
        return;
    emit RECONNECTARIASIGNAL(answered(answer) ? versionOf(answer)
                                              : QStringLiteral("did not respond"));
}

void MainWindow::reconnectAria(const QString &answer) {
    if (closing.load())
        return;
    if (answer == QLatin1String("did not respond")) {
        showEngineMissing();
        notifySend(mainwindow_src_ui_tr::tr("Marrowvale can not connect to Aria2"),
                   mainwindow_src_ui_tr::tr("Restart Marrowvale"), 10000,
                   QStringLiteral("critical"));
        sendToLog(QStringLiteral("Marrowvale can not connect to Aria2"), QStringLiteral("ERROR"));
        return;
    }
    watchEngineEnd();
    statusbar->showMessage(mainwindow_src_ui_tr::tr("Reconnecting Aria2..."));
    sendToLog(QStringLiteral("Reconnecting Aria2 ..."), QStringLiteral("INFO"));
    for (const QString &gid : marrowvale_db->returnDownloadingItems())
        startDownloadLink(gid);
    // Stopping a paused download asks the engine; not on the window thread.
    const QStringList paused = marrowvale_db->returnPausedItems();
    if (!paused.isEmpty()) {
        QThread *stopper = QThread::create([this, paused] {
            for (const QString &gid : paused)
                downloadStop(gid, this);
        });
        stopper->setParent(this);
        registerThread(stopper);
        stopper->start();
    }
    statusbar->showMessage(mainwindow_src_ui_tr::tr("Marrowvale reconnected aria2 successfully"));
    sendToLog(QStringLiteral("Marrowvale reconnected aria2 successfully"), QStringLiteral("INFO"));
}

// --- Table pause handshake --------------------------------------------------------

void MainWindow::holdTableThen(const std::function<void()> &secondHalf) {
    // No table operation starts once closing has begun.
    if (closing.load())
        return;
    if (checking_flag.load() == 2) {
        secondHalf();
        return;
    }
    // Operations asked for while one waits run after it, one per hold: two
    // waiters could both take one grant, or one could miss it.
    m_heldTableWork.append(secondHalf);
    askToHoldTable();
}

void MainWindow::askToHoldTable() {
    if (m_tableWaiter)
        return;
    auto *waiter = new WaitThread(this);
    m_tableWaiter = waiter;
    connect(waiter, &WaitThread::QTABLEREADY, this, [this] {
        m_tableWaiter = nullptr;
        if (m_heldTableWork.isEmpty() || closing.load()) {
            // What it asked for already ran under another hold.
            checking_flag.store(0);
            return;
        }
        // Each operation releases the loop at its end; one that keeps it
        // held (a move-button burst) lets the next run at once.
        while (!m_heldTableWork.isEmpty() && checking_flag.load() == 2)
            m_heldTableWork.takeFirst()();
        if (!m_heldTableWork.isEmpty())
            askToHoldTable();
    });
    registerThread(waiter);
    waiter->start();
}

void MainWindow::holdTableWhilePressing(const std::function<void()> &secondHalf) {
    const bool firstPress = checking_flag.load() == 0;
    ++button_pressed_counter;
    holdTableThen(secondHalf);
    if (firstPress) {
        auto *releaser = new ButtonPressedThread(this);
        registerThread(releaser);
        releaser->start();
    }
}

bool MainWindow::holdLoopIfAsked() {
    int asked = 1;
    if (!checking_flag.compare_exchange_strong(asked, 2))
        return false;
    while (checking_flag.load() != 0 && shutdown_notification.load() == 0) {
        QThread::msleep(200);
        // A table operation that asked while the last one was ending is
        // granted without letting go.
        asked = 1;
        checking_flag.compare_exchange_strong(asked, 2);
    }
    return true;
}

void WaitThread::run() {
    while (m_window->checking_flag.load() != 2) {
        // A loop that has ended grants nothing any more.
        if (m_window->shutdown_notification.load() != 0)
            return;
        // Asks again when a hold it did not ask for (a move burst) ends.
        int free = 0;
        if (m_window->checking_flag.compare_exchange_strong(free, 1))
            m_window->wakeMonitor();
        msleep(50);
    }
    emit QTABLEREADY();
}

void ButtonPressedThread::run() {
    int lastSeen = m_window->button_pressed_counter.load() + 1;
    while (lastSeen != m_window->button_pressed_counter.load()) {
        lastSeen = m_window->button_pressed_counter.load();
        QThread::sleep(2);
    }
    m_window->checking_flag.store(0);
}

// --- Watchers ---------------------------------------------------------------------

void CheckSelectedRowThread::run() {
    if (!m_window->waitForEngine(1000))
        return;
    // Only the selection, or a batch changing a selected row or a video
    // finder part (its strip), can change what the actions and strip offer.
    // Changes made before it began (the window shown, a row selected) count.
    quint64 seen = 0;
    while (m_window->sleepUntilSelectionMayChange(seen))
        emit CHECKSELECTEDROWSIGNAL();
}

void CheckingThread::run() {
    if (!m_window->waitForEngine(2000))
        return;
    const QString showWindowFile = tmpFile(QStringLiteral("show-window"));
    const QString pluginReady = tmpFile(QStringLiteral("marrowvale-plugin-ready"));
    // Told of changes in the folder instead of looking every 0.2 s; while
    // the window reads handed-over links, and where the folder cannot be
    // watched, it looks by the clock.
    QFileSystemWatcher folderWatcher;
    const bool watched = folderWatcher.addPath(marrowvaleTmpFolder());
    QTimer clock;
    bool readingLinks = false;
    const auto look = [&] {
        if (m_window->shutdown_notification.load() != 0) {
            quit();
            return;
        }
        if (QFile::exists(showWindowFile)) {
            QFile::remove(showWindowFile);
            emit SHOWMAINWINDOWSIGNAL();
        }
        if (readingLinks && !m_window->plugin_links_checked.load())
            return;
        readingLinks = false;
        if (QFile::exists(pluginReady)) {
            QFile::remove(pluginReady);
            m_window->plugin_links_checked.store(false);
            readingLinks = true;
            emit CHECKPLUGINDBSIGNAL();
        }
        clock.setInterval(readingLinks ? 500 : 200);
        if (readingLinks || !watched)
            clock.start();
        else
            clock.stop();
    };
    connect(&folderWatcher, &QFileSystemWatcher::directoryChanged, &clock, look);
    connect(&clock, &QTimer::timeout, &clock, look);
    look();
    exec();
}

void KeepAwakeThread::run() {
    if (!m_window->waitForEngine(1000))
        return;
    CursorStillness stillness;
    while (m_window->sleepUnlessClosing(20000)) {
        // A nudge moves the cursor only while something downloads; until then
        // the cursor is not read (each read is a round trip to the display).
        if (m_window->ongoing_downloads.load() == 0)
            continue;
        if (const std::optional<bool> forward = stillness.observe(QCursor::pos()))
            emit KEEPSYSTEMAWAKESIGNAL(*forward);
    }
}

std::optional<bool> CursorStillness::observe(const QPoint &position) {
    std::optional<bool> nudge;
    if (position == m_last) {
        nudge = m_forward;
        m_forward = !m_forward;
    }
    m_last = position;
    return nudge;
}

void MainWindow::startWatchers() {
    auto *monitor = new CheckDownloadInfoThread(this);
    m_monitor = monitor;
    connect(monitor, &CheckDownloadInfoThread::DOWNLOAD_INFO_SIGNAL, this,
            &MainWindow::checkDownloadInfo);
    connect(monitor, &CheckDownloadInfoThread::RECONNECTARIASIGNAL, this,
            &MainWindow::reconnectAria);
    registerThread(monitor);
    monitor->start();

    auto *selectionTicker = new CheckSelectedRowThread(this);
    connect(selectionTicker, &CheckSelectedRowThread::CHECKSELECTEDROWSIGNAL, this,
            &MainWindow::checkSelectedRow);
    registerThread(selectionTicker);
    selectionTicker->start();

    auto *flagWatcher = new CheckingThread(this);
    connect(flagWatcher, &CheckingThread::CHECKPLUGINDBSIGNAL, this, &MainWindow::checkPluginCall);
    connect(flagWatcher, &CheckingThread::SHOWMAINWINDOWSIGNAL, this, &MainWindow::showMainWindow);
    registerThread(flagWatcher);
    flagWatcher->start();

    ongoing_downloads.store(0);

    auto *keepAwakeTicker = new KeepAwakeThread(this);
    connect(keepAwakeTicker, &KeepAwakeThread::KEEPSYSTEMAWAKESIGNAL, this, &MainWindow::keepAwake);
    registerThread(keepAwakeTicker);
    keepAwakeTicker->start();

    auto *versionProbe = new CheckVersionsThread(this);
    registerThread(versionProbe);
    versionProbe->start();
}

// --- Version probe ------------------------------------------------------------------

QString reflowText(const QString &text, int width) {
    QStringList lines;
    QString line;
    for (const QString &word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.append(line);
            line.clear();
        }
        // A word longer than a line is cut into pieces of the width.
        QString rest = word;
        while (line.isEmpty() && rest.size() > width) {
            lines.append(rest.left(width));
            rest = rest.mid(width);
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + rest;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

void CheckVersionsThread::run() {
    const auto [osName, desktop] = osAndDesktopEnvironment();
    const ExternalProcess::Result result =
        ExternalProcess::run(ffmpegProgram(osName, QCoreApplication::applicationDirPath()),
                             {QStringLiteral("-version")});
    const bool installed = result.succeeded();
    m_window->ffmpeg_is_installed.store(installed);
    const QString text = installed ? QString::fromUtf8(result.standardOutput)
                                   : QStringLiteral("ffmpeg is not installed");
    const QString frame = QStringLiteral("\n**********\n");
    sendToLog(frame + reflowText(text, 70) + frame, QStringLiteral("INFO"));

    sendToLog(QStringLiteral("C++ run time: ") + QStringLiteral(__VERSION__),
              QStringLiteral("INFO"));
    sendToLog(QStringLiteral("QT version: ") + QString::fromLatin1(qVersion()),
              QStringLiteral("INFO"));
    sendToLog(QStringLiteral("Qt interface: Qt Widgets ") + QStringLiteral(QT_VERSION_STR),
              QStringLiteral("INFO"));
    sendToLog(QStringLiteral("Operating system: ") + osName, QStringLiteral("INFO"));
    if (desktop)
        sendToLog(QStringLiteral("Desktop env.: ") + *desktop, QStringLiteral("INFO"));
}
