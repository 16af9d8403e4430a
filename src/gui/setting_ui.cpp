// SPDX-License-Identifier: GPL-3.0-or-later
#include "setting_ui.h"

#include "customized_widgets.h"
#include "settings.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Translation context that `translate` and `nameControls` look texts up in; it has to equal the
// context written in every QT_TRANSLATE_NOOP marking below, or the marked texts would be extracted
// under one context and looked up under another.
constexpr const char *kContext = "setting_ui_tr";

// For texts marked with QT_TRANSLATE_NOOP where they are listed.
QString translate(const char *text) {
    // QT_TRANSLATE_NOOP only marks a text for extraction and yields it unchanged, so the lookup in
    // the current language happens here, when the widget is built.
    return QCoreApplication::translate(kContext, text);
}

using windowSetup::named;

// A label and its number box in the next row of grid; the tool tip, when
// given, goes on both.
QSpinBox *numberRow(QGridLayout *grid, QWidget *page, const char *name, const char *text,
                    int minimum, int maximum, const char *toolTip) {
    // Rows are appended in call order: each call takes the grid's current row count as its row, so
    // the number rows appear in the order the tab calls this helper.
    const int row = grid->rowCount();
    auto *label = new QLabel(translate(text), page);
    auto *box = named(new QSpinBox(page), name);
    box->setRange(minimum, maximum);
    // The buddy lets the label's mnemonic move focus to the box.
    label->setBuddy(box);
    // With a null tool tip neither widget gets one here; the RPC port row uses that case and sets
    // its own tip on the box alone afterwards.
    if (toolTip) {
        label->setToolTip(translate(toolTip));
        box->setToolTip(translate(toolTip));
    }
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

// A label, a field that is never editable and a "Change" button.
void folderRow(QVBoxLayout *layout, QWidget *page, const char *text, QLineEdit *&field,
               const char *fieldName, QPushButton *&button, const char *buttonName) {
    // The label text goes through `translate` because callers pass a QT_TRANSLATE_NOOP marking;
    // the button text is translated directly.
    auto *label = new QLabel(translate(text), page);
    layout->addWidget(label);
    auto *row = new QHBoxLayout();
    // `field` and `button` are references to the caller's member pointers, so assigning them here
    // is what fills the window's members.
    field = named(new QLineEdit(page), fieldName);
    // Read-only, so a folder can only change through the button; per the class note, such a folder
    // is the one value written before "OK".
    field->setReadOnly(true);
    label->setBuddy(field);
    button = named(new QPushButton(QCoreApplication::translate("setting_ui_tr", "Change"), page),
                   buttonName);
    row->addWidget(field);
    row->addWidget(button);
    layout->addLayout(row);
}

// Adds the check box at the end of `layout`, so the boxes stand on the page in the order of the
// calls.
QCheckBox *checkBox(QLayout *layout, QWidget *page, const char *name, const char *text) {
    auto *box = named(new QCheckBox(translate(text), page), name);
    layout->addWidget(box);
    return box;
}

} // namespace

