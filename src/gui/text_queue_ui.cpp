// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_queue_ui.h"

#include "settings.h"
#include "translation_contexts.h"
#include "window_setup.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using windowSetup::named;
using windowSetup::optionFrame;

// A control with its object name and the name screen readers announce.
template <typename T> T *named(T *widget, const char *name, const char *accessibleName) {
    // Callers pass untranslated texts marked with QT_TRANSLATE_NOOP. The accessible name is
    // translated here, in the text_ui_tr context.
    widget->setAccessibleName(text_ui_tr::tr(accessibleName));
    // This calls the two-argument windowSetup::named brought in by the using declaration, which
    // sets the object name.
    return named(widget, name);
}

// The visible text is translated, and the label gets its object name. It has no accessible name of
// its own.
QLabel *label(const char *text, const char *name, QWidget *parent) {
    return named(new QLabel(text_ui_tr::tr(text), parent), name);
}

// A check box whose text is also its accessible name.
QCheckBox *checkBox(const char *text, const char *name, QWidget *parent) {
    // One source string serves as both the visible text and the accessible name, and both are
    // translated.
    return named(new QCheckBox(text_ui_tr::tr(text), parent), name, text);
}

// The field has no parent here. Adding it to a layout later reparents it to that layout's widget.
QLineEdit *field(const char *name, const char *accessibleName) {
    return named(new QLineEdit(), name, accessibleName);
}

// Password echo hides the typed characters of proxy and download passwords.
QLineEdit *passwordField(const char *name, const char *accessibleName) {
    QLineEdit *password = field(name, accessibleName);
    password->setEchoMode(QLineEdit::Password);
    return password;
}

// The range is inclusive at both ends. Every spin box made here steps by one.
QSpinBox *spinBox(const char *name, const char *accessibleName, int minimum, int maximum) {
    auto *box = named(new QSpinBox(), name, accessibleName);
    box->setRange(minimum, maximum);
    box->setSingleStep(1);
    return box;
}

// A label and the field it names, side by side in a grid.
template <typename Field>
Field *labelled(QGridLayout *grid, int row, int column, QLabel *&label, const char *text,
                const char *labelName, Field *field) {
    label = named(new QLabel(text_ui_tr::tr(text)), labelName);
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
    return field;
}

} // namespace

