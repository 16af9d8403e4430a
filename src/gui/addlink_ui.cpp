// SPDX-License-Identifier: GPL-3.0-or-later
#include "addlink_ui.h"

#include "customized_widgets.h"
#include "settings.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using windowSetup::named;
using windowSetup::optionFrame;

// The translation context of this layout, which lupdate also reads.
struct addlink_ui_tr {
    // Q_DECLARE_TR_FUNCTIONS gives the struct a static tr() whose context is "addlink_ui_tr", the
    // same context string the QT_TRANSLATE_NOOP marks below use, so texts passed straight to tr()
    // and texts marked elsewhere are looked up in one place.
    Q_DECLARE_TR_FUNCTIONS(addlink_ui_tr)
};

// A time editor as both schedule boxes use it: "H:mm", starting at 0:00.
MyQDateTimeEdit *timeEditor(QFrame *holder, const char *name) {
    // The editor is a child of holder, and the QHBoxLayout created below is installed on holder,
    // so the frame passed in must not have a layout yet; Qt refuses to set a second layout on a
    // widget.
    auto *editor = named(new MyQDateTimeEdit(holder), name);
    // "H:mm" shows the hour without a leading zero and the minutes with two digits, for example
    // 9:05 or 23:40, and shows no date.
    editor->setDisplayFormat(QStringLiteral("H:mm"));
    // Both schedule editors start at midnight until other code sets a time.
    editor->setTime(QTime(0, 0));
    (new QHBoxLayout(holder))->addWidget(editor);
    return editor;
}

