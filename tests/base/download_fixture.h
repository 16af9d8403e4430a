// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download_host.h"
#include "logger.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>

/// The window's part for the download operations, over in-memory tables
/// (the records are those the main database keeps). Records every notification.
class MemoryHost : public DownloadHost {
public:
    void addDownload(const QString &gid, const QVariantMap &addLink, const QString &status) {
        QMutexLocker locker(&m_mutex);
        QVariantMap record = addLink;
        record.insert(QStringLiteral("gid"), gid);
        m_addLink.insert(gid, record);
        m_download.insert(gid, {{QStringLiteral("gid"), gid}, {QStringLiteral("status"), status}});
    }
    QVariantMap download(const QString &gid) {
        QMutexLocker locker(&m_mutex);
        return m_download.value(gid);
    }
    QVariantMap addLink(const QString &gid) {
        QMutexLocker locker(&m_mutex);
        return m_addLink.value(gid);
    }
    void setVideoFinderGid(const QString &gid) {
        QMutexLocker locker(&m_mutex);
        m_videoGids << gid;
    }
    QList<QStringList> notifications() {
        QMutexLocker locker(&m_mutex);
        return m_notifications;
    }

    std::optional<QVariantMap> searchGidInAddLinkTable(const QString &gid) override {
        QMutexLocker locker(&m_mutex);
        return m_addLink.contains(gid) ? std::optional<QVariantMap>(m_addLink.value(gid))
                                       : std::nullopt;
    }
    std::optional<QVariantMap> searchGidInDownloadTable(const QString &gid) override {
        QMutexLocker locker(&m_mutex);
        return m_download.contains(gid) ? std::optional<QVariantMap>(m_download.value(gid))
                                        : std::nullopt;
    }
    std::optional<QVariantMap> searchGidInVideoFinderTable(const QString &gid) override {
        QMutexLocker locker(&m_mutex);
        if (!m_videoGids.contains(gid))
            return std::nullopt;
        return QVariantMap{{QStringLiteral("video_gid"), gid}};
    }
    void updateDownloadTable(const QList<QVariantMap> &records) override {
        update(m_download, records);
    }
    void updateAddLinkTable(const QList<QVariantMap> &records) override {
        update(m_addLink, records);
    }
    void setDefaultGidInAddlinkTable(const QString &gid, bool startTime, bool endTime,
                                     bool afterDownload) override {
        QMutexLocker locker(&m_mutex);
        QVariantMap &record = m_addLink[gid];
        if (startTime)
            record.insert(QStringLiteral("start_time"), QVariant());
        if (endTime)
            record.insert(QStringLiteral("end_time"), QVariant());
        if (afterDownload)
            record.insert(QStringLiteral("after_download"), QVariant());
    }
    void notifySend(const QString &title, const QString &message, int timeMs,
                    const QString &kind) override {
        QMutexLocker locker(&m_mutex);
        m_notifications << QStringList{title, message, QString::number(timeMs), kind};
    }

private:
    void update(QHash<QString, QVariantMap> &table, const QList<QVariantMap> &records) {
        QMutexLocker locker(&m_mutex);
        for (const QVariantMap &record : records) {
            QVariantMap &row = table[record.value(QStringLiteral("gid")).toString()];
            for (auto it = record.cbegin(); it != record.cend(); ++it) {
                if (!it.value().isNull())
                    row.insert(it.key(), it.value());
            }
        }
    }

    QMutex m_mutex;
    QHash<QString, QVariantMap> m_download;
    QHash<QString, QVariantMap> m_addLink;
    QStringList m_videoGids;
    QList<QStringList> m_notifications;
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
