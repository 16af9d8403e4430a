// SPDX-License-Identifier: GPL-3.0-or-later
#include "customized_widgets.h"
#include "guitestmain.h"
#include "mainwindow_ui.h"
#include "window_setup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>

namespace {

// Checks that the main window's layout builds the expected actions, menus, widgets, shortcuts,
// icons, texts and layout directions, using a subclass whose handlers only log their names. RECORD
// expands to an override that appends the handler's own name to calls. Each test then triggers an
// action, emits a signal or just builds the window, and compares calls or widget properties. Every
// test builds a fresh RecordingWindow over m_store, which init empties and seeds with the icon
// theme before each test, so settings written in one test never reach another. Some tests also
// install a marking translator, or show the window and read the drawn pixels.
#define RECORD(handler)                                                                            \
    void handler() override {                                                                      \
        calls << QStringLiteral(#handler);                                                         \
    }

// The layout with handlers that only say they were called.
class RecordingWindow : public MainWindow_Ui {
public:
    using MainWindow_Ui::MainWindow_Ui;
    // Names of the handlers called on this window, in call order; categoryTreeSelected adds the
    // selected item's display text after a colon.
    QStringList calls;

    // Each line overrides one handler of the layout, so a test can see which handler an action,
    // shortcut or signal reached.
    RECORD(showVideoFinderAddLinkWindow)
    RECORD(stopAllDownloads)
    RECORD(sortByName)
    RECORD(sortBySize)
    RECORD(sortByFirstTry)
    RECORD(sortByLastTry)
    RECORD(sortByStatus)
    RECORD(showTray)
    RECORD(showMenuBar)
    RECORD(showSidePanel)
    RECORD(minMaxTray)
    RECORD(addLinkButtonPressed)
    RECORD(importText)
    RECORD(resumeButtonPressed)
    RECORD(pauseButtonPressed)
    RECORD(stopButtonPressed)
    RECORD(propertiesButtonPressed)
    RECORD(progressButtonPressed)
    RECORD(openFile)
    RECORD(openDownloadFolder)
    RECORD(openDefaultDownloadFolder)
    RECORD(closeAction)
    RECORD(clearDownloadList)
    RECORD(removeSelected)
    RECORD(deleteSelected)
    RECORD(moveSelectedDownloads)
    RECORD(createQueue)
    RECORD(removeQueue)
    RECORD(startQueue)
    RECORD(stopQueue)
    RECORD(moveUpSelected)
    RECORD(moveDownSelected)
    RECORD(openPreferences)
    RECORD(openAbout)
    RECORD(reportIssue)
    RECORD(newUpdate)
    RECORD(showLog)
    RECORD(marrowvaleHelp)
    void categoryTreeSelected(const QModelIndex &index) override {
        // Appending the display text, e.g. "categoryTreeSelected:All Downloads", lets a test tell
        // which index was passed, not only that the handler ran.
        calls << QStringLiteral("categoryTreeSelected:") + index.data().toString();
    }
};

// Lists a menu's entries by object name and writes a submenu as its title in brackets, e.g. "[Sort
// by]", so one comparison covers both plain actions and nested menus.
QStringList actionNames(const QMenu *menu) {
    QStringList names;
    for (const QAction *action : menu->actions())
        names << (action->menu() ? QStringLiteral("[") + action->menu()->title() + QLatin1Char(']')
                                 : action->objectName());
    return names;
}

// The icon of each action that has one.
const QHash<QString, QString> &actionIcons() {
    // Built once on first call and returned by reference. An action missing from this table is
    // expected to have no icon at all, which holds for the five sort actions and the three view
    // toggles. Several actions share artwork, e.g. three use "folder" and five use "about".
    static const QHash<QString, QString> icons = {
        {QStringLiteral("videoFinderAddLinkAction"), QStringLiteral("video_finder")},
        {QStringLiteral("stopAllAction"), QStringLiteral("stop_all")},
        {QStringLiteral("minimizeAction"), QStringLiteral("minimize")},
        {QStringLiteral("addlinkAction"), QStringLiteral("add")},
        {QStringLiteral("addtextfileAction"), QStringLiteral("file")},
        {QStringLiteral("resumeAction"), QStringLiteral("play")},
        {QStringLiteral("pauseAction"), QStringLiteral("pause")},
        {QStringLiteral("stopAction"), QStringLiteral("stop")},
        {QStringLiteral("propertiesAction"), QStringLiteral("setting")},
        {QStringLiteral("progressAction"), QStringLiteral("window")},
        {QStringLiteral("openFileAction"), QStringLiteral("file")},
        {QStringLiteral("openDownloadFolderAction"), QStringLiteral("folder")},
        {QStringLiteral("openDefaultDownloadFolderAction"), QStringLiteral("folder")},
        {QStringLiteral("exitAction"), QStringLiteral("exit")},
        {QStringLiteral("clearAction"), QStringLiteral("multi_remove")},
        {QStringLiteral("removeSelectedAction"), QStringLiteral("remove")},
        {QStringLiteral("deleteSelectedAction"), QStringLiteral("trash")},
        {QStringLiteral("moveSelectedDownloadsAction"), QStringLiteral("folder")},
        {QStringLiteral("createQueueAction"), QStringLiteral("add_queue")},
        {QStringLiteral("removeQueueAction"), QStringLiteral("remove_queue")},
        {QStringLiteral("startQueueAction"), QStringLiteral("start_queue")},
        {QStringLiteral("stopQueueAction"), QStringLiteral("stop_queue")},
        {QStringLiteral("moveUpSelectedAction"), QStringLiteral("multi_up")},
        {QStringLiteral("moveDownSelectedAction"), QStringLiteral("multi_down")},
        {QStringLiteral("preferencesAction"), QStringLiteral("preferences")},
        {QStringLiteral("aboutAction"), QStringLiteral("about")},
        {QStringLiteral("issueAction"), QStringLiteral("about")},
        {QStringLiteral("updateAction"), QStringLiteral("about")},
        {QStringLiteral("logAction"), QStringLiteral("about")},
        {QStringLiteral("helpAction"), QStringLiteral("about")},
    };
    return icons;
}

// QIcon has no equality operator, so icons are compared by rendering both at 16 by 16 and
// comparing the resulting images.
QImage picture(const QIcon &icon) {
    return icon.pixmap(16, 16).toImage();
}

// Marks every text of the layout's translation context.
class MarkingTranslator : public QTranslator {
public:
    // Returns false so the translator counts as holding translations even though nothing was ever
    // loaded into it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        // Only the layout's context is marked; an empty result for any other context leaves that
        // text as written, so an unmarked text in the layout was not looked up in this context.
        if (qstrcmp(context, "mainwindow_ui_tr") != 0)
            return {};
        // Wrapping a text in << and >>, e.g. "File Name" becomes "<<File Name>>", shows in the
        // built widget which texts passed through translation.
        return QStringLiteral("<<") + QString::fromUtf8(sourceText) + QStringLiteral(">>");
    }
};

// Collects the submenu of each top-level action of a menu bar, in order; an action with no submenu
// adds a null pointer to the list.
QList<QMenu *> topMenus(const QWidget *owner) {
    QList<QMenu *> menus;
    for (const QAction *action : owner->actions())
        menus << action->menu();
    return menus;
}

} // namespace

