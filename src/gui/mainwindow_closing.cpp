// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program: what is saved, stopped and waited for first.
#include "mainwindow.h"

#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "logger.h"
#include "settings.h"
#include "window_setup.h"

#include <QCloseEvent>
#include <QSettings>
#include <QSystemTrayIcon>

#include <atomic>
#include <memory>

namespace {

// Each step waits at most this long, so a silent engine or a stuck worker
// delays closing only by these bounds. Engine calls time out after 5 s.
constexpr int kStopsBoundMs = 8000;
constexpr int kShutDownBoundMs = 6000;
constexpr int kEngineEndBoundMs = 8000; // aria2 takes about 4 s to end
constexpr int kLoopBoundMs = 7000;
constexpr int kWritersBoundMs = 5000;

const QList<int> kStoredColumns = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

} // namespace

void MainWindow::closeEvent(QCloseEvent *event) {
    event->ignore();
    if (Settings::flag(QStringLiteral("hide-window")))
        putWindowAway();
    else
        closeAction();
}

void MainWindow::closeAction() {
    // A second Exit, or one pressed while a message box of the first waits,
    // does nothing.
    if (closing.exchange(true))
        return;
    saveWindowState();
    hide();
    sendToLog(QStringLiteral("Please wait ..."), QStringLiteral("INFO"));
    // As a switch to another category would: an edit of the shown queue's
    // times is not lost.
    storeQueuePanel();
    windUp();
    sendToLog(QStringLiteral("Marrowvale closed!"), QStringLiteral("INFO"));
    endProcess(0);
}

void MainWindow::saveWindowState() {
    windowSetup::saveGeometry(this, *marrowvale_setting, QStringLiteral("MainWindow"));
    for (int column : kStoredColumns)
        marrowvale_setting->setValue(QStringLiteral("MainWindow/column") + QString::number(column),
                                     download_table->columnWidth(column));
    marrowvale_setting->setValue(QStringLiteral("MainWindow/maximized"),
                                 isMaximized() ? QStringLiteral("yes") : QStringLiteral("no"));
    Settings::sync(*marrowvale_setting);
}

void MainWindow::windUp() {
    stopAllDownloads();
    system_tray_icon->hide();

    // Every download is stopped, with its partial and control files, before
    // the engine is asked to end; an engine being started finishes its try,
    // so that it is asked too.
    QList<QPointer<QThread>> stops{stop_all_thread, m_engineStarter.data()};
    {
        QMutexLocker locker(&mutex);
        for (const QPointer<QThread> &queue : std::as_const(queue_list_dict))
            stops.append(queue);
    }
    if (!waitForThreads(stops, QDeadlineTimer(kStopsBoundMs)))
        sendToLog(QStringLiteral("Downloads were still being stopped at closing"),
                  QStringLiteral("WARNING"));

    // A silent engine keeps the asker past the bound, so it owns its answer.
    const auto accepted = std::make_shared<std::atomic_bool>(false);
    QThread *asker = startWorker([accepted] { accepted->store(shutDown()); });
    if (!waitForThreads({QPointer<QThread>(asker)}, QDeadlineTimer(kShutDownBoundMs)))
        sendToLog(QStringLiteral("Aria2 did not answer the shutdown request"),
                  QStringLiteral("WARNING"));
    const QDeadlineTimer engineEnd(kEngineEndBoundMs);

    beginClosing();
    if (!waitForThreads({m_monitor.data()}, QDeadlineTimer(kLoopBoundMs)))
        sendToLog(QStringLiteral("The monitoring loop did not end in time"),
                  QStringLiteral("WARNING"));
    QList<QPointer<QThread>> writers;
    {
        QMutexLocker locker(&mutex);
        writers = threadPool;
    }
    if (!waitForThreads(writers, QDeadlineTimer(kWritersBoundMs)))
        sendToLog(QStringLiteral("Some workers were still running at closing"),
                  QStringLiteral("WARNING"));
    // The engine saves its control files as it ends; a silent one is left to
    // end with this process.
    if (accepted->load() && !waitForEngineEnd(static_cast<int>(engineEnd.remainingTime())))
        sendToLog(QStringLiteral("Aria2 is still ending"), QStringLiteral("WARNING"));

    marrowvale_db->closeConnections();
    plugins_db->closeConnections();
    temp_db->closeConnections();
}

bool MainWindow::waitForThreads(const QList<QPointer<QThread>> &threads, QDeadlineTimer deadline) {
    bool ended = true;
    for (const QPointer<QThread> &thread : threads) {
        if (thread && thread != QThread::currentThread() && !thread->wait(deadline))
            ended = false;
    }
    return ended;
}
