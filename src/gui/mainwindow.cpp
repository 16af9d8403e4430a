// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "credential_store.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "log_window.h"
#include "logger.h"
#include "probe_queue.h"
#include "settings.h"
#include "translation_contexts.h"
#include "useful_tools.h"
#include "window_setup.h"
#include "windows_notification.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// The category that shows every download; fillDownloadTable asks the database with an empty
// category filter for it.
const QString kAllDownloads = QStringLiteral("All Downloads");

// Columns the user may show, hide and size (8 and 9 stay hidden).
const QList<int> kUserColumns = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

// Columns 0 to 7 have their own defaults; any other column, such as 10, gets 200.
int defaultColumnWidth(int column) {
    static const QList<int> widths = {300, 100, 100, 120, 100, 120, 100, 100};
    return column < widths.size() ? widths.at(column) : 200;
}

// Looked for once, as the code is loaded, so the missing extractor is logged once.
bool extractorInstalledAtLoad() {
    // The function-local static is set on the first call only; later windows get the same answer
    // without searching the path or logging again.
    static const bool installed = mediaExtractorInstalled();
    return installed;
}

} // namespace

bool mediaExtractorInstalled() {
    if (!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty())
        return true;
    sendToLog(QStringLiteral("yt-dlp is not installed"), QStringLiteral("ERROR"));
    return false;
}

