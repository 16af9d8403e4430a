// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data_base.h"
#include "mainwindow.h"

#include <QString>
#include <QVariantMap>

#include <atomic>

/// Drives one video-finder pair: the video's download, then the audio's,
/// then the join. Its state is published as properties ("yes"/"no", and
/// muxing "no", "started", "complete", "error") that the status handler,
/// queues and the video-finder panel read and write from their threads.
class VideoFinder : public MainWindowThread {
    Q_OBJECT
    Q_PROPERTY(QString video_completed READ videoCompleted WRITE setVideoCompleted)
    Q_PROPERTY(QString audio_completed READ audioCompleted WRITE setAudioCompleted)
    Q_PROPERTY(QString checking READ checking WRITE setChecking)
    Q_PROPERTY(QString muxing READ muxing)
    Q_PROPERTY(QString active READ active)

public:
    VideoFinder(const QVariantMap &video_finder_dictionary, MainWindow *window);

    QString videoCompleted() const { return yesNo(m_videoCompleted); }
    void setVideoCompleted(const QString &value) { m_videoCompleted = isYes(value); }
    QString audioCompleted() const { return yesNo(m_audioCompleted); }
    void setAudioCompleted(const QString &value) { m_audioCompleted = isYes(value); }
    QString checking() const { return yesNo(m_checking); }
    void setChecking(const QString &value) { m_checking = isYes(value); }
    QString muxing() const;
    QString active() const { return yesNo(m_active); }

signals:
    /// error, final_path, final_size, video_gid, audio_gid, download_path, category.
    void VIDEOFINDERCOMPLETED(const QVariantMap &record);

protected:
    void run() override;

private:
    enum class Muxing { No, Started, Complete, Error };

    static QString yesNo(const std::atomic_bool &flag) {
        return flag.load() ? QStringLiteral("yes") : QStringLiteral("no");
    }
    static bool isYes(const QString &value) { return value == QLatin1String("yes"); }

    /// Starts gid's download from the window thread (single downloads only;
    /// a queue starts its own) and waits until done says it is complete or
    /// the pair stops being checked; false when closing began.
    bool downloadPart(const QString &gid, bool single, const std::atomic_bool &done);
    void writePair(const DbRecord &changes);

    const QVariantMap m_pair;
    const QString m_videoGid;
    const QString m_audioGid;
    std::atomic_bool m_videoCompleted{false};
    std::atomic_bool m_audioCompleted{false};
    std::atomic_bool m_checking{false};
    std::atomic<Muxing> m_muxing{Muxing::No};
    std::atomic_bool m_active{false};
};
