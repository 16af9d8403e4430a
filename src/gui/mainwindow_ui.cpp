// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow_ui.h"

#include "customized_widgets.h"
#include "settings.h"
#include "window_setup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using windowSetup::named;

// For texts marked with QT_TRANSLATE_NOOP where they are listed.
QString translate(const char *text) {
    // Looks the text up in the mainwindow_ui_tr context at the time of the call; a text with no
    // translation comes back unchanged. The texts in the tables below are marked with
    // QT_TRANSLATE_NOOP, which only records them for extraction, so this call is what translates
    // them.
    return QCoreApplication::translate("mainwindow_ui_tr", text);
}

using ActionMember = QAction *MainWindow_Ui::*;
using ShortcutMember = QShortcut *MainWindow_Ui::*;
using Handler = void (MainWindow_Ui::*)();

// One row of the action table. createActions turns each row into a QAction, stores it through the
// member pointer and wires its handler, and applyIconTheme walks the same rows for icons. An
// action added here therefore gets its creation, shortcut and icon from one place.
struct ActionEntry {
    // A pointer to the MainWindow_Ui field that the created action is written to and read back
    // from with this->*.
    ActionMember action;
    // Becomes the action's object name and the base of its shortcut's object name.
    const char *name;
    const char *text;
    const char *statusTip; // nullptr: none
    // When false, the tip is set as written, untranslated; only the stopAllAction row has a tip
    // with this false.
    bool translatedTip;
    const char *icon; // nullptr: none
    // nullptr means the action gets no separate QShortcut, and shortcutKey is then never read.
    ShortcutMember shortcut;
    // Appended to "shortcuts/" to form the settings key that holds the key sequence text.
    const char *shortcutKey;
    // Connected to both the action's triggered signal and the shortcut's activated signal.
    Handler handler;
};

using W = MainWindow_Ui;

