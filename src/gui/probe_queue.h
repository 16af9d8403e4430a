// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QThread;

/// Runs the name probes of links a few at a time: a batch of thousands of links must
/// not mean thousands of threads, nor thousands of connections to one server.
/// Lives on the window thread; every worker is made only when its turn comes.
class ProbeQueue : public QObject {
    Q_OBJECT
public:
    /// Probes running at once unless the queue is given its own limit.
    static constexpr int kRunning = 8;

    /// admit registers a made worker before it starts; false (closing has
    /// begun) drops it and every one still waiting.
    explicit ProbeQueue(std::function<bool(QThread *)> admit, QObject *parent = nullptr,
                        int limit = kRunning);

    /// make builds the worker with its signals connected; it is called in
    /// the worker's turn, or never when owner has gone by then.
    void add(QObject *owner, std::function<QThread *()> make);

    /// Probes started and not yet ended.
    int running() const { return m_running; }
    /// Probes still waiting for their turn.
    int waiting() const { return static_cast<int>(m_waiting.size()); }

private:
    struct Waiting {
        QPointer<QObject> owner;
        std::function<QThread *()> make;
    };

    void startNext();

    std::function<bool(QThread *)> m_admit;
    const int m_limit;
    std::deque<Waiting> m_waiting;
    int m_running = 0;
};
