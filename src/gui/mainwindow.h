// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bubble.h"
#include "download_host.h"
#include "mainwindow_ui.h"
#include "shutdown.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QVariantMap>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class AddLinkWindow;
class AfterDownloadWindow;
class ProbeQueue;
class MainWindow;
class MarrowvaleDB;
class PluginsDB;
class ProcessEndWatch;
class QSystemTrayIcon;
class Queue;
class TempDB;

// --- Worker threads of the main window -------------------------------------

/// A worker of the main window, which it reads the shared flags of.
class MainWindowThread : public QThread {
    Q_OBJECT
public:
    explicit MainWindowThread(MainWindow *window);

protected:
    MainWindow *m_window;
};

/// Takes over a running engine or starts one (five tries, 2 s apart).
class StartAria2Thread : public MainWindowThread {
    Q_OBJECT
public:
    using MainWindowThread::MainWindowThread;
signals:
    /// "yes", "try again" or "no".
    void ARIA2RESPONDSIGNAL(const QString &answer);

protected:
    void run() override;
};

/// The monitoring loop: every 0.2 s one batch of the watched downloads;
/// while nothing moves, one when woken, or at the heartbeat when the engine
/// has died or something is watched.
class CheckDownloadInfoThread : public MainWindowThread {
    Q_OBJECT
public:
    using MainWindowThread::MainWindowThread;
signals:
    void DOWNLOAD_INFO_SIGNAL(const QList<QVariantMap> &list);
    /// The engine's version after a restart, or "did not respond".
    void RECONNECTARIASIGNAL(const QString &answer);

protected:
    void run() override;

private:
    /// One pass; unwritten is left holding its batch when the pass did not
    /// write it.
    void pass(bool &writeTrigger, int &writeCounter, QList<QVariantMap> &unwritten);
    /// An idle wait ran out with nothing of ours moved: whether the engine
    /// lives and nothing is watched, so the pass is not needed.
    bool heartbeatFindsAllQuiet();
    void reconnectAria();
    /// The last pass found nothing watched, active or queued.
    bool m_idle = false;
    /// The last batch sent was empty.
    bool m_lastBatchEmpty = false;
    /// MainWindow::watchMarks() when the last pass began.
    quint64 m_watchMarksSeen = 0;
};

/// Hands one stored download to the engine under its gid.
class DownloadLink : public MainWindowThread {
    Q_OBJECT
public:
    DownloadLink(const QString &gid, MainWindow *window);
signals:
    void ARIA2NOTRESPOND();

protected:
    void run() override;

private:
    QString m_gid;
};

/// Asks the server of a new download for its name and size, and stores them.
class SpiderThread : public MainWindowThread {
    Q_OBJECT
public:
    /// add_link_dictionary carries its gid.
    SpiderThread(const QVariantMap &add_link_dictionary, MainWindow *window);
signals:
    /// {file_name, size, gid}; a field without value was not found.
    void SPIDERSIGNAL(const QVariantMap &record);

protected:
    void run() override;

private:
    QVariantMap m_record;
};

/// Emits CHECKSELECTEDROWSIGNAL once the engine is ready, after each batch
/// and each selection change while the window is shown.
class CheckSelectedRowThread : public MainWindowThread {
    Q_OBJECT
public:
    using MainWindowThread::MainWindowThread;
signals:
    void CHECKSELECTEDROWSIGNAL();

protected:
    void run() override;
};

/// Watches the hand-off flag files "show-window" and "marrowvale-plugin-ready".
class CheckingThread : public MainWindowThread {
    Q_OBJECT
public:
    using MainWindowThread::MainWindowThread;
signals:
    void CHECKPLUGINDBSIGNAL();
    void SHOWMAINWINDOWSIGNAL();

protected:
    void run() override;
};

/// Asks the monitoring loop to hold and tells when it does.
class WaitThread : public MainWindowThread {
    Q_OBJECT
public:
    using MainWindowThread::MainWindowThread;
signals:
    void QTABLEREADY();

protected:
    void run() override;
};

/// Releases the held loop once the move buttons have rested for 2 s.
class ButtonPressedThread : public MainWindowThread {
    Q_OBJECT
public:
    using MainWindowThread::MainWindowThread;

protected:
    void run() override;
};