// The table column indexes that get a check box on the columns tab, in the order of the boxes; 8
// and 9 have none. Built once as a function-local static, so the returned reference stays valid
// for the whole run.
const QList<int> &Setting_Ui::shownColumns() {
    static const QList<int> columns{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    return columns;
}

// Qt::Window makes this a window of its own even when it has a parent, instead of a child drawn
// inside the parent.
Setting_Ui::Setting_Ui(QSettings *setting, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , marrowvale_setting(setting) {
    windowSetup::prepareWindow(this, translator);
    setWindowTitle(QCoreApplication::translate("setting_ui_tr", "Preferences"));

    auto *layout = new QVBoxLayout(this);
    setting_tabWidget = named(new QTabWidget(this), "setting_tabWidget");
    // Seven tabs do not fit every language's width: they scroll, never elide.
    setting_tabWidget->setElideMode(Qt::ElideNone);
    setting_tabWidget->setUsesScrollButtons(true);
    layout->addWidget(setting_tabWidget);
    // The tabs are added in this order, which is their order in the tab bar; each create function
    // assigns the members that `nameControls` below reads.
    createDownloadOptionsTab();
    createSaveAsTab();
    createNotificationsTab();
    createPreferencesTab();
    createColumnsTab();
    createVideoFinderTab();
    createShortcutsTab();

    // "Defaults" sits on the left and "Cancel" and "OK" on the right, with the stretch between
    // them.
    auto *buttons = new QHBoxLayout();
    defaults_pushButton =
        named(new QPushButton(QCoreApplication::translate("setting_ui_tr", "Defaults"), this),
              "defaults_pushButton");
    cancel_pushButton =
        named(new QPushButton(QCoreApplication::translate("setting_ui_tr", "Cancel"), this),
              "cancel_pushButton");
    ok_pushButton = named(new QPushButton(QCoreApplication::translate("setting_ui_tr", "OK"), this),
                          "ok_pushButton");
    buttons->addWidget(defaults_pushButton);
    buttons->addStretch(1);
    buttons->addWidget(cancel_pushButton);
    buttons->addWidget(ok_pushButton);
    layout->addLayout(buttons);

    // Must run after the create functions, since every widget listed here is created by one of
    // them. The texts are QT_TRANSLATE_NOOP markings, translated inside `nameControls` under
    // `kContext`; the font box's edit field is named as well as the box.
    windowSetup::nameControls(
        kContext, {{setting_tabWidget, QT_TRANSLATE_NOOP("setting_ui_tr", "Settings")},
                   {fontComboBox->lineEdit(), QT_TRANSLATE_NOOP("setting_ui_tr", "Font")},
                   {wait_queue_time,
                    QT_TRANSLATE_NOOP("setting_ui_tr", "Wait between every downloads in queue")},
                   {aria2_path_lineEdit, QT_TRANSLATE_NOOP("setting_ui_tr", "Aria2 path")},
                   {aria2_path_pushButton, QT_TRANSLATE_NOOP("setting_ui_tr", "Change Aria2 path")},
                   {download_folder_pushButton,
                    QT_TRANSLATE_NOOP("setting_ui_tr", "Change the download folder")},
                   {temp_download_pushButton,
                    QT_TRANSLATE_NOOP("setting_ui_tr", "Change the temporary download folder")},
                   {volume_dial, QT_TRANSLATE_NOOP("setting_ui_tr", "Volume")},
                   {fontComboBox, QT_TRANSLATE_NOOP("setting_ui_tr", "Font")},
                   {font_size_spinBox, QT_TRANSLATE_NOOP("setting_ui_tr", "Font size")},
                   {max_links_spinBox,
                    QT_TRANSLATE_NOOP("setting_ui_tr", "Maximum number of links to capture")},
                   {shortcut_table, QT_TRANSLATE_NOOP("setting_ui_tr", "Shortcuts")}});

    // Runs last because it sets icons on the Cancel and OK buttons, which only exist from the
    // lines above.
    changeIcon(Settings::text(QStringLiteral("icons")));
}

void Setting_Ui::createDownloadOptionsTab() {
    QWidget *page =
        windowSetup::addPage(setting_tabWidget, "download_options_tab",
                             QCoreApplication::translate("setting_ui_tr", "Download Options"));
    auto *layout = new QVBoxLayout(page);
    auto *grid = new QGridLayout();
    layout->addLayout(grid);
    // Tries run from 1 to 99; the waits and timeout below start at 0, the connections stop at 16.
    tries_spinBox = numberRow(
        grid, page, "tries_spinBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Number of tries: "), 1, 99,
        QT_TRANSLATE_NOOP("setting_ui_tr", "<html><head/><body><p>Set number of tries if download "
                                           "failed.</p></body></html>"));
    wait_spinBox = numberRow(
        grid, page, "wait_spinBox",
        QT_TRANSLATE_NOOP("setting_ui_tr", "Wait between retries (seconds): "), 0, 99,
        QT_TRANSLATE_NOOP("setting_ui_tr",
                          "<html><head/><body><p>Set the seconds to wait between retries. "
                          "Download manager will  retry  downloads  when  the  HTTP  server  "
                          "returns  a  503 response.</p></body></html>"));
    time_out_spinBox = numberRow(
        grid, page, "time_out_spinBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Timeout (seconds): "),
        0, 99,
        QT_TRANSLATE_NOOP("setting_ui_tr",
                          "<html><head/><body><p>Set timeout in seconds. </p></body></html>"));
    connections_spinBox = numberRow(
        grid, page, "connections_spinBox",
        QT_TRANSLATE_NOOP("setting_ui_tr", "Number of connections: "), 1, 16,
        QT_TRANSLATE_NOOP("setting_ui_tr", "<html><head/><body><p>Using multiple connections can "
                                           "help speed up your download.</p></body></html>"));
    // Port range 1024 to 65535 keeps out the ports below 1024. No tip is passed, so the label has
    // none; the next statement sets the tip on the box only.
    rpc_port_spinbox =
        numberRow(grid, page, "rpc_port_spinbox",
                  QT_TRANSLATE_NOOP("setting_ui_tr", "RPC port number: "), 1024, 65535, nullptr);
    rpc_port_spinbox->setToolTip(QCoreApplication::translate(
        "setting_ui_tr",
        "<html><head/><body><p> Specify a port number for JSON-RPC/XML-RPC server to listen to. "
        "Possible Values: 1024 - 65535 Default: 6801 </p></body></html>"));

    auto *waitLabel = new QLabel(
        QCoreApplication::translate("setting_ui_tr", "Wait between every downloads in queue:"),
        page);
    // "H:mm" shows hours without a leading zero and minutes with two digits, for example five
    // minutes as 0:05.
    wait_queue_time = named(new MyQDateTimeEdit(page), "wait_queue_time");
    wait_queue_time->setDisplayFormat(QStringLiteral("H:mm"));
    wait_queue_time->setToolTip(QCoreApplication::translate(
        "setting_ui_tr", "<html><head/><body><p>Format HH:MM</p></body></html>"));
    // Placed on the row after the last number row, in the same two columns, so this label and
    // editor line up with them.
    const int waitRow = grid->rowCount();
    grid->addWidget(waitLabel, waitRow, 0);
    grid->addWidget(wait_queue_time, waitRow, 1);

    auto *pathRow = new QHBoxLayout();
    // The check box, read-only path field and "Change" button share one row and one warning tip;
    // the field is never typed into, only set through the button.
    aria2_path_checkBox =
        named(new QCheckBox(
                  QCoreApplication::translate("setting_ui_tr", "Change Aria2 default path"), page),
              "aria2_path_checkBox");
    aria2_path_lineEdit = named(new QLineEdit(page), "aria2_path_lineEdit");
    aria2_path_lineEdit->setReadOnly(true);
    aria2_path_pushButton =
        named(new QPushButton(QCoreApplication::translate("setting_ui_tr", "Change"), page),
              "aria2_path_pushButton");
    const QString pathTip = QCoreApplication::translate(
        "setting_ui_tr", "<html><head/><body><p>Attention: Wrong path may have caused problem! Do "
                         "it carefully or don't change default setting!</p></body></html>");
    for (QWidget *widget : std::initializer_list<QWidget *>{
             aria2_path_checkBox, aria2_path_lineEdit, aria2_path_pushButton}) {
        widget->setToolTip(pathTip);
        pathRow->addWidget(widget);
    }
    // The stretch after the grid and the path row keeps them at the top of the page instead of
    // spreading them out.
    layout->addLayout(pathRow);
    layout->addStretch(1);
}

