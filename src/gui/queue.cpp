// SPDX-License-Identifier: GPL-3.0-or-later
// The queue engine: one thread per started queue.
#include "queue.h"

#include "data_base.h"
#include "download.h"
#include "logger.h"
#include "settings.h"
#include "translation_contexts.h"
#include "useful_tools.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>

namespace {

constexpr int kPasses = 5;
// A download that waits for its start time is looked at as often as the
// engine's own start-time wait looks at the clock, so an end time that comes
// meanwhile (or a clock that jumps past it) is seen.
constexpr int kClockLookMs = 2100;
// Every change wakes the queue; this bound only guards against a lost wake.
constexpr int kSafetyWakeMs = 10000;
// The driver of a pair offers no wake-up; its joining is looked at.
constexpr int kJoiningLookMs = 500;
constexpr int kPairEndLookMs = 1000;
// A monitoring pass writes its batch after handing it out; a later pass
// has written it.
constexpr int kPassBoundMs = 1000;

QString storedStatus(MarrowvaleDB &db, const QString &gid) {
    const std::optional<DbRecord> record = db.searchGidInDownloadTable(gid);
    return record ? record->value(QStringLiteral("status")).toString() : QString();
}

// The schedules' clock, to the second.
QDateTime scheduleNow() {
    return QDateTime::fromString(nowDate(), QStringLiteral("yyyy/MM/dd , HH:mm:ss"));
}

} // namespace

QString queueWaitStartTime(const QTime &now, int hours, int minutes) {
    int hour = now.hour() + hours;
    int minute = now.minute() + minutes + (now.second() > 30 ? 1 : 0);
    if (minute > 59) {
        minute -= 60;
        ++hour;
    }
    if (hour > 23)
        hour -= 24;
    return QString::number(hour) + QLatin1Char(':') + QString::number(minute);
}

QDateTime nextMinuteOfDay(const QDateTime &from, const QString &time, bool current) {
    const int minuteOfDay = sigmaTime(time);
    if (minuteOfDay < 0)
        return {};
    const QTime start(minuteOfDay / 60 % 24, minuteOfDay % 60);
    const QDateTime today(from.date(), start);
    if (current && today <= from && from < today.addSecs(60))
        return from;
    return today > from ? today : today.addDays(1);
}

Queue::Queue(const QString &category, const std::optional<QString> &start_time,
             const std::optional<QString> &end_time, bool reverse, MainWindow *window)
    : MainWindowThread(window)
    , category(category)
    , start_time(start_time)
    , end_time(end_time)
    , reverse(reverse) {}

void Queue::setLimitValue(double limit_spinBox_value, const QString &limit_comboBox_value) {
    QMutexLocker locker(&m_mutex);
    m_limitValue = limit_spinBox_value;
    m_limitUnit = limit_comboBox_value;
}

std::pair<double, QString> Queue::limitValue() const {
    QMutexLocker locker(&m_mutex);
    return {m_limitValue, m_limitUnit};
}

void Queue::observeBatch(const QList<QVariantMap> &batch) {
    QMutexLocker locker(&m_mutex);
    if (m_watched.isEmpty())
        return;
    for (const QVariantMap &record : batch) {
        if (record.value(QStringLiteral("gid")).toString() != m_watched)
            continue;
        const QString status = record.value(QStringLiteral("status")).toString();
        if (status.isEmpty() || status == m_status)
            return;
        m_status = status;
        locker.unlock();
        ++m_statusChanges;
        m_window->wakeSleepers();
        return;
    }
}

void Queue::watch(const QString &gid) {
    QMutexLocker locker(&m_mutex);
    m_watched = gid;
    // What the queue writes before handing the download over.
    m_status = QStringLiteral("waiting");
}

QString Queue::watchedStatus() const {
    QMutexLocker locker(&m_mutex);
    return m_status;
}

bool Queue::leaving() const {
    return stop.load() || m_window->closing.load();
}

void Queue::run() {
    const QDateTime begun = scheduleNow();
    // An end minute is counted from the moment the queue's first download
    // may start; the same minute again is the next day's.
    if (end_time) {
        const QDateTime from = start_time ? nextMinuteOfDay(begun, *start_time, true) : begun;
        const QDateTime deadline = nextMinuteOfDay(from, *end_time, false);
        if (deadline.isValid())
            m_deadline = deadline;
    }
    int started = 0;
    bool startedInPass = false;
    for (int pass = 0; pass < kPasses && !break_for_loop.load(); ++pass) {
        // The status of the last download reached the database only once the
        // monitoring loop has passed again.
        if (startedInPass && !(m_window->sleepUntilNextPass(kPassBoundMs) &&
                               m_window->sleepUntilNextPass(kPassBoundMs))) {
            stopped();
            break;
        }
        startedInPass = false;
        for (const QString &gid : orderOfWork()) {
            if (!leaving())
                takeUpPair(gid);
            const QString status = storedStatus(*m_window->marrowvale_db, gid);
            if (status == QLatin1String("complete") || status.isEmpty())
                continue;
            const QString last = runItem(gid, ++started);
            startedInPass = true;
            if (last == QLatin1String("stopped")) {
                stopped();
                break;
            }
        }
    }
    completed();
}

