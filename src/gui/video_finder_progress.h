// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress.h"
#include "video_finder_progress_ui.h"

#include <QStringList>

/// The progress window of a video-finder pair: one window for the video and
/// its audio. The status batches point `gid` at the part that reported last,
/// so the buttons act on it; a speed limit goes to both parts, and "After
/// download" waits for the pair's end (its row in the queue table).
class VideoFinderProgressWindow : public ProgressWindow, public VideoFinderProgressWindow_Ui {
    Q_OBJECT

public:
    /// gid_list is [video gid, audio gid]; the stored limit is the video's.
    VideoFinderProgressWindow(MainWindow *parent, const QStringList &gid_list, QSettings *setting);

    const QStringList gid_list;
    /// The name of the pair's shutdown row: "video_finder_" and the video gid.
    const QString video_finder_plus_gid;

protected:
    /// Each part by its own state: the engine takes the limit when it holds
    /// the part; otherwise the part's record does, so that the part starts
    /// with it (the audio is not in the engine while the video runs).
    void applyLimit(const QString &limit) override;
};