// Every action in its order of creation. A status tip that is the text itself
// is written again, so each row reads as the window shows it.
const ActionEntry actionEntries[] = {
    {&W::videoFinderAddLinkAction, "videoFinderAddLinkAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Find Video Links"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Download video or audio from Youtube, Vimeo, etc..."),
     true, "video_finder", &W::videoFinderAddLinkAction_shortcut, "video_finder_shortcut",
     &W::showVideoFinderAddLinkWindow},
    {&W::stopAllAction, "stopAllAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop all active downloads"),
     "Stop all active downloads", false, "stop_all", nullptr, nullptr, &W::stopAllDownloads},
    {&W::sort_file_name_Action, "sort_file_name_Action",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "File name"), nullptr, false, nullptr, nullptr, nullptr,
     &W::sortByName},
    {&W::sort_file_size_Action, "sort_file_size_Action",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "File size"), nullptr, false, nullptr, nullptr, nullptr,
     &W::sortBySize},
    {&W::sort_first_try_date_Action, "sort_first_try_date_Action",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "First try date"), nullptr, false, nullptr, nullptr,
     nullptr, &W::sortByFirstTry},
    {&W::sort_last_try_date_Action, "sort_last_try_date_Action",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Last try date"), nullptr, false, nullptr, nullptr,
     nullptr, &W::sortByLastTry},
    {&W::sort_download_status_Action, "sort_download_status_Action",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Download status"), nullptr, false, nullptr, nullptr,
     nullptr, &W::sortByStatus},
    {&W::trayAction, "trayAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show system tray icon"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show/Hide system tray icon"), true, nullptr, nullptr,
     nullptr, &W::showTray},
    {&W::showMenuBarAction, "showMenuBarAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show menubar"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show menubar"), true, nullptr, nullptr, nullptr,
     &W::showMenuBar},
    {&W::showSidePanelAction, "showSidePanelAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show side panel"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show side panel"), true, nullptr, nullptr, nullptr,
     &W::showSidePanel},
    {&W::minimizeAction, "minimizeAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Minimize to system tray"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Minimize to system tray"), true, "minimize",
     &W::minimizeAction_shortcut, "hide_window_shortcut", &W::minMaxTray},
    {&W::addlinkAction, "addlinkAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Add New Download Link"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Add New Download Link"), true, "add",
     &W::addlinkAction_shortcut, "add_new_download_shortcut", &W::addLinkButtonPressed},
    {&W::addtextfileAction, "addtextfileAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Import links from text file"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Create a Text file and put links in it.line by line!"),
     true, "file", &W::addtextfileAction_shortcut, "import_text_shortcut", &W::importText},
    {&W::resumeAction, "resumeAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Resume Download"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Resume Download"), true, "play", nullptr, nullptr,
     &W::resumeButtonPressed},
    {&W::pauseAction, "pauseAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Pause Download"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Pause Download"), true, "pause", nullptr, nullptr,
     &W::pauseButtonPressed},
    {&W::stopAction, "stopAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop Download"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop/Cancel Download"), true, "stop", nullptr, nullptr,
     &W::stopButtonPressed},
    {&W::propertiesAction, "propertiesAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Properties"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Properties"), true, "setting", nullptr, nullptr,
     &W::propertiesButtonPressed},
    {&W::progressAction, "progressAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Progress"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Progress"), true, "window", nullptr, nullptr,
     &W::progressButtonPressed},
    {&W::openFileAction, "openFileAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open file"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open file"), true, "file", nullptr, nullptr,
     &W::openFile},
    {&W::openDownloadFolderAction, "openDownloadFolderAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open download folder"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open download folder"), true, "folder", nullptr,
     nullptr, &W::openDownloadFolder},
    {&W::openDefaultDownloadFolderAction, "openDefaultDownloadFolderAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open default download folder"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open default download folder"), true, "folder", nullptr,
     nullptr, &W::openDefaultDownloadFolder},
    {&W::exitAction, "exitAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Exit"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Exit"), true, "exit", &W::exitAction_shortcut,
     "quit_shortcut", &W::closeAction},
    {&W::clearAction, "clearAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Clear download list"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Clear all items in download list"), true,
     "multi_remove", nullptr, nullptr, &W::clearDownloadList},
    {&W::removeSelectedAction, "removeSelectedAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Remove selected downloads from list"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Remove selected downloads form list"), true, "remove",
     &W::removeSelectedAction_shortcut, "remove_shortcut", &W::removeSelected},
    {&W::deleteSelectedAction, "deleteSelectedAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Delete selected download files"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Delete selected download files"), true, "trash",
     &W::deleteSelectedAction_shortcut, "delete_shortcut", &W::deleteSelected},
    {&W::moveSelectedDownloadsAction, "moveSelectedDownloadsAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "move selected download files to another folder"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "move selected download files to another folder"), true,
     "folder", nullptr, nullptr, &W::moveSelectedDownloads},
    {&W::createQueueAction, "createQueueAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Create new queue"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Create new download queue"), true, "add_queue", nullptr,
     nullptr, &W::createQueue},
    {&W::removeQueueAction, "removeQueueAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Remove this queue"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Remove this queue"), true, "remove_queue", nullptr,
     nullptr, &W::removeQueue},
    {&W::startQueueAction, "startQueueAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Start this queue"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Start this queue"), true, "start_queue", nullptr,
     nullptr, &W::startQueue},
    {&W::stopQueueAction, "stopQueueAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop this queue"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop this queue"), true, "stop_queue", nullptr, nullptr,
     &W::stopQueue},
    {&W::moveUpSelectedAction, "moveUpSelectedAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move up selected items"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move currently selected items up by one row"), true,
     "multi_up", &W::moveUpSelectedAction_shortcut, "move_up_selection_shortcut",
     &W::moveUpSelected},
    {&W::moveDownSelectedAction, "moveDownSelectedAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move down selected items"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move currently selected items down by one row"), true,
     "multi_down", &W::moveDownSelectedAction_shortcut, "move_down_selection_shortcut",
     &W::moveDownSelected},
    {&W::preferencesAction, "preferencesAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Preferences"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Preferences"), true, "preferences", nullptr, nullptr,
     &W::openPreferences},
    {&W::aboutAction, "aboutAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "About"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "About"), true, "about", nullptr, nullptr,
     &W::openAbout},
    {&W::issueAction, "issueAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Report an issue"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Report an issue"), true, "about", nullptr, nullptr,
     &W::reportIssue},
    {&W::updateAction, "updateAction",
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Check for newer version"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Check for newer release"), true, "about", nullptr,
     nullptr, &W::newUpdate},
    {&W::logAction, "logAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show log file"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Help"), true, "about", nullptr, nullptr, &W::showLog},
    {&W::helpAction, "helpAction", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Help"),
     QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Help"), true, "about", nullptr, nullptr,
     &W::marrowvaleHelp},
};

