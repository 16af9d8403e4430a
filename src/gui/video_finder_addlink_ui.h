// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AddLinkWindow_Ui;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

/// What the video finder adds to the add-link layout: the fetch button, the
/// status box with the details of a failure, and the format boxes, all on
/// the Link tab.
class VideoFinderAddLink_Ui {
public:
    /// Builds the controls into base's Link tab; the areas start hidden.
    void setupVideoFinderUi(AddLinkWindow_Ui *base);

    QLabel *extension_label = nullptr;
    QPushButton *url_submit_pushButton = nullptr;
    QTextEdit *status_box_textEdit = nullptr;
    /// Shows the extractor's own text of a failure; hidden without one.
    QPushButton *details_pushButton = nullptr;
    QPlainTextEdit *details_plainTextEdit = nullptr;

    QFrame *format_selection_frame = nullptr;
    QLabel *select_format_label = nullptr;
    QComboBox *media_comboBox = nullptr;
    QLabel *duration_label = nullptr;

    QCheckBox *advanced_format_selection_checkBox = nullptr;
    QFrame *advanced_format_selection_frame = nullptr;
    QLabel *video_format_selection_label = nullptr;
    QComboBox *video_format_selection_comboBox = nullptr;
    QLabel *audio_format_selection_label = nullptr;
    QComboBox *audio_format_selection_comboBox = nullptr;
};
