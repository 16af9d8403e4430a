// SPDX-License-Identifier: GPL-3.0-or-later
#include "setting.h"

#include "after_download.h"
#include "customized_widgets.h"
#include "folder_change.h"
#include "logger.h"
#include "mainwindow.h"
#include "oscommands.h"
#include "settings.h"
#include "startup.h"
#include "useful_tools.h"
#include "window_setup.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStyleFactory>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTime>
#include <QToolBar>

namespace {

// Group under which windowSetup keeps this window's size and position. The constructor restores
// it, with 578×565 at (300, 300) when nothing is stored yet, and closeEvent saves it again.
const QString geometryGroup = QStringLiteral("PreferencesWindow");

// Language codes offered in the language box. Each is shown by its native name and carries its
// code as item data, so chooseData matches the stored "locale" against these codes. A stored code
// that is not listed leaves the box without a choice, and writeChoice then keeps the stored value.
const QStringList kLocales{QStringLiteral("en_US"), QStringLiteral("fa_IR"),
                           QStringLiteral("ar"),    QStringLiteral("zh_CN"),
                           QStringLiteral("fr_FR"), QStringLiteral("pl_PL"),
                           QStringLiteral("nl_NL"), QStringLiteral("pt_BR"),
                           QStringLiteral("es_ES"), QStringLiteral("hu")};

// Toolbar icon sizes as text, used both as shown text and as item data. setDarkLightIcon reads
// currentText().toInt(), so the sizes 32, 24 and 16 count as small there and offer the extra
// Papirus themes.
const QStringList kIconSizes{QStringLiteral("128"), QStringLiteral("64"), QStringLiteral("48"),
                             QStringLiteral("32"),  QStringLiteral("24"), QStringLiteral("16")};

// The shortcut rows: the action's text and the key under "shortcuts/".
struct ShortcutRow {
    // Untranslated action text, marked with QT_TRANSLATE_NOOP so that fillShortcutTable can
    // translate it in the "setting_ui_tr" context.
    const char *action;
    // Suffix that shortcutKey appends to "shortcuts/".
    const char *key;
    // Pointer to a member of MainWindow_Ui that selects the window's QShortcut. The constructor
    // reads it as m_main->*row.shortcut.
    QShortcut *MainWindow_Ui::*shortcut;
};
// The order of this table is the row order of the shortcut table, shortcut_objects and
// shortcuts_list. storeAndApply pairs the three by index, so a row added or moved here moves in
// all of them.
const ShortcutRow kShortcutRows[] = {
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Quit"), "quit_shortcut",
     &MainWindow_Ui::exitAction_shortcut},
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Minimize main window to the tray icon"),
     "hide_window_shortcut", &MainWindow_Ui::minimizeAction_shortcut},
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Remove download items"), "remove_shortcut",
     &MainWindow_Ui::removeSelectedAction_shortcut},
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Delete download items"), "delete_shortcut",
     &MainWindow_Ui::deleteSelectedAction_shortcut},
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Move up selected items"), "move_up_selection_shortcut",
     &MainWindow_Ui::moveUpSelectedAction_shortcut},
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Move down selected items"), "move_down_selection_shortcut",
     &MainWindow_Ui::moveDownSelectedAction_shortcut},
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Add new download link"), "add_new_download_shortcut",
     &MainWindow_Ui::addlinkAction_shortcut},
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Add new Video link"), "video_finder_shortcut",
     &MainWindow_Ui::videoFinderAddLinkAction_shortcut},
    {QT_TRANSLATE_NOOP("setting_ui_tr", "Import links from text file"), "import_text_shortcut",
     &MainWindow_Ui::addtextfileAction_shortcut},
};

// For the quit row this gives "shortcuts/quit_shortcut". write() puts it under "settings/", and
// defaultsPushButtonPressed looks up the default under the same key.
QString shortcutKey(const ShortcutRow &row) {
    return QStringLiteral("shortcuts/") + QLatin1String(row.key);
}

// For example, column 3 gives "column3", the flag that fillControls reads and storeAndApply writes
// for that table column.
QString columnKey(int column) {
    return QStringLiteral("column") + QString::number(column);
}

// Every key of the "settings" group with the value the program reads, as
// text: a missing key reads as its default. A list (the queue wait) is
// its items joined, so that equal lists compare equal.
QMap<QString, QString> snapshot(QSettings &store) {
    // Turns a value into comparable text. A list such as the wait-queue value {"1","30"} becomes
    // "1,30", while any other value goes through toString.
    const auto asText = [](const QVariant &value) {
        // A list can come back from the store either as a variant list or as a string list, so
        // both count as a list.
        const bool list = value.type() == QVariant::List || value.type() == QVariant::StringList;
        return list ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    };
    QMap<QString, QString> values;
    // Defaults go in first. insert replaces an existing key, so each key found in the store below
    // overrides its default.
    for (const auto &[key, value] : Settings::defaults())
        values.insert(key, asText(value));
    // Inside the group, allKeys gives the keys without the "settings/" prefix, which matches the
    // names in the defaults.
    store.beginGroup(QStringLiteral("settings"));
    for (const QString &key : store.allKeys())
        values.insert(key, asText(store.value(key)));
    store.endGroup();
    return values;
}

// Chooses the entry whose data is value; none when no entry has it.
void chooseData(QComboBox *box, const QString &value) {
    // findData gives -1 when no entry has value, and setCurrentIndex(-1) clears the choice.
    // writeChoice skips a box in that state.
    box->setCurrentIndex(box->findData(value));
}