void Setting_Ui::createSaveAsTab() {
    QWidget *page = windowSetup::addPage(setting_tabWidget, "save_as_tab",
                                         QCoreApplication::translate("setting_ui_tr", "Save as"));
    auto *layout = new QVBoxLayout(page);
    // The download folder row comes first and the temporary folder row second.
    folderRow(layout, page, QT_TRANSLATE_NOOP("setting_ui_tr", "Download Folder: "),
              download_folder_lineEdit, "download_folder_lineEdit", download_folder_pushButton,
              "download_folder_pushButton");
    folderRow(layout, page, QT_TRANSLATE_NOOP("setting_ui_tr", "Temporary Download Folder: "),
              temp_download_lineEdit, "temp_download_lineEdit", temp_download_pushButton,
              "temp_download_pushButton");
    subfolder_checkBox =
        checkBox(layout, page, "subfolder_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr",
                                   "Create subfolders for Music,Videos,... in default download "
                                   "folder"));
    layout->addStretch(1);
}

void Setting_Ui::createNotificationsTab() {
    QWidget *page =
        windowSetup::addPage(setting_tabWidget, "notifications_tab",
                             QCoreApplication::translate("setting_ui_tr", "Notifications"));
    auto *layout = new QVBoxLayout(page);
    enable_notifications_checkBox =
        checkBox(layout, page, "enable_notifications_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Enable notification sounds"));
    // The volume label and dial are put inside a frame of their own, so they sit together as one
    // block under the check box.
    volume_frame = windowSetup::optionFrame("volume_frame", page);
    auto *volumeLayout = new QVBoxLayout(volume_frame);
    volume_label =
        named(new QLabel(QCoreApplication::translate("setting_ui_tr", "Volume: "), volume_frame),
              "volume_label");
    // Qt's own range, 0 to 99: a stored 100 comes back as 99.
    volume_dial = named(new QDial(volume_frame), "volume_dial");
    volume_dial->setNotchesVisible(true);
    volumeLayout->addWidget(volume_label);
    volumeLayout->addWidget(volume_dial);
    layout->addWidget(volume_frame);

    auto *row = new QHBoxLayout();
    auto *label =
        new QLabel(QCoreApplication::translate("setting_ui_tr", "Notification type: "), page);
    notification_comboBox = named(new QComboBox(page), "notification_comboBox");
    // Stored by these English texts, shown translated.
    notification_comboBox->addItem(
        QCoreApplication::translate("setting_ui_tr", "Native notification"),
        QStringLiteral("Native notification"));
    notification_comboBox->addItem(QCoreApplication::translate("setting_ui_tr", "QT notification"),
                                   QStringLiteral("QT notification"));
    label->setBuddy(notification_comboBox);
    row->addWidget(label);
    row->addWidget(notification_comboBox);
    layout->addLayout(row);
    layout->addStretch(1);
}