// Test object whose private slots are the test functions; m_store is the one settings store shared
// by every test and handed to each window a test builds.
class TestMainWindowUi : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};

private slots:
    // Runs before each test: emptying the store means defaults apply unless a test writes its own
    // keys before building its window.
    void init() {
        m_store.clear();
        // The theme whose icons the comparisons below use.
        m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
        // Flushes the seeded values to the store's backing storage.
        m_store.sync();
    }

    // Each action: its texts, its handler and, where it has one, its
    // window-wide shortcut with the default key.
    void actions_data() {
        // One row per action; key stays empty for an action that must have no window-wide
        // shortcut, which actions() checks as well.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("key");
        auto row = [](const char *name, const char *text, const char *tip, const char *handler,
                      const char *key = "") {
            // Rows are named after the action, so a failure message names the action whose text,
            // tip, handler or key differs.
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text)
                                << QString::fromLatin1(tip) << QString::fromLatin1(handler)
                                << QString::fromLatin1(key);
        };
        row("videoFinderAddLinkAction", "Find Video Links",
            "Download video or audio from Youtube, Vimeo, etc...", "showVideoFinderAddLinkWindow",
            "Ctrl+V");
        row("stopAllAction", "Stop all active downloads", "Stop all active downloads",
            "stopAllDownloads");
        // The sort actions have no status tip, so an empty string is compared as is.
        row("sort_file_name_Action", "File name", "", "sortByName");
        row("sort_file_size_Action", "File size", "", "sortBySize");
        row("sort_first_try_date_Action", "First try date", "", "sortByFirstTry");
        row("sort_last_try_date_Action", "Last try date", "", "sortByLastTry");
        row("sort_download_status_Action", "Download status", "", "sortByStatus");
        row("trayAction", "Show system tray icon", "Show/Hide system tray icon", "showTray");
        row("showMenuBarAction", "Show menubar", "Show menubar", "showMenuBar");
        row("showSidePanelAction", "Show side panel", "Show side panel", "showSidePanel");
        row("minimizeAction", "Minimize to system tray", "Minimize to system tray", "minMaxTray",
            "Ctrl+W");
        row("addlinkAction", "Add New Download Link", "Add New Download Link",
            "addLinkButtonPressed", "Ctrl+N");
        row("addtextfileAction", "Import links from text file",
            "Create a Text file and put links in it.line by line!", "importText", "Ctrl+O");
        row("resumeAction", "Resume Download", "Resume Download", "resumeButtonPressed");
        row("pauseAction", "Pause Download", "Pause Download", "pauseButtonPressed");
        row("stopAction", "Stop Download", "Stop/Cancel Download", "stopButtonPressed");
        row("propertiesAction", "Properties", "Properties", "propertiesButtonPressed");
        row("progressAction", "Progress", "Progress", "progressButtonPressed");
        row("openFileAction", "Open file", "Open file", "openFile");
        row("openDownloadFolderAction", "Open download folder", "Open download folder",
            "openDownloadFolder");
        row("openDefaultDownloadFolderAction", "Open default download folder",
            "Open default download folder", "openDefaultDownloadFolder");
        row("exitAction", "Exit", "Exit", "closeAction", "Ctrl+Q");
        row("clearAction", "Clear download list", "Clear all items in download list",
            "clearDownloadList");
        row("removeSelectedAction", "Remove selected downloads from list",
            "Remove selected downloads form list", "removeSelected", "Ctrl+R");
        row("deleteSelectedAction", "Delete selected download files",
            "Delete selected download files", "deleteSelected", "Ctrl+D");
        row("moveSelectedDownloadsAction", "move selected download files to another folder",
            "move selected download files to another folder", "moveSelectedDownloads");
        row("createQueueAction", "Create new queue", "Create new download queue", "createQueue");
        row("removeQueueAction", "Remove this queue", "Remove this queue", "removeQueue");
        row("startQueueAction", "Start this queue", "Start this queue", "startQueue");
        row("stopQueueAction", "Stop this queue", "Stop this queue", "stopQueue");
        row("moveUpSelectedAction", "Move up selected items",
            "Move currently selected items up by one row", "moveUpSelected", "Ctrl+Up");
        row("moveDownSelectedAction", "Move down selected items",
            "Move currently selected items down by one row", "moveDownSelected", "Ctrl+Down");
        row("preferencesAction", "Preferences", "Preferences", "openPreferences");
        row("aboutAction", "About", "About", "openAbout");
        row("issueAction", "Report an issue", "Report an issue", "reportIssue");
        row("updateAction", "Check for newer version", "Check for newer release", "newUpdate");
        row("logAction", "Show log file", "Help", "showLog");
        row("helpAction", "Help", "Help", "marrowvaleHelp");
    }
    // Checks one action row end to end: its texts, its icon, the handler its trigger reaches and,
    // if a key is given, its shortcut.
    void actions() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, statusTip);
        QFETCH(QString, handler);
        QFETCH(QString, key);
        RecordingWindow window(&m_store);
        // Actions are looked up by object name anywhere under the window, so the name column must
        // match the object name exactly.
        auto *action = window.findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->statusTip(), statusTip);
        const QString icon = actionIcons().value(name);
        // An action must have an icon exactly when actionIcons lists one; an unlisted name yields
        // an empty string from value().
        QCOMPARE(action->icon().isNull(), icon.isEmpty());
        if (!icon.isEmpty())
            QCOMPARE(picture(action->icon()),
                     picture(windowSetup::themeIcon(QStringLiteral("Breeze-Dark"), icon)));
        // Some actions start disabled (see initialStates), and trigger() does nothing on a
        // disabled action, so enabling first lets every row reach its handler.
        action->setEnabled(true);
        action->trigger();
        // Exactly one entry is expected, which also proves the trigger reached no other handler.
        QCOMPARE(window.calls, QStringList{handler});

        // Shortcuts are found by the action's name plus "_shortcut"; a missing one is accepted
        // only when the row gives no key.
        auto *shortcut = window.findChild<QShortcut *>(name + QStringLiteral("_shortcut"));
        QCOMPARE(shortcut != nullptr, !key.isEmpty());
        if (!shortcut)
            return;
        QCOMPARE(shortcut->key(), QKeySequence(key));
        QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        // Emitting activated directly checks the connection without sending key events; the second
        // entry in calls proves the shortcut reaches the same handler as the action.
        emit shortcut->activated();
        QCOMPARE(window.calls, (QStringList{handler, handler}));
    }

    // Counts only direct children that have object names, in creation order, so nested or unnamed
    // actions do not count toward the total.
    void actionsInCreationOrder() {
        RecordingWindow window(&m_store);
        QStringList names;
        for (const QAction *action :
             window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
            if (!action->objectName().isEmpty())
                names << action->objectName();
        // 38 matches the number of rows in actions_data; the checks at both ends pin the first two
        // actions created and the last one.
        QCOMPARE(names.size(), 38);
        QCOMPARE(names.first(), QStringLiteral("videoFinderAddLinkAction"));
        QCOMPARE(names.at(1), QStringLiteral("stopAllAction"));
        QCOMPARE(names.last(), QStringLiteral("helpAction"));
    }

    // The theme of the settings, and a new theme at once; a theme without
    // artwork leaves the icons empty.
    void iconTheme() {
        // Written before construction, so the window starts from a theme that leaves icons null.
        m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("NoSuchTheme"));
        RecordingWindow window(&m_store);
        QVERIFY(window.addlinkAction->icon().isNull());
        QVERIFY(window.qmenu->icon().isNull());
        // Switching the theme on a built window must replace the icons of actions and of push
        // buttons alike.
        window.applyIconTheme(QStringLiteral("Breeze-Dark"));
        QCOMPARE(
            picture(window.addlinkAction->icon()),
            picture(windowSetup::themeIcon(QStringLiteral("Breeze-Dark"), QStringLiteral("add"))));
        QCOMPARE(
            picture(window.qmenu->icon()),
            picture(windowSetup::themeIcon(QStringLiteral("Breeze-Dark"), QStringLiteral("menu"))));
        // The muxing button reuses the video finder artwork.
        QCOMPARE(picture(window.muxing_pushButton->icon()),
                 picture(windowSetup::themeIcon(QStringLiteral("Breeze-Dark"),
                                                QStringLiteral("video_finder"))));
        // Guards against both sides rendering as null images, which would make the comparisons
        // above pass without any artwork.
        QVERIFY(!picture(window.qmenu->icon()).isNull());
    }

    // Keys stored before construction replace the defaults; a shortcut with no stored key, like
    // add-link, keeps its default Ctrl+N.
    void shortcutKeysComeFromTheSettings() {
        m_store.setValue(QStringLiteral("settings/shortcuts/quit_shortcut"),
                         QStringLiteral("Ctrl+Shift+E"));
        m_store.setValue(QStringLiteral("settings/shortcuts/move_up_selection_shortcut"),
                         QStringLiteral("Alt+Up"));
        RecordingWindow window(&m_store);
        QCOMPARE(window.exitAction_shortcut->key(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
        QCOMPARE(window.moveUpSelectedAction_shortcut->key(),
                 QKeySequence(QStringLiteral("Alt+Up")));
        QCOMPARE(window.addlinkAction_shortcut->key(), QKeySequence(QStringLiteral("Ctrl+N")));
    }

    // Checks state right after construction: selection-based actions disabled, view toggles
    // checkable, menu roles set, and every check box unchecked.
    void initialStates() {
        RecordingWindow window(&m_store);
        for (const QAction *action : {window.removeSelectedAction, window.deleteSelectedAction,
                                      window.moveSelectedDownloadsAction})
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        for (const QAction *action :
             {window.trayAction, window.showMenuBarAction, window.showSidePanelAction})
            QVERIFY2(action->isCheckable(), qPrintable(action->objectName()));
        QCOMPARE(window.preferencesAction->menuRole(), QAction::PreferencesRole);
        QCOMPARE(window.aboutAction->menuRole(), QAction::AboutRole);
        const auto boxes = window.findChildren<QCheckBox *>();
        // Counts every QCheckBox anywhere under the window, so adding one in any part of the
        // layout changes this number.
        QCOMPARE(boxes.size(), 6);
        for (const QCheckBox *box : boxes)
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));

        // Visibility only means something once the window is shown; these panels must not start
        // hidden.
        window.show();
        QVERIFY(window.queue_panel_widget_frame->isVisible());
        QVERIFY(window.keep_awake_checkBox->isVisible());
        QVERIFY(window.video_finder_widget->isVisible());
    }

    // Each row names a widget and the text it shows; widgets are read through the "text" property,
    // so buttons and labels fit one column.
    void widgetTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("show button") << "queue_panel_show_button"
                                     << "Hide options";
        QTest::newRow("start") << "start_checkBox"
                               << "Start Time";
        QTest::newRow("end") << "end_checkBox"
                             << "End Time";
        // The line break and the leading space in this text are compared literally.
        QTest::newRow("reverse") << "reverse_checkBox"
                                 << "Download bottom of\n the list first";
        QTest::newRow("limit") << "limit_checkBox"
                               << "Limit Speed";
        QTest::newRow("limit apply") << "limit_pushButton"
                                     << "Apply";
        QTest::newRow("after") << "after_checkBox"
                               << "After download";
        QTest::newRow("after apply") << "after_pushButton"
                                     << "Apply";
        QTest::newRow("keep awake") << "keep_awake_checkBox"
                                    << "Keep system awake!";
        QTest::newRow("muxing") << "muxing_pushButton"
                                << "start muxing";
        QTest::newRow("video") << "video_label"
                               << "<b>Video file status: </b>";
        QTest::newRow("audio") << "audio_label"
                               << "<b>Audio file status: </b>";
        QTest::newRow("status") << "video_finder_status_label"
                                << "<b>Status: </b>";
        QTest::newRow("muxing status") << "muxing_status_label"
                                       << "<b>Muxing status: </b>";
    }
    void widgetTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        RecordingWindow window(&m_store);
        QWidget *widget = window.findChild<QWidget *>(name);
        QVERIFY(widget);
        // A widget without a text property gives an invalid variant and thus an empty string,
        // which fails the comparison.
        QCOMPARE(widget->property("text").toString(), text);
    }

    // Checks window-level properties and the fixed attributes of toolbars, panels and controls.
    void windowAndPanels() {
        RecordingWindow window(&m_store);
        QCOMPARE(window.windowTitle(), QStringLiteral("Marrowvale Download Manager"));
        QVERIFY(window.acceptDrops());
        QCOMPARE(window.statusbar->currentMessage(), QStringLiteral("Marrowvale Download Manager"));
        // The menu bar is expected at a fixed geometry of 600 by 24 at the origin, even though the
        // window is never shown here.
        QCOMPARE(window.menubar->geometry(), QRect(0, 0, 600, 24));
        QCOMPARE(window.toolBar2->windowTitle(), QStringLiteral("Menu"));
        QCOMPARE(window.toolBar->windowTitle(), QStringLiteral("Toolbar"));
        for (QToolBar *bar : {window.toolBar2, window.toolBar}) {
            QVERIFY(!bar->isFloatable());
            QVERIFY(!bar->isMovable());
            QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
        }
        // The main toolbar starts with no actions, while the menu toolbar's first action must
        // carry the qmenu button as its widget.
        QVERIFY(window.toolBar->actions().isEmpty());
        QCOMPARE(window.toolBar2->widgetForAction(window.toolBar2->actions().value(0)),
                 static_cast<QWidget *>(window.qmenu));
        QVERIFY(window.qmenu->isFlat());
        QCOMPARE(window.qmenu->styleSheet(),
                 QStringLiteral(
                     "QPushButton{border: none; background-color: transparent; padding: 0px}"));

        QCOMPARE(window.category_tree_model->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Category"));
        QVERIFY(window.category_tree->header()->stretchLastSection());
        // The speed limit spin box accepts 1 through 1023, with the unit chosen in the combo box.
        QCOMPARE(window.limit_spinBox->minimum(), 1.0);
        QCOMPARE(window.limit_spinBox->maximum(), 1023.0);
        QCOMPARE(window.limit_comboBox->count(), 2);
        QCOMPARE(window.limit_comboBox->itemText(0), QStringLiteral("KiB/s"));
        QCOMPARE(window.limit_comboBox->itemText(1), QStringLiteral("MiB/s"));
        QCOMPARE(window.after_comboBox->count(), 1);
        QCOMPARE(window.after_comboBox->itemText(0), QStringLiteral("Shut Down"));
        QCOMPARE(window.start_time_qDataTimeEdit->displayFormat(), QStringLiteral("H:mm"));
        QCOMPARE(window.end_time_qDateTimeEdit->displayFormat(), QStringLiteral("H:mm"));
        QCOMPARE(window.keep_awake_checkBox->toolTip(),
                 QStringLiteral("<html><head/><body><p>This option is preventing system from going "
                                "to sleep.            This is necessary if your power manager is "
                                "suspending system automatically. </p></body></html>"));
        // Only the left and right margins of the queue panel are pinned, both at 50.
        QCOMPARE(window.queue_panel_widget->layout()->contentsMargins().left(), 50);
        QCOMPARE(window.queue_panel_widget->layout()->contentsMargins().right(), 50);
        // The splitter stacks the download table above the video finder panel, in that order.
        QCOMPARE(window.download_table_content_widget->orientation(), Qt::Vertical);
        QCOMPARE(window.download_table_content_widget->widget(0),
                 static_cast<QWidget *>(window.download_table));
        QCOMPARE(window.download_table_content_widget->widget(1), window.video_finder_widget);
    }

    // Checks the 13 download columns, which of them start hidden, the selection and editing rules,
    // and the table's context menu.
    void downloadTable() {
        RecordingWindow window(&m_store);
        QTableWidget *table = window.download_table;
        const QStringList headers = {QStringLiteral("File Name"),
                                     QStringLiteral("Status"),
                                     QStringLiteral("Size"),
                                     QStringLiteral("Downloaded"),
                                     QStringLiteral("Percentage"),
                                     QStringLiteral("Connections"),
                                     QStringLiteral("Transfer rate"),
                                     QStringLiteral("Estimated time left"),
                                     QStringLiteral("Gid"),
                                     QStringLiteral("Link"),
                                     QStringLiteral("First try date"),
                                     QStringLiteral("Last try date"),
                                     QStringLiteral("Category")};
        QCOMPARE(table->columnCount(), 13);
        for (int column = 0; column < 13; ++column) {
            QCOMPARE(table->horizontalHeaderItem(column)->text(), headers.at(column));
            // Columns 8 (Gid) and 9 (Link) must start hidden; every other column must be visible.
            QCOMPARE(table->isColumnHidden(column), column == 8 || column == 9);
        }
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(table->verticalHeader()->isHidden());
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        // Only the first column's resize mode is pinned; the last section stretches.
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        // The context menu holds a single entry, the send submenu, which starts with no title.
        QCOMPARE(window.download_table->tablewidget_menu->actions().size(), 1);
        QCOMPARE(window.download_table->tablewidget_menu->actions().first()->menu(),
                 window.download_table->sendMenu);
        QVERIFY(window.download_table->sendMenu->title().isEmpty());

        // The item is built standalone, outside any table; its alignment is compared as the
        // integer value of its alignment flags.
        CenteredTableWidgetItem item(QStringLiteral("a.zip"));
        QCOMPARE(item.textAlignment(), 132);
    }

    // The menu bar has accelerators and the move-files entry; the menu
    // button has neither, and both share the rest in the same order.
    void menus() {
        // Compares the window's menu bar with the menu bar carried by the qmenu button: their
        // titles, entries and order.
        RecordingWindow window(&m_store);
        const QList<QMenu *> bar = topMenus(window.menubar);
        const QList<QMenu *> button = topMenus(window.qmenu->menubar);
        QStringList barTitles;
        QStringList buttonTitles;
        // Titles are paired by position, so the button's list must be at least as long as the
        // bar's.
        for (int i = 0; i < bar.size(); ++i) {
            barTitles << bar.at(i)->title();
            buttonTitles << button.at(i)->title();
        }
        QCOMPARE(barTitles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                         QStringLiteral("&View"), QStringLiteral("&Download"),
                                         QStringLiteral("&Queue"), QStringLiteral("V&ideo Finder"),
                                         QStringLiteral("&Help")}));
        QCOMPARE(buttonTitles, (QStringList{QStringLiteral("File"), QStringLiteral("Edit"),
                                            QStringLiteral("View"), QStringLiteral("Download"),
                                            QStringLiteral("Queue"), QStringLiteral("Video Finder"),
                                            QStringLiteral("Help")}));
        // The button's pop-up menu is that same menu bar object.
        QCOMPARE(window.qmenu->menu(), window.qmenu->menubar);

        const QStringList edit = {
            QStringLiteral("clearAction"), QStringLiteral("removeSelectedAction"),
            QStringLiteral("deleteSelectedAction"), QStringLiteral("preferencesAction")};
        QCOMPARE(actionNames(button.at(1)), edit);
        // The bar's Edit menu is the button's list with the move-files entry inserted before
        // preferences, at index 3.
        QStringList barEdit = edit;
        barEdit.insert(3, QStringLiteral("moveSelectedDownloadsAction"));
        QCOMPARE(actionNames(bar.at(1)), barEdit);

        // Every other menu must list the same entries in both places, including the nested Sort by
        // submenu.
        for (const QList<QMenu *> &menus : {bar, button}) {
            QCOMPARE(
                actionNames(menus.at(0)),
                (QStringList{QStringLiteral("addlinkAction"), QStringLiteral("addtextfileAction"),
                             QStringLiteral("openFileAction"),
                             QStringLiteral("openDownloadFolderAction"),
                             QStringLiteral("openDefaultDownloadFolderAction"),
                             QStringLiteral("exitAction")}));
            QCOMPARE(actionNames(menus.at(2)),
                     (QStringList{QStringLiteral("[Sort by]"), QStringLiteral("trayAction"),
                                  QStringLiteral("showMenuBarAction"),
                                  QStringLiteral("showSidePanelAction"),
                                  QStringLiteral("minimizeAction")}));
            // The first entry of View is the Sort by submenu, whose five sort actions are checked
            // in order.
            QCOMPARE(actionNames(menus.at(2)->actions().first()->menu()),
                     (QStringList{QStringLiteral("sort_file_name_Action"),
                                  QStringLiteral("sort_file_size_Action"),
                                  QStringLiteral("sort_first_try_date_Action"),
                                  QStringLiteral("sort_last_try_date_Action"),
                                  QStringLiteral("sort_download_status_Action")}));
            QCOMPARE(actionNames(menus.at(3)),
                     (QStringList{QStringLiteral("stopAllAction"), QStringLiteral("resumeAction"),
                                  QStringLiteral("pauseAction"), QStringLiteral("stopAction"),
                                  QStringLiteral("propertiesAction"),
                                  QStringLiteral("progressAction")}));
            QCOMPARE(actionNames(menus.at(4)),
                     (QStringList{
                         QStringLiteral("createQueueAction"), QStringLiteral("removeQueueAction"),
                         QStringLiteral("startQueueAction"), QStringLiteral("stopQueueAction"),
                         QStringLiteral("moveUpSelectedAction"),
                         QStringLiteral("moveDownSelectedAction")}));
            QCOMPARE(actionNames(menus.at(5)),
                     QStringList{QStringLiteral("videoFinderAddLinkAction")});
            QCOMPARE(actionNames(menus.at(6)),
                     (QStringList{QStringLiteral("aboutAction"), QStringLiteral("issueAction"),
                                  QStringLiteral("updateAction"), QStringLiteral("logAction"),
                                  QStringLiteral("helpAction")}));
        }
    }

    // Both a press and an activation on a category row must reach categoryTreeSelected with that
    // row's index, once each.
    void categoryPressAndActivationSelect() {
        RecordingWindow window(&m_store);
        // The model starts empty here, so a row is added to have a valid index to emit.
        window.category_tree_model->appendRow(new QStandardItem(QStringLiteral("All Downloads")));
        const QModelIndex index = window.category_tree_model->index(0, 0);
        emit window.category_tree->pressed(index);
        emit window.category_tree->activated(index);
        QCOMPARE(window.calls, (QStringList{QStringLiteral("categoryTreeSelected:All Downloads"),
                                            QStringLiteral("categoryTreeSelected:All Downloads")}));
    }

    // Texts are looked up in their context, except those never translated.
    void translatedAndUntranslatedTexts() {
        // Installed only for the construction, so the marks show which texts the constructor
        // passed through translation in the layout's context.
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        RecordingWindow window(&m_store);
        QCoreApplication::removeTranslator(&translator);

        // Marked results show a lookup in the layout's context; plain ones, such as Gid, the unit
        // names and stopAll's status tip, show texts set without translation.
        QCOMPARE(window.windowTitle(), QStringLiteral("<<Marrowvale Download Manager>>"));
        QCOMPARE(window.download_table->horizontalHeaderItem(0)->text(),
                 QStringLiteral("<<File Name>>"));
        QCOMPARE(window.download_table->horizontalHeaderItem(8)->text(), QStringLiteral("Gid"));
        QCOMPARE(window.download_table->horizontalHeaderItem(9)->text(),
                 QStringLiteral("<<Link>>"));
        QCOMPARE(window.stopAllAction->text(), QStringLiteral("<<Stop all active downloads>>"));
        QCOMPARE(window.stopAllAction->statusTip(), QStringLiteral("Stop all active downloads"));
        QCOMPARE(window.stopAction->statusTip(), QStringLiteral("<<Stop/Cancel Download>>"));
        QCOMPARE(window.limit_comboBox->itemText(0), QStringLiteral("KiB/s"));
        QCOMPARE(window.limit_comboBox->itemText(1), QStringLiteral("MiB/s"));
        QCOMPARE(window.after_comboBox->itemText(0), QStringLiteral("<<Shut Down>>"));
        // The menu bar and the button's menu bar use separate texts, with and without the
        // accelerator, and each one is translated on its own.
        QCOMPARE(window.menubar->actions().first()->text(), QStringLiteral("<<&File>>"));
        QCOMPARE(window.qmenu->menubar->actions().first()->text(), QStringLiteral("<<File>>"));
        // The markup inside the label text is wrapped as a whole.
        QCOMPARE(window.video_label->text(), QStringLiteral("<<<b>Video file status: </b>>>"));
        QCOMPARE(window.category_tree_model->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("<<Category>>"));
    }

    void layoutDirection_data() {
        // Each row pairs a stored ui_direction value with the layout direction it must produce.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("rtl") << "rtl" << Qt::RightToLeft;
        QTest::newRow("ltr") << "ltr" << Qt::LeftToRight;
    }
    void layoutDirection() {
        QFETCH(QString, setting);
        QFETCH(Qt::LayoutDirection, direction);
        // Written before construction, since the window reads the direction while it is built.
        m_store.setValue(QStringLiteral("ui_direction"), setting);
        RecordingWindow window(&m_store);
        // The element type is spelled out because the window and its children have different
        // pointer types.
        for (const QWidget *widget : std::initializer_list<const QWidget *>{
                 &window, window.download_table, window.category_tree, window.qmenu,
                 window.queue_panel_widget})
            QCOMPARE(widget->layoutDirection(), direction);
        // The two time edits must stay left to right under either setting.
        QCOMPARE(window.start_time_qDataTimeEdit->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(window.end_time_qDateTimeEdit->layoutDirection(), Qt::LeftToRight);
    }

    // A size in the table reads "2 MiB" right to left as left to right, not
    // "MiB 2": the blank between number and unit lies in the left half of
    // the drawn text in both directions.
    void dataReadsLeftToRight_data() { layoutDirection_data(); }
    void dataReadsLeftToRight() {
        QFETCH(QString, setting);
        m_store.setValue(QStringLiteral("ui_direction"), setting);
        RecordingWindow window(&m_store);
        QTableWidget *table = window.download_table;
        // A 200-pixel column leaves room on both sides of the centred text, so the ink sits well
        // inside the cell.
        table->setColumnWidth(2, 200);
        table->setRowCount(1);
        // The table takes ownership of the item.
        table->setItem(0, 2, new CenteredTableWidgetItem(QStringLiteral("2 MiB")));
        window.show();
        // Grabbing before the window is exposed could capture a viewport with nothing drawn yet.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Inside the grid lines, which fall on the other side right to left.
        const QRect cell = table->visualRect(table->model()->index(0, 2)).adjusted(3, 3, -3, -3);
        // visualRect is in viewport coordinates, so the grab is taken from the viewport, not from
        // the table.
        const QImage image = table->viewport()->grab(cell).toImage();
        // The top-left pixel of the inset cell is taken as the background; a column counts as
        // inked if any pixel in it differs from that grey by more than 60.
        const int paper = qGray(image.pixel(0, 0));
        QVector<bool> inked(image.width());
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                inked[x] = inked[x] || qAbs(qGray(image.pixel(x, y)) - paper) > 60;
        // indexOf and lastIndexOf give -1 when no column is inked, which the check below rejects,
        // as it does a single inked column.
        const int first = int(inked.indexOf(true));
        const int last = int(inked.lastIndexOf(true));
        QVERIFY(first >= 0 && last > first);
        // The widest run of blank columns inside the text is the blank.
        int gap = -1;
        int widest = 0;
        // run counts the blank columns ending at x; each time it beats the widest so far, gap is
        // set near the middle of that run. E.g. with ink at 10..60 and blanks at 25..30, at x = 30
        // run is 6 and gap becomes 30 - 3 = 27.
        for (int x = first, run = 0; x <= last; ++x) {
            run = inked.at(x) ? 0 : run + 1;
            if (run > widest) {
                widest = run;
                gap = x - run / 2;
            }
        }
        // The blank must lie nearer the left end of the ink: with first 10, gap 27 and last 60, 17
        // < 33 passes, while a unit drawn before the number would put the gap right of centre and
        // fail.
        QVERIFY2(gap - first < last - gap,
                 qPrintable(QStringLiteral("blank at %1 in %2..%3").arg(gap).arg(first).arg(last)));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindowUi)
#include "tst_mainwindow_ui.moc"