// Removes trailing spaces and colons, so the label "Number of tries: " becomes "Number of tries"
// before it is put into "%1: …" and the message shows no doubled colon.
QString fieldName(QString name) {
    while (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

// Names the store's file so that the user can see which file could not be written.
QString settingsNotWritten(const QSettings &store) {
    return QCoreApplication::translate("setting_src_ui_tr", "The settings cannot be written: %1")
        .arg(store.fileName());
}

// Every finished file would meet itself at its target and be renamed "_1".
QString sameFoldersRefused() {
    return QCoreApplication::translate(
        "setting_src_ui_tr", "The download folder and the temporary download folder must differ.");
}

// Normalizes a path for comparison: it is made absolute against the working directory and cleaned,
// so "dl/../tmp" and "./tmp" both match "tmp". The path need not exist.
QString sameFolder(const QString &path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// Drops every Qt style key that contains "gtk" or "GTK" and appends "System" last. For example,
// {"Fusion","GTK+","Windows"} gives {"Fusion","Windows","System"}. The constructor sets each
// entry's own text as its data, so the stored "style" can be matched with chooseData.
QStringList offeredStyles(const QStringList &qtStyles) {
    QStringList styles;
    for (const QString &style : qtStyles) {
        if (!style.contains(QLatin1String("gtk")) && !style.contains(QLatin1String("GTK")))
            styles << style;
    }
    styles << QStringLiteral("System");
    return styles;
}

// Only Fusion offers a choice of scheme. styleComboBoxChanged enables the colour box only when
// this returns more than one entry.
QStringList offeredColorSchemes(const QString &style) {
    if (style == QLatin1String("Fusion"))
        return {QStringLiteral("Dark Fusion"), QStringLiteral("Light Fusion")};
    return {QStringLiteral("System")};
}

// Picks the icon themes for a style, scheme and size. Fusion with "Dark Fusion" at 32 gives
// {Breeze-Dark, Papirus-Dark}, and at 48 only {Breeze-Dark}. Adwaita at 64 gives {Breeze,
// Papirus}. A style that is neither dark nor light, such as "System" at 16, gives all five themes.
QStringList offeredIconThemes(const QString &style, const QString &colorScheme, int iconSize) {
    const bool fusion = style == QLatin1String("Fusion");
    const bool dark = (fusion && colorScheme == QLatin1String("Dark Fusion")) ||
                      style == QLatin1String("Adwaita-Dark");
    const bool light = (fusion && colorScheme == QLatin1String("Light Fusion")) ||
                       style == QLatin1String("Adwaita") || style == QLatin1String("macintosh");
    // The offered sizes 128, 64 and 48 are large here, while 32, 24 and 16 are small and get the
    // extra Papirus variants.
    const bool small = iconSize < 48;
    if (dark)
        return small ? QStringList{QStringLiteral("Breeze-Dark"), QStringLiteral("Papirus-Dark")}
                     : QStringList{QStringLiteral("Breeze-Dark")};
    if (light)
        return small ? QStringList{QStringLiteral("Breeze"), QStringLiteral("Papirus"),
                                   QStringLiteral("Papirus-Light")}
                     : QStringList{QStringLiteral("Breeze"), QStringLiteral("Papirus")};
    // Neither dark nor light, for example "Windows" or "System": the mixed list.
    QStringList themes{QStringLiteral("Breeze"), QStringLiteral("Breeze-Dark"),
                       QStringLiteral("Papirus")};
    if (small)
        themes << QStringLiteral("Papirus-Dark") << QStringLiteral("Papirus-Light");
    return themes;
}

// Returns the listed keys whose text differs, in this fixed order. A key missing from both maps
// reads as an empty string on both sides and counts as unchanged. For example, "rpc-port" going
// from "6800" to "6801" gives {"rpc-port"}.
QStringList restartKeysChanged(const QMap<QString, QString> &before,
                               const QMap<QString, QString> &after) {
    static const QStringList restartKeys{QStringLiteral("locale"),
                                         QStringLiteral("aria2_path"),
                                         QStringLiteral("download_path_temp"),
                                         QStringLiteral("download_path"),
                                         QStringLiteral("custom-font"),
                                         QStringLiteral("rpc-port"),
                                         QStringLiteral("max-tries"),
                                         QStringLiteral("retry-wait"),
                                         QStringLiteral("timeout"),
                                         QStringLiteral("connections"),
                                         QStringLiteral("style"),
                                         QStringLiteral("font"),
                                         QStringLiteral("font-size"),
                                         QStringLiteral("color-scheme")};
    QStringList changed;
    for (const QString &key : restartKeys) {
        if (before.value(key) != after.value(key))
            changed << key;
    }
    return changed;
}

// Walks up from path to its nearest existing ancestor and accepts the path when that ancestor is a
// writable directory, because storeAndApply creates the missing levels with makeDirs. For
// "/data/new/dl" where only "/data" exists, "/data" is tested. Blank text, a nearest ancestor that
// is a file, or a walk that reaches a root which does not exist all give false.
bool folderUsable(const QString &path) {
    if (path.trimmed().isEmpty())
        return false;
    QString existing = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        // At the root, absolutePath returns the path itself, so an equal parent means there is
        // nothing left to climb.
        if (parent == existing)
            return false;
        existing = parent;
    }
    const QFileInfo folder(existing);
    return folder.isDir() && folder.isWritable();
}

// Counts the port as taken only when listen fails with AddressInUseError. Any other failure reads
// as free. The probe stops listening when it goes out of scope.
bool portTaken(int port) {
    QTcpServer probe;
    // Bound and closed at once; the engine needs the port free on every address.
    return !probe.listen(QHostAddress::Any, static_cast<quint16>(port)) &&
           probe.serverError() == QAbstractSocket::AddressInUseError;
}

// A key code of 0, Key_unknown or a lone modifier gives empty text, so pressing Ctrl on its own
// does not replace the combination shown so far. Any other key is combined with the modifiers, so
// Ctrl+Shift+Q gives "Ctrl+Shift+Q". PortableText keeps the text independent of the language,
// matching the keys the constructor reads from the live shortcuts.
QString capturedKeyText(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return QString();
    default:
        return QKeySequence(static_cast<int>(modifiers) | key).toString(QKeySequence::PortableText);
    }
}

PreferencesWindow::PreferencesWindow(MainWindow *parent, QSettings *setting)
    : Setting_Ui(setting, parent)
    , m_main(parent) {
    // The window is deleted when it closes. For this reason the key-capture callback holds a
    // QPointer to it rather than a plain pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // The theme at opening. setDarkLightIcon reselects it whenever it refills the theme box, and
    // storeAndApply compares the new choice with it to decide whether to call applyIcons.
    current_icon = Settings::text(QStringLiteral("icons"));

    // The style, language and size boxes are filled before fillControls so that its chooseData
    // calls find their entries.
    style_comboBox->addItems(offeredStyles(QStyleFactory::keys()));
    for (int i = 0; i < style_comboBox->count(); ++i)
        style_comboBox->setItemData(i, style_comboBox->itemText(i));
    // Each language by its own name, stored by its code.
    for (const QString &code : kLocales)
        lang_comboBox->addItem(QLocale(code).nativeLanguageName(), code);
    for (const QString &size : kIconSizes)
        toolbar_icon_size_comboBox->addItem(size, size);

    // Runs before the connections below, so setting the controls here calls none of their
    // handlers.
    fillControls();
    const QString osName = osAndDesktopEnvironment().first;
    // On macOS the menu bar is always shown and its checkbox is hidden, so storeAndApply writes
    // "show-menubar" as on.
    if (osName == QLatin1String("Darwin")) {
        show_menubar_checkbox->setChecked(true);
        show_menubar_checkbox->hide();
    }
    // On Linux and the BSDs the aria2 path controls are hidden, and their checkbox keeps whatever
    // fillControls set.
    if (osName == QLatin1String("Linux") || osName == QLatin1String("FreeBSD") ||
        osName == QLatin1String("OpenBSD")) {
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 aria2_path_checkBox, aria2_path_lineEdit, aria2_path_pushButton})
            widget->hide();
    }
    // The shortcut objects are collected in kShortcutRows order, which becomes the row order that
    // storeAndApply uses.
    for (const ShortcutRow &row : kShortcutRows)
        shortcut_objects << m_main->*row.shortcut;
    // The keys come from the live QShortcut objects rather than the store, so the table shows what
    // is in effect now.
    QStringList keys;
    for (QShortcut *shortcut : shortcut_objects)
        keys << shortcut->key().toString(QKeySequence::PortableText);
    fillShortcutTable(keys);
    // Snapshot at opening, which okPushButtonPressed compares with to decide whether to ask for a
    // restart.
    first_key_value_dict = snapshot(*marrowvale_setting);
    // Called once by hand, before the connections exist, to fill the colour and icon boxes for the
    // stored style.
    styleComboBoxChanged();

    connect(style_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesWindow::styleComboBoxChanged);
    connect(color_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesWindow::setDarkLightIcon);
    connect(toolbar_icon_size_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesWindow::setDarkLightIcon);
    // The volume controls follow the notifications checkbox from now on. fillControls already set
    // their state once.
    connect(enable_notifications_checkBox, &QCheckBox::toggled, volume_frame, &QWidget::setEnabled);
    connect(volume_dial, &QDial::valueChanged, this, [this](int value) {
        volume_label->setText(QCoreApplication::translate("setting_src_ui_tr", "Volume : ") +
                              QString::number(value));
    });
    connect(font_checkBox, &QCheckBox::toggled, fontComboBox, &QWidget::setEnabled);
    connect(font_checkBox, &QCheckBox::toggled, font_size_spinBox, &QWidget::setEnabled);
    connect(aria2_path_checkBox, &QCheckBox::toggled, aria2_path_pushButton, &QWidget::setEnabled);
    connect(download_folder_pushButton, &QPushButton::clicked, this,
            &PreferencesWindow::changeDownloadFolder);
    connect(temp_download_pushButton, &QPushButton::clicked, this,
            &PreferencesWindow::changeTempFolder);
    connect(aria2_path_pushButton, &QPushButton::clicked, this,
            &PreferencesWindow::changeAria2Path);
    connect(shortcut_table, &QTableWidget::itemDoubleClicked, this,
            &PreferencesWindow::showCaptureKeyboardWindow);
    connect(defaults_pushButton, &QPushButton::clicked, this,
            &PreferencesWindow::defaultsPushButtonPressed);
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ok_pushButton, &QPushButton::clicked, this, &PreferencesWindow::okPushButtonPressed);

    // Opens on the fourth tab.
    setting_tabWidget->setCurrentIndex(3);
    windowSetup::restoreGeometry(this, *marrowvale_setting, geometryGroup, QSize(578, 565),
                                 QPoint(300, 300));
}

