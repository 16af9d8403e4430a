// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_download_ui.h"

#include "settings.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// For texts marked with QT_TRANSLATE_NOOP where they are listed.
QString translate(const char *text) {
    // A variable cannot be found by lupdate, so every text passed here must also be marked with
    // QT_TRANSLATE_NOOP in the same "after_download_ui_tr" context where it is written.
    return QCoreApplication::translate("after_download_ui_tr", text);
}

} // namespace

AfterDownloadWindow_Ui::AfterDownloadWindow_Ui(QSettings *setting, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , marrowvale_setting(setting) {
    // This runs before any translated text is created, with the window's own translator.
    windowSetup::prepareWindow(this, translator);
    using windowSetup::named;
    setWindowTitle(
        QCoreApplication::translate("after_download_ui_tr", "Marrowvale Download Manager"));

    auto *layout = new QVBoxLayout(this);
    // The layout keeps a 21-pixel margin on every side.
    layout->setContentsMargins(21, 21, 21, 21);
    complete_label = named(new QLabel(QCoreApplication::translate("after_download_ui_tr",
                                                                  "<b>Download Completed!</b>"),
                                      this),
                           "complete_label");
    file_name_label = named(new QLabel(this), "file_name_label");
    size_label = named(new QLabel(this), "size_label");
    // The three labels stack in this order; the file name and size labels start empty.
    for (QLabel *label : {complete_label, file_name_label, size_label})
        layout->addWidget(label);

    // Each call appends one row of a label and its field and assigns both members through the
    // pointer references; the buddy lets the label's shortcut focus the field.
    auto fieldRow = [this, layout](QLabel *&label, const char *labelName, const char *text,
                                   QLineEdit *&field, const char *fieldName) {
        auto *row = new QHBoxLayout();
        label = named(new QLabel(translate(text), this), labelName);
        field = named(new QLineEdit(this), fieldName);
        label->setBuddy(field);
        row->addWidget(label);
        row->addWidget(field);
        layout->addLayout(row);
    };
    fieldRow(link_label, "link_label", QT_TRANSLATE_NOOP("after_download_ui_tr", "<b>Link</b>: "),
             link_lineEdit, "link_lineEdit");
    fieldRow(save_as_label, "save_as_label",
             QT_TRANSLATE_NOOP("after_download_ui_tr", "<b>Save as</b>: "), save_as_lineEdit,
             "save_as_lineEdit");

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    // The spaces around the texts are part of the source strings, so a translation entry is looked
    // up with them included.
    open_pushButtun = named(
        new QPushButton(QCoreApplication::translate("after_download_ui_tr", "  Open File  "), this),
        "open_pushButtun");
    open_folder_pushButtun = named(
        new QPushButton(QCoreApplication::translate("after_download_ui_tr", "Open Download Folder"),
                        this),
        "open_folder_pushButtun");
    ok_pushButton = named(
        new QPushButton(QCoreApplication::translate("after_download_ui_tr", "   OK   "), this),
        "ok_pushButton");
    for (QPushButton *button : {open_pushButtun, open_folder_pushButtun, ok_pushButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    dont_show_checkBox =
        named(new QCheckBox(QCoreApplication::translate("after_download_ui_tr",
                                                        "Don't show this message again."),
                            this),
              "dont_show_checkBox");
    // The check box goes below the button row, as the last widget.
    layout->addWidget(dont_show_checkBox);

    // The labels' texts carry markup, which a screen reader would read out.
    windowSetup::nameControls(
        "after_download_ui_tr",
        {{link_lineEdit, QT_TRANSLATE_NOOP("after_download_ui_tr", "Link")},
         {save_as_lineEdit, QT_TRANSLATE_NOOP("after_download_ui_tr", "Save as")}});

    // The icons follow the "icons" setting when the window is built; changeIcon can be invoked
    // again to switch themes.
    changeIcon(Settings::text(QStringLiteral("icons")));
}

void AfterDownloadWindow_Ui::changeIcon(const QString &icons) {
    // The three buttons take the theme's "ok", "folder" and "file" icons.
    ok_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("ok")));
    open_folder_pushButtun->setIcon(windowSetup::themeIcon(icons, QStringLiteral("folder")));
    open_pushButtun->setIcon(windowSetup::themeIcon(icons, QStringLiteral("file")));
}
