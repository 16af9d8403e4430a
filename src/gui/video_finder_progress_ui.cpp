// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_finder_progress_ui.h"

#include "progress_ui.h"
#include "window_setup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using windowSetup::named;

// The translation contexts of these texts, which lupdate also reads: the
// tab's title is shared with the preferences window.
struct setting_ui_tr {
    // Q_DECLARE_TR_FUNCTIONS gives each struct a static tr() that translates with the struct's
    // name as its context.
    Q_DECLARE_TR_FUNCTIONS(setting_ui_tr)
};
struct video_finder_progress_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(video_finder_progress_ui_tr)
};

} // namespace

void VideoFinderProgressWindow_Ui::setupVideoFinderUi(ProgressWindow_Ui *base) {
    // The tab is made without a parent; addTab below reparents it to the tab widget, which then
    // owns it.
    status_tab = named(new QWidget(), "status_tab");
    auto *layout = new QVBoxLayout(status_tab);
    // Each text is translated here in the video_finder_progress_ui_tr context. The
    // QT_TRANSLATE_NOOP around each text below only marks it for extraction, so its context string
    // must match this struct's name.
    const auto statusLabel = [this](const char *text, const char *name) {
        QLabel *label = named(new QLabel(video_finder_progress_ui_tr::tr(text), status_tab), name);
        // Rich text is set outright, so the <b> heading always renders bold.
        label->setTextFormat(Qt::RichText);
        return label;
    };
    video_status_label =
        statusLabel(QT_TRANSLATE_NOOP("video_finder_progress_ui_tr", "<b>Video file status: </b>"),
                    "video_status_label");
    audio_status_label =
        statusLabel(QT_TRANSLATE_NOOP("video_finder_progress_ui_tr", "<b>Audio file status: </b>"),
                    "audio_status_label");
    muxing_status_label =
        statusLabel(QT_TRANSLATE_NOOP("video_finder_progress_ui_tr", "<b>Muxing status: </b>"),
                    "muxing_status_label");
    for (QLabel *label : {video_status_label, audio_status_label, muxing_status_label})
        layout->addWidget(label);
    layout->addStretch(1);

    // The title is looked up in setting_ui_tr, so it gets the preferences window's translation of
    // "Status".
    const int index = base->progress_tabWidget->addTab(status_tab, setting_ui_tr::tr("Status"));
    // The new tab becomes the current one, so the window opens on the pair's status.
    base->progress_tabWidget->setCurrentIndex(index);
}