// Through the window's own store: each store opened apart writes the file
// again when it closes.
void PreferencesWindow::write(const QString &key, const QVariant &value) {
    // Keys are relative to "settings". For example, write("timeout", 60) sets "settings/timeout".
    // okPushButtonPressed syncs afterwards and puts the old values back if the sync fails.
    marrowvale_setting->setValue(QStringLiteral("settings/") + key, value);
}

// Flags are stored as the text "yes" or "no".
void PreferencesWindow::writeFlag(const QString &key, bool on) {
    write(key, on ? QStringLiteral("yes") : QStringLiteral("no"));
}

// A list box without a choice keeps the stored value.
void PreferencesWindow::writeChoice(const QString &key, const QComboBox *box) {
    if (box->currentIndex() >= 0)
        write(key, box->currentData().toString());
}

// Reads the value the program uses, through Settings::text rather than this window's own store
// handle.
QString PreferencesWindow::stored(const QString &key) const {
    return Settings::text(key);
}

// Only fills the controls from the settings; nothing is written here.
void PreferencesWindow::fillControls() {
    tries_spinBox->setValue(Settings::number(QStringLiteral("max-tries")));
    wait_spinBox->setValue(Settings::number(QStringLiteral("retry-wait")));
    time_out_spinBox->setValue(Settings::number(QStringLiteral("timeout")));
    connections_spinBox->setValue(Settings::number(QStringLiteral("connections")));
    rpc_port_spinbox->setValue(Settings::number(QStringLiteral("rpc-port")));
    // "wait-queue" holds hours then minutes. value() gives 0 for a missing item, so an empty list
    // shows 00:00 and a one-item list {"2"} shows 02:00.
    const QList<int> wait = Settings::numbers(QStringLiteral("wait-queue"));
    wait_queue_time->setTime(QTime(wait.value(0), wait.value(1)));

    // An empty stored path leaves the box unchecked and the browse button disabled.
    const QString aria2Path = stored(QStringLiteral("aria2_path"));
    aria2_path_checkBox->setChecked(!aria2Path.isEmpty());
    aria2_path_lineEdit->setText(aria2Path);
    aria2_path_pushButton->setEnabled(!aria2Path.isEmpty());

    download_folder_lineEdit->setText(stored(QStringLiteral("download_path")));
    temp_download_lineEdit->setText(stored(QStringLiteral("download_path_temp")));
    subfolder_checkBox->setChecked(Settings::flag(QStringLiteral("subfolder")));

    enable_notifications_checkBox->setChecked(Settings::flag(QStringLiteral("sound")));
    // Set by hand because the toggled connection to the volume frame is only made later in the
    // constructor.
    volume_frame->setEnabled(enable_notifications_checkBox->isChecked());
    const int volume = Settings::number(QStringLiteral("sound-volume"));
    volume_label->setText(QCoreApplication::translate("setting_src_ui_tr", "Volume : ") +
                          QString::number(volume));
    volume_dial->setValue(volume);
    chooseData(notification_comboBox, stored(QStringLiteral("notification")));

    chooseData(style_comboBox, stored(QStringLiteral("style")));
    chooseData(lang_comboBox, stored(QStringLiteral("locale")));
    chooseData(toolbar_icon_size_comboBox, stored(QStringLiteral("toolbar_icon_size")));
    font_checkBox->setChecked(Settings::flag(QStringLiteral("custom-font")));
    fontComboBox->setCurrentFont(QFont(stored(QStringLiteral("font"))));
    font_size_spinBox->setValue(Settings::number(QStringLiteral("font-size")));
    // The font controls follow the checkbox here; after the constructor, its toggled connections
    // keep them in step.
    fontComboBox->setEnabled(font_checkBox->isChecked());
    font_size_spinBox->setEnabled(font_checkBox->isChecked());

    // Each checkbox with the flag key it shows. storeAndApply writes these keys back one by one.
    const std::pair<QCheckBox *, const char *> flags[] = {
        {start_in_tray_checkBox, "browser-marrowvale"},
        {hide_window_checkBox, "hide-window"},
        {enable_system_tray_checkBox, "tray-icon"},
        {after_download_checkBox, "after-dialog"},
        {show_menubar_checkbox, "show-menubar"},
        {show_sidepanel_checkbox, "show-sidepanel"},
        {show_progress_window_checkbox, "show-progress"},
        {startup_checkbox, "startup"},
        {keep_awake_checkBox, "awake"},
    };
    for (const auto &[box, key] : flags)
        box->setChecked(Settings::flag(QLatin1String(key)));
    // Checkbox i stands for the column at shownColumns().at(i); storeAndApply uses the same
    // pairing when it writes the column flags.
    for (int i = 0; i < column_checkBoxes.size(); ++i)
        column_checkBoxes.at(i)->setChecked(
            Settings::flag(columnKey(Setting_Ui::shownColumns().at(i))));

    // A stored value that is not a number falls back to the spin box's minimum.
    bool number = false;
    const int maxLinks = stored(QStringLiteral("video_finder/max_links")).toInt(&number);
    max_links_spinBox->setValue(number ? maxLinks : max_links_spinBox->minimum());
}