// One top-level menu, which populateMenus fills in the order of its actions.
struct MenuEntry {
    const char *barTitle;   // with accelerator mark, for the menu bar
    const char *plainTitle; // for the menu button
    // Menu items in display order; moveSelectedDownloadsAction is skipped when the menu is built
    // without the menu-bar extras.
    std::vector<ActionMember> actions;
    bool sortMenuFirst = false; // the "Sort by" submenu before the actions
};

// The table is built on the first call and kept for the life of the program; the View row is the
// only one with the Sort by submenu.
const std::vector<MenuEntry> &menuEntries() {
    static const std::vector<MenuEntry> menus = {
        {QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&File"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "File"),
         {&W::addlinkAction, &W::addtextfileAction, &W::openFileAction,
          &W::openDownloadFolderAction, &W::openDefaultDownloadFolderAction, &W::exitAction}},
        {QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&Edit"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Edit"),
         {&W::clearAction, &W::removeSelectedAction, &W::deleteSelectedAction,
          &W::moveSelectedDownloadsAction, &W::preferencesAction}},
        {QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&View"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "View"),
         {&W::trayAction, &W::showMenuBarAction, &W::showSidePanelAction, &W::minimizeAction},
         true},
        {QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&Download"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Download"),
         {&W::stopAllAction, &W::resumeAction, &W::pauseAction, &W::stopAction,
          &W::propertiesAction, &W::progressAction}},
        {QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&Queue"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Queue"),
         {&W::createQueueAction, &W::removeQueueAction, &W::startQueueAction, &W::stopQueueAction,
          &W::moveUpSelectedAction, &W::moveDownSelectedAction}},
        {QT_TRANSLATE_NOOP("mainwindow_ui_tr", "V&ideo Finder"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Video Finder"),
         {&W::videoFinderAddLinkAction}},
        {QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&Help"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Help"),
         {&W::aboutAction, &W::issueAction, &W::updateAction, &W::logAction, &W::helpAction}},
    };
    // Callers get a reference to the one static table, never a copy.
    return menus;
}

// The items of the Sort by submenu, in display order.
const ActionMember sortActions[] = {&W::sort_file_name_Action, &W::sort_file_size_Action,
                                    &W::sort_first_try_date_Action, &W::sort_last_try_date_Action,
                                    &W::sort_download_status_Action};

} // namespace