QStringList Queue::orderOfWork() const {
    const std::optional<DbRecord> record =
        m_window->marrowvale_db->searchCategoryInCategoryTable(category);
    QStringList gids =
        record ? record->value(QStringLiteral("gid_list")).toStringList() : QStringList();
    // The list is oldest first; the table shows the newest on top.
    if (!reverse)
        std::reverse(gids.begin(), gids.end());
    // A pair's video goes first whichever way the list runs: the audio row is
    // the newer of the two.
    const MarrowvaleDB::VideoFinderGids pairs = m_window->marrowvale_db->returnVideoFinderGids();
    for (int index = 0; index < gids.size(); ++index) {
        const int pair = pairs.audio.indexOf(gids.at(index));
        if (pair < 0)
            continue;
        const int video = gids.indexOf(pairs.video.at(pair), index);
        if (video > index)
            gids.move(video, index);
    }
    return gids;
}

void Queue::takeUpPair(const QString &gid) {
    const std::optional<DbRecord> pair = m_window->marrowvale_db->searchGidInVideoFinderTable(gid);
    if (!pair)
        return;
    const QStringList gids{pair->value(QStringLiteral("video_gid")).toString(),
                           pair->value(QStringLiteral("audio_gid")).toString()};
    if (!m_pairs.contains(gids))
        m_pairs.append(gids);
    // In a queue the driver only waits for the two downloads and joins them.
    MainWindow *window = m_window;
    QMetaObject::invokeMethod(window, [window, record = *pair, video = gids.first()] {
        if (!window->closing.load() && !window->videoFinderDriver(video))
            window->startVideoFinder(record);
    });
}

QString Queue::runItem(const QString &gid, int started) {
    if (leaving() || endTimeHasCome())
        return QStringLiteral("stopped");

    DbRecord schedule{{QStringLiteral("gid"), gid}};
    std::optional<QString> itemStart;
    if (started == 1 && start_time) {
        itemStart = start_time;
    } else if (started > 1) {
        const QList<int> wait = Settings::numbers(QStringLiteral("wait-queue"));
        if (wait.size() == 2 && (wait.at(0) != 0 || wait.at(1) != 0))
            itemStart = queueWaitStartTime(scheduleNow().time(), wait.at(0), wait.at(1));
    }
    // A download that would start at or after the end time is not handed over.
    if (itemStart && m_deadline && nextMinuteOfDay(scheduleNow(), *itemStart, true) >= *m_deadline)
        return waitForEndTime();
    if (itemStart)
        schedule.insert(QStringLiteral("start_time"), *itemStart);
    if (end_time)
        schedule.insert(QStringLiteral("end_time"), *end_time);
    MarrowvaleDB &db = *m_window->marrowvale_db;
    if (schedule.size() > 1)
        db.updateAddLinkTable({schedule});

    watch(gid);
    // Written before the hand-over, so the monitoring loop never reports
    // the status of the download's last try as this one's.
    db.updateDownloadTable(
        {{{QStringLiteral("gid"), gid}, {QStringLiteral("status"), QStringLiteral("waiting")}}});
    MainWindow *window = m_window;
    QPointer<Queue> self(this);
    QMetaObject::invokeMethod(window, [window, self, gid] {
        if (self && !self->stop.load())
            window->startDownloadLink(gid);
    });
    // The limit reaches the new download once it runs.
    if (limit.load())
        limit_changed.store(true);
    const QString last = followItem(gid);
    watch(QString());
    return last;
}

QString Queue::followItem(const QString &gid) {
    for (;;) {
        const quint64 seen = m_statusChanges.load();
        const QString status = watchedStatus();
        if (status == QLatin1String("error")) {
            sendToLog(QStringLiteral("Download failed - GID : ") + gid +
                          QStringLiteral("- Message : error"),
                      QStringLiteral("ERROR"));
            return status;
        }
        if (status == QLatin1String("complete")) {
            sendToLog(QStringLiteral("Download complete - GID : ") + gid, QStringLiteral("INFO"));
            // The pair is joined before the next download starts.
            while (pairIsJoining(gid) && !leaving() &&
                   m_window->sleepUnlessClosing(kJoiningLookMs)) {
            }
            return status;
        }
        if (status == QLatin1String("stopped"))
            return status;
        if (leaving())
            return stopItem(gid);
        if (status == QLatin1String("downloading") && limit_changed.exchange(false))
            applyLimit(gid);
        const bool scheduled = status == QLatin1String("scheduled");
        if (scheduled && endTimeHasCome()) {
            // Its start-time wait sees the stop and hands nothing over.
            downloadStop(gid, m_window);
            return QStringLiteral("stopped");
        }
        m_window->sleepUntil(
            [&] {
                return m_statusChanges.load() != seen || stop.load() ||
                       (limit_changed.load() && status == QLatin1String("downloading"));
            },
            scheduled && m_deadline ? kClockLookMs : kSafetyWakeMs);
    }
}