void Setting_Ui::createPreferencesTab() {
    QWidget *page =
        windowSetup::addPage(setting_tabWidget, "preferences_tab",
                             QCoreApplication::translate("setting_ui_tr", "Preferences"));
    auto *layout = new QVBoxLayout(page);
    auto *grid = new QGridLayout();
    layout->addLayout(grid);
    // Same layout as `numberRow`, but for drop-down lists; the lists are created empty here and
    // hold no items until filled elsewhere.
    auto listRow = [grid, page](const char *name, const char *text) {
        const int row = grid->rowCount();
        auto *label = new QLabel(translate(text), page);
        auto *box = named(new QComboBox(page), name);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        return box;
    };
    // The five lists get rows in this order: style, language, colour scheme, icons, toolbar icon
    // size.
    style_comboBox = listRow("style_comboBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Style: "));
    lang_comboBox = listRow("lang_comboBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Language:"));
    color_comboBox =
        listRow("color_comboBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Color scheme: "));
    icon_comboBox = listRow("icon_comboBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Icons: "));
    toolbar_icon_size_comboBox = listRow(
        "toolbar_icon_size_comboBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Toolbar's icons size: "));

    // The font check box, font list, size label and size box share one row; sizes run from 1 to
    // 99.
    auto *fontRow = new QHBoxLayout();
    font_checkBox =
        named(new QCheckBox(QCoreApplication::translate("setting_ui_tr", "Font: "), page),
              "font_checkBox");
    fontComboBox = named(new QFontComboBox(page), "fontComboBox");
    auto *sizeLabel = new QLabel(QCoreApplication::translate("setting_ui_tr", "Size: "), page);
    font_size_spinBox = named(new QSpinBox(page), "font_size_spinBox");
    font_size_spinBox->setRange(1, 99);
    sizeLabel->setBuddy(font_size_spinBox);
    for (QWidget *widget : std::initializer_list<QWidget *>{font_checkBox, fontComboBox, sizeLabel,
                                                            font_size_spinBox})
        fontRow->addWidget(widget);
    layout->addLayout(fontRow);

    // From here each option is a single check box, appended below the font row in this order.
    start_in_tray_checkBox =
        checkBox(layout, page, "start_in_tray_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr",
                                   "Start Marrowvale in system tray, If browser is executed."));
    hide_window_checkBox =
        checkBox(layout, page, "hide_window_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Hide main window if close button clicked."));
    hide_window_checkBox->setToolTip(QCoreApplication::translate(
        "setting_ui_tr", "<html><head/><body><p>This feature may not work in your operating "
                         "system.</p></body></html>"));
    enable_system_tray_checkBox =
        checkBox(layout, page, "enable_system_tray_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Enable system tray icon."));
    after_download_checkBox =
        checkBox(layout, page, "after_download_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr",
                                   "Show download complete dialog when download has finished."));
    show_menubar_checkbox = checkBox(layout, page, "show_menubar_checkbox",
                                     QT_TRANSLATE_NOOP("setting_ui_tr", "Show menubar."));
    show_sidepanel_checkbox = checkBox(layout, page, "show_sidepanel_checkbox",
                                       QT_TRANSLATE_NOOP("setting_ui_tr", "Show side panel."));
    show_progress_window_checkbox =
        checkBox(layout, page, "show_progress_window_checkbox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Show download's progress window"));
    startup_checkbox = checkBox(layout, page, "startup_checkbox",
                                QT_TRANSLATE_NOOP("setting_ui_tr", "Run Marrowvale at startup"));
    keep_awake_checkBox = checkBox(layout, page, "keep_awake_checkBox",
                                   QT_TRANSLATE_NOOP("setting_ui_tr", "Keep system awake!"));
    keep_awake_checkBox->setToolTip(QCoreApplication::translate(
        "setting_ui_tr",
        "<html><head/><body><p>This option is preventing system from going to sleep.            "
        "This is necessary if your power manager is suspending system automatically. "
        "</p></body></html>"));
    layout->addStretch(1);
}