QLineEdit *passwordField(QWidget *parent, const char *name) {
    auto *field = named(new QLineEdit(parent), name);
    // Password echo mode only hides the characters on screen; text() still returns what was typed.
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

// Qt::Window makes the widget a top-level window with its own frame even though it has a parent,
// which still owns and deletes it.
AddLinkWindow_Ui::AddLinkWindow_Ui(QSettings *setting, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , marrowvale_setting(setting) {
    // This runs before any translated text is created, and it is given the window's own translator
    // member.
    windowSetup::prepareWindow(this, translator);
    setWindowTitle(addlink_ui_tr::tr("Enter Your Link"));
    setMinimumSize(520, 425);

    auto *windowLayout = new QVBoxLayout(this);
    // The pages are added in the order Link, Proxy, More Options, Advanced Options, so their tab
    // indices are 0 to 3; each create method fills the page that addPage returns.
    add_link_tabWidget = named(new QTabWidget(this), "add_link_tabWidget");
    createLinkTab(windowSetup::addPage(add_link_tabWidget, "link_tab", addlink_ui_tr::tr("Link")));
    createProxyTab(
        windowSetup::addPage(add_link_tabWidget, "proxy_tab", addlink_ui_tr::tr("Proxy")));
    createMoreOptionsTab(windowSetup::addPage(add_link_tabWidget, "more_options_tab",
                                              addlink_ui_tr::tr("More Options")));
    createAdvancedOptionsTab(windowSetup::addPage(add_link_tabWidget, "advanced_options_tab",
                                                  addlink_ui_tr::tr("Advanced Options")));
    windowLayout->addWidget(add_link_tabWidget);

    auto *buttons = new QHBoxLayout();
    // The stretch comes first, so the three buttons sit at the right edge in the order Download
    // later, Cancel, OK.
    buttons->addStretch(1);
    download_later_pushButton = named(new QPushButton(addlink_ui_tr::tr("Download later"), this),
                                      "download_later_pushButton");
    cancel_pushButton =
        named(new QPushButton(addlink_ui_tr::tr("Cancel"), this), "cancel_pushButton");
    ok_pushButton = named(new QPushButton(addlink_ui_tr::tr("OK"), this), "ok_pushButton");
    for (QPushButton *button : {download_later_pushButton, cancel_pushButton, ok_pushButton})
        buttons->addWidget(button);
    windowLayout->addLayout(buttons);

    // A label beside a field names it; where the label alone says too
    // little, the field gets a fuller name.
    for (const auto &[label, field] : std::initializer_list<std::pair<QLabel *, QWidget *>>{
             {link_label, link_lineEdit},
             {add_queue_label, add_queue_comboBox},
             {ip_label, ip_lineEdit},
             {port_label, port_spinBox},
             {proxy_user_label, proxy_user_lineEdit},
             {proxy_pass_label, proxy_pass_lineEdit},
             {download_user_label, download_user_lineEdit},
             {download_pass_label, download_pass_lineEdit},
             {folder_label, download_folder_lineEdit},
             {connections_label, connections_spinBox}})
        label->setBuddy(field);
    // This and the buddy loop above read members such as change_name_lineEdit and limit_comboBox
    // that only the create methods set, so both must stay after those calls. The names are marked
    // with QT_TRANSLATE_NOOP in the "addlink_ui_tr" context, the same one passed as the first
    // argument, so lupdate extracts them even though they are translated later.
    windowSetup::nameControls(
        "addlink_ui_tr",
        {{add_link_tabWidget, QT_TRANSLATE_NOOP("addlink_ui_tr", "Link and its options")},
         {change_name_lineEdit, QT_TRANSLATE_NOOP("addlink_ui_tr", "New file name")},
         {ip_lineEdit, QT_TRANSLATE_NOOP("addlink_ui_tr", "Proxy address")},
         {port_spinBox, QT_TRANSLATE_NOOP("addlink_ui_tr", "Proxy port")},
         {proxy_user_lineEdit, QT_TRANSLATE_NOOP("addlink_ui_tr", "Proxy user name")},
         {proxy_pass_lineEdit, QT_TRANSLATE_NOOP("addlink_ui_tr", "Proxy password")},
         {download_user_lineEdit, QT_TRANSLATE_NOOP("addlink_ui_tr", "Download user name")},
         {download_pass_lineEdit, QT_TRANSLATE_NOOP("addlink_ui_tr", "Download password")},
         {start_time_qDataTimeEdit, QT_TRANSLATE_NOOP("addlink_ui_tr", "Start time")},
         {end_time_qDateTimeEdit, QT_TRANSLATE_NOOP("addlink_ui_tr", "End time")},
         {limit_spinBox, QT_TRANSLATE_NOOP("addlink_ui_tr", "Speed limit")},
         {limit_comboBox, QT_TRANSLATE_NOOP("addlink_ui_tr", "Unit of the speed limit")}});

    // The icons follow the "icons" setting when the window is built; changeIcon is invokable, so
    // the theme can be switched later without rebuilding the window.
    changeIcon(Settings::text(QStringLiteral("icons")));
}

void AddLinkWindow_Ui::createLinkTab(QWidget *tab) {
    // Both row layouts are kept in members so that other code can add to them. Because this tab
    // ends with a stretch, anything appended to link_verticalLayout later lands below the stretch,
    // not directly under the category row.
    auto *layout = link_verticalLayout = new QVBoxLayout(tab);

    link_horizontalLayout = new QHBoxLayout();
    link_label = named(new QLabel(addlink_ui_tr::tr("Download Link: "), tab), "link_label");
    link_lineEdit = named(new QLineEdit(tab), "link_lineEdit");
    link_horizontalLayout->addWidget(link_label);
    link_horizontalLayout->addWidget(link_lineEdit);
    layout->addLayout(link_horizontalLayout);

    auto *nameRow = change_name_horizontalLayout = new QHBoxLayout();
    change_name_checkBox =
        named(new QCheckBox(addlink_ui_tr::tr("Change File Name: "), tab), "change_name_checkBox");
    change_name_lineEdit = named(new QLineEdit(tab), "change_name_lineEdit");
    nameRow->addWidget(change_name_checkBox);
    nameRow->addWidget(change_name_lineEdit);
    layout->addLayout(nameRow);

    auto *queueRow = new QHBoxLayout();
    add_queue_label =
        named(new QLabel(addlink_ui_tr::tr("Add to category: "), tab), "add_queue_label");
    add_queue_comboBox = named(new QComboBox(tab), "add_queue_comboBox");
    // size_label starts with no text and shares the category row, to the right of the box.
    size_label = named(new QLabel(tab), "size_label");
    queueRow->addWidget(add_queue_label);
    queueRow->addWidget(add_queue_comboBox);
    queueRow->addWidget(size_label);
    // The stretch keeps the label, the category box and the size together on the left of the row.
    queueRow->addStretch(1);
    layout->addLayout(queueRow);
    layout->addStretch(1);
}

void AddLinkWindow_Ui::createProxyTab(QWidget *tab) {
    auto *layout = new QVBoxLayout(tab);

    // The box is a child of the tab, not of proxy_frame, so any enabled state given to the frame
    // does not reach it.
    proxy_checkBox = named(new QCheckBox(addlink_ui_tr::tr("Proxy"), tab), "proxy_checkBox");
    layout->addWidget(proxy_checkBox);

    auto *detectRow = new QHBoxLayout();
    // detect_proxy_label starts empty; it sits beside the detect button.
    detect_proxy_label = named(new QLabel(tab), "detect_proxy_label");
    detect_proxy_pushButton =
        named(new QPushButton(addlink_ui_tr::tr("Detect system proxy setting"), tab),
              "detect_proxy_pushButton");
    detectRow->addWidget(detect_proxy_label);
    detectRow->addWidget(detect_proxy_pushButton);
    layout->addLayout(detectRow);

    proxy_frame = optionFrame("proxy_frame", tab);
    auto *grid = new QGridLayout(proxy_frame);
    ip_label = named(new QLabel(addlink_ui_tr::tr("IP: "), proxy_frame), "ip_label");
    ip_lineEdit = named(new QLineEdit(proxy_frame), "ip_lineEdit");
    port_label = named(new QLabel(addlink_ui_tr::tr("Port:"), proxy_frame), "port_label");
    port_spinBox = named(new QSpinBox(proxy_frame), "port_spinBox");
    // 0 to 65535 is the whole range of TCP port numbers, and 0 is accepted as the lowest value.
    port_spinBox->setRange(0, 65535);
    port_spinBox->setSingleStep(1);
    proxy_user_label =
        named(new QLabel(addlink_ui_tr::tr("Proxy UserName: "), proxy_frame), "proxy_user_label");
    proxy_user_lineEdit = named(new QLineEdit(proxy_frame), "proxy_user_lineEdit");
    proxy_pass_label =
        named(new QLabel(addlink_ui_tr::tr("Proxy PassWord: "), proxy_frame), "proxy_pass_label");
    proxy_pass_lineEdit = passwordField(proxy_frame, "proxy_pass_lineEdit");
    // Row 0 holds the IP and the port and row 1 the proxy user and password; columns 0 and 2 take
    // the labels, columns 1 and 3 the fields.
    grid->addWidget(ip_label, 0, 0);
    grid->addWidget(ip_lineEdit, 0, 1);
    grid->addWidget(port_label, 0, 2);
    grid->addWidget(port_spinBox, 0, 3);
    grid->addWidget(proxy_user_label, 1, 0);
    grid->addWidget(proxy_user_lineEdit, 1, 1);
    grid->addWidget(proxy_pass_label, 1, 2);
    grid->addWidget(proxy_pass_lineEdit, 1, 3);
    layout->addWidget(proxy_frame);
    layout->addStretch(1);
}

void AddLinkWindow_Ui::createMoreOptionsTab(QWidget *tab) {
    auto *layout = new QVBoxLayout(tab);

    // As with the proxy box, this box lies outside download_frame, so the frame's enabled state
    // does not reach it.
    download_checkBox =
        named(new QCheckBox(addlink_ui_tr::tr("Download UserName and PassWord"), tab),
              "download_checkBox");
    download_frame = optionFrame("download_frame", tab);
    auto *credentials = new QGridLayout(download_frame);
    download_user_label =
        named(new QLabel(addlink_ui_tr::tr("Download UserName: "), download_frame),
              "download_user_label");
    download_user_lineEdit = named(new QLineEdit(download_frame), "download_user_lineEdit");
    download_pass_label =
        named(new QLabel(addlink_ui_tr::tr("Download PassWord: "), download_frame),
              "download_pass_label");
    download_pass_lineEdit = passwordField(download_frame, "download_pass_lineEdit");
    credentials->addWidget(download_user_label, 0, 0);
    credentials->addWidget(download_user_lineEdit, 0, 1);
    credentials->addWidget(download_pass_label, 1, 0);
    credentials->addWidget(download_pass_lineEdit, 1, 1);
    layout->addWidget(download_checkBox);
    layout->addWidget(download_frame);

    folder_label = named(new QLabel(addlink_ui_tr::tr("Download Folder: "), tab), "folder_label");
    // The centred label heads the folder row added right after it.
    folder_label->setAlignment(Qt::AlignCenter);
    auto *folderRow = new QHBoxLayout();
    download_folder_lineEdit = named(new QLineEdit(tab), "download_folder_lineEdit");
    folder_pushButton = named(new QPushButton(addlink_ui_tr::tr("Change Download Folder"), tab),
                              "folder_pushButton");
    folderRow->addWidget(download_folder_lineEdit);
    folderRow->addWidget(folder_pushButton);
    layout->addWidget(folder_label);
    layout->addLayout(folderRow);

    // The start and end schedules stand side by side, each as a box above its frame.
    auto *timesRow = new QHBoxLayout();
    auto *startColumn = new QVBoxLayout();
    start_checkBox = named(new QCheckBox(addlink_ui_tr::tr("Start Time"), tab), "start_checkBox");
    start_frame = optionFrame("start_frame", tab);
    start_time_qDataTimeEdit = timeEditor(start_frame, "start_time_qDataTimeEdit");
    startColumn->addWidget(start_checkBox);
    startColumn->addWidget(start_frame);
    auto *endColumn = new QVBoxLayout();
    end_checkBox = named(new QCheckBox(addlink_ui_tr::tr("End Time"), tab), "end_checkBox");
    end_frame = optionFrame("end_frame", tab);
    end_time_qDateTimeEdit = timeEditor(end_frame, "end_time_qDateTimeEdit");
    endColumn->addWidget(end_checkBox);
    endColumn->addWidget(end_frame);
    timesRow->addLayout(startColumn);
    timesRow->addLayout(endColumn);
    layout->addLayout(timesRow);

    auto *limitRow = new QHBoxLayout();
    auto *limitColumn = new QVBoxLayout();
    limit_checkBox = named(new QCheckBox(addlink_ui_tr::tr("Limit Speed"), tab), "limit_checkBox");
    limit_frame = optionFrame("limit_frame", tab);
    auto *limitLayout = new QHBoxLayout(limit_frame);
    // With two decimals the value runs from 1.00 to 1023.00 in the unit chosen beside it, so 2.5
    // with MiB/s means two and a half mebibytes per second, and the largest KiB/s value, 1023,
    // stays below 1 MiB/s.
    limit_spinBox = named(new QDoubleSpinBox(limit_frame), "limit_spinBox");
    limit_spinBox->setRange(1, 1023);
    limit_spinBox->setDecimals(2);
    limit_comboBox = named(new QComboBox(limit_frame), "limit_comboBox");
    // Unit names read the same in every language.
    limit_comboBox->addItems({QStringLiteral("KiB/s"), QStringLiteral("MiB/s")});
    limitLayout->addWidget(limit_spinBox);
    limitLayout->addWidget(limit_comboBox);
    limitColumn->addWidget(limit_checkBox);
    limitColumn->addWidget(limit_frame);
    auto *connectionsColumn = new QVBoxLayout();
    connections_label =
        named(new QLabel(addlink_ui_tr::tr("Number Of Connections:"), tab), "connections_label");
    connections_spinBox = named(new QSpinBox(tab), "connections_spinBox");
    // The number of connections can be no lower than 1 and no higher than 16.
    connections_spinBox->setRange(1, 16);
    connectionsColumn->addWidget(connections_label);
    connectionsColumn->addWidget(connections_spinBox);
    limitRow->addLayout(limitColumn);
    limitRow->addLayout(connectionsColumn);
    layout->addLayout(limitRow);
    layout->addStretch(1);
}

void AddLinkWindow_Ui::createAdvancedOptionsTab(QWidget *tab) {
    auto *form = new QFormLayout(tab);
    // label and field are references to member pointers, so each call assigns the members
    // directly. text must be a literal marked with QT_TRANSLATE_NOOP at the call, because tr()
    // translates it at run time but lupdate only finds the mark.
    auto row = [tab, form](QLabel *&label, const char *labelName, const char *text,
                           QLineEdit *&field, const char *fieldName) {
        label = named(new QLabel(addlink_ui_tr::tr(text), tab), labelName);
        field = named(new QLineEdit(tab), fieldName);
        // These four labels get their buddies here rather than in the constructor's buddy loop.
        label->setBuddy(field);
        // Each call appends one form row, the label on the left and the field on the right, in
        // call order.
        form->addRow(label, field);
    };
    row(referer_label, "referer_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Referrer: "),
        referer_lineEdit, "referer_lineEdit");
    row(header_label, "header_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Header: "),
        header_lineEdit, "header_lineEdit");
    row(user_agent_label, "user_agent_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "User agent: "),
        user_agent_lineEdit, "user_agent_lineEdit");
    row(load_cookies_label, "load_cookies_label",
        QT_TRANSLATE_NOOP("addlink_ui_tr", "Load cookies: "), load_cookies_lineEdit,
        "load_cookies_lineEdit");
}

// Four buttons take their icons from the given theme: the folder button "folder", Download later
// "stop", Cancel "remove" and OK "ok".
void AddLinkWindow_Ui::changeIcon(const QString &icons) {
    folder_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("folder")));
    download_later_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("stop")));
    cancel_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("remove")));
    ok_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("ok")));
}
