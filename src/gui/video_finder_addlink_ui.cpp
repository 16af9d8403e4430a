// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_finder_addlink_ui.h"

#include "addlink_ui.h"
#include "translation_contexts.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using windowSetup::named;

} // namespace

// Every control is made a child of the Link tab and placed into base's layouts by index, so base
// must already be set up. The indexes assume the tab's vertical layout still holds the link row
// first and a closing stretch last.
void VideoFinderAddLink_Ui::setupVideoFinderUi(AddLinkWindow_Ui *base) {
    // The Link tab is found through the link field's parent, so the new controls share the tab's
    // ownership and are deleted with it.
    QWidget *tab = base->link_lineEdit->parentWidget();

    url_submit_pushButton = named(new QPushButton(ytaddlink_src_ui_tr::tr("Fetch Media List"), tab),
                                  "url_submit_pushButton");
    // The fetch button goes at the end of the link row, after the link field.
    base->link_horizontalLayout->addWidget(url_submit_pushButton);

    status_box_textEdit = named(new QTextEdit(tab), "status_box_textEdit");
    status_box_textEdit->setReadOnly(true);
    status_box_textEdit->setAcceptRichText(true);
    status_box_textEdit->setMaximumHeight(150);
    status_box_textEdit->setAccessibleName(ytaddlink_src_ui_tr::tr("Status"));
    status_box_textEdit->hide();
    // Index 1 puts the status box right below the link row. The details row and text then go to 2
    // and 3, so these three inserts must keep this order.
    base->link_verticalLayout->insertWidget(1, status_box_textEdit);

    details_pushButton =
        named(new QPushButton(ytaddlink_src_ui_tr::tr("Details"), tab), "details_pushButton");
    // It is checkable so that its toggled signal can show and hide the details text below it.
    details_pushButton->setCheckable(true);
    details_pushButton->hide();
    auto *detailsRow = new QHBoxLayout;
    detailsRow->addWidget(details_pushButton);
    detailsRow->addStretch(1);
    base->link_verticalLayout->insertLayout(2, detailsRow);
    details_plainTextEdit = named(new QPlainTextEdit(tab), "details_plainTextEdit");
    details_plainTextEdit->setReadOnly(true);
    details_plainTextEdit->setMaximumHeight(150);
    details_plainTextEdit->setAccessibleName(ytaddlink_src_ui_tr::tr("Details"));
    details_plainTextEdit->hide();
    base->link_verticalLayout->insertWidget(3, details_plainTextEdit);
    // The text's visibility follows the button: checked shows the details and unchecked hides
    // them. Both start hidden.
    QObject::connect(details_pushButton, &QPushButton::toggled, details_plainTextEdit,
                     &QWidget::setVisible);

    extension_label = named(new QLabel(tab), "extension_label");
    base->change_name_horizontalLayout->addWidget(extension_label);

    // The simple area is one box of the page's formats, with a duration label beside it.
    format_selection_frame = named(new QFrame(tab), "format_selection_frame");
    auto *formatRow = new QHBoxLayout(format_selection_frame);
    select_format_label =
        named(new QLabel(ytaddlink_src_ui_tr::tr("Select a format"), format_selection_frame),
              "select_format_label");
    media_comboBox = named(new QComboBox(format_selection_frame), "media_comboBox");
    media_comboBox->setMinimumWidth(200);
    // setBuddy lets the label's mnemonic move focus to the box.
    select_format_label->setBuddy(media_comboBox);
    duration_label = named(new QLabel(format_selection_frame), "duration_label");
    formatRow->addWidget(select_format_label);
    // Stretch 1 gives the box the row's spare width, while the labels keep their own size.
    formatRow->addWidget(media_comboBox, 1);
    formatRow->addWidget(duration_label);
    format_selection_frame->hide();

    advanced_format_selection_checkBox =
        named(new QCheckBox(ytaddlink_src_ui_tr::tr("Advanced options"), tab),
              "advanced_format_selection_checkBox");
    advanced_format_selection_checkBox->hide();

    // The advanced area pairs a video box and an audio box in a two-column grid, with the labels
    // in column 0.
    advanced_format_selection_frame = named(new QFrame(tab), "advanced_format_selection_frame");
    auto *grid = new QGridLayout(advanced_format_selection_frame);
    video_format_selection_label =
        named(new QLabel(ytaddlink_src_ui_tr::tr("Video format:"), advanced_format_selection_frame),
              "video_format_selection_label");
    video_format_selection_comboBox =
        named(new QComboBox(advanced_format_selection_frame), "video_format_selection_comboBox");
    audio_format_selection_label =
        named(new QLabel(ytaddlink_src_ui_tr::tr("Audio format:"), advanced_format_selection_frame),
              "audio_format_selection_label");
    audio_format_selection_comboBox =
        named(new QComboBox(advanced_format_selection_frame), "audio_format_selection_comboBox");
    video_format_selection_label->setBuddy(video_format_selection_comboBox);
    audio_format_selection_label->setBuddy(audio_format_selection_comboBox);
    grid->addWidget(video_format_selection_label, 0, 0);
    grid->addWidget(video_format_selection_comboBox, 0, 1);
    grid->addWidget(audio_format_selection_label, 1, 0);
    grid->addWidget(audio_format_selection_comboBox, 1, 1);
    // Only the box column widens with the window.
    grid->setColumnStretch(1, 1);
    advanced_format_selection_frame->hide();
    // The area starts both hidden and disabled, and each of the two is switched on separately.
    advanced_format_selection_frame->setEnabled(false);

    // Below the category row, above the tab's closing stretch.
    const int below = base->link_verticalLayout->count() - 1;
    // below is the index of the closing stretch. Each insert at below, below+1 and below+2 pushes
    // the stretch down one place, so the three areas land in this order just above it. Example:
    // with 6 items, the frame goes to 5, the check box to 6 and the advanced frame to 7, which
    // leaves the stretch at 8.
    base->link_verticalLayout->insertWidget(below, format_selection_frame);
    base->link_verticalLayout->insertWidget(below + 1, advanced_format_selection_checkBox);
    base->link_verticalLayout->insertWidget(below + 2, advanced_format_selection_frame);
}