// Qt::Window gives the dialog its own top-level window even though it has a parent.
TextQueue_Ui::TextQueue_Ui(QSettings *setting, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , marrowvale_setting(setting) {
    windowSetup::prepareWindow(this, translator);
    setWindowTitle(text_ui_tr::tr("Marrowvale Download Manager"));

    auto *windowLayout = new QVBoxLayout(this);
    text_queue_tabWidget = named(new QTabWidget(this), "text_queue_tabWidget",
                                 QT_TRANSLATE_NOOP("text_ui_tr", "Links and download options"));
    // addPage adds the page to the tabs and returns it, so the links tab comes before the options
    // tab.
    createLinksTab(
        windowSetup::addPage(text_queue_tabWidget, "links_tab", text_ui_tr::tr("Links")));
    createOptionsTab();
    windowLayout->addWidget(text_queue_tabWidget);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    ok_pushButton = named(new QPushButton(text_ui_tr::tr("OK"), this), "ok_pushButton",
                          QT_TRANSLATE_NOOP("text_ui_tr", "Add the ticked links"));
    cancel_pushButton = named(new QPushButton(text_ui_tr::tr("Cancel"), this), "cancel_pushButton",
                              QT_TRANSLATE_NOOP("text_ui_tr", "Close without adding"));
    buttons->addWidget(ok_pushButton);
    buttons->addWidget(cancel_pushButton);
    windowLayout->addLayout(buttons);

    // The icons follow the theme stored in settings when the window is built. changeIcon can be
    // called again to switch them.
    changeIcon(Settings::text(QStringLiteral("icons")));
}

void TextQueue_Ui::createLinksTab(QWidget *tab) {
    auto *layout = new QVBoxLayout(tab);

    // The table starts with no rows and two columns. LinkListWindow::showRows sets the row count
    // later.
    links_table = named(new QTableWidget(0, 2, tab), "links_table",
                        QT_TRANSLATE_NOOP("text_ui_tr", "Links to add"));
    // Column names read the same in every language.
    links_table->setHorizontalHeaderLabels(
        {QStringLiteral("File Name"), QStringLiteral("Download Link")});
    // A click selects whole rows. No edit trigger is set, so cell text cannot be typed over, while
    // checkable name cells still toggle.
    links_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    links_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    links_table->verticalHeader()->hide();
    links_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column, the link, takes the spare width. The file-name column stays user-resizable.
    links_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(links_table);

    skipped_label = named(new QLabel(tab), "skipped_label",
                          QT_TRANSLATE_NOOP("text_ui_tr", "Lines that gave no link"));
    // Word wrap lets a long skipped-lines sentence grow downward instead of widening the window.
    skipped_label->setWordWrap(true);
    layout->addWidget(skipped_label);

    auto *row = new QHBoxLayout();
    select_all_pushButton =
        named(new QPushButton(text_ui_tr::tr("Select All"), tab), "select_all_pushButton",
              QT_TRANSLATE_NOOP("text_ui_tr", "Tick every link"));
    deselect_all_pushButton =
        named(new QPushButton(text_ui_tr::tr("Deselect All"), tab), "deselect_all_pushButton",
              QT_TRANSLATE_NOOP("text_ui_tr", "Untick every link"));
    add_queue_label =
        label(QT_TRANSLATE_NOOP("text_ui_tr", "Add to queue: "), "add_queue_label", tab);
    add_queue_comboBox = named(new QComboBox(tab), "add_queue_comboBox",
                               QT_TRANSLATE_NOOP("text_ui_tr", "Queue that receives the links"));
    // The buddy gives the "Add to queue" label's shortcut to the category box.
    add_queue_label->setBuddy(add_queue_comboBox);
    row->addWidget(select_all_pushButton);
    row->addWidget(deselect_all_pushButton);
    row->addStretch(1);
    row->addWidget(add_queue_label);
    row->addWidget(add_queue_comboBox);
    layout->addLayout(row);
}

void TextQueue_Ui::createOptionsTab() {
    // Scrolled rather than squeezed: the window has no minimum size. The page
    // joins the tabs before its controls are made, as windowSetup::addPage does.
    auto *scroll = named(new QScrollArea(text_queue_tabWidget), "download_options_tab",
                         QT_TRANSLATE_NOOP("text_ui_tr", "Download options"));
    // The tab is added before setWidget and the page's layout, as the comment above requires.
    text_queue_tabWidget->addTab(scroll, text_ui_tr::tr("Download options"));
    scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget makes the page grow with the scroll area. Scroll bars appear only when
    // the area is smaller than the page needs.
    scroll->setWidgetResizable(true);
    auto *tab = named(new QWidget(), "download_options");
    scroll->setWidget(tab);
    auto *layout = new QVBoxLayout(tab);

    proxy_checkBox = checkBox(QT_TRANSLATE_NOOP("text_ui_tr", "Proxy"), "proxy_checkBox", tab);
    proxy_frame = optionFrame("proxy_frame", tab);
    auto *proxy = new QGridLayout(proxy_frame);
    // The proxy grid puts address and user name in row 0, and port and password in row 1.
    ip_lineEdit =
        labelled(proxy, 0, 0, ip_label, QT_TRANSLATE_NOOP("text_ui_tr", "IP:"), "ip_label",
                 field("ip_lineEdit", QT_TRANSLATE_NOOP("text_ui_tr", "Proxy address")));
    proxy_user_lineEdit =
        labelled(proxy, 0, 2, proxy_user_label, QT_TRANSLATE_NOOP("text_ui_tr", "Proxy UserName: "),
                 "proxy_user_label",
                 field("proxy_user_lineEdit", QT_TRANSLATE_NOOP("text_ui_tr", "Proxy user name")));
    // The add-link dialog's range, so a stored port such as 10809 stays whole.
    port_spinBox =
        labelled(proxy, 1, 0, port_label, QT_TRANSLATE_NOOP("text_ui_tr", "Port:"), "port_label",
                 spinBox("port_spinBox", QT_TRANSLATE_NOOP("text_ui_tr", "Proxy port"), 0, 65535));
    proxy_pass_lineEdit = labelled(
        proxy, 1, 2, proxy_pass_label, QT_TRANSLATE_NOOP("text_ui_tr", "Proxy PassWord: "),
        "proxy_pass_label",
        passwordField("proxy_pass_lineEdit", QT_TRANSLATE_NOOP("text_ui_tr", "Proxy password")));
    layout->addWidget(proxy_checkBox);
    layout->addWidget(proxy_frame);

    download_checkBox = checkBox(QT_TRANSLATE_NOOP("text_ui_tr", "Download UserName and PassWord"),
                                 "download_checkBox", tab);
    download_frame = optionFrame("download_frame", tab);
    auto *credentials = new QGridLayout(download_frame);
    // The credentials grid stacks user name over password in column pair 0.
    download_user_lineEdit = labelled(
        credentials, 0, 0, download_user_label,
        QT_TRANSLATE_NOOP("text_ui_tr", "Download UserName: "), "download_user_label",
        field("download_user_lineEdit", QT_TRANSLATE_NOOP("text_ui_tr", "Download user name")));
    download_pass_lineEdit =
        labelled(credentials, 1, 0, download_pass_label,
                 QT_TRANSLATE_NOOP("text_ui_tr", "Download PassWord: "), "download_pass_label",
                 passwordField("download_pass_lineEdit",
                               QT_TRANSLATE_NOOP("text_ui_tr", "Download password")));
    layout->addWidget(download_checkBox);
    layout->addWidget(download_frame);

    folder_label = label(QT_TRANSLATE_NOOP("text_ui_tr", "Download Folder: "), "folder_label", tab);
    // The folder label sits centred above the row that holds the field and its button.
    folder_label->setAlignment(Qt::AlignCenter);
    auto *folderRow = new QHBoxLayout();
    download_folder_lineEdit =
        field("download_folder_lineEdit", QT_TRANSLATE_NOOP("text_ui_tr", "Download folder"));
    folder_label->setBuddy(download_folder_lineEdit);
    folder_pushButton =
        named(new QPushButton(text_ui_tr::tr("Change Download Folder"), tab), "folder_pushButton",
              QT_TRANSLATE_NOOP("text_ui_tr", "Choose the download folder"));
    folderRow->addWidget(download_folder_lineEdit);
    folderRow->addWidget(folder_pushButton);
    layout->addWidget(folder_label);
    layout->addLayout(folderRow);

    auto *limitRow = new QHBoxLayout();
    auto *limitColumn = new QVBoxLayout();
    limit_checkBox =
        checkBox(QT_TRANSLATE_NOOP("text_ui_tr", "Limit Speed"), "limit_checkBox", tab);
    limit_frame = optionFrame("limit_frame", tab);
    auto *limit = new QHBoxLayout(limit_frame);
    // The limit runs from 1 to 1023 in the chosen unit, so its largest KiB/S value stays below 1
    // MiB/S.
    limit_spinBox =
        spinBox("limit_spinBox", QT_TRANSLATE_NOOP("text_ui_tr", "Speed limit"), 1, 1023);
    limit_comboBox = named(new QComboBox(limit_frame), "limit_comboBox",
                           QT_TRANSLATE_NOOP("text_ui_tr", "Unit of the speed limit"));
    // Unit names read the same in every language.
    limit_comboBox->addItems({QStringLiteral("KiB/S"), QStringLiteral("MiB/S")});
    limit->addWidget(limit_spinBox);
    limit->addWidget(limit_comboBox);
    limitColumn->addWidget(limit_checkBox);
    limitColumn->addWidget(limit_frame);
    auto *connectionsColumn = new QVBoxLayout();
    connections_label =
        label(QT_TRANSLATE_NOOP("text_ui_tr", "Number Of Connections:"), "connections_label", tab);
    connections_spinBox = spinBox("connections_spinBox",
                                  QT_TRANSLATE_NOOP("text_ui_tr", "Number of connections"), 1, 16);
    connections_label->setBuddy(connections_spinBox);
    // The default of 16 is the top of the range. LinkListWindow's constructor replaces it with the
    // stored connections value.
    connections_spinBox->setValue(16);
    connectionsColumn->addWidget(connections_label);
    connectionsColumn->addWidget(connections_spinBox);
    limitRow->addLayout(limitColumn);
    limitRow->addLayout(connectionsColumn);
    layout->addLayout(limitRow);
    // The stretch keeps the option groups at the top when the page is taller than they need.
    layout->addStretch(1);
}

// Only the folder, OK and Cancel buttons carry icons, each taken from the named theme.
void TextQueue_Ui::changeIcon(const QString &icons) {
    folder_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("folder")));
    ok_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("ok")));
    cancel_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("remove")));
}