// keys becomes shortcuts_list, the working copy that callBack edits and storeAndApply writes. The
// row count comes from kShortcutRows, and keys.value(row) shows empty text when the list is
// shorter than the table.
void PreferencesWindow::fillShortcutTable(const QStringList &keys) {
    shortcuts_list = keys;
    shortcut_table->setRowCount(static_cast<int>(std::size(kShortcutRows)));
    for (int row = 0; row < shortcut_table->rowCount(); ++row) {
        shortcut_table->setItem(row, 0,
                                new CenteredTableWidgetItem(QCoreApplication::translate(
                                    "setting_ui_tr", kShortcutRows[row].action)));
        shortcut_table->setItem(row, 1, new CenteredTableWidgetItem(keys.value(row)));
    }
}

void PreferencesWindow::styleComboBoxChanged() {
    // Keeps the colour box's index changes during clear and refill from calling setDarkLightIcon
    // with a half-built list. It is called once at the end instead.
    const QSignalBlocker blocker(color_comboBox);
    const QStringList schemes = offeredColorSchemes(style_comboBox->currentText());
    color_comboBox->clear();
    for (const QString &scheme : schemes)
        color_comboBox->addItem(scheme, scheme);
    const bool fusion = schemes.size() > 1;
    color_comboBox->setEnabled(fusion);
    const QString storedScheme = stored(QStringLiteral("color-scheme"));
    // Selects the stored scheme when it is offered, otherwise the first one. With Fusion, a stored
    // "Light Fusion" gives index 1, while a stored "System" gives indexOf -1 and so index 0. The
    // stored scheme is used, not the one shown before.
    color_comboBox->setCurrentIndex(fusion ? std::max(0, schemes.indexOf(storedScheme)) : 0);
    setDarkLightIcon();
}

void PreferencesWindow::setDarkLightIcon() {
    // Stops the theme box's index changes while it is rebuilt.
    const QSignalBlocker blocker(icon_comboBox);
    const QStringList themes =
        offeredIconThemes(style_comboBox->currentText(), color_comboBox->currentText(),
                          toolbar_icon_size_comboBox->currentText().toInt());
    icon_comboBox->clear();
    for (const QString &theme : themes)
        icon_comboBox->addItem(theme, theme);
    // Reselects the theme the window opened with, or the first offered one. A theme picked in the
    // box but not yet applied is therefore replaced whenever the style, scheme or size changes.
    icon_comboBox->setCurrentIndex(std::max(0, themes.indexOf(current_icon)));
}