// Builds one check box per entry of `shownColumns`, in the same order.
void Setting_Ui::createColumnsTab() {
    QWidget *page =
        windowSetup::addPage(setting_tabWidget, "columns_tab",
                             QCoreApplication::translate("setting_ui_tr", "Columns customization"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("setting_ui_tr", "Show this columns:"), page));
    // The titles pair by position with `shownColumns`, so there are eleven of them in the same
    // order; adding a column means changing both lists together.
    static const char *const titles[] = {
        QT_TRANSLATE_NOOP("setting_ui_tr", "File Name"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Status"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Size"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Downloaded"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Percentage"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Connections"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Transfer rate"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Estimated time left"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "First try date"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Last try date"),
        QT_TRANSLATE_NOOP("setting_ui_tr", "Category"),
    };
    // Each box's object name carries the column index, not its position in the list: position 8,
    // "First try date", is named "column10_checkBox". The boxes are also kept in order in
    // `column_checkBoxes`.
    for (int i = 0; i < shownColumns().size(); ++i) {
        auto *box = new QCheckBox(translate(titles[i]), page);
        box->setObjectName(QStringLiteral("column%1_checkBox").arg(shownColumns().at(i)));
        layout->addWidget(box);
        column_checkBoxes.append(box);
    }
    layout->addStretch(1);
}