/// Moves finished files into another folder and records each new path as
/// soon as its file has moved; it stops between files once closing begins
/// and touches no widget.
class MoveThread : public MainWindowThread {
    Q_OBJECT
public:
    MoveThread(MainWindow *window, const QStringList &gids, const QString &newFolder);

protected:
    void run() override;

private:
    QStringList m_gids;
    QString m_newFolder;
};

/// Logs the versions of ffmpeg, the run time and the system once.
class CheckVersionsThread : public MainWindowThread {
    Q_OBJECT
public:
    using MainWindowThread::MainWindowThread;

protected:
    void run() override;
};

/// Every 20 s: when the cursor has not moved, asks the window to nudge it.
class KeepAwakeThread : public MainWindowThread {
    Q_OBJECT
public:
    using MainWindowThread::MainWindowThread;
signals:
    void KEEPSYSTEMAWAKESIGNAL(bool forward);

protected:
    void run() override;
};

/// The keep-awake ticker's memory: the cursor position read 20 s before
/// and the direction of the next nudge.
class CursorStillness {
public:
    /// The direction to nudge in (true forward) when position equals the
    /// one read before, else none.
    std::optional<bool> observe(const QPoint &position);

private:
    QPoint m_last{0, 0};
    bool m_forward = true;
};

/// keepAwake's cursor move: (1, 1) forward, (-1, -1) back, or none (a null
/// point) when keeping awake is off or nothing downloads.
QPoint keepAwakeNudge(bool awake, int ongoingDownloads, bool forward, bool boxTicked);

/// Whether the media-link extractor (yt-dlp) is on the search path; logs an
/// ERROR line when it is not.
bool mediaExtractorInstalled();

/// Why the video finder cannot open: a line per missing program, or empty.
QString videoFinderMissingText(bool extractorInstalled, bool ffmpegInstalled);

/// Enabled states of the eight commands that follow the selected row, in the
/// order resume, pause, stop, properties, progress, open folder, open file,
/// move files; no value leaves that action as it is.
using SelectionCommandStates = std::array<std::optional<bool>, 8>;
/// The states for a row of category with status.
SelectionCommandStates selectionCommandStates(const QString &category, const QString &status);
/// The file fileName inside folder; empty when the name would lead out of it.
QString partialFilePath(const QString &folder, const QString &fileName);

/// text re-flowed into lines of at most width characters.
QString reflowText(const QString &text, int width);

/// The tray tooltip line of a running download ("\n" name ": " percent);
/// empty without name or percentage.
QString tooltipLine(const QString &fileName, const QString &percent);
/// Whether freeBytes, in the unit of sizeText ("2 GiB"), is smaller than it;
/// false when either is unknown or the text does not parse.
bool insufficientDiskSpace(const QString &sizeText, std::optional<qint64> freeBytes);
/// The record of a new download of add_link_dictionary (with its gid), dated
/// date; what is not known yet is "***".
QVariantMap newDownloadRecord(const QVariantMap &add_link_dictionary, const QString &status,
                              const QString &category, const QString &date);
/// Handed-over links split into video pages for the video finder (at most
/// budget of them) and the rest, each in their order.
std::pair<QList<QVariantMap>, QList<QVariantMap>>
splitVideoPageLinks(const QList<QVariantMap> &links, int budget);
/// A random 64-bit number for a new gid.
quint64 drawGid();
/// The first draw that is a gid (2^60 to 2^64 - 1, as 16 lowercase hex
/// digits) and not taken; smaller draws are dropped, which keeps it uniform.
QString uniqueGid(const std::function<quint64()> &draw,
                  const std::function<bool(const QString &)> &taken);

/// The five ways of sorting the download table.
enum class DownloadSort { Name, Size, Status, FirstTry, LastTry };
/// Bytes of a size cell ("2 TiB", "512 B"); 0 when it is no size ("***").
qint64 sizeSortKey(const QString &sizeText);
/// Rank of a status cell: "complete" 1, "stopped" 2, "error" 3,
/// "downloading" 4, "waiting" 5, any other 6.
int statusSortRank(const QString &status);
/// The fourteen digits of a date cell ("2026/01/31 , 09:05:00") as one
/// number; 0 when the cell is no such date.
qint64 dateSortKey(const QString &date);
/// The table column whose cells sort reads.
int sortColumn(DownloadSort sort);
/// The rows, top to bottom, once sorted by their cells of sortColumn(sort):
/// names ascending by character codes, statuses by rank, sizes and dates
/// largest first; rows with equal keys keep their order.
QList<int> sortedRows(DownloadSort sort, const QStringList &cells);
/// A category's gid_list once its rows show rowGids, top to bottom: the
/// listed gids without a row first, then the listed ones in row order from
/// the bottom. A gid the list lacks stays out; none is lost.
QStringList sortedGidList(const QStringList &gidList, const QStringList &rowGids);