// Browses from the stored download folder and compares against the stored temporary folder, not
// the text in the field. When accepted, the move starts at once through changeFolders rather than
// waiting for OK.
void PreferencesWindow::changeDownloadFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Select a directory"), stored(QStringLiteral("download_path")));
    if (folder.isEmpty())
        return;
    const QString temp = stored(QStringLiteral("download_path_temp"));
    if (sameFolder(folder) == sameFolder(temp)) {
        QMessageBox::warning(this, windowTitle(), sameFoldersRefused());
        return;
    }
    download_folder_lineEdit->setText(QDir::toNativeSeparators(folder));
    // The stored temporary folder is passed as the new one, so only the download folder changes.
    changeFolders(temp, download_folder_lineEdit->text());
}

void PreferencesWindow::changeTempFolder() {
    // The engine takes "dir" at every hand-over: the partial files must go along.
    if (const QString blocker = FolderChange::temporaryFolderBlocker(m_main); !blocker.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), blocker);
        return;
    }
    const QString folder = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("setting_src_ui_tr", "Open f"),
        stored(QStringLiteral("download_path_temp")));
    if (folder.isEmpty())
        return;
    const QString download = stored(QStringLiteral("download_path"));
    if (sameFolder(folder) == sameFolder(download)) {
        QMessageBox::warning(this, windowTitle(), sameFoldersRefused());
        return;
    }
    temp_download_lineEdit->setText(folder);
    // The stored download folder is passed as the new one, so only the temporary folder changes.
    changeFolders(folder, download);
}

void PreferencesWindow::changeFolders(const QString &newTemp, const QString &newDownload) {
    MainWindow *main = m_main;
    // Parented to the main window, so the change outlives this window, which deletes itself on
    // close.
    auto *change = new FolderChange(main, main);
    // The window may be closed by then: the main window hears the answer.
    connect(change, &FolderChange::finished, main, [main, change](const QStringList &problems) {
        // Syncs the main window's store once the change has ended, then lets the FolderChange
        // object go. Its problems, if any, are shown one per line in a non-modal warning owned by
        // the main window.
        Settings::sync(*main->marrowvale_setting);
        change->deleteLater();
        if (problems.isEmpty())
            return;
        auto *box = new QMessageBox(
            QMessageBox::Warning, QCoreApplication::translate("setting_src_ui_tr", "Folder change"),
            problems.join(QLatin1Char('\n')), QMessageBox::Ok, main);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    });
    // start takes the old and new value of each folder. The old values are read from the store at
    // this moment.
    change->start(stored(QStringLiteral("download_path_temp")), newTemp,
                  stored(QStringLiteral("download_path")), newDownload);
}

// A cancelled dialog or a chosen path that is not a file unchecks the box, which also disables the
// button through the toggled connection. The line edit keeps its text either way.
void PreferencesWindow::changeAria2Path() {
    const QString file = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("setting_src_ui_tr", "Select aria2 path"),
        QCoreApplication::applicationDirPath());
    if (!file.isEmpty() && QFileInfo(file).isFile())
        aria2_path_lineEdit->setText(file);
    else
        aria2_path_checkBox->setChecked(false);
}

void PreferencesWindow::showCaptureKeyboardWindow() {
    // The selected row: a row selected before the table is laid out may have
    // no current cell.
    const QModelIndexList selected = shortcut_table->selectionModel()->selectedRows();
    // Uses the first selected row, or the current row when nothing is selected.
    const int row = selected.isEmpty() ? shortcut_table->currentRow() : selected.first().row();
    // No row to edit, so no capture window is opened.
    if (row < 0)
        return;
    // The row is bound now: the selection may move while the window is open.
    QPointer<PreferencesWindow> self(this);
    // Parented to this window, so closeEvent finds it with findChildren. It is also listed in
    // capturekeywindows_list so that applyIcons reaches it.
    auto *window = new KeyCapturingWindow(
        [self, row](const QString &keyText) {
            if (self)
                self->callBack(keyText, row);
        },
        marrowvale_setting, this);
    m_main->capturekeywindows_list.append(window);
    window->show();
}

void PreferencesWindow::callBack(const QString &keyText, int row) {
    // An empty text, meaning no key was captured, or a row outside the list is ignored.
    if (keyText.isEmpty() || row < 0 || row >= shortcuts_list.size())
        return;
    // The check covers every row, including the row's own current key. Entering "Ctrl+Q" on any
    // row while some row already holds "Ctrl+Q" gives this warning.
    if (shortcuts_list.contains(keyText)) {
        QMessageBox::warning(
            this, QCoreApplication::translate("setting_src_ui_tr", "Warning!"),
            QCoreApplication::translate("setting_src_ui_tr",
                                        "<b><center>This shortcut has been used before!        "
                                        "            Use another one!</center></b>"));
        return;
    }
    // Only the working list and the table change here; the QShortcut takes the key at OK, in
    // storeAndApply.
    shortcuts_list[row] = keyText;
    shortcut_table->setItem(row, 1, new CenteredTableWidgetItem(keyText));
}

