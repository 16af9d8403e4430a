// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_window_ui.h"

#include "settings.h"
#include "translation_contexts.h"
#include "window_setup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Qt::Window makes this a top-level window even when it has a parent.
LogWindow_Ui::LogWindow_Ui(QSettings *setting, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , marrowvale_setting(setting) {
    // The member translator is handed over here, so it must be constructed before this call; as a
    // member, it is.
    windowSetup::prepareWindow(this, translator);
    using windowSetup::named;
    setWindowTitle(log_window_ui_tr::tr("Marrowvale Log"));

    auto *layout = new QVBoxLayout(this);
    // The row with the older-lines note and button sits above the text box; the stretch pushes the
    // button to the right edge.
    auto *olderRow = new QHBoxLayout();
    older_label =
        named(new QLabel(log_window_ui_tr::tr("Older lines are not shown."), this), "older_label");
    older_pushButton =
        named(new QPushButton(log_window_ui_tr::tr("Show older lines"), this), "older_pushButton");
    olderRow->addWidget(older_label);
    olderRow->addStretch(1);
    olderRow->addWidget(older_pushButton);
    layout->addLayout(olderRow);

    // Plain text: a log line is never read as markup, and only the lines in
    // view are laid out.
    text_edit = named(new QPlainTextEdit(this), "text_edit");
    text_edit->setReadOnly(true);
    layout->addWidget(text_edit);

    auto *buttons = new QHBoxLayout();
    // The leading stretch right-aligns the buttons; the loop below adds them left to right in this
    // order.
    buttons->addStretch(1);
    clear_log_pushButton = named(new QPushButton(log_window_ui_tr::tr("Clear log messages"), this),
                                 "clear_log_pushButton");
    refresh_log_pushButton =
        named(new QPushButton(log_window_ui_tr::tr("Refresh log messages"), this),
              "refresh_log_pushButton");
    report_pushButton =
        named(new QPushButton(log_window_ui_tr::tr("Report Issue"), this), "report_pushButton");
    copy_log_pushButton =
        named(new QPushButton(log_window_ui_tr::tr("Copy selected to clipboard"), this),
              "copy_log_pushButton");
    close_pushButton =
        named(new QPushButton(log_window_ui_tr::tr("close"), this), "close_pushButton");
    for (QPushButton *button : {clear_log_pushButton, refresh_log_pushButton, report_pushButton,
                                copy_log_pushButton, close_pushButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    // This is only a floor: showEvent raises the minimum width whenever the buttons need more.
    setMinimumSize(620, 300);

    // QT_TRANSLATE_NOOP only marks the text for extraction under the log_window_ui_tr context; the
    // text is passed on untranslated.
    windowSetup::nameControls("log_window_ui_tr",
                              {{text_edit, QT_TRANSLATE_NOOP("log_window_ui_tr", "Log messages")}});

    // The clear button gets no icon; changeIcon sets the other three buttons only.
    changeIcon(Settings::text(QStringLiteral("icons")));
}

// Example: if the laid-out buttons need 700 pixels, the minimum width becomes 700; if they need
// 580, it stays at 620.
void LogWindow_Ui::showEvent(QShowEvent *event) {
    // Wide enough for the buttons' texts in every language, as the style
    // and font of the moment draw them.
    layout()->invalidate();
    setMinimumWidth(qMax(620, layout()->minimumSize().width()));
    QWidget::showEvent(event);
}

void LogWindow_Ui::changeIcon(const QString &icons) {
    refresh_log_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("refresh")));
    report_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("about")));
    copy_log_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("clipboard")));
    close_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("remove")));
}