// extractor_is_installed is const, so it is set here from the cached answer. The probe queue
// admits its workers through admitWorker, so closing also stops new inspections.
MainWindow::MainWindow(bool start_in_tray, QSettings *marrowvale_setting, QWidget *parent)
    : MainWindow_Ui(marrowvale_setting, parent)
    , extractor_is_installed(extractorInstalledAtLoad())
    , probe_queue(new ProbeQueue([this](QThread *worker) { return admitWorker(worker); }, this))
    , system_tray_icon(
          new QSystemTrayIcon(QIcon::fromTheme(QStringLiteral("marrowvale-tray"),
                                               QIcon(QStringLiteral(":/marrowvale-tray.svg"))),
                              this))
    , endProcess([](int exitCode) {
        // Workers that still wait (a silent server, a start time) end with
        // the process; everything worth keeping is stored by now.
        std::fflush(nullptr);
        // _Exit skips static destructors and atexit handlers, so running worker threads are not
        // destroyed under Qt. That is why output buffers are flushed by hand just before.
        std::_Exit(exitCode);
    }) {
    // A build that fails stops what it started: the workers are children of
    // this window, and Qt aborts when a running thread is destroyed.
    struct BuildGuard {
        MainWindow *window;
        // Runs during unwinding when any later step throws, such as the database check below; the
        // last line of the constructor clears window, so a successful build skips it.
        ~BuildGuard() {
            if (window)
                window->abandonBuild();
        }
    } buildGuard{this};
    // Queued signals that carry QList<QVariantMap> across threads, such as the monitoring loop's
    // batches, need the type registered before the first one is sent.
    qRegisterMetaType<QList<QVariantMap>>("QList<QVariantMap>");
    // The layout has installed the translation and the icon theme.
    const QString theme = Settings::text(QStringLiteral("icons"));
    // Example: theme "dark" gives ":/dark/".
    icons = QStringLiteral(":/") + theme + QLatin1Char('/');
    temp_download_folder = Settings::text(QStringLiteral("download_path_temp"));

    auto *trayMenu = new QMenu(this);
    for (QAction *action :
         {addlinkAction, videoFinderAddLinkAction, stopAllAction, minimizeAction, exitAction})
        trayMenu->addAction(action);
    system_tray_icon->setContextMenu(trayMenu);
    connect(system_tray_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { systemTrayPressed(reason); });
    system_tray_icon->show();
    trayAction->setChecked(true);
    // The icon is hidden only when the setting is off and the window does not start in the tray; a
    // tray start keeps it, so the window can be brought back.
    if (!Settings::flag(QStringLiteral("tray-icon")) && !start_in_tray) {
        minimizeAction->setEnabled(false);
        trayAction->setChecked(false);
        system_tray_icon->hide();
    }
    if (start_in_tray)
        offerWindowToggle(false);

    const bool menuBarShown = Settings::flag(QStringLiteral("show-menubar"));
    menubar->setVisible(menuBarShown);
    showMenuBarAction->setChecked(menuBarShown);
    toolBar2->setVisible(!menuBarShown);
    if (osAndDesktopEnvironment().first == QLatin1String("Darwin"))
        showMenuBarAction->setEnabled(false);

    const bool sidePanelShown = Settings::flag(QStringLiteral("show-sidepanel"));
    category_tree_qwidget->setVisible(sidePanelShown);
    showSidePanelAction->setChecked(sidePanelShown);

    statusbar->showMessage(mainwindow_src_ui_tr::tr("Please Wait..."));
    checkSelectedRow();
    // Checked now, off this thread, so no later password waits here for a
    // missing keyring; the user hears of it here, not only in the log.
    CredentialStore::whenKeptInMemory(this, [this] { keyring_label->show(); });

    // The starter is registered before it starts, so endWorkers, and therefore a failing build,
    // waits for it.
    auto *engineStarter = new StartAria2Thread(this);
    m_engineStarter = engineStarter;
    connect(engineStarter, &StartAria2Thread::ARIA2RESPONDSIGNAL, this,
            &MainWindow::startAriaMessage);
    registerThread(engineStarter);
    engineStarter->start();

    plugins_db = std::make_unique<PluginsDB>();
    marrowvale_db = std::make_unique<MarrowvaleDB>();
    // Without its database the window has nothing to show or to keep.
    if (!marrowvale_db->isOpen())
        throw std::runtime_error("The main database could not be opened: " +
                                 MarrowvaleDB::defaultPath().toStdString());
    temp_db = std::make_unique<TempDB>();
    temp_db->createTables();
    marrowvale_db->setDBTablesToDefaultValue();

    fillCategoryTree();
    fillDownloadTable(kAllDownloads);

    const MarrowvaleDB::VideoFinderGids videoFinderGids = marrowvale_db->returnVideoFinderGids();
    all_video_finder_gid_list = videoFinderGids.all;
    all_video_finder_video_gid_list = videoFinderGids.video;
    all_video_finder_audio_gid_list = videoFinderGids.audio;

    startWatchers();

    // Both slots run on each selection change, in the order they are connected.
    connect(download_table, &QTableWidget::itemSelectionChanged, this, &MainWindow::selectedRow);
    connect(download_table, &QTableWidget::itemSelectionChanged, this,
            &MainWindow::selectionMayChange);
    connect(download_table, &QTableWidget::itemDoubleClicked, this, &MainWindow::openFile);
    connect(queue_panel_show_button, &QPushButton::clicked, this,
            &MainWindow::showQueuePanelOptions);
    connect(start_checkBox, &QCheckBox::toggled, this, &MainWindow::startFrame);
    // toggled fires only on a change, so this reaches startFrame only when the box was checked;
    // the same holds for the two boxes below.
    start_checkBox->setChecked(false);
    connect(end_checkBox, &QCheckBox::toggled, this, &MainWindow::endFrame);
    end_checkBox->setChecked(false);
    connect(after_checkBox, &QCheckBox::toggled, this, &MainWindow::afterFrame);
    after_checkBox->setChecked(false);
    connect(limit_checkBox, &QCheckBox::toggled, this, &MainWindow::limitFrame);
    connect(limit_pushButton, &QPushButton::clicked, this, &MainWindow::limitPushButtonPressed);
    connect(limit_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::limitComboBoxChanged);
    connect(limit_spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &MainWindow::limitComboBoxChanged);
    connect(after_pushButton, &QPushButton::clicked, this, &MainWindow::afterPushButtonPressed);

    current_category_tree_index = category_tree_model->index(0, 0);
    category_tree->setCurrentIndex(current_category_tree_index);
    toolBarAndContextMenuItems(kAllDownloads);
    category_tree_qwidget->setEnabled(false);

    keep_awake_checkBox->setChecked(Settings::flag(QStringLiteral("awake")));
    connect(keep_awake_checkBox, &QCheckBox::toggled, this, &MainWindow::keepAwakeCheckBoxToggled);
    connect(muxing_pushButton, &QPushButton::clicked, this, &MainWindow::muxingPushButtonPressed);

    windowSetup::restoreGeometry(this, *this->marrowvale_setting, QStringLiteral("MainWindow"),
                                 QSize(900, 500), QPoint(300, 300));
    restoreColumns();
    // Only the exact text "yes" maximizes the window.
    if (this->marrowvale_setting->value(QStringLiteral("MainWindow/maximized")).toString() ==
        QLatin1String("yes"))
        showMaximized();

    const int iconSize = Settings::number(QStringLiteral("toolbar_icon_size"));
    toolBar->setIconSize(QSize(iconSize, iconSize));
    toolBar2->setIconSize(QSize(iconSize, iconSize));
    reverse_checkBox->setChecked(false);
    // Every step has succeeded, so the guard must not tear the window down.
    buildGuard.window = nullptr;
}

MainWindow::~MainWindow() {
    // Closing normally ends the threads first; this also covers a window
    // destroyed without closeAction.
    endWorkers();
}

// The list is copied under the mutex and the threads are waited for outside it, so a worker that
// needs the mutex to finish is not blocked by this wait. Threads already deleted show as null
// QPointers and are skipped.
void MainWindow::endWorkers() {
    beginClosing();
    QList<QPointer<QThread>> threads;
    {
        QMutexLocker locker(&mutex);
        threads = threadPool;
    }
    for (const QPointer<QThread> &thread : threads) {
        if (thread)
            thread->wait();
    }
}

