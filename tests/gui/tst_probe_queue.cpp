// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitestmain.h"
#include "probe_queue.h"

#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

// The queue with workers that hold until the test lets them end.
class TestProbeQueue : public QObject {
    Q_OBJECT

    QSemaphore m_release;
    std::atomic_int m_made{0};
    std::atomic_int m_ran{0};
    std::atomic_int m_peak{0};
    std::atomic_int m_running{0};

    std::function<QThread *()> worker() {
        return [this] {
            ++m_made;
            return QThread::create([this] {
                const int now = ++m_running;
                int peak = m_peak.load();
                while (now > peak && !m_peak.compare_exchange_weak(peak, now)) {
                }
                m_release.acquire();
                --m_running;
                ++m_ran;
            });
        };
    }

private slots:
    void init() {
        m_release.acquire(m_release.available());
        m_made = m_ran = m_peak = m_running = 0;
    }

    // Many added at once run at most kRunning at a time, every one in the
    // end; a finished worker is deleted.
    void runsAFewAtATime() {
        QList<QPointer<QThread>> admitted;
        ProbeQueue queue([&admitted](QThread *made) {
            admitted.append(made);
            return true;
        });
        QObject owner;
        for (int i = 0; i < 50; ++i)
            queue.add(&owner, worker());
        QCOMPARE(m_made.load(), ProbeQueue::kRunning);
        QCOMPARE(queue.waiting(), 50 - ProbeQueue::kRunning);
        QTRY_COMPARE(m_running.load(), ProbeQueue::kRunning);
        m_release.release(50);
        QTRY_COMPARE(m_ran.load(), 50);
        QTRY_COMPARE(queue.running(), 0);
        QCOMPARE(m_made.load(), 50);
        QCOMPARE(m_peak.load(), ProbeQueue::kRunning);
        QTRY_VERIFY(std::all_of(admitted.cbegin(), admitted.cend(),
                                [](const QPointer<QThread> &each) { return each.isNull(); }));
    }

    // What waits is never made once its owner has gone (a closed dialog) or
    // closing has begun; other owners' probes go on.
    void dropsWhatWaits_data() {
        QTest::addColumn<bool>("closing");
        QTest::newRow("owner gone") << false;
        QTest::newRow("closing begun") << true;
    }
    void dropsWhatWaits() {
        QFETCH(bool, closing);
        bool closed = false;
        ProbeQueue queue([&closed](QThread *) { return !closed; });
        auto dialog = std::make_unique<QObject>();
        QObject window;
        for (int i = 0; i < 20; ++i)
            queue.add(dialog.get(), worker());
        queue.add(&window, worker());
        if (closing)
            closed = true;
        else
            dialog.reset();
        m_release.release(ProbeQueue::kRunning + 1);
        QTRY_COMPARE(queue.running(), 0);
        QCOMPARE(queue.waiting(), 0);
        // The window's own probe runs unless closing has begun.
        QCOMPARE(m_ran.load(), ProbeQueue::kRunning + (closing ? 0 : 1));
        QCOMPARE(m_made.load(), ProbeQueue::kRunning + 1);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestProbeQueue)
#include "tst_probe_queue.moc"