// Only sets the controls to the defaults; nothing is written until OK, so Cancel keeps the stored
// values.
void PreferencesWindow::defaultsPushButtonPressed() {
    const DefaultSettings defaults = Settings::defaults();
    const auto value = [&defaults](const char *key) {
        return defaults.value(QLatin1String(key)).toString();
    };
    tries_spinBox->setValue(value("max-tries").toInt());
    wait_spinBox->setValue(value("retry-wait").toInt());
    time_out_spinBox->setValue(value("timeout").toInt());
    connections_spinBox->setValue(value("connections").toInt());
    rpc_port_spinbox->setValue(value("rpc-port").toInt());
    aria2_path_lineEdit->clear();
    aria2_path_checkBox->setChecked(false);
    wait_queue_time->setTime(QTime(0, 0));
    download_folder_lineEdit->setText(value("download_path"));
    temp_download_lineEdit->setText(value("download_path_temp"));
    subfolder_checkBox->setChecked(true);
    volume_label->setText(QCoreApplication::translate("setting_src_ui_tr", "Volume : ") +
                          value("sound-volume"));
    volume_dial->setValue(value("sound-volume").toInt());
    // Once connected, a new style index refills the colour and icon boxes through
    // styleComboBoxChanged, so the scheme and theme must be chosen after the style.
    chooseData(style_comboBox, value("style"));
    chooseData(lang_comboBox, value("locale"));
    chooseData(color_comboBox, value("color-scheme"));
    // The size before the theme: a new size refills the theme box with the
    // theme of the opening, which would hide the default theme.
    chooseData(toolbar_icon_size_comboBox, value("toolbar_icon_size"));
    chooseData(icon_comboBox, value("icons"));
    chooseData(notification_comboBox, value("notification"));
    font_checkBox->setChecked(false);
    fontComboBox->setCurrentFont(QFont(value("font")));
    font_size_spinBox->setValue(value("font-size").toInt());
    // Each of these flags is set to on.
    for (QCheckBox *box :
         {enable_notifications_checkBox, start_in_tray_checkBox, hide_window_checkBox,
          enable_system_tray_checkBox, after_download_checkBox, show_sidepanel_checkbox,
          show_progress_window_checkbox})
        box->setChecked(true);
    // The menu bar default is on only for macOS.
    show_menubar_checkbox->setChecked(osAndDesktopEnvironment().first == QLatin1String("Darwin"));
    startup_checkbox->setChecked(false);
    keep_awake_checkBox->setChecked(false);
    for (QCheckBox *box : column_checkBoxes)
        box->setChecked(true);
    max_links_spinBox->setValue(value("video_finder/max_links").toInt());
    // The default key of each row is looked up under the same "shortcuts/…" key that storeAndApply
    // writes.
    QStringList keys;
    for (const ShortcutRow &row : kShortcutRows)
        keys << defaults.value(shortcutKey(row)).toString();
    fillShortcutTable(keys);
}

// Returns the first reason to refuse OK, or an empty string when the settings may be stored. The
// checks run in this order: number boxes, RPC port, aria2 path, folders, equal folders, a change
// of temporary folder, and the store being writable.
QString PreferencesWindow::refusal() const {
    // The labels' texts name the boxes.
    const std::pair<const QSpinBox *, const char *> numberBoxes[] = {
        {tries_spinBox, QT_TRANSLATE_NOOP("setting_ui_tr", "Number of tries: ")},
        {wait_spinBox, QT_TRANSLATE_NOOP("setting_ui_tr", "Wait between retries (seconds): ")},
        {time_out_spinBox, QT_TRANSLATE_NOOP("setting_ui_tr", "Timeout (seconds): ")},
        {connections_spinBox, QT_TRANSLATE_NOOP("setting_ui_tr", "Number of connections: ")},
        {rpc_port_spinbox, QT_TRANSLATE_NOOP("setting_ui_tr", "RPC port number: ")},
        {font_size_spinBox, QT_TRANSLATE_NOOP("setting_ui_tr", "Size: ")},
        {max_links_spinBox,
         QT_TRANSLATE_NOOP("setting_ui_tr", "Maximum number of links to capture")},
    };
    for (const auto &[box, name] : numberBoxes) {
        // Disabled boxes are skipped, so an unacceptable font size does not matter while the
        // custom font is off.
        if (box->isEnabled() && !box->hasAcceptableInput())
            return QCoreApplication::translate("setting_src_ui_tr",
                                               "%1: \"%2\" is not an acceptable number.")
                .arg(fieldName(QCoreApplication::translate("setting_ui_tr", name)), box->text());
    }
    const int port = rpc_port_spinbox->value();
    // An unchanged port is not probed; only a new port must be free.
    if (port != Settings::number(QStringLiteral("rpc-port")) && portTaken(port))
        return QCoreApplication::translate(
                   "setting_src_ui_tr",
                   "Another program listens on port %1: choose another RPC port number.")
            .arg(port);
    // The path is only checked while its box is checked, which matches storeAndApply writing the
    // path only then.
    if (aria2_path_checkBox->isChecked()) {
        const QFileInfo aria2(aria2_path_lineEdit->text());
        if (!aria2.isFile() || !aria2.isExecutable())
            return QCoreApplication::translate("setting_src_ui_tr",
                                               "Aria2 path: \"%1\" is not an executable file.")
                .arg(aria2_path_lineEdit->text());
    }
    const std::pair<const QLineEdit *, const char *> folders[] = {
        {download_folder_lineEdit, QT_TRANSLATE_NOOP("setting_ui_tr", "Download Folder: ")},
        {temp_download_lineEdit, QT_TRANSLATE_NOOP("setting_ui_tr", "Temporary Download Folder: ")},
    };
    for (const auto &[field, name] : folders) {
        if (!folderUsable(field->text()))
            return QCoreApplication::translate(
                       "setting_src_ui_tr",
                       "%1: \"%2\" is missing and cannot be made, or cannot be written.")
                .arg(fieldName(QCoreApplication::translate("setting_ui_tr", name)), field->text());
    }
    if (sameFolder(download_folder_lineEdit->text()) == sameFolder(temp_download_lineEdit->text()))
        return sameFoldersRefused();
    // The blocker is only consulted when the temporary folder actually changes.
    if (sameFolder(temp_download_lineEdit->text()) !=
        sameFolder(stored(QStringLiteral("download_path_temp")))) {
        if (const QString blocker = FolderChange::temporaryFolderBlocker(m_main);
            !blocker.isEmpty())
            return blocker;
    }
    if (!marrowvale_setting->isWritable())
        return settingsNotWritten(*marrowvale_setting);
    return QString();
}

