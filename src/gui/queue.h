// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantMap>

#include <atomic>
#include <optional>
#include <utility>

/// The start time ("H:m", no leading zeros) of a queue's next download after
/// a pause of hours and minutes, counted from now; a second above 30 counts
/// as a whole minute.
QString queueWaitStartTime(const QTime &now, int hours, int minutes);
/// The moment at which the minute of the day of time ("H:mm") next begins
/// after from; from itself when it lies in that minute and current counts.
QDateTime nextMinuteOfDay(const QDateTime &from, const QString &time, bool current);

/// Runs a category's downloads one after another (up to five passes): the
/// order taken when it started, its start time on the first unfinished item,
/// its end time on each, the pause between items, its speed limit, and at
/// its end the shutdown when asked. The window writes start, stop, limit,
/// limit_changed and after and wakes it (MainWindow::wakeSleepers).
class Queue : public MainWindowThread {
    Q_OBJECT
public:
    /// reverse: the bottom row (the oldest download) first.
    Queue(const QString &category, const std::optional<QString> &start_time,
          const std::optional<QString> &end_time, bool reverse, MainWindow *window);

    const QString category;
    const std::optional<QString> start_time;
    const std::optional<QString> end_time;
    const bool reverse;

    /// The queue runs; cleared by a stop or at its end.
    std::atomic_bool start{true};
    /// Set by the window to stop the queue; set by the queue when it ends.
    std::atomic_bool stop{false};
    std::atomic_bool limit{false};
    /// The limit must be (re)applied to the current download; taken and
    /// cleared in one step, so an Apply meanwhile is not lost.
    std::atomic_bool limit_changed{false};
    /// Shut the system down when the queue ends.
    std::atomic_bool after{false};
    std::atomic_bool break_for_loop{false};

    /// The limit that Apply took from the panel: value and unit ("KiB/s" or "MiB/s").
    void setLimitValue(double limit_spinBox_value, const QString &limit_comboBox_value);
    std::pair<double, QString> limitValue() const;

    /// Takes the current download's status from a batch of the monitoring
    /// loop; runs on the loop's thread.
    void observeBatch(const QList<QVariantMap> &batch);

signals:
    /// The queue has ended; the window rebuilds its toolbar when it shows category.
    void REFRESHTOOLBARSIGNAL(const QString &category);

protected:
    void run() override;

private:
    /// The category's gids in the order of work; empty without a record.
    QStringList orderOfWork() const;
    /// Starts the pair's driver when gid belongs to a video-finder pair.
    void takeUpPair(const QString &gid);
    /// Hands gid over and follows it; its last status ("complete", "error",
    /// "stopped").
    QString runItem(const QString &gid, int started);
    QString followItem(const QString &gid);
    /// Stops the current download at the user's stop or at closing.
    QString stopItem(const QString &gid);
    void applyLimit(const QString &gid);
    /// Waits for the end time while no download runs; "stopped" once it has come.
    QString waitForEndTime();
    bool endTimeHasCome() const;
    /// Whether the joining of the pair that gid completes still runs.
    bool pairIsJoining(const QString &gid) const;
    /// The queue stopped (by the user, closing or an end time).
    void stopped();
    /// The queue ran its passes or an end time stopped it.
    void completed();
    void notify(const char *title, const char *message, int timeMs, const QString &kind);
    bool leaving() const;
    QString watchedStatus() const;
    void watch(const QString &gid);

    /// The end time's moment: the first end minute after the queue's start.
    std::optional<QDateTime> m_deadline;
    /// [video gid, audio gid] of each pair the queue took up.
    QList<QStringList> m_pairs;

    mutable QMutex m_mutex; ///< guards what follows
    double m_limitValue = 0;
    QString m_limitUnit;
    QString m_watched;
    QString m_status;
    std::atomic<quint64> m_statusChanges{0};
};
