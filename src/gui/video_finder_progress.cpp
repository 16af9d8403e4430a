// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_finder_progress.h"

#include "data_base.h"
#include "download.h"
#include "mainwindow.h"

#include <optional>

// gid_list must not be empty, since first() is read twice. The base window is built on the video's
// gid.
VideoFinderProgressWindow::VideoFinderProgressWindow(MainWindow *parent,
                                                     const QStringList &gid_list,
                                                     QSettings *setting)
    : ProgressWindow(parent, gid_list.first(), setting)
    , gid_list(gid_list)
    , video_finder_plus_gid(QStringLiteral("video_finder_") + gid_list.first()) {
    setupVideoFinderUi(this);
    // The job's first field is left empty and its second holds the pair's row name, not a single
    // part's gid.
    m_shutdownJob = {QString(), video_finder_plus_gid};
}

void VideoFinderProgressWindow::applyLimit(const QString &limit) {
    MarrowvaleDB *db = m_window->marrowvale_db.get();
    // The work runs through onEngine and captures copies of the database pointer, the gid list and
    // the limit, so it does not touch the window's members.
    onEngine([db, parts = gid_list, limit] {
        for (const QString &part : parts) {
            const std::optional<DbRecord> download = db->searchGidInDownloadTable(part);
            const bool scheduled =
                download &&
                download->value(QStringLiteral("status")).toString() == QLatin1String("scheduled");
            // Because of short-circuiting, a scheduled part never reaches limitSpeed. Both a
            // scheduled part and one where limitSpeed answers false get the limit written into
            // their add-link record.
            if (scheduled || !limitSpeed(part, limit))
                db->updateAddLinkTable(
                    {{{QStringLiteral("gid"), part}, {QStringLiteral("limit_value"), limit}}});
        }
    });
}