void MainWindow::abandonBuild() {
    endWorkers();
    killAria();
}

void MainWindow::registerThread(QThread *thread) {
    QMutexLocker locker(&mutex);
    threadPool.append(thread);
}

bool MainWindow::admitWorker(QThread *thread) {
    // Under the mutex, so closing either sees the worker or it sees closing.
    QMutexLocker locker(&mutex);
    // The check and the append share one lock: a worker either lands in threadPool before
    // endWorkers copies it, or it is refused.
    if (closing.load())
        return false;
    threadPool.append(thread);
    return true;
}

void MainWindow::fillCategoryTree() {
    for (const QString &name : marrowvale_db->categoriesList()) {
        // Each category becomes a bold, non-editable top-level row, in the database's order.
        auto *item = new QStandardItem(name);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setEditable(false);
        category_tree_model->appendRow(item);
    }
}

void MainWindow::fillDownloadTable(const QString &category) {
    const std::optional<DbRecord> shown = marrowvale_db->searchCategoryInCategoryTable(category);
    const QStringList gids =
        shown ? shown->value(QStringLiteral("gid_list")).toStringList() : QStringList();
    QHash<QString, DbRecord> records;
    for (const DbRecord &record : marrowvale_db->returnItemsInDownloadTable(
             category == kAllDownloads ? QString() : category))
        records.insert(record.value(QStringLiteral("gid")).toString(), record);

    // Texts that many rows repeat (a status, a category, "100%", a size) are
    // kept once; names, gids, links and dates rarely repeat.
    static const QList<int> repeatingColumns = {1, 2, 3, 4, 5, 6, 7, 12};
    // Returning the stored copy makes equal cells share one implicitly shared QString buffer.
    QSet<QString> repeated;
    const auto cellText = [&repeated](const QString &text, int column) {
        if (!repeatingColumns.contains(column))
            return text;
        const auto known = repeated.constFind(text);
        if (known != repeated.constEnd())
            return *known;
        repeated.insert(text);
        return text;
    };

    // The newest download on top: row r shows the gid at position length - 1 - r.
    download_table->setUpdatesEnabled(false);
    // Setting the count to 0 first deletes the old items, so no cell survives from the previous
    // category.
    download_table->setRowCount(0);
    download_table->setRowCount(gids.size());
    for (int position = 0; position < gids.size(); ++position) {
        // Each record is let go once shown, so its memory serves the next rows.
        const DbRecord record = records.take(gids.at(position));
        // Example: with three gids, position 0 goes to row 2 and position 2 to row 0, so the last
        // gid listed is on top.
        const int row = gids.size() - 1 - position;
        for (int column = 0; column < downloadColumns().size(); ++column)
            download_table->setItem(
                row, column,
                new CenteredTableWidgetItem(
                    cellText(record.value(downloadColumns().at(column)).toString(), column)));
    }
    download_table->setUpdatesEnabled(true);
}

void MainWindow::restoreColumns() {
    for (int column : kUserColumns) {
        const QString number = QString::number(column);
        bool ok = false;
        // Widths are read as trimmed text: " 250 " gives 250, while text that does not parse falls
        // back to the column's default.
        const int width = marrowvale_setting->value(QStringLiteral("MainWindow/column") + number)
                              .toString()
                              .trimmed()
                              .toInt(&ok);
        download_table->setColumnWidth(column, ok ? width : defaultColumnWidth(column));
        download_table->setColumnHidden(column, !Settings::flag(QStringLiteral("column") + number));
    }
    // Columns 8 and 9 are not in kUserColumns, so they are hidden here regardless of any setting.
    download_table->setColumnHidden(8, true);
    download_table->setColumnHidden(9, true);
}

MarrowvaleDB &MainWindow::marrowvaleDB() {
    return *marrowvale_db;
}

void MainWindow::notifySend(const QString &title, const QString &message, int timeMs,
                            const QString &kind) {
    ::notifySend(title, message, timeMs, kind, this);
}

void MainWindow::showTrayMessage(const QString &title, const QString &body, int timeMs) {
    system_tray_icon->showMessage(title, body, QSystemTrayIcon::NoIcon, timeMs);
}

void MainWindow::showWindowsNotification(int timeMs, const QString &title, const QString &body) {
    (new Windows_Notification(this, timeMs, title, body, marrowvale_setting))->show();
}

// The handlers below are filled in as their features land.
void MainWindow::showLog() {
    // Each call opens a new window. LogWindow deletes itself on close, and its QPointer entry in
    // logwindow_list then becomes null.
    auto *window = new LogWindow(marrowvale_setting, this);
    logwindow_list.append(window);
    window->show();
}