void PreferencesWindow::okPushButtonPressed() {
    // Nothing is written while refusal gives a reason.
    if (const QString reason = refusal(); !reason.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), reason);
        return;
    }
    marrowvale_setting->beginGroup(QStringLiteral("settings"));
    // The raw stored values, kept so they can be put back exactly if the sync fails.
    QHash<QString, QVariant> before;
    for (const QString &key : marrowvale_setting->allKeys())
        before.insert(key, marrowvale_setting->value(key));
    marrowvale_setting->endGroup();
    storeAndApply();
    if (!Settings::sync(*marrowvale_setting)) {
        // Put back what the store held, so that the program goes on with it.
        marrowvale_setting->beginGroup(QStringLiteral("settings"));
        // Keys that appeared since then are removed first, then every earlier value is written
        // back.
        for (const QString &key : marrowvale_setting->allKeys()) {
            if (!before.contains(key))
                marrowvale_setting->remove(key);
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            marrowvale_setting->setValue(it.key(), it.value());
        marrowvale_setting->endGroup();
        QMessageBox::warning(this, windowTitle(), settingsNotWritten(*marrowvale_setting));
        return;
    }
    // The folders are written once their files have moved.
    QMap<QString, QString> now = snapshot(*marrowvale_setting);
    const QString temp = temp_download_lineEdit->text();
    const QString download = download_folder_lineEdit->text();
    // The move starts only when either folder differs from the stored one after normalizing.
    if (sameFolder(temp) != sameFolder(stored(QStringLiteral("download_path_temp"))) ||
        sameFolder(download) != sameFolder(stored(QStringLiteral("download_path")))) {
        now.insert(QStringLiteral("download_path_temp"), temp);
        now.insert(QStringLiteral("download_path"), download);
        changeFolders(temp, download);
    }
    // Compared with the snapshot taken when the window opened, not with the store before this OK.
    if (!restartKeysChanged(first_key_value_dict, now).isEmpty())
        QMessageBox::information(
            this, QCoreApplication::translate("setting_src_ui_tr", "Restart Marrowvale!"),
            QCoreApplication::translate(
                "setting_src_ui_tr",
                "<b><center>Restart Marrowvale Please!</center></b><br><center>Some changes take "
                "effect after restarting Marrowvale</center>"));
    close();
}

// Writes each control into the store and applies the settings that can take effect at once to the
// main window. okPushButtonPressed calls this only after refusal has passed, and syncs afterwards.
void PreferencesWindow::storeAndApply() {
    write(QStringLiteral("max-tries"), tries_spinBox->value());
    write(QStringLiteral("retry-wait"), wait_spinBox->value());
    write(QStringLiteral("timeout"), time_out_spinBox->value());
    write(QStringLiteral("connections"), connections_spinBox->value());
    write(QStringLiteral("rpc-port"), rpc_port_spinbox->value());
    write(QStringLiteral("sound-volume"), volume_dial->value());
    writeChoice(QStringLiteral("notification"), notification_comboBox);
    // From the time itself: the shown text has the language's digits.
    const QTime wait = wait_queue_time->time();
    // Stored as two decimal strings, so 01:30 is written as {"1","30"}. That is the list
    // fillControls reads back with Settings::numbers.
    write(QStringLiteral("wait-queue"),
          QStringList{QString::number(wait.hour()), QString::number(wait.minute())});
    // While the box is unchecked, the stored path is left as it was.
    if (aria2_path_checkBox->isChecked())
        write(QStringLiteral("aria2_path"), aria2_path_lineEdit->text());

    writeChoice(QStringLiteral("icons"), icon_comboBox);
    // Read back from the store, so a box without a choice compares the stored theme rather than an
    // empty one.
    const QString icons = Settings::text(QStringLiteral("icons"));
    if (icons != current_icon)
        applyIcons(icons);

    writeChoice(QStringLiteral("toolbar_icon_size"), toolbar_icon_size_comboBox);
    // Taken from the store for the same reason, then applied to both toolbars.
    const int iconSize = Settings::number(QStringLiteral("toolbar_icon_size"));
    m_main->toolBar->setIconSize(QSize(iconSize, iconSize));
    m_main->toolBar2->setIconSize(QSize(iconSize, iconSize));

    writeChoice(QStringLiteral("style"), style_comboBox);
    writeChoice(QStringLiteral("locale"), lang_comboBox);
    writeChoice(QStringLiteral("color-scheme"), color_comboBox);
    // QFont::toString starts with the family followed by comma-separated fields, so section 0
    // keeps only the family. For example, "Noto Sans,10,-1,5,50,0,0,0,0,0" gives "Noto Sans".
    write(QStringLiteral("font"),
          fontComboBox->currentFont().toString().section(QLatin1Char(','), 0, 0));
    write(QStringLiteral("font-size"), font_size_spinBox->value());
    writeFlag(QStringLiteral("custom-font"), font_checkBox->isChecked());

    // Such notifications are the tray icon's messages.
    if (Settings::text(QStringLiteral("notification")) == QLatin1String("QT notification"))
        enable_system_tray_checkBox->setChecked(true);
    writeFlag(QStringLiteral("browser-marrowvale"), start_in_tray_checkBox->isChecked());
    writeFlag(QStringLiteral("hide-window"), hide_window_checkBox->isChecked());

    const bool tray = enable_system_tray_checkBox->isChecked();
    writeFlag(QStringLiteral("tray-icon"), tray);
    m_main->system_tray_icon->setVisible(tray);
    m_main->minimizeAction->setEnabled(tray);
    m_main->trayAction->setChecked(tray);

    writeFlag(QStringLiteral("after-dialog"), after_download_checkBox->isChecked());

    // The menu bar and the second toolbar are shown as alternatives: one is visible exactly when
    // the other is not.
    const bool menuBar = show_menubar_checkbox->isChecked();
    writeFlag(QStringLiteral("show-menubar"), menuBar);
    m_main->menubar->setVisible(menuBar);
    m_main->toolBar2->setVisible(!menuBar);
    m_main->showMenuBarAction->setChecked(menuBar);

    const bool sidePanel = show_sidepanel_checkbox->isChecked();
    writeFlag(QStringLiteral("show-sidepanel"), sidePanel);
    m_main->category_tree_qwidget->setVisible(sidePanel);
    m_main->showSidePanelAction->setChecked(sidePanel);

    writeFlag(QStringLiteral("show-progress"), show_progress_window_checkbox->isChecked());
    // Writes "startup" itself, from the state the system ends in.
    applyStartup(startup_checkbox->isChecked());
    writeFlag(QStringLiteral("awake"), keep_awake_checkBox->isChecked());
    m_main->keep_awake_checkBox->setChecked(keep_awake_checkBox->isChecked());

    const QString downloadPath = download_folder_lineEdit->text();
    // Both folders are created before any subfolders; folderUsable in refusal already found a
    // writable ancestor for each.
    osCommands::makeDirs(temp_download_lineEdit->text());
    osCommands::makeDirs(downloadPath);
    // With subfolders on, the five category folders are created inside the download folder.
    if (subfolder_checkBox->isChecked()) {
        for (const char *folder : {"Audios", "Videos", "Others", "Documents", "Compressed"})
            osCommands::makeDirs(QDir(downloadPath).filePath(QLatin1String(folder)));
    }
    writeFlag(QStringLiteral("subfolder"), subfolder_checkBox->isChecked());
    writeFlag(QStringLiteral("sound"), enable_notifications_checkBox->isChecked());

    // Each column flag is written and the column is shown or hidden in the download table right
    // away.
    for (int i = 0; i < column_checkBoxes.size(); ++i) {
        const int column = Setting_Ui::shownColumns().at(i);
        const bool shown = column_checkBoxes.at(i)->isChecked();
        writeFlag(columnKey(column), shown);
        m_main->download_table->setColumnHidden(column, !shown);
    }
    // Each live shortcut takes its key from the working list and the key is stored. Both lists
    // have one entry per row of kShortcutRows.
    for (int row = 0; row < shortcut_objects.size(); ++row) {
        shortcut_objects.at(row)->setKey(QKeySequence(shortcuts_list.at(row)));
        write(shortcutKey(kShortcutRows[row]), shortcuts_list.at(row));
    }
    // Stored as text, which fillControls reads back with toInt.
    write(QStringLiteral("video_finder/max_links"), QString::number(max_links_spinBox->value()));
}

