// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_finder.h"

#include "data_base.h"
#include "logger.h"
#include "useful_tools.h"

namespace {

const QString kSingleDownloads = QStringLiteral("Single Downloads");
// How late the driver may notice a part's end or a stop.
constexpr int kLookMs = 1000;

} // namespace

// The completion flags start from the stored pair, so a pair whose video finished in an earlier
// run goes straight to its audio, and one with both parts done goes straight to the join.
VideoFinder::VideoFinder(const QVariantMap &video_finder_dictionary, MainWindow *window)
    : MainWindowThread(window)
    , m_pair(video_finder_dictionary)
    , m_videoGid(video_finder_dictionary.value(QStringLiteral("video_gid")).toString())
    , m_audioGid(video_finder_dictionary.value(QStringLiteral("audio_gid")).toString()) {
    m_videoCompleted = isYes(m_pair.value(QStringLiteral("video_completed")).toString());
    m_audioCompleted = isYes(m_pair.value(QStringLiteral("audio_completed")).toString());
}

// Maps the atomic state to the strings the muxing property and the stored row use; Muxing::No
// leaves the switch and gives "no".
QString VideoFinder::muxing() const {
    switch (m_muxing.load()) {
    case Muxing::Started:
        return QStringLiteral("started");
    case Muxing::Complete:
        return QStringLiteral("complete");
    case Muxing::Error:
        return QStringLiteral("error");
    case Muxing::No:
        break;
    }
    return QStringLiteral("no");
}

// Every change is keyed by video_gid, which is inserted last, so a video_gid inside changes is
// replaced by this pair's own.
void VideoFinder::writePair(const DbRecord &changes) {
    DbRecord record = changes;
    record.insert(QStringLiteral("video_gid"), m_videoGid);
    m_window->marrowvale_db->updateVideoFinderTable({record});
}

// The loop ends true when done turns true or when checking is switched off from another thread; in
// the second case the part is not complete, and run sees that through the flag. sleepUntil wakes
// when the predicate holds or after kLookMs, and only its false answer ends the wait with false.
bool VideoFinder::downloadPart(const QString &gid, bool single, const std::atomic_bool &done) {
    if (single) {
        // Made on the window thread: the download worker is the window's child.
        MainWindow *window = m_window;
        // The lambda runs queued on the window's thread; gid is captured by value because the call
        // outlives this frame.
        QMetaObject::invokeMethod(window, [window, gid] { window->startDownloadLink(gid); });
    }
    while (!done.load() && m_checking.load()) {
        if (!m_window->sleepUntil([this, &done] { return done.load() || !m_checking.load(); },
                                  kLookMs))
            return false;
    }
    return true;
}

// The steps run in order: reset the state, register the shutdown row, set checking, wait for the
// video, then the audio, join, report, and finally release the shutdown row.
void VideoFinder::run() {
    m_muxing = Muxing::No;
    m_checking = false;
    m_active = true;
    MarrowvaleDB &db = *m_window->marrowvale_db;
    // A video with no download row gives an empty category, so the pair is handled as not single.
    const std::optional<DbRecord> video = db.searchGidInDownloadTable(m_videoGid);
    const QString category =
        video ? video->value(QStringLiteral("category")).toString() : QString();
    const bool single = category == kSingleDownloads;
    const QString shutdownRow = QStringLiteral("video_finder_") + m_videoGid;

    if (single) {
        // A row kept from an earlier run keeps its request.
        if (!m_window->temp_db->returnCategory(shutdownRow))
            m_window->temp_db->insertInQueueTable(shutdownRow);
        const std::optional<DbRecord> addLink = db.searchGidInAddLinkTable(m_videoGid);
        // The audio follows the video, never a time of its own.
        if (!m_videoCompleted.load() && addLink &&
            !addLink->value(QStringLiteral("start_time")).isNull())
            db.setDefaultGidInAddlinkTable(m_audioGid, true);
    }

    // Checking must be on before downloadPart, whose loop stops as soon as it is off.
    m_checking = true;
    writePair({{QStringLiteral("checking"), QStringLiteral("yes")}});

    bool open = true;
    if (!m_videoCompleted.load())
        open = downloadPart(m_videoGid, single, m_videoCompleted);
    // The audio waits only for a finished video; if checking was switched off instead, neither the
    // audio nor the join runs.
    if (open && m_videoCompleted.load()) {
        // The stored flag is written only when the row exists and does not yet say "yes".
        const std::optional<DbRecord> stored = db.searchGidInVideoFinderTable(m_videoGid);
        if (stored &&
            stored->value(QStringLiteral("video_completed")).toString() != QLatin1String("yes"))
            writePair({{QStringLiteral("video_completed"), QStringLiteral("yes")}});
        if (!m_audioCompleted.load())
            open = downloadPart(m_audioGid, single, m_audioCompleted);
    }
    m_checking = false;
    if (!open) {
        // Closing: nothing more is written; the stored flags let a later run go on.
        m_active = false;
        return;
    }

    // Without both parts, no join is tried and no signal is sent, but m_active is still cleared
    // and the shutdown row is still handled.
    if (m_videoCompleted.load() && m_audioCompleted.load()) {
        writePair({{QStringLiteral("audio_completed"), QStringLiteral("yes")},
                   {QStringLiteral("checking"), QStringLiteral("no")},
                   {QStringLiteral("muxing_status"), QStringLiteral("started")}});
        m_muxing = Muxing::Started;
        // Closing ends ffmpeg; the pair stays for a later join.
        MainWindow *window = m_window;
        const QVariantMap result = muxer(db, m_pair, [window] { return window->closing.load(); });
        const QString errorMessage =
            result.value(QStringLiteral("ffmpeg_error_message")).toString();
        if (!errorMessage.isEmpty())
            sendToLog(QStringLiteral("ffmpeg error: ") + errorMessage, QStringLiteral("ERROR"));
        const QString code = result.value(QStringLiteral("error")).toString();
        // Only the exact code "no error" counts as joined; any other code, including an empty one
        // when the key is missing, is stored as "error".
        const bool joined = code == QLatin1String("no error");
        m_muxing = joined ? Muxing::Complete : Muxing::Error;
        writePair({{QStringLiteral("muxing_status"), muxing()}});
        emit VIDEOFINDERCOMPLETED(
            {{QStringLiteral("error"), code},
             {QStringLiteral("final_path"), result.value(QStringLiteral("final_path"))},
             {QStringLiteral("final_size"), result.value(QStringLiteral("final_size"))},
             {QStringLiteral("video_gid"), m_videoGid},
             {QStringLiteral("audio_gid"), m_audioGid},
             {QStringLiteral("download_path"), m_pair.value(QStringLiteral("download_path"))},
             {QStringLiteral("category"), category}});
    }
    m_active = false;

    // Only a shutdown value of "wait" is turned into "shutdown" once the pair is over; any other
    // value is left alone.
    if (single) {
        const std::optional<DbRecord> row = m_window->temp_db->returnCategory(shutdownRow);
        if (row && row->value(QStringLiteral("shutdown")).toString() == QLatin1String("wait"))
            m_window->temp_db->updateQueueTable(
                {{QStringLiteral("category"), shutdownRow},
                 {QStringLiteral("shutdown"), QStringLiteral("shutdown")}});
    }
}
