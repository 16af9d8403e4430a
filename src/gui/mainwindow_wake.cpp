// SPDX-License-Identifier: GPL-3.0-or-later
// Sleeping while nothing downloads: the monitoring loop waits to be woken by
// our own code or by the engine's end instead of asking the engine five times
// a second, and the selection ticker follows the selection of a shown window
// and the batches that change what it shows.
#include "mainwindow.h"

#include "download.h"
#include "external_process.h"
#include "queue.h"

#include <QTimer>

#include <chrono>

void MainWindow::wakeMonitor() {
    {
        const std::lock_guard<std::mutex> locker(m_closingMutex);
        m_monitorWoken = true;
    }
    m_monitorWake.notify_all();
}

void MainWindow::handedOver() {
    wakeMonitor();
}

void MainWindow::watchEngineEnd() {
    delete m_engineEndWatch;
    m_engineEndWatched.store(false);
    const qint64 pid = ariaProcessId();
    if (pid <= 0)
        return;
    auto *watch = new ProcessEndWatch(pid, this);
    if (!watch->valid()) {
        delete watch;
        return;
    }
    m_engineEndWatch = watch;
    connect(watch, &ProcessEndWatch::ended, this, [this, watch] {
        m_engineEndWatched.store(false);
        watch->deleteLater();
        wakeMonitor();
    });
    m_engineEndWatched.store(true);
}

bool MainWindow::sleepUntilWoken(int ms) {
    std::unique_lock<std::mutex> locker(m_closingMutex);
    const bool woken = m_monitorWake.wait_for(locker, std::chrono::milliseconds(ms), [this] {
        return shutdown_notification.load() != 0 || m_monitorWoken;
    });
    m_monitorWoken = false;
    return woken;
}

bool MainWindow::anyQueueRunning() {
    QMutexLocker locker(&mutex);
    for (const QPointer<QThread> &thread : std::as_const(queue_list_dict)) {
        const auto *queue = qobject_cast<const Queue *>(thread.data());
        if (queue && queue->start.load())
            return true;
    }
    return false;
}

bool MainWindow::sleepUntilSelectionMayChange(quint64 &seen) {
    std::unique_lock<std::mutex> locker(m_closingMutex);
    m_selectionWake.wait(locker, [&] {
        return shutdown_notification.load() != 0 || (m_windowShown && m_selectionChanges != seen);
    });
    seen = m_selectionChanges;
    return shutdown_notification.load() == 0;
}

void MainWindow::recheckSelectionSoon() {
    // As late as the ticker's old pace: a second press in between finds the
    // action still disabled.
    QTimer::singleShot(200, this, &MainWindow::selectionMayChange);
}

void MainWindow::selectionMayChange() {
    const bool shown = isVisible() && !isMinimized();
    {
        const std::lock_guard<std::mutex> locker(m_closingMutex);
        m_windowShown = shown;
        ++m_selectionChanges;
    }
    m_selectionWake.notify_all();
}
