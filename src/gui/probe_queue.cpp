// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe_queue.h"

#include <QThread>

#include <utility>

// No probe runs at first. limit caps how many made workers run at once.
ProbeQueue::ProbeQueue(std::function<bool(QThread *)> admit, QObject *parent, int limit)
    : QObject(parent)
    , m_admit(std::move(admit))
    , m_limit(limit) {}

void ProbeQueue::add(QObject *owner, std::function<QThread *()> make) {
    m_waiting.push_back({owner, std::move(make)});
    startNext();
}

// Fills free slots from the front, in the order probes were added. It is called on each add and
// again as each worker finishes. With a limit of 8 and ten probes added, eight start at once and
// the last two start as the first two end.
void ProbeQueue::startNext() {
    while (m_running < m_limit && !m_waiting.empty()) {
        Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        // A closed dialog's probes are dropped unmade.
        if (!next.owner)
            continue;
        QThread *worker = next.make();
        // Workers already running go on to their end. Only the waiting ones are dropped.
        if (!m_admit(worker)) {
            delete worker;
            m_waiting.clear();
            return;
        }
        ++m_running;
        connect(worker, &QThread::finished, this, [this, worker] {
            --m_running;
            worker->deleteLater();
            startNext();
        });
        worker->start();
    }
}