// Builds the main window. Without given settings it makes its own QSettings, parented to the
// window and so deleted with it.
MainWindow_Ui::MainWindow_Ui(QSettings *marrowvale_setting, QWidget *parent)
    : QMainWindow(parent)
    , marrowvale_setting(marrowvale_setting
                             ? marrowvale_setting
                             : new QSettings(QStringLiteral("marrowvale_download_manager"),
                                             QStringLiteral("marrowvale"), this)) {
    // Comes before any text below is translated, because QCoreApplication::translate only consults
    // the translators installed at the time of each call.
    windowSetup::installTranslation(translator);
    setLayoutDirection(windowSetup::layoutDirection());

    setWindowTitle(QCoreApplication::translate("mainwindow_ui_tr", "Marrowvale Download Manager"));
    setWindowIcon(windowSetup::marrowvaleWindowIcon());
    setAcceptDrops(true);

    // Actions come first, because the menus, the toolbar and applyIconTheme all read the action
    // members, which stay unset until createActions writes them.
    createActions();

    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    auto *frame = new QFrame(central);
    auto *frameLayout = new QHBoxLayout(frame);
    // The category panel sits left of the download pane. With stretch factors 3 and 10, extra
    // width is shared 3 to 10, so 130 extra pixels give 30 and 100.
    auto *splitter = new QSplitter(Qt::Horizontal, frame);
    splitter->addWidget(createCategoryPanel());
    splitter->addWidget(createDownloadPane());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 10);
    frameLayout->addWidget(splitter);
    centralLayout->addWidget(frame);
    setCentralWidget(central);

    // The bar is created after the actions, since populateMenus adds those action objects to it.
    menubar = named(new QMenuBar(this), "menubar");
    menubar->setGeometry(0, 0, 600, 24);
    setMenuBar(menubar);
    // With menu-bar extras, the titles keep their & marks, which give keyboard accelerators, and
    // the Edit menu includes moving selected downloads.
    populateMenus([this](const QString &title) { return menubar->addMenu(title); }, true);

    // Starts with the application name as a temporary message.
    statusbar = named(new QStatusBar(this), "statusbar");
    setStatusBar(statusbar);
    statusbar->showMessage(
        QCoreApplication::translate("mainwindow_ui_tr", "Marrowvale Download Manager"));
    // A permanent part of the bar: messages that come and go never hide it.
    keyring_label = named(
        new QLabel(QCoreApplication::translate(
                       "mainwindow_ui_tr", "No keyring is available: passwords are kept for this "
                                           "session only"),
                   statusbar),
        "keyring_label");
    statusbar->addPermanentWidget(keyring_label);
    // Starts hidden; as a permanent widget it keeps its place when shown, whatever message the bar
    // shows.
    keyring_label->hide();

    // The menu button goes into toolBar2, which is added before toolBar, so it sits first in the
    // top area.
    qmenu = new MenuWidget(this);
    toolBar2 = named(new QToolBar(QCoreApplication::translate("mainwindow_ui_tr", "Menu"), this),
                     "toolBar2");
    toolBar = named(new QToolBar(QCoreApplication::translate("mainwindow_ui_tr", "Toolbar"), this),
                    "toolBar");
    for (QToolBar *bar : {toolBar2, toolBar}) {
        // Neither bar can be dragged out or moved, so the layout stays fixed.
        bar->setFloatable(false);
        bar->setMovable(false);
        addToolBar(Qt::TopToolBarArea, bar);
    }
    toolBar2->addWidget(qmenu);

    // Runs after the category panel and download pane are built, since every control named here
    // must already exist; each is paired with a text marked in the mainwindow_ui_tr context.
    windowSetup::nameControls(
        "mainwindow_ui_tr",
        {{qmenu, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Main menu")},
         {category_tree, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Categories")},
         {download_table, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Download list")},
         {start_time_qDataTimeEdit, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Queue start time")},
         {end_time_qDateTimeEdit, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Queue end time")},
         {limit_spinBox, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Speed limit of the queue")},
         {limit_comboBox, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Unit of the speed limit")},
         {limit_pushButton, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Apply the speed limit")},
         {after_comboBox, QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Action after the queue")},
         {after_pushButton,
          QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Apply the action after the queue")}});

    // Comes last because it sets icons on qmenu and muxing_pushButton as well as on the actions;
    // the theme name comes from the "icons" setting.
    applyIconTheme(Settings::text(QStringLiteral("icons")));
}

// Creates every action of actionEntries in table order, each owned by the window. Where a row
// names a shortcut, it also creates a QShortcut whose key sequence text comes from settings.
void MainWindow_Ui::createActions() {
    for (const ActionEntry &entry : actionEntries) {
        auto *action = new QAction(translate(entry.text), this);
        action->setObjectName(QLatin1String(entry.name));
        // Rows without a tip leave the status tip unset.
        if (entry.statusTip)
            action->setStatusTip(entry.translatedTip ? translate(entry.statusTip)
                                                     : QLatin1String(entry.statusTip));
        // The handler is called on the window itself, so each row's function must be a
        // MainWindow_Ui member taking no arguments.
        connect(action, &QAction::triggered, this, entry.handler);
        // The member is set before the shortcut step, so it holds the action even for rows that
        // skip that step.
        this->*entry.action = action;
        if (!entry.shortcut)
            continue;
        const QString key = QStringLiteral("shortcuts/") + QLatin1String(entry.shortcutKey);
        // The key sequence is parsed from the text stored under "shortcuts/" plus the row's key,
        // as "shortcuts/quit_shortcut" for exitAction. By QShortcut's default context it fires
        // anywhere in this window.
        auto *shortcut = new QShortcut(QKeySequence(Settings::text(key)), this);
        // Named after the action, as "exitAction_shortcut".
        shortcut->setObjectName(QLatin1String(entry.name) + QStringLiteral("_shortcut"));
        // The shortcut calls the action's handler directly, so it works even when the action sits
        // in no visible menu.
        connect(shortcut, &QShortcut::activated, this, entry.handler);
        this->*entry.shortcut = shortcut;
    }
    // The three show/hide actions toggle, so they need a checked state.
    for (QAction *action : {trayAction, showMenuBarAction, showSidePanelAction})
        action->setCheckable(true);
    // The three actions on selected downloads start disabled.
    for (QAction *action :
         {removeSelectedAction, deleteSelectedAction, moveSelectedDownloadsAction})
        action->setEnabled(false);
    // These roles let Qt move the two actions into the application menu on macOS.
    preferencesAction->setMenuRole(QAction::PreferencesRole);
    aboutAction->setMenuRole(QAction::AboutRole);
}

// Adds the menus of menuEntries through addMenu, which decides where each menu goes. With
// withMenuBarExtras true, each title keeps its & mark and every action is added; with false, the
// plain titles are used and moving selected downloads is left out. The same QAction objects may be
// added by several calls, as one action can sit in many menus.
void MainWindow_Ui::populateMenus(const std::function<QMenu *(const QString &)> &addMenu,
                                  bool withMenuBarExtras) {
    for (const MenuEntry &entry : menuEntries()) {
        QMenu *menu = addMenu(translate(withMenuBarExtras ? entry.barTitle : entry.plainTitle));
        // Only the View menu puts the Sort by submenu first, so it reads Sort by, then the tray,
        // menubar, side panel and minimize actions.
        if (entry.sortMenuFirst) {
            QMenu *sortMenu =
                menu->addMenu(QCoreApplication::translate("mainwindow_ui_tr", "Sort by"));
            for (ActionMember sortAction : sortActions)
                sortMenu->addAction(this->*sortAction);
        }
        for (ActionMember action : entry.actions) {
            // This is the only action left out of the plain menus.
            if (action != &W::moveSelectedDownloadsAction || withMenuBarExtras)
                menu->addAction(this->*action);
        }
    }
}

// Sets the theme icon of every row that names one, then of the two controls outside the table;
// calling it again with another theme replaces all of them. Rows without an icon, such as the sort
// actions, keep none.
void MainWindow_Ui::applyIconTheme(const QString &theme) {
    for (const ActionEntry &entry : actionEntries) {
        if (entry.icon)
            (this->*entry.action)
                ->setIcon(windowSetup::themeIcon(theme, QLatin1String(entry.icon)));
    }
    qmenu->setIcon(windowSetup::themeIcon(theme, QStringLiteral("menu")));
    muxing_pushButton->setIcon(windowSetup::themeIcon(theme, QStringLiteral("video_finder")));
}

// Builds the left side: the category tree above the queue options panel, both inside
// category_tree_qwidget, which is returned for the splitter.
QWidget *MainWindow_Ui::createCategoryPanel() {
    category_tree_qwidget = named(new QWidget(this), "category_tree_qwidget");
    auto *layout = new QVBoxLayout(category_tree_qwidget);

    category_tree = named(new CategoryTreeView(this), "category_tree");
    // The model is parented to the tree, so it is deleted with it.
    category_tree_model = named(new QStandardItemModel(category_tree), "category_tree_model");
    category_tree_model->setHorizontalHeaderLabels(
        {QCoreApplication::translate("mainwindow_ui_tr", "Category")});
    category_tree->setModel(category_tree_model);
    // The single "Category" column fills the tree's width, and its header is centered.
    category_tree->header()->setDefaultAlignment(Qt::AlignCenter);
    category_tree->header()->setStretchLastSection(true);
    layout->addWidget(category_tree);
    // The queue panel is built here, after category_tree_qwidget exists, because it is that
    // widget's child.
    layout->addWidget(createQueuePanel());
    return category_tree_qwidget;
}

// Builds the queue options with the show button above them: start and end times with the
// reverse-order box, the speed limit, the action after the queue, and the keep-awake box. Each
// group sits in its own frame under queue_panel_widget_frame.
QWidget *MainWindow_Ui::createQueuePanel() {
    queue_panel_widget = named(new QWidget(category_tree_qwidget), "queue_panel_widget");
    auto *panelLayout = new QVBoxLayout(queue_panel_widget);
    // 50 pixels on the left and right, none on top or bottom.
    panelLayout->setContentsMargins(50, 0, 50, 0);
    queue_panel_show_button =
        named(new QPushButton(QCoreApplication::translate("mainwindow_ui_tr", "Hide options"),
                              queue_panel_widget),
              "queue_panel_show_button");
    panelLayout->addWidget(queue_panel_show_button);
    queue_panel_widget_frame =
        windowSetup::optionFrame("queue_panel_widget_frame", queue_panel_widget);
    panelLayout->addWidget(queue_panel_widget_frame);
    auto *frameLayout = new QVBoxLayout(queue_panel_widget_frame);

    // Start, end and order.
    start_end_frame = named(new QFrame(queue_panel_widget_frame), "start_end_frame");
    auto *startEndLayout = new QVBoxLayout(start_end_frame);
    // Each time editor gets its holder frame to itself through a new layout on that frame, so the
    // holder must not have a layout yet. The format "H:mm" shows hours without a leading zero, as
    // 9:05.
    auto timeEditor = [](QFrame *holder, const char *name) {
        auto *editor = named(new MyQDateTimeEdit(holder), name);
        editor->setDisplayFormat(QStringLiteral("H:mm"));
        (new QVBoxLayout(holder))->addWidget(editor);
        return editor;
    };
    start_checkBox =
        named(new QCheckBox(QCoreApplication::translate("mainwindow_ui_tr", "Start Time"),
                            start_end_frame),
              "start_checkBox");
    start_frame = windowSetup::optionFrame("start_frame", start_end_frame);
    start_time_qDataTimeEdit = timeEditor(start_frame, "start_time_qDataTimeEdit");
    end_checkBox = named(
        new QCheckBox(QCoreApplication::translate("mainwindow_ui_tr", "End Time"), start_end_frame),
        "end_checkBox");
    end_frame = windowSetup::optionFrame("end_frame", start_end_frame);
    end_time_qDateTimeEdit = timeEditor(end_frame, "end_time_qDateTimeEdit");
    reverse_checkBox =
        named(new QCheckBox(QCoreApplication::translate("mainwindow_ui_tr",
                                                        "Download bottom of\n the list first"),
                            start_end_frame),
              "reverse_checkBox");
    // The order in this list is the order on screen, top to bottom.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             start_checkBox, start_frame, end_checkBox, end_frame, reverse_checkBox})
        startEndLayout->addWidget(widget);
    frameLayout->addWidget(start_end_frame);

    // Speed limit and the action after the queue.
    limit_after_frame = named(new QFrame(queue_panel_widget_frame), "limit_after_frame");
    auto *limitAfterLayout = new QVBoxLayout(limit_after_frame);
    limit_checkBox =
        named(new QCheckBox(QCoreApplication::translate("mainwindow_ui_tr", "Limit Speed"),
                            limit_after_frame),
              "limit_checkBox");
    limit_frame = windowSetup::optionFrame("limit_frame", limit_after_frame);
    auto *limitLayout = new QVBoxLayout(limit_frame);
    auto *limitRow = new QHBoxLayout();
    limit_spinBox = named(new QDoubleSpinBox(limit_frame), "limit_spinBox");
    // The limit ranges from 1 to 1023 in the chosen unit, such as 512 with MiB/s.
    limit_spinBox->setMinimum(1);
    limit_spinBox->setMaximum(1023);
    limit_comboBox = named(new QComboBox(limit_frame), "limit_comboBox");
    // Index 0 is KiB/s and index 1 is MiB/s.
    limit_comboBox->addItems({QStringLiteral("KiB/s"), QStringLiteral("MiB/s")});
    limitRow->addWidget(limit_spinBox);
    limitRow->addWidget(limit_comboBox);
    limitLayout->addLayout(limitRow);
    limit_pushButton = named(
        new QPushButton(QCoreApplication::translate("mainwindow_ui_tr", "Apply"), limit_frame),
        "limit_pushButton");
    limitLayout->addWidget(limit_pushButton);

    after_checkBox =
        named(new QCheckBox(QCoreApplication::translate("mainwindow_ui_tr", "After download"),
                            limit_after_frame),
              "after_checkBox");
    after_frame = windowSetup::optionFrame("after_frame", limit_after_frame);
    auto *afterLayout = new QVBoxLayout(after_frame);
    after_comboBox = named(new QComboBox(after_frame), "after_comboBox");
    // Shut Down is the only item, at index 0.
    after_comboBox->addItem(QCoreApplication::translate("mainwindow_ui_tr", "Shut Down"));
    after_pushButton = named(
        new QPushButton(QCoreApplication::translate("mainwindow_ui_tr", "Apply"), after_frame),
        "after_pushButton");
    afterLayout->addWidget(after_comboBox);
    afterLayout->addWidget(after_pushButton);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{limit_checkBox, limit_frame, after_checkBox, after_frame})
        limitAfterLayout->addWidget(widget);
    frameLayout->addWidget(limit_after_frame);

    keep_awake_checkBox =
        named(new QCheckBox(QCoreApplication::translate("mainwindow_ui_tr", "Keep system awake!"),
                            queue_panel_widget_frame),
              "keep_awake_checkBox");
    // The tooltip is rich text, so its markup is rendered rather than shown.
    keep_awake_checkBox->setToolTip(QCoreApplication::translate(
        "mainwindow_ui_tr",
        "<html><head/><body><p>This option is preventing system from going to sleep.            "
        "This is necessary if your power manager is suspending system automatically. "
        "</p></body></html>"));
    frameLayout->addWidget(keep_awake_checkBox);
    return queue_panel_widget;
}

// Builds the right side: a vertical splitter with the download table on top and, below it, the
// video finder strip with its muxing button and status labels.
QSplitter *MainWindow_Ui::createDownloadPane() {
    download_table_content_widget =
        named(new QSplitter(Qt::Vertical, this), "download_table_content_widget");

    download_table = named(new DownloadTableWidget(this), "download_table");
    // 13 columns, one per header label below; columns 0 to 8 are the ones updateTableRow writes.
    download_table->setColumnCount(13);
    // Clicks select whole rows, several at once with the usual modifier keys, and cells cannot be
    // edited in place.
    download_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    download_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    download_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    download_table->verticalHeader()->hide();
    // Every header is translated except Gid, which is passed as it is.
    download_table->setHorizontalHeaderLabels(
        {QCoreApplication::translate("mainwindow_ui_tr", "File Name"),
         QCoreApplication::translate("mainwindow_ui_tr", "Status"),
         QCoreApplication::translate("mainwindow_ui_tr", "Size"),
         QCoreApplication::translate("mainwindow_ui_tr", "Downloaded"),
         QCoreApplication::translate("mainwindow_ui_tr", "Percentage"),
         QCoreApplication::translate("mainwindow_ui_tr", "Connections"),
         QCoreApplication::translate("mainwindow_ui_tr", "Transfer rate"),
         QCoreApplication::translate("mainwindow_ui_tr", "Estimated time left"),
         QStringLiteral("Gid"), QCoreApplication::translate("mainwindow_ui_tr", "Link"),
         QCoreApplication::translate("mainwindow_ui_tr", "First try date"),
         QCoreApplication::translate("mainwindow_ui_tr", "Last try date"),
         QCoreApplication::translate("mainwindow_ui_tr", "Category")});
    download_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column, Category, takes the remaining width.
    download_table->horizontalHeader()->setStretchLastSection(true);
    // Gid and Link are hidden but keep their items, so tableRowOfGid can still read the Gid
    // column.
    download_table->setColumnHidden(8, true);
    download_table->setColumnHidden(9, true);
    download_table_content_widget->addWidget(download_table);

    video_finder_widget = named(new QWidget(download_table_content_widget), "video_finder_widget");
    auto *stripLayout = new QHBoxLayout(video_finder_widget);
    muxing_pushButton =
        named(new QPushButton(QCoreApplication::translate("mainwindow_ui_tr", "start muxing"),
                              video_finder_widget),
              "muxing_pushButton");
    stripLayout->addWidget(muxing_pushButton);
    // 20 pixels separate the button from the label columns.
    stripLayout->addSpacing(20);
    // Creates two stacked labels as one column of the strip; the QLabel *& parameters let it
    // assign the window's label members.
    auto labelColumn = [this, stripLayout](QLabel *&top, const char *topName, const char *topText,
                                           QLabel *&bottom, const char *bottomName,
                                           const char *bottomText) {
        auto *column = new QVBoxLayout();
        top = named(new QLabel(translate(topText), video_finder_widget), topName);
        bottom = named(new QLabel(translate(bottomText), video_finder_widget), bottomName);
        column->addWidget(top);
        column->addWidget(bottom);
        stripLayout->addLayout(column);
    };
    // First column: video and audio file status.
    labelColumn(video_label, "video_label",
                QT_TRANSLATE_NOOP("mainwindow_ui_tr", "<b>Video file status: </b>"), audio_label,
                "audio_label", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "<b>Audio file status: </b>"));
    // Second column: overall status and muxing status.
    labelColumn(video_finder_status_label, "video_finder_status_label",
                QT_TRANSLATE_NOOP("mainwindow_ui_tr", "<b>Status: </b>"), muxing_status_label,
                "muxing_status_label",
                QT_TRANSLATE_NOOP("mainwindow_ui_tr", "<b>Muxing status: </b>"));
    // The strip goes below the table, as the splitter's second part.
    download_table_content_widget->addWidget(video_finder_widget);
    return download_table_content_widget;
}
