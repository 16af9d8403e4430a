// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_ui.h"

#include "buildconfig.h"
#include "settings.h"
#include "window_setup.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Both placeholders are filled in one arg call, so a percent sign inside the translated text is
// not taken for a placeholder. The address is inserted as Latin-1, unchanged.
QString link(const char *address, const QString &text) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QLatin1String(address), text);
}

// Returns the label it was given, so these helpers nest around one another, as in
// bold(centred(named(...))).
QLabel *centred(QLabel *label) {
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *bold(QLabel *label) {
    // The label's current font is copied, so only the weight changes and the family and size stay.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Links open through xdgOpen, as every address the program opens.
QLabel *linkLabel(QLabel *label) {
    // Rich text makes the anchor built by link render as a link. TextBrowserInteraction lets it be
    // clicked and reached by keyboard.
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return centred(label);
}

// Labels stacked in the middle of a column.
void stackInMiddle(QVBoxLayout *column, std::initializer_list<QLabel *> labels) {
    // Equal stretches above and below centre the labels vertically. They appear top to bottom in
    // list order.
    column->addStretch(1);
    for (QLabel *label : labels)
        column->addWidget(label);
    column->addStretch(1);
}

QTextEdit *readOnlyText(QTextEdit *edit) {
    edit->setReadOnly(true);
    return edit;
}

// Plain ASCII text, so the fromLatin1 call on the licence tab reads it exactly.
const char *const kLicense =
    "Marrowvale Download Manager is free software: you can redistribute it and/or modify it "
    "under the terms of the GNU General Public License as published by the Free Software "
    "Foundation, either version 3 of the License, or (at your option) any later version.\n\n"
    "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
    "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
    "PARTICULAR PURPOSE. See the GNU General Public License for more details.\n\n"
    "You should have received a copy of the GNU General Public License along with this "
    "program. If not, see <https://www.gnu.org/licenses/>.";

} // namespace

// A null parent with Qt::Window makes this a top-level window. The settings pointer is kept for
// AboutWindow::closeEvent, which saves geometry through it.
AboutWindow_Ui::AboutWindow_Ui(QSettings *setting)
    : QWidget(nullptr, Qt::Window)
    , marrowvale_setting(setting) {
    windowSetup::prepareWindow(this, translator);
    using windowSetup::named;
    setWindowTitle(QCoreApplication::translate("about_ui_tr", "About Marrowvale"));
    // Matches the size AboutWindow restores by default, so the window never opens smaller than its
    // layout needs.
    setMinimumSize(545, 375);

    auto *layout = new QVBoxLayout(this);
    about_tabWidget = named(new QTabWidget(this), "about_tabWidget");
    layout->addWidget(about_tabWidget);

    QWidget *aboutPage =
        windowSetup::addPage(about_tabWidget, "about_tab",
                             QCoreApplication::translate("about_ui_tr", "About Marrowvale"));
    auto *aboutRow = new QHBoxLayout(aboutPage);
    // Set to null explicitly so the field holds a defined value when the SVG branch below is
    // skipped.
    icon_label = nullptr;
    // The icon is an SVG resource, so it can only be drawn when an SVG image reader is available.
    // Otherwise the label is not created at all and the row holds only the text column.
    if (QImageReader::supportedImageFormats().contains("svg")) {
        icon_label = named(new QLabel(aboutPage), "icon_label");
        icon_label->setPixmap(QIcon(QStringLiteral(":/marrowvale.svg")).pixmap(64, 64));
        aboutRow->addWidget(icon_label, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    auto *aboutColumn = new QVBoxLayout();
    // Stretch factor 1 gives the text column all the width the icon leaves.
    aboutRow->addLayout(aboutColumn, 1);
    title_label = bold(centred(
        named(new QLabel(QCoreApplication::translate("about_ui_tr", "Marrowvale Download Manager"),
                         aboutPage),
              "title_label")));
    // The build's version is inserted through %1, so a translation can place it anywhere in its
    // sentence.
    version_label =
        centred(named(new QLabel(QCoreApplication::translate("about_ui_tr", "Version %1")
                                     .arg(QStringLiteral(MARROWVALE_VERSION)),
                                 aboutPage),
                      "version_label"));
    //: TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!
    const QString site = QCoreApplication::translate("about_ui_tr", "Marrowvale home page");
    //: TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!
    const QString channel = QCoreApplication::translate("about_ui_tr", "Marrowvale chat room");
    //: TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!
    const QString social = QCoreApplication::translate("about_ui_tr", "Marrowvale on social media");
    // The addresses come from build configuration macros; only the visible text is translated.
    site_label =
        linkLabel(named(new QLabel(link(MARROWVALE_HOME_PAGE, site), aboutPage), "site_label"));
    channel_label = linkLabel(
        named(new QLabel(link(MARROWVALE_CHAT_URL, channel), aboutPage), "channel_label"));
    social_label = linkLabel(
        named(new QLabel(link(MARROWVALE_SOCIAL_URL, social), aboutPage), "social_label"));
    stackInMiddle(aboutColumn,
                  {title_label, version_label, site_label, channel_label, social_label});

    QWidget *developersPage =
        windowSetup::addPage(about_tabWidget, "developers_tab",
                             QCoreApplication::translate("about_ui_tr", "Developers"));
    auto *developersColumn = new QVBoxLayout(developersPage);
    developers_label = bold(centred(
        named(new QLabel(QCoreApplication::translate("about_ui_tr", "Developers:"), developersPage),
              "developers_label")));
    name_label = centred(named(
        new QLabel(
            //: TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!
            QCoreApplication::translate("about_ui_tr", "The Marrowvale team"), developersPage),
        "name_label"));
    special_thanks_label = bold(
        centred(named(new QLabel(QCoreApplication::translate("about_ui_tr", "Special thanks to:"),
                                 developersPage),
                      "special_thanks_label")));
    // The visible text "our contributors" is a literal, not passed through translate, so it stays
    // in English.
    contributors_label = linkLabel(
        named(new QLabel(link(MARROWVALE_CONTRIBUTORS_URL, QStringLiteral("our contributors")),
                         developersPage),
              "contributors_label"));
    stackInMiddle(developersColumn,
                  {developers_label, name_label, special_thanks_label, contributors_label});

    QWidget *translatorsPage =
        windowSetup::addPage(about_tabWidget, "translators_tab",
                             QCoreApplication::translate("about_ui_tr", "Translators"));
    auto *translatorsColumn = new QVBoxLayout(translatorsPage);
    // Read-only and empty here; AboutWindow's constructor fills it from the translators resource.
    translators_textEdit =
        readOnlyText(named(new QTextEdit(translatorsPage), "translators_textEdit"));
    translatorsColumn->addWidget(translators_textEdit);

    QWidget *licensePage = windowSetup::addPage(
        about_tabWidget, "license_tab", QCoreApplication::translate("about_ui_tr", "License"));
    auto *licenseColumn = new QVBoxLayout(licensePage);
    license_textEdit = readOnlyText(named(new QTextEdit(licensePage), "license_textEdit"));
    // The licence text is fixed and never translated.
    license_textEdit->setPlainText(QString::fromLatin1(kLicense));
    licenseColumn->addWidget(license_textEdit);

    auto *buttons = new QHBoxLayout();
    // The stretch before the button pushes OK to the right edge.
    buttons->addStretch(1);
    ok_pushButton = named(new QPushButton(QCoreApplication::translate("about_ui_tr", "OK"), this),
                          "ok_pushButton");
    buttons->addWidget(ok_pushButton);
    layout->addLayout(buttons);

    // QT_TRANSLATE_NOOP only marks these strings for the translation tools under about_ui_tr. The
    // untranslated source text is what is passed, together with that context.
    windowSetup::nameControls(
        "about_ui_tr", {{about_tabWidget, QT_TRANSLATE_NOOP("about_ui_tr", "About Marrowvale")},
                        {translators_textEdit, QT_TRANSLATE_NOOP("about_ui_tr", "Translators")},
                        {license_textEdit, QT_TRANSLATE_NOOP("about_ui_tr", "License")}});

    // The icon theme is read from settings once, at construction. Because changeIcon is
    // Q_INVOKABLE, it can also be called by name later.
    changeIcon(Settings::text(QStringLiteral("icons")));
}

void AboutWindow_Ui::changeIcon(const QString &icons) {
    ok_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("ok")));
}
