// SPDX-License-Identifier: GPL-3.0-or-later
// Sleeping while nothing downloads: the monitoring loop waits to be woken by
// our own code instead of asking the engine five times a second, and the
// selection ticker follows the batches and the selection of a shown window.
#include "mainwindow.h"

#include "queue.h"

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

bool MainWindow::sleepUntilWoken(int ms) {
    std::unique_lock<std::mutex> locker(m_closingMutex);
    m_monitorWake.wait_for(locker, std::chrono::milliseconds(ms),
                           [this] { return shutdown_notification.load() != 0 || m_monitorWoken; });
    m_monitorWoken = false;
    return shutdown_notification.load() == 0;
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

bool MainWindow::sleepUntilSelectionMayChange() {
    std::unique_lock<std::mutex> locker(m_closingMutex);
    const quint64 passes = m_passes;
    const quint64 changes = m_selectionChanges;
    m_passWake.wait(locker, [&] {
        return shutdown_notification.load() != 0 ||
               (m_windowShown && (m_passes != passes || m_selectionChanges != changes));
    });
    return shutdown_notification.load() == 0;
}

void MainWindow::selectionMayChange() {
    const bool shown = isVisible() && !isMinimized();
    {
        const std::lock_guard<std::mutex> locker(m_closingMutex);
        m_windowShown = shown;
        ++m_selectionChanges;
    }
    m_passWake.notify_all();
}
