// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data_base.h"
#include "db_fixtures.h"
#include "download_host.h"
#include "logger.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>

#include <chrono>
#include <condition_variable>
#include <mutex>

/// The window's part for the download operations: a real main database in
/// the test's home, and a record of every notification.
class DbHost : public DownloadHost {
public:
    DbHost()
        : m_db(QDir::homePath() + QStringLiteral("/marrowvale.db")) {
        m_db.createTables();
    }

    MarrowvaleDB &marrowvaleDB() override { return m_db; }
    void notifySend(const QString &title, const QString &message, int timeMs,
                    const QString &kind) override {
        QMutexLocker locker(&m_mutex);
        m_notifications << QStringList{title, message, QString::number(timeMs), kind};
    }

    bool sleepUnlessClosing(int ms) override {
        std::unique_lock<std::mutex> locker(m_closingMutex);
        return !m_closingWake.wait_for(locker, std::chrono::milliseconds(ms),
                                       [this] { return m_closing; });
    }
    /// Closes (true) or reopens the program as the schedule waits see it.
    void setClosing(bool closing) {
        {
            const std::lock_guard<std::mutex> locker(m_closingMutex);
            m_closing = closing;
        }
        m_closingWake.notify_all();
    }

    /// A single download with its add-link record; extra replaces its keys.
    void addDownload(const QString &gid, const DbRecord &extra, const QString &status) {
        DbRecord addLink = DbFixtures::addLink(gid);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            addLink.insert(it.key(), it.value());
        addLink.remove(QStringLiteral("after_download"));
        m_db.insertInDownloadTable(
            {DbFixtures::download(gid, QStringLiteral("Single Downloads"), status)});
        m_db.insertInAddLinkTable({addLink});
    }
    /// Makes gid the video of a video-finder pair (with a fresh audio download).
    void makeVideoOfPair(const QString &gid, const QString &audioGid) {
        addDownload(audioGid, {}, QStringLiteral("stopped"));
        m_db.insertInVideoFinderTable({DbFixtures::videoPair(gid, audioGid)});
    }
    DbRecord download(const QString &gid) {
        return m_db.searchGidInDownloadTable(gid).value_or(DbRecord());
    }
    DbRecord addLink(const QString &gid) {
        return m_db.searchGidInAddLinkTable(gid).value_or(DbRecord());
    }
    void setStatus(const QString &gid, const QString &status) {
        m_db.updateDownloadTable(
            {{{QStringLiteral("gid"), gid}, {QStringLiteral("status"), status}}});
    }
    QList<QStringList> notifications() {
        QMutexLocker locker(&m_mutex);
        return m_notifications;
    }
    /// The stored status of gid when it was handed to the watch, or empty.
    void watchDownload(const QString &gid) override {
        const QString status = download(gid).value(QStringLiteral("status")).toString();
        QMutexLocker locker(&m_mutex);
        m_watchedAs.insert(gid, status);
    }
    QString statusWhenWatched(const QString &gid) {
        QMutexLocker locker(&m_mutex);
        return m_watchedAs.value(gid);
    }

private:
    MarrowvaleDB m_db;
    QMutex m_mutex;
    QList<QStringList> m_notifications;
    QHash<QString, QString> m_watchedAs;
    std::mutex m_closingMutex;
    std::condition_variable m_closingWake;
    bool m_closing = false;
};

inline void writeSetting(const QString &key, const QVariant &value) {
    QSettings settings(QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale"));
    settings.setValue(QStringLiteral("settings/") + key, value);
}

inline QString logText() {
    QFile file(logFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