void Setting_Ui::createVideoFinderTab() {
    QWidget *page =
        windowSetup::addPage(setting_tabWidget, "video_finder_tab",
                             QCoreApplication::translate("setting_ui_tr", "Video Finder Options"));
    auto *layout = new QHBoxLayout(page);
    auto *label = new QLabel(
        QCoreApplication::translate("setting_ui_tr",
                                    "Maximum number of links to capture:<br/><small>(If browser "
                                    "sends multiple video links at a time)</small>"),
        page);
    // Links to capture run from 1 to 16.
    max_links_spinBox = named(new QSpinBox(page), "max_links_spinBox");
    max_links_spinBox->setRange(1, 16);
    layout->addWidget(label);
    layout->addWidget(max_links_spinBox);
    layout->addStretch(1);
}

// Creates the two-column table with no rows; the action and shortcut rows are added elsewhere.
void Setting_Ui::createShortcutsTab() {
    QWidget *page = windowSetup::addPage(setting_tabWidget, "shortcuts_tab",
                                         QCoreApplication::translate("setting_ui_tr", "Shortcuts"));
    auto *layout = new QVBoxLayout(page);
    shortcut_table = named(new QTableWidget(page), "shortcut_table");
    shortcut_table->setColumnCount(2);
    shortcut_table->setHorizontalHeaderLabels(
        {QCoreApplication::translate("setting_ui_tr", "Action"),
         QCoreApplication::translate("setting_ui_tr", "Shortcut")});
    // Whole rows are selected, one at a time, so a selection always stands for exactly one
    // action's row.
    shortcut_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    shortcut_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell can be typed into; a shortcut changes only through the key-capturing window, which
    // hands its result back with the row it was opened on.
    shortcut_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    shortcut_table->verticalHeader()->hide();
    shortcut_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(shortcut_table);
}

// Only the Cancel and OK buttons get icons, taken from the named icon theme; the Defaults button
// keeps none.
void Setting_Ui::changeIcon(const QString &icons) {
    cancel_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("remove")));
    ok_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("ok")));
}

// A small separate window with the same title as the preferences window; it shows a prompt, an
// empty label for the captured keys, and Cancel and OK.
KeyCapturingWindow_Ui::KeyCapturingWindow_Ui(QSettings *setting, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , marrowvale_setting(setting) {
    windowSetup::prepareWindow(this, translator);
    setWindowTitle(QCoreApplication::translate("setting_ui_tr", "Preferences"));
    auto *layout = new QVBoxLayout(this);
    capture_label =
        named(new QLabel(QCoreApplication::translate("setting_ui_tr", "Press new keys"), this),
              "capture_label");
    // Starts with no text.
    show_label = named(new QLabel(this), "show_label");
    layout->addWidget(capture_label);
    layout->addWidget(show_label);
    auto *buttons = new QHBoxLayout();
    cancel_pushButton =
        named(new QPushButton(QCoreApplication::translate("setting_ui_tr", "Cancel"), this),
              "cancel_pushButton");
    ok_pushButton = named(new QPushButton(QCoreApplication::translate("setting_ui_tr", "OK"), this),
                          "ok_pushButton");
    // The stretch pushes Cancel and OK to the right, the same placement as in the preferences
    // window.
    buttons->addStretch(1);
    buttons->addWidget(cancel_pushButton);
    buttons->addWidget(ok_pushButton);
    layout->addLayout(buttons);
    // The buttons take no focus, so that every key reaches the window.
    cancel_pushButton->setFocusPolicy(Qt::NoFocus);
    ok_pushButton->setFocusPolicy(Qt::NoFocus);
    // Runs after both buttons exist, since it sets their icons.
    changeIcon(Settings::text(QStringLiteral("icons")));
}

// Same icon choice as in `Setting_Ui::changeIcon`, applied to this window's own two buttons.
void KeyCapturingWindow_Ui::changeIcon(const QString &icons) {
    cancel_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("remove")));
    ok_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("ok")));
}
