// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QTranslator>

#include <functional>

class CategoryTreeView;
class DownloadTableWidget;
class MenuWidget;
class MyQDateTimeEdit;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QModelIndex;
class QPushButton;
class QSettings;
class QShortcut;
class QSplitter;
class QStandardItemModel;
class QStatusBar;
class QToolBar;

/// Builds every widget, menu, action and shortcut of the main window and wires
/// each action to its handler; the controller derives from it and implements
/// the handlers.
class MainWindow_Ui : public QMainWindow {
    Q_OBJECT

public:
    /// Without a settings store the window opens the program's own.
    explicit MainWindow_Ui(QSettings *marrowvale_setting, QWidget *parent = nullptr);

    /// Sets the icons of the actions and buttons from an icon theme.
    void applyIconTheme(const QString &theme);

    /// Fills the menus in their order; addMenu makes one menu of a title.
    /// The menu bar (withMenuBarExtras) also has the move-files entry and
    /// accelerator marks in its titles.
    void populateMenus(const std::function<QMenu *(const QString &)> &addMenu,
                       bool withMenuBarExtras);

    QSettings *marrowvale_setting;
    QTranslator translator;

    // Category panel and queue panel.
    QWidget *category_tree_qwidget;
    CategoryTreeView *category_tree;
    QStandardItemModel *category_tree_model;
    QWidget *queue_panel_widget;
    QPushButton *queue_panel_show_button;
    QFrame *queue_panel_widget_frame;
    QFrame *start_end_frame;
    QCheckBox *start_checkBox;
    QFrame *start_frame;
    MyQDateTimeEdit *start_time_qDataTimeEdit;
    QCheckBox *end_checkBox;
    QFrame *end_frame;
    MyQDateTimeEdit *end_time_qDateTimeEdit;
    QCheckBox *reverse_checkBox;
    QFrame *limit_after_frame;
    QCheckBox *limit_checkBox;
    QFrame *limit_frame;
    QDoubleSpinBox *limit_spinBox;
    QComboBox *limit_comboBox;
    QPushButton *limit_pushButton;
    QCheckBox *after_checkBox;
    QFrame *after_frame;
    QComboBox *after_comboBox;
    QPushButton *after_pushButton;
    QCheckBox *keep_awake_checkBox;

    // Download table and video-finder strip.
    QSplitter *download_table_content_widget;
    DownloadTableWidget *download_table;
    QWidget *video_finder_widget;
    QPushButton *muxing_pushButton;
    QLabel *video_label;
    QLabel *audio_label;
    QLabel *video_finder_status_label;
    QLabel *muxing_status_label;

    // Bars.
    QMenuBar *menubar;
    QStatusBar *statusbar;
    /// Shown while this run keeps passwords in memory, no keyring taking them.
    QLabel *keyring_label;
    QToolBar *toolBar2;
    QToolBar *toolBar;
    MenuWidget *qmenu;

    // Actions, in the order of creation.
    QAction *videoFinderAddLinkAction;
    QAction *stopAllAction;
    QAction *sort_file_name_Action;
    QAction *sort_file_size_Action;
    QAction *sort_first_try_date_Action;
    QAction *sort_last_try_date_Action;
    QAction *sort_download_status_Action;
    QAction *trayAction;
    QAction *showMenuBarAction;
    QAction *showSidePanelAction;
    QAction *minimizeAction;
    QAction *addlinkAction;
    QAction *addtextfileAction;
    QAction *resumeAction;
    QAction *pauseAction;
    QAction *stopAction;
    QAction *propertiesAction;
    QAction *progressAction;
    QAction *openFileAction;
    QAction *openDownloadFolderAction;
    QAction *openDefaultDownloadFolderAction;
    QAction *exitAction;
    QAction *clearAction;
    QAction *removeSelectedAction;
    QAction *deleteSelectedAction;
    QAction *moveSelectedDownloadsAction;
    QAction *createQueueAction;
    QAction *removeQueueAction;
    QAction *startQueueAction;
    QAction *stopQueueAction;
    QAction *moveUpSelectedAction;
    QAction *moveDownSelectedAction;
    QAction *preferencesAction;
    QAction *aboutAction;
    QAction *issueAction;
    QAction *updateAction;
    QAction *logAction;
    QAction *helpAction;

    // Window-wide keyboard shortcuts; the preferences window changes their keys.
    QShortcut *videoFinderAddLinkAction_shortcut = nullptr;
    QShortcut *minimizeAction_shortcut = nullptr;
    QShortcut *addlinkAction_shortcut = nullptr;
    QShortcut *addtextfileAction_shortcut = nullptr;
    QShortcut *exitAction_shortcut = nullptr;
    QShortcut *removeSelectedAction_shortcut = nullptr;
    QShortcut *deleteSelectedAction_shortcut = nullptr;
    QShortcut *moveUpSelectedAction_shortcut = nullptr;
    QShortcut *moveDownSelectedAction_shortcut = nullptr;

public slots:
    // Handlers of the controller.
    virtual void showVideoFinderAddLinkWindow() = 0;
    virtual void stopAllDownloads() = 0;
    virtual void sortByName() = 0;
    virtual void sortBySize() = 0;
    virtual void sortByFirstTry() = 0;
    virtual void sortByLastTry() = 0;
    virtual void sortByStatus() = 0;
    virtual void showTray() = 0;
    virtual void showMenuBar() = 0;
    virtual void showSidePanel() = 0;
    virtual void minMaxTray() = 0;
    virtual void addLinkButtonPressed() = 0;
    virtual void importText() = 0;
    virtual void resumeButtonPressed() = 0;
    virtual void pauseButtonPressed() = 0;
    virtual void stopButtonPressed() = 0;
    virtual void propertiesButtonPressed() = 0;
    virtual void progressButtonPressed() = 0;
    virtual void openFile() = 0;
    virtual void openDownloadFolder() = 0;
    virtual void openDefaultDownloadFolder() = 0;
    virtual void closeAction() = 0;
    virtual void clearDownloadList() = 0;
    virtual void removeSelected() = 0;
    virtual void deleteSelected() = 0;
    virtual void moveSelectedDownloads() = 0;
    virtual void createQueue() = 0;
    virtual void removeQueue() = 0;
    virtual void startQueue() = 0;
    virtual void stopQueue() = 0;
    virtual void moveUpSelected() = 0;
    virtual void moveDownSelected() = 0;
    virtual void openPreferences() = 0;
    virtual void openAbout() = 0;
    virtual void reportIssue() = 0;
    virtual void newUpdate() = 0;
    virtual void showLog() = 0;
    virtual void marrowvaleHelp() = 0;
    virtual void categoryTreeSelected(const QModelIndex &index) = 0;

private:
    void createActions();
    QWidget *createCategoryPanel();
    QWidget *createQueuePanel();
    QSplitter *createDownloadPane();
};