void PreferencesWindow::applyIcons(const QString &icons) {
    // The main window's lists of open windows, each held by QPointer so a closed window reads as
    // null.
    const QList<QPointer<QWidget>> *lists[] = {
        &m_main->logwindow_list,           &m_main->about_window_list,
        &m_main->addlinkwindows_list,      &m_main->propertieswindows_list,
        &m_main->text_queue_window_list,   &m_main->progress_window_list,
        &m_main->plugin_queue_window_list, &m_main->checkupdatewindow_list,
        &m_main->capturekeywindows_list};
    QList<QWidget *> windows;
    for (const auto *list : lists) {
        for (const QPointer<QWidget> &window : *list)
            windows << window.data();
    }
    for (const QPointer<AfterDownloadWindow> &window : m_main->afterdownload_list)
        windows << window.data();
    // Null entries are skipped. The method is invoked by name only where it exists, so a window
    // without changeIcon is simply passed over.
    for (QWidget *window : windows) {
        // Each window kind marks its changeIcon invokable.
        if (window && window->metaObject()->indexOfMethod("changeIcon(QString)") >= 0)
            QMetaObject::invokeMethod(window, "changeIcon", Q_ARG(QString, icons));
    }
    m_main->changeIcon(icons);
}

// Adds or removes the startup entry only when it differs from the wish, then reads the entry again
// and stores what is really there. If adding fails, "startup" is written as "no", the box is
// unchecked and a warning explains why.
void PreferencesWindow::applyStartup(bool wanted) {
    const bool present = checkstartup();
    if (wanted && !present)
        addstartup();
    else if (!wanted && present)
        removestartup();
    // The entry operations log their failures and return nothing.
    const bool now = checkstartup();
    writeFlag(QStringLiteral("startup"), now);
    if (now != wanted) {
        startup_checkbox->setChecked(now);
        QMessageBox::warning(
            this, windowTitle(),
            wanted ? QCoreApplication::translate(
                         "setting_src_ui_tr",
                         "Marrowvale could not be added to the programs that run at startup.")
                   : QCoreApplication::translate(
                         "setting_src_ui_tr",
                         "Marrowvale could not be removed from the programs that run at startup."));
    }
}

void PreferencesWindow::closeEvent(QCloseEvent *event) {
    // Their "OK" would reach a window that is gone.
    for (KeyCapturingWindow *capture : findChildren<KeyCapturingWindow *>())
        capture->close();
    // Saved on every close, whether by OK, Cancel or the title bar.
    windowSetup::saveGeometry(this, *marrowvale_setting, geometryGroup);
    if (!m_main->isVisible())
        m_main->minMaxTray();
    event->accept();
}

KeyCapturingWindow::KeyCapturingWindow(std::function<void(const QString &)> receiver,
                                       QSettings *setting, QWidget *parent)
    : KeyCapturingWindow_Ui(setting, parent)
    , m_receiver(std::move(receiver)) {
    // Deleted on close. The receiver holds a QPointer to the preferences window, so a late OK does
    // nothing once that window is gone.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ok_pushButton, &QPushButton::clicked, this, &KeyCapturingWindow::okPushButtonPressed);
    windowSetup::restoreGeometry(this, *marrowvale_setting, QStringLiteral("KeyCapturingWindow"),
                                 QSize(300, 120), QPoint(300, 300));
}

void KeyCapturingWindow::keyPressEvent(QKeyEvent *event) {
    // Only a full combination replaces the label, so the last complete one stays shown while
    // modifiers are pressed or released.
    const QString text = capturedKeyText(event->key(), event->modifiers());
    if (!text.isEmpty())
        show_label->setText(text);
}

void KeyCapturingWindow::okPushButtonPressed() {
    // Sends whatever the label shows; callBack drops empty text.
    m_receiver(show_label->text());
    close();
}

void KeyCapturingWindow::closeEvent(QCloseEvent *event) {
    // Kept under its own group, apart from the preferences window's geometry.
    windowSetup::saveGeometry(this, *marrowvale_setting, QStringLiteral("KeyCapturingWindow"));
    event->accept();
}