// --- The window ---------------------------------------------------------------

/// The controller of the program's one main window.
class MainWindow : public MainWindow_Ui, public NotificationHost, public DownloadHost {
    Q_OBJECT

public:
    /// Without a settings store the window uses the program's own.
    explicit MainWindow(bool start_in_tray = false, QSettings *marrowvale_setting = nullptr,
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shared flags, read and written by the worker threads.
    /// 0 running, 1 closing requested, 2 the monitoring loop has ended.
    std::atomic_int shutdown_notification{0};
    /// Table pause handshake: 0 free, 1 pause asked, 2 monitoring loop held.
    std::atomic_int checking_flag{0};
    /// Set once the engine answered ("ready").
    std::atomic_bool aria_startup_answer{false};
    std::atomic_int aria2_disconnected{0};
    /// Set once closing has begun: from then on no engine is started, and
    /// workers start and write nothing new.
    std::atomic_bool closing{false};
    std::atomic_int button_pressed_counter{0};
    std::atomic_bool plugin_links_checked{false};
    std::atomic_bool ffmpeg_is_installed{true};
    /// Whether the media-link extractor was found when this code was loaded.
    const bool extractor_is_installed;
    /// Records in the last batch applied.
    std::atomic_int ongoing_downloads{0};

    QString icons;
    QString temp_download_folder;
    QModelIndex current_category_tree_index;
    bool multi_items_selected = false;
    bool show_queue_panel = true;

    std::unique_ptr<PluginsDB> plugins_db;
    std::unique_ptr<MarrowvaleDB> marrowvale_db;
    std::unique_ptr<TempDB> temp_db;

    /// Guards threadPool, the queue and video-finder registries and
    /// progress_window_list_dict.
    QMutex mutex;
    /// Every worker thread, in start order.
    QList<QPointer<QThread>> threadPool;
    /// Adds a thread to threadPool under the mutex.
    void registerThread(QThread *thread);
    /// registerThread unless closing has begun (false: the worker must not start).
    bool admitWorker(QThread *thread);
    /// Runs work on a registered worker, then answer (when given) on the
    /// window thread while context lives. Once closing has begun the worker
    /// does nothing and nothing answers: closing waits for registered
    /// workers and then closes the databases.
    void runOffWindowThread(QObject *context, const std::function<void()> &work,
                            const std::function<void()> &answer = {});
    /// Link inspections (the list dialogs' and those of new downloads), a
    /// few at a time; nothing starts once closing has begun.
    ProbeQueue *probe_queue;

    // Windows opened, by kind.
    QList<QPointer<QWidget>> addlinkwindows_list;
    QList<QPointer<QWidget>> propertieswindows_list;
    QList<QPointer<QWidget>> progress_window_list;
    QList<QPointer<AfterDownloadWindow>> afterdownload_list;
    QList<QPointer<QWidget>> text_queue_window_list;
    QList<QPointer<QWidget>> about_window_list;
    QList<QPointer<QWidget>> plugin_queue_window_list;
    QList<QPointer<QWidget>> checkupdatewindow_list;
    QList<QPointer<QWidget>> logwindow_list;
    QList<QPointer<QWidget>> capturekeywindows_list;
    /// The one preferences window: each writes back every key on "OK".
    QPointer<QWidget> preferenceswindow;
    /// gid to its progress window's position in progress_window_list.
    QHash<QString, int> progress_window_list_dict;
    QHash<QString, QPointer<QThread>> queue_list_dict;
    QHash<QString, QPointer<QThread>> video_finder_threads_dict;
    QStringList all_video_finder_gid_list;
    QStringList all_video_finder_video_gid_list;
    QStringList all_video_finder_audio_gid_list;

    QSystemTrayIcon *system_tray_icon;

    // Table pause handshake.
    /// First half of a table operation: runs secondHalf on the window thread
    /// once the monitoring loop is held; secondHalf sets checking_flag to 0.
    void holdTableThen(const std::function<void()> &secondHalf);
    /// The same for a move button: each press counts, and the loop stays
    /// held until the presses have rested for 2 s.
    void holdTableWhilePressing(const std::function<void()> &secondHalf);
    /// The monitoring loop's side: when a pause is asked, grants it and
    /// waits until it is released (true); returns false at once otherwise.
    bool holdLoopIfAsked();

    /// Asks every worker to end (shutdown_notification 1) and wakes those
    /// that sleep.
    void beginClosing();
    /// Closing begun, waits for every registered worker to end.
    void endWorkers();
    /// What a build that fails part-way runs: its workers and the engine it
    /// started end before the window's children are destroyed.
    void abandonBuild();
    /// Sleeps up to ms; false as soon as closing has begun.
    bool sleepUnlessClosing(int ms) override;
    /// The monitoring loop's mark after each pass.
    void passDone();
    /// The monitoring loop's passes so far.
    quint64 passes();
    /// Sleeps until the monitoring loop's next batch, at most ms, so that a
    /// ticker's signal reaches the window thread together with the batch;
    /// false as soon as closing has begun.
    bool sleepUntilNextPass(int ms);
    /// Polls every intervalMs until the engine is ready; false when closing began first.
    bool waitForEngine(int intervalMs);

    // Sleeping while nothing downloads (mainwindow_wake.cpp).
    /// Wakes the monitoring loop from its idle wait. Everything that can set
    /// a download moving goes through our own code, which calls this: a
    /// hand-over (after the engine took it: a pass before would find the
    /// download nowhere but in the database), an unpause, a queue start, a
    /// table hold.
    void wakeMonitor();
    void handedOver() override;
    /// Wakes the monitoring loop when the engine this program started ends,
    /// told by the system; called after each start of the engine.
    void watchEngineEnd();
    /// Whether the end of the engine will be told (else the idle loop looks
    /// at a short heartbeat).
    bool engineEndWatched() const { return m_engineEndWatched.load(); }
    /// The monitoring loop's idle wait: up to ms, or until woken; false when
    /// the time ran out (closing wakes it too).
    bool sleepUntilWoken(int ms);
    /// Whether any queue runs; a queue between items or waiting for its
    /// start time keeps the loop at its pace.
    bool anyQueueRunning();
    /// The selection ticker's wait: until the selection, a selected row or a
    /// video finder part has changed since seen (which it updates) while the
    /// window is shown; false once closing has begun.
    bool sleepUntilSelectionMayChange(quint64 &seen);
    /// Tells the selection ticker that the selection, a row it shows or the
    /// window's shown state changed.
    void selectionMayChange();
    /// A command disabled its action against a double press: the selection
    /// check enables it again a moment later.
    void recheckSelectionSoon();
    /// Sleeps up to ms or until woken with done() true; false as soon as
    /// closing has begun. done() runs under the sleepers' lock.
    bool sleepUntil(const std::function<bool()> &done, int ms);
    /// Wakes the sleepers of sleepUntil to look at their conditions again.
    void wakeSleepers();

    /// Ends the process at the end of closeAction; tests replace it.
    std::function<void(int exitCode)> endProcess;

    // What the download operations use.
    MarrowvaleDB &marrowvaleDB() override;
    void notifySend(const QString &title, const QString &message, int timeMs,
                    const QString &kind) override;
    /// Marks gid active in TempDB, so the monitoring loop follows it.
    void watchDownload(const QString &gid) override;
    /// How many times a download was marked watched so far.
    quint64 watchMarks() const { return m_watchMarks.load(); }
    /// Starts a DownloadLink for gid, registered and wired.
    void startDownloadLink(const QString &gid);

    /// A new random gid, unique among those of "All Downloads".
    QString gidGenerator();
    /// The gids of every stored download, read once.
    QSet<QString> storedGids();
    /// Receives a new download from the add-link dialog: stores it, shows it
    /// and starts it unless it waits (download_later, or a queue's category).
    void callBack(const QVariantMap &add_link_dictionary, bool download_later,
                  const QString &category);
    /// Opens the add-link dialog with one link handed over by the browser
    /// or the command line.
    void pluginAddLink(const QVariantMap &add_link_dictionary);
    /// Opens the browser-links dialog with several handed-over links.
    void pluginQueue(const QList<QVariantMap> &links);
    /// Opens the text-file dialog for the file at path.
    void openTextQueueWindow(const QString &path);
    /// Opens the video-finder dialog, empty or with one handed-over video
    /// page, or says which program it lacks.
    void showVideoFinderAddLinkWindow(const QVariantMap &link);
    /// Receives the video-finder dialog's records: one is an ordinary
    /// download (to callBack); two are a video and its audio.
    void videoFinderCallBack(const QList<QVariantMap> &records, bool download_later,
                             const QString &category);
    /// Creates the progress window of a download; a part of a video-finder
    /// pair gets the pair's window, which both its gids lead to.
    void progressBarOpen(const QString &gid);
    /// Closes and deletes the progress window of gid and forgets every gid
    /// that leads to it (both of a pair).
    void closeProgressWindow(const QString &gid);
    /// A list dialog's inspection result: row_number of the links_table in
    /// child shows filename, keeping the tick of the cell it replaces.
    void queueSpiderCallBack(const QString &filename, QWidget *child, int row_number);

    // Queues.
    /// Loads the queue panel from the record of category and, while it
    /// runs, from its queue.
    void queuePanelWidget(const QString &category);
    /// Stores the queue panel into the record of the category shown.
    void storeQueuePanel();
    /// Asks for a name and creates a queue; its name, or no value when
    /// nothing was created. The argument is ignored, as the actions' is.
    std::optional<QString> createQueue(bool);
    /// The latest queue started for category, running or not.
    QPointer<Queue> queueOf(const QString &category);
    /// The registered driver of the pair whose video gid is given.
    QPointer<QThread> videoFinderDriver(const QString &videoGid);
    /// Starts and registers the video finder's driver for a stored pair;
    /// false when the pair's driver still runs or closing has begun.
    bool startVideoFinder(const QVariantMap &video_finder_dictionary);
    /// A driver's completion record, on the window thread: takes the result
    /// into the table while the monitoring loop is held.
    void videoFinderCompleted(const QVariantMap &complete_dictionary);

    /// Gives the actions the icons of an icon theme.
    void changeIcon(const QString &icons);
    /// Arms a system shutdown after job: asks asker's user for the
    /// administrator password (on every system but Windows) and starts a
    /// ShutDownThread; false when the user cancelled.
    bool armShutdown(const ShutdownJob &job, QWidget *asker);
    /// No system shutdown after gid (or its video-finder pair): the user
    /// stopped it.
    void withdrawShutdown(const QString &gid);

    /// Hides the window to the tray; without a tray to bring it back (none
    /// on the desktop, or the icon off) minimizes it instead. A start in the
    /// tray leaves the window this way.
    void putWindowAway();

    // Commands on selected downloads.
    /// The selected rows in ascending order.
    QList<int> userSelectedRows() const;
    /// The lowest selected row.
    std::optional<int> selectedRow() const;
    /// Rebuilds the toolbar and menus for the shown category and gives the
    /// row commands their single or multiple icons.
    void selectDownloads();
    /// Receives the properties dialog's result once it has stored it;
    /// category is the download's new one.
    void propertiesCallback(const QVariantMap &add_link_dictionary, const QString &gid,
                            const QString &category,
                            const std::optional<QVariantMap> &video_finder_dictionary = {});
    void propertiesCallback2(const QVariantMap &add_link_dictionary, const QString &gid,
                             const QString &category,
                             const std::optional<QVariantMap> &video_finder_dictionary = {});
    void removeSelected2();
    void deleteSelected2();
    /// The worker of the last stopAllDownloads; closing waits for it.
    QPointer<QThread> stop_all_thread;
    /// The status bar's word that the engine did not start or answer.
    void showEngineMissing();

    // Notifications (shown on the window thread).
    QObject *notificationContext() override { return this; }
    void showTrayMessage(const QString &title, const QString &body, int timeMs) override;
    void showWindowsNotification(int timeMs, const QString &title, const QString &body) override;

public slots:
    // Engine.
    void startAriaMessage(const QString &answer);
    void reconnectAria(const QString &answer);
    void aria2Disconnected();
    void aria2NotRespond();

    // Status batches.
    void checkDownloadInfo(const QList<QVariantMap> &list);

    // Watchers.
    void checkPluginCall();
    void showMainWindow();
    void checkSelectedRow();
    void keepAwake(bool forward);
    void keepAwakeCheckBoxToggled(bool checked);
    void systemTrayPressed(int reason);

    // Queue panel.
    void showQueuePanelOptions();
    void startFrame(bool checked);
    void endFrame(bool checked);
    void afterFrame(bool checked);
    void limitFrame(bool checked);
    void limitPushButtonPressed();
    void limitComboBoxChanged();
    void afterPushButtonPressed();
    void muxingPushButtonPressed();

    // Adding downloads.
    void addLinkButtonPressed() override;
    void spiderUpdate(const QVariantMap &record);
    void importText() override;
    void showVideoFinderAddLinkWindow() override;

    // Commands on selected downloads.
    void resumeButtonPressed() override;
    void pauseButtonPressed() override;
    void stopButtonPressed() override;
    void stopAllDownloads() override;
    void propertiesButtonPressed() override;
    void progressButtonPressed() override;
    void openFile() override;
    void openDownloadFolder() override;
    void openDefaultDownloadFolder() override;
    void removeSelected() override;
    void deleteSelected() override;
    void moveSelectedDownloads() override;

    // Queues.
    void createQueue() override;
    void removeQueue() override;
    void startQueue() override;
    void stopQueue() override;
    /// A queue has ended: the toolbar and panel follow when it is shown.
    void refreshQueueView(const QString &category);

    // Sorting, tray, closing and window options.
    void sortByName() override;
    void sortBySize() override;
    void sortByFirstTry() override;
    void sortByLastTry() override;
    void sortByStatus() override;
    void showTray() override;
    void showMenuBar() override;
    void showSidePanel() override;
    void minMaxTray() override;
    void closeAction() override;
    void openPreferences() override;
    void openAbout() override;
    void reportIssue() override;
    void newUpdate() override;
    void showLog() override;
    void marrowvaleHelp() override;

    // Categories.
    void categoryTreeSelected(const QModelIndex &index) override;
    void clearDownloadList() override;
    void moveUpSelected() override;
    void moveDownSelected() override;
    /// Second half of categoryTreeSelected, run while the table is held.
    void categoryTreeSelected2(const QModelIndex &index);
    /// Rebuilds the toolbar and the two context menus for a category.
    void toolBarAndContextMenuItems(const QString &category);
    /// Receives links of a list dialog for category; the records have no gid yet.
    void queueCallback(const QList<QVariantMap> &add_link_dictionary_list, const QString &category);
    /// Sends the selected downloads to category.
    void addToQueue(const QString &category);
    void addToQueue2(const QString &category);
    /// Second half of clearDownloadList.
    void clearDownloadList2();
    /// Second halves of the move buttons; the button waiter releases the table.
    void moveUpSelected2();
    void moveDownSelected2();

    // Second halves of the sort commands.
    void sortByName2();
    void sortBySize2();
    void sortByStatus2();
    void sortByFirstTry2();
    void sortByLastTry2();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    /// Opens and keeps a new add-link dialog, handing it record.
    AddLinkWindow *openAddLinkWindow(const QVariantMap &record);
    /// Shows stored new downloads of category: switches the view to it, or
    /// puts them on top, the last one uppermost.
    void showNewDownloads(const QString &category, const QList<QVariantMap> &downloads);
    /// Starts a SpiderThread for a stored download, wired to spiderUpdate.
    void startSpiderThread(const QVariantMap &add_link_dictionary);

    // Tray and closing.
    /// The name of the icon theme in use.
    QString iconTheme() const;
    /// Gives minimizeAction the text and icon of the opposite of the window's state.
    void offerWindowToggle(bool windowShown);
    /// Stores the window's geometry, column widths and maximized state.
    void saveWindowState();
    /// Waits until each thread has ended or the deadline has passed; false
    /// when one still runs.
    bool waitForThreads(const QList<QPointer<QThread>> &threads, QDeadlineTimer deadline);
    /// Closing's steps from the stops to the closed databases.
    void windUp();

    // Commands on selected downloads.
    QString cellText(int row, int column) const;
    /// The eight actions of SelectionCommandStates, in its order.
    std::array<QAction *, 8> selectionActions() const;
    /// [video gid, audio gid] of the pair that gid belongs to; empty for
    /// an ordinary download.
    QStringList videoFinderPairOf(const QString &gid) const;
    void fillVideoFinderStrip(int row, const QString &gid);
    /// The second half of videoFinderCompleted.
    void videoFinderCompleted2(const QVariantMap &complete_dictionary);
    /// A joined pair becomes its video's download: the audio's row and
    /// record and both stream files go.
    void takeJoinedFile(const QVariantMap &complete_dictionary);
    /// Opens the after-download window for a download record.
    void openAfterDownloadWindow(const QVariantMap &record);
    /// Selects "All Downloads" and switches the view to it.
    void showAllDownloads();
    /// Whether the queue of category is running.
    bool queueRunning(const QString &category);
    /// Tells every running queue to stop.
    void stopQueues();
    /// The selected row for resume, pause, stop or "start muxing", after
    /// disabling action (when given); no
    /// value without one, or with a queue's row (refused with queueText).
    std::optional<int> singleDownloadRow(QAction *action, const char *queueText);
    /// Marks the engine disconnected and tells the user.
    void engineDisconnected(const QString &message);
    /// Runs work on a registered worker thread.
    QThread *startWorker(const std::function<void()> &work);
    /// Shows, raises and activates the progress window of gid, if any.
    void raiseProgressWindow(const QString &gid);
    /// The gids that the selected rows let a removal or deletion take; the
    /// other rows are refused with a notification.
    QStringList gidsToDrop(const char *queueRunningText, const char *unfinishedText);
    /// Whether the user goes on past a warning box of text with a "don't
    /// show this message again" box; true at once once warningKey is "no".
    bool warningAccepted(const QString &warningKey, const QString &text);
    /// Removes the selected rows' downloads from the list, and with
    /// deleteFiles their finished files from the disk.
    void dropSelected(bool deleteFiles);
    /// Opens the finished file of the selected row (or, with inFolder, its folder).
    void openSelectedFile(bool inFolder);

    // Applying a batch.
    /// The row that shows gid, or -1.
    int tableRowOfGid(const QString &gid, bool &rowsScanned);
    /// Sets the row's cells from the record; whether any text changed.
    bool updateTableRow(int row, const QVariantMap &record);
    void updateVideoFinderPair(const QString &gid, const QString &status);
    void updateProgressWindow(const QVariantMap &record, bool videoFinderPart);
    void downloadEnded(const QVariantMap &record, bool videoFinderPart);

    /// Orders the rows by sort, their cells, selection and row cache going
    /// along, and stores the order in the shown category's gid_list.
    void sortDownloadTable(DownloadSort sort);

    void fillCategoryTree();
    /// The monitoring loop, which closing waits for.
    QPointer<CheckDownloadInfoThread> m_monitor;
    /// The engine starter, which closing lets finish its try.
    QPointer<StartAria2Thread> m_engineStarter;
    /// Shows the downloads of category, newest on top.
    void fillDownloadTable(const QString &category);
    void restoreColumns();
    void startWatchers();

    /// Starts the one WaitThread that asks the loop to hold for m_heldTableWork.
    void askToHoldTable();

    /// Rows of the gids, as last found.
    QHash<QString, int> m_rowOfGid;
    /// Second halves waiting for the loop to hold, in the order asked.
    QList<std::function<void()>> m_heldTableWork;
    QPointer<WaitThread> m_tableWaiter;
    /// Moves the selected rows one row up (-1) or down (1), with their
    /// places in the shown category's list, and keeps them selected.
    void moveSelectedRows(int step);
    /// The category a pending switch goes to; invalid when none is pending.
    QPersistentModelIndex m_categoryTarget;
    // Sleeping workers wait on this, so closing wakes them at once.
    std::mutex m_closingMutex;
    std::condition_variable m_closingWake;
    std::condition_variable m_passWake;
    quint64 m_passes = 0; ///< under m_closingMutex
    std::condition_variable m_selectionWake;
    // Under m_closingMutex as well.
    std::condition_variable m_monitorWake;
    bool m_monitorWoken = false;
    std::atomic<quint64> m_watchMarks{0};
    QPointer<ProcessEndWatch> m_engineEndWatch;
    std::atomic_bool m_engineEndWatched{false};
    quint64 m_selectionChanges = 0;
    bool m_windowShown = false;
};
