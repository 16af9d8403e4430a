// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ProgressWindow_Ui;
class QLabel;
class QWidget;

/// What a video-finder pair adds to the progress layout: the "Status" tab
/// with the state of the video, the audio and their joining.
class VideoFinderProgressWindow_Ui {
public:
    /// Adds the tab to base's tabs and shows it.
    void setupVideoFinderUi(ProgressWindow_Ui *base);

    QWidget *status_tab = nullptr;
    QLabel *video_status_label = nullptr;
    QLabel *audio_status_label = nullptr;
    QLabel *muxing_status_label = nullptr;
};