QString Queue::stopItem(const QString &gid) {
    if (downloadStop(gid, m_window) == QLatin1String("None") &&
        aria2Version().type() != QVariant::Map)
        QMetaObject::invokeMethod(m_window, &MainWindow::aria2Disconnected);
    return QStringLiteral("stopped");
}

void Queue::applyLimit(const QString &gid) {
    if (!limit.load()) {
        limitSpeed(gid, QStringLiteral("0"));
        return;
    }
    const auto [value, unit] = limitValue();
    limitSpeed(gid, QString::number(value) +
                        (unit == QLatin1String("KiB/s") ? QLatin1Char('K') : QLatin1Char('M')));
}

bool Queue::endTimeHasCome() const {
    return m_deadline && scheduleNow() >= *m_deadline;
}

QString Queue::waitForEndTime() {
    while (!endTimeHasCome()) {
        if (leaving())
            return QStringLiteral("stopped");
        const qint64 left = scheduleNow().msecsTo(*m_deadline);
        m_window->sleepUntil([this] { return stop.load(); },
                             static_cast<int>(std::clamp<qint64>(left, 1, kClockLookMs)));
    }
    return QStringLiteral("stopped");
}

bool Queue::pairIsJoining(const QString &gid) const {
    for (const QStringList &pair : m_pairs) {
        if (!pair.contains(gid))
            continue;
        const QPointer<QThread> driver = m_window->videoFinderDriver(pair.first());
        const auto value = [&driver](const char *name) {
            return driver ? driver->property(name).toString() : QString();
        };
        return value("video_completed") == QLatin1String("yes") &&
               value("audio_completed") == QLatin1String("yes") &&
               value("active") == QLatin1String("yes");
    }
    return false;
}

void Queue::stopped() {
    const bool byUser = stop.load() || m_window->closing.load();
    MarrowvaleDB &db = *m_window->marrowvale_db;
    for (const QStringList &pair : std::as_const(m_pairs)) {
        const std::optional<DbRecord> record = db.searchGidInVideoFinderTable(pair.first());
        if (!record)
            continue;
        const QPointer<QThread> driver = m_window->videoFinderDriver(pair.first());
        const bool bothComplete = storedStatus(db, pair.first()) == QLatin1String("complete") &&
                                  storedStatus(db, pair.last()) == QLatin1String("complete");
        if (!bothComplete) {
            // The driver gives up on a pair the queue will not finish.
            db.updateVideoFinderTable({{{QStringLiteral("video_gid"), pair.first()},
                                        {QStringLiteral("checking"), QStringLiteral("no")}}});
            if (driver)
                driver->setProperty("checking", QStringLiteral("no"));
        } else if (!byUser && after.load() &&
                   record->value(QStringLiteral("muxing_status")).toString() ==
                       QLatin1String("started")) {
            // The system goes down only once the pair is joined.
            while (driver && driver->property("active").toString() == QLatin1String("yes") &&
                   m_window->sleepUnlessClosing(kPairEndLookMs)) {
            }
        }
    }
    // A stop by the user never shuts the computer down.
    if (byUser) {
        start.store(false);
        after.store(false);
        m_window->temp_db->updateQueueTable(
            {{QStringLiteral("category"), category},
             {QStringLiteral("shutdown"), QStringLiteral("canceled")}});
    }
    stop.store(true);
    limit.store(false);
    limit_changed.store(false);
    break_for_loop.store(true);
    emit REFRESHTOOLBARSIGNAL(category);
    notify(QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Marrowvale"),
           QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Queue Stopped!"), 10000,
           QStringLiteral("no"));
    sendToLog(QStringLiteral("Queue stopped"), QStringLiteral("INFO"));
}

void Queue::completed() {
    // A stopped queue has ended already; closing arms nothing.
    if (!start.exchange(false) || m_window->closing.load())
        return;
    if (after.load()) {
        if (!shutDown() && osAndDesktopEnvironment().first != QLatin1String("Windows"))
            killAria();
        m_window->temp_db->updateQueueTable(
            {{QStringLiteral("category"), category},
             {QStringLiteral("shutdown"), QStringLiteral("shutdown")}});
        notify(QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Marrowvale is shutting down"),
               QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "your system in 20 seconds"), 15000,
               QStringLiteral("warning"));
    }
    notify(QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Marrowvale"),
           QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Queue completed!"), 10000,
           QStringLiteral("queue"));
    sendToLog(QStringLiteral("Queue completed"), QStringLiteral("INFO"));
    stop.store(true);
    limit.store(false);
    limit_changed.store(false);
    after.store(false);
    emit REFRESHTOOLBARSIGNAL(category);
}

void Queue::notify(const char *title, const char *message, int timeMs, const QString &kind) {
    if (!m_window->closing.load())
        m_window->notifySend(mainwindow_src_ui_tr::tr(title), mainwindow_src_ui_tr::tr(message),
                             timeMs, kind);
}
