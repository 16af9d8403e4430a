// SPDX-License-Identifier: GPL-3.0-or-later
// Commands on the selected downloads.
#include "mainwindow.h"

#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "logger.h"
#include "oscommands.h"
#include "properties.h"
#include "queue.h"
#include "settings.h"
#include "translation_contexts.h"
#include "video_finder_progress.h"
#include "window_setup.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace {

const QString kSingleDownloads = QStringLiteral("Single Downloads");
const QString kAllDownloads = QStringLiteral("All Downloads");

// Columns of the download table that the commands read.
enum Column { FileName = 0, Status = 1, Percent = 4, Gid = 8, Link = 9, Category = 12 };

// True when status equals any of the given words. An empty list gives false.
bool isOneOf(const QString &status, std::initializer_list<const char *> statuses) {
    return std::any_of(statuses.begin(), statuses.end(),
                       [&status](const char *word) { return status == QLatin1String(word); });
}

// The statuses with which a download not in a video finder pair may be removed or deleted.
bool isFinished(const QString &status) {
    return isOneOf(status, {"complete", "error", "stopped"});
}

// One '0'/'1' per command, in the order of SelectionCommandStates.
SelectionCommandStates statesOf(const char *bits) {
    SelectionCommandStates states;
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = bits[i] == '1';
    return states;
}

} // namespace

// Tells, for a row's category and status, which of the eight selection actions to enable, in the
// order selectionActions returns them. For example, a paused single download gets resume, stop and
// progress.
SelectionCommandStates selectionCommandStates(const QString &category, const QString &status) {
    if (category == kSingleDownloads) {
        //                         resume, pause, stop, properties, progress, folder, file, move
        if (status == QLatin1String("scheduled"))
            return statesOf("00101000");
        if (isOneOf(status, {"stopped", "error"}))
            return statesOf("10010000");
        if (status == QLatin1String("downloading"))
            return statesOf("01101000");
        if (status == QLatin1String("waiting"))
            return statesOf("00101000");
        if (status == QLatin1String("complete"))
            return statesOf("00010111");
        if (status == QLatin1String("paused"))
            return statesOf("10101000");
        // A single download with an unknown status gets all eight actions disabled.
        return statesOf("00000000");
    }
    // A queue's downloads are resumed, paused and stopped through the queue;
    // the commands say so.
    SelectionCommandStates states;
    // A complete queue download gets every action but progress.
    if (status == QLatin1String("complete"))
        states = statesOf("11110111");
    else if (isOneOf(status, {"stopped", "error"}))
        states = statesOf("11110000");
    else if (isOneOf(status, {"scheduled", "downloading", "paused", "waiting"}))
        states = statesOf("11100000");
    // Resume, pause and stop are forced on for every queue row. For a status not listed above
    // these three are the only set slots, and the other five keep their current state.
    states[0] = states[1] = states[2] = true;
    return states;
}

// Returns the cleaned path only when it lies directly inside folder, and an empty string
// otherwise. With folder "/tmp/dl": "a.mp4" gives "/tmp/dl/a.mp4", while "../x", "sub/a" and ""
// all give an empty string. The parent check fails for the first two, and the last cleans to
// folder itself.
QString partialFilePath(const QString &folder, const QString &fileName) {
    const QString base = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + fileName);
    return QFileInfo(path).path() == base && path != base ? path : QString();
}

// --- Selection ------------------------------------------------------------------

QString MainWindow::cellText(int row, int column) const {
    const QTableWidgetItem *item = download_table->item(row, column);
    return item ? item->text() : QString();
}

// Every row touched by any selection range, ascending and without duplicates. A row with only one
// cell selected counts too. Without a selection model the list is empty.
QList<int> MainWindow::userSelectedRows() const {
    const QItemSelectionModel *model = download_table->selectionModel();
    if (!model)
        return {};
    QList<int> rows;
    for (const QItemSelectionRange &range : model->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The lowest selected row, which is the row that single-row commands act on.
std::optional<int> MainWindow::selectedRow() const {
    const QList<int> rows = userSelectedRows();
    return rows.isEmpty() ? std::nullopt : std::optional<int>(rows.first());
}

// The order must match the slots of SelectionCommandStates and the bit strings in
// selectionCommandStates.
std::array<QAction *, 8> MainWindow::selectionActions() const {
    return {resumeAction,   pauseAction,
            stopAction,     propertiesAction,
            progressAction, openDownloadFolderAction,
            openFileAction, moveSelectedDownloadsAction};
}

// Rebuilds the menus, whose send title depends on multi_items_selected, and switches four icons to
// their "multi_" variants while several rows are selected.
void MainWindow::selectDownloads() {
    toolBarAndContextMenuItems(current_category_tree_index.data().toString());
    const QString theme = iconTheme();
    const QString prefix = multi_items_selected ? QStringLiteral("multi_") : QString();
    removeSelectedAction->setIcon(windowSetup::themeIcon(theme, prefix + QStringLiteral("remove")));
    deleteSelectedAction->setIcon(windowSetup::themeIcon(theme, prefix + QStringLiteral("trash")));
    moveUpSelectedAction->setIcon(windowSetup::themeIcon(theme, prefix + QStringLiteral("up")));
    moveDownSelectedAction->setIcon(windowSetup::themeIcon(theme, prefix + QStringLiteral("down")));
}

void MainWindow::checkSelectedRow() {
    const QList<int> rows = userSelectedRows();
    const bool several = rows.size() > 1;
    // Menus and icons are rebuilt only when the selection changes between one row and several.
    if (several != multi_items_selected) {
        multi_items_selected = several;
        selectDownloads();
    }
    // With nothing selected, the eight selection actions are disabled and the strip is hidden.
    // Remove and delete are left as they were.
    if (rows.isEmpty()) {
        for (QAction *action : selectionActions())
            action->setEnabled(false);
        video_finder_widget->hide();
        return;
    }
    // The lowest selected row decides the status bar, the action states and the strip, even when
    // several rows are selected.
    const int row = rows.first();
    const QString link = cellText(row, Link);
    // The message is only replaced when it differs, so it is not reset on every check.
    if (statusbar->currentMessage() != link)
        statusbar->showMessage(link);
    removeSelectedAction->setEnabled(true);
    deleteSelectedAction->setEnabled(true);
    const SelectionCommandStates states =
        selectionCommandStates(cellText(row, Category), cellText(row, Status));
    const std::array<QAction *, 8> actions = selectionActions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // A set slot decides the action's state. An unset one leaves it as it is.
        if (states[i])
            actions[i]->setEnabled(*states[i]);
    }

    const QString gid = cellText(row, Gid);
    // The strip is shown only for a single selected row that belongs to a video finder pair.
    if (rows.size() == 1 && all_video_finder_gid_list.contains(gid)) {
        fillVideoFinderStrip(row, gid);
        video_finder_widget->show();
    } else {
        video_finder_widget->hide();
    }
}

// Read under the mutex. The QPointer is null when no driver is recorded for the gid or its thread
// object is gone.
QPointer<QThread> MainWindow::videoFinderDriver(const QString &videoGid) {
    QMutexLocker locker(&mutex);
    return video_finder_threads_dict.value(videoGid);
}

// Returns {video gid, audio gid} for either member of a pair, or an empty list. An index past the
// shorter list also gives an empty list.
QStringList MainWindow::videoFinderPairOf(const QString &gid) const {
    // The video and audio lists run in parallel, one position per pair.
    int index = all_video_finder_video_gid_list.indexOf(gid);
    if (index < 0)
        index = all_video_finder_audio_gid_list.indexOf(gid);
    if (index < 0 || index >= all_video_finder_video_gid_list.size() ||
        index >= all_video_finder_audio_gid_list.size())
        return {};
    return {all_video_finder_video_gid_list.at(index), all_video_finder_audio_gid_list.at(index)};
}

void MainWindow::fillVideoFinderStrip(int row, const QString &gid) {
    const QStringList pair = videoFinderPairOf(gid);
    if (pair.isEmpty())
        return;
    const QString &videoGid = pair.first();
    const bool isVideo = gid == videoGid;
    const QString partner = isVideo ? pair.last() : videoGid;

    const auto setLine = [](QLabel *label, const char *title, const QString &percent) {
        // title is translated here at run time; QT_TRANSLATE_NOOP at the call sites only marks the
        // text for translation.
        label->setText(mainwindow_ui_tr::tr(title) + percent + mainwindow_ui_tr::tr(" downloaded"));
    };
    const auto setPartLine = [&](bool video, const QString &percent) {
        if (video)
            setLine(video_label,
                    QT_TRANSLATE_NOOP("mainwindow_ui_tr", "<b>Video file status: </b>"), percent);
        else
            setLine(audio_label,
                    QT_TRANSLATE_NOOP("mainwindow_ui_tr", "<b>Audio file status: </b>"), percent);
    };
    setPartLine(isVideo, cellText(row, Percent));
    bool rowsScanned = false;
    // When the partner is not in the table, its label keeps whatever text it had before.
    const int partnerRow = tableRowOfGid(partner, rowsScanned);
    if (partnerRow >= 0)
        setPartLine(!isVideo, cellText(partnerRow, Percent));

    const char *state = QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Not Active");
    const char *muxing = QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Not Active");
    bool muxingButton = false;
    if (const QPointer<QThread> driver = videoFinderDriver(videoGid)) {
        // The driver publishes its state as properties.
        const auto value = [&driver](const char *name) {
            return driver->property(name).toString();
        };
        // With a driver, the muxing button shows only while the driver is inactive and both parts
        // report completed.
        if (value("active") == QLatin1String("yes")) {
            state = QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Active");
        } else {
            muxingButton = value("video_completed") == QLatin1String("yes") &&
                           value("audio_completed") == QLatin1String("yes");
        }
        static const QHash<QString, const char *> muxingStates = {
            {QStringLiteral("no"), QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Not Active")},
            {QStringLiteral("started"), QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Started")},
            {QStringLiteral("error"), QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Error")},
            {QStringLiteral("complete"), QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Complete")}};
        // A muxing value not in the table shows as Not Active.
        muxing = muxingStates.value(value("muxing"),
                                    QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Not Active"));
    } else {
        // Without a driver, the button shows when both the row and its partner's row read
        // complete.
        muxingButton = cellText(row, Status) == QLatin1String("complete") && partnerRow >= 0 &&
                       cellText(partnerRow, Status) == QLatin1String("complete");
    }
    muxing_pushButton->setVisible(muxingButton);
    video_finder_status_label->setText(mainwindow_ui_tr::tr("<b>Status: </b>") +
                                       mainwindow_ui_tr::tr(state));
    muxing_status_label->setText(mainwindow_ui_tr::tr("<b>Muxing status: </b>") +
                                 mainwindow_ui_tr::tr(muxing));
}

// --- Engine commands --------------------------------------------------------------

QThread *MainWindow::startWorker(const std::function<void()> &work) {
    // Parented to the window and registered, but, unlike runOffWindowThread, not deleted when it
    // finishes. The returned pointer lets callers such as stopAllDownloads keep the thread to wait
    // on.
    QThread *worker = QThread::create(work);
    worker->setParent(this);
    registerThread(worker);
    worker->start();
    return worker;
}

// Runs work on a new thread, then answer through a connection on context once that thread
// finishes. answer runs only if work really ran and closing has not begun since.
void MainWindow::runOffWindowThread(QObject *context, const std::function<void()> &work,
                                    const std::function<void()> &answer) {
    auto done = std::make_shared<std::atomic_bool>(false);
    QThread *worker = QThread::create([this, work, done] {
        // Once closing has begun, work is skipped and done stays false, so answer never runs
        // either.
        if (closing.load())
            return;
        work();
        done->store(true);
    });
    worker->setParent(this);
    // finished leaves from the worker, so the answer runs queued on the window thread.
    if (answer) {
        connect(worker, &QThread::finished, context, [this, done, answer] {
            if (done->load() && !closing.load())
                answer();
        });
    }
    // The thread object deletes itself after finishing. Its registration holds a QPointer, so it
    // sees null afterwards.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    registerThread(worker);
    worker->start();
}

// Returns the selected row only when it is a single download. For a queue row the user is told to
// use the queue, and queueText is followed by the category. No selection returns nothing without a
// notice.
std::optional<int> MainWindow::singleDownloadRow(QAction *action, const char *queueText) {
    // The next selection check enables the action again, so a double press
    // runs the command once.
    if (action) {
        action->setEnabled(false);
        recheckSelectionSoon();
    }
    const std::optional<int> row = selectedRow();
    if (!row)
        return std::nullopt;
    const QString category = cellText(*row, Category);
    if (category == kSingleDownloads)
        return row;
    notifySend(mainwindow_src_ui_tr::tr("Operation was not successful."),
               mainwindow_src_ui_tr::tr(queueText) + category, 10000, QStringLiteral("fail"));
    return std::nullopt;
}

void MainWindow::engineDisconnected(const QString &message) {
    // Called from worker threads as well. invokeMethod with its default connection queues
    // aria2Disconnected to the window's thread when called from another thread.
    QMetaObject::invokeMethod(this, &MainWindow::aria2Disconnected);
    notifySend(mainwindow_src_ui_tr::tr("Aria2 disconnected!"), message, 10000,
               QStringLiteral("warning"));
}

void MainWindow::aria2NotRespond() {
    // Calls aria2Disconnected directly, so this must run on the window thread.
    aria2Disconnected();
    notifySend(mainwindow_src_ui_tr::tr("Aria2 did not respond"),
               mainwindow_src_ui_tr::tr("Try again"), 5000, QStringLiteral("critical"));
}

void MainWindow::raiseProgressWindow(const QString &gid) {
    // -1 stands for a gid without a progress window. Out-of-range positions and null entries are
    // ignored.
    const int position = progress_window_list_dict.value(gid, -1);
    if (position < 0 || position >= progress_window_list.size())
        return;
    if (QWidget *window = progress_window_list.at(position)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void MainWindow::resumeButtonPressed() {
    const std::optional<int> row = singleDownloadRow(
        resumeAction,
        QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Please resume the following category: "));
    if (!row)
        return;
    const QString gid = cellText(*row, Gid);
    // Only a paused download is unpaused in the engine. Any other resumable status starts the
    // download anew, or restarts its video finder pair.
    if (cellText(*row, Status) == QLatin1String("paused")) {
        // The engine is asked on a worker: a silent one keeps it for seconds.
        startWorker([this, gid] {
            if (downloadUnpause(gid)) {
                wakeMonitor();
                return;
            }
            // No map from aria2Version is treated as a lost connection. A map means the engine is
            // up but did not unpause.
            if (aria2Version().type() != QVariant::Map)
                engineDisconnected(
                    mainwindow_src_ui_tr::tr("Marrowvale is trying to connect!be patient!"));
            else
                notifySend(mainwindow_src_ui_tr::tr("Aria2 did not respond!"),
                           mainwindow_src_ui_tr::tr("Try again!"), 10000,
                           QStringLiteral("warning"));
        });
        return;
    }
    // A pair record is only searched for gids listed in all_video_finder_gid_list.
    const std::optional<DbRecord> pair = all_video_finder_gid_list.contains(gid)
                                             ? marrowvale_db->searchGidInVideoFinderTable(gid)
                                             : std::nullopt;
    if (!pair) {
        startDownloadLink(gid);
        progressBarOpen(gid);
    } else if (pair->value(QStringLiteral("checking")).toString() == QLatin1String("no")) {
        startVideoFinder(*pair);
        progressBarOpen(gid);
    } else {
        notifySend(mainwindow_src_ui_tr::tr("Download is in progress by video finder!"),
                   mainwindow_src_ui_tr::tr("be patient!"), 10000, QStringLiteral("warning"));
        raiseProgressWindow(gid);
    }
}

void MainWindow::pauseButtonPressed() {
    const std::optional<int> row =
        singleDownloadRow(pauseAction, QT_TRANSLATE_NOOP("mainwindow_src_ui_tr",
                                                         "Please stop the following category: "));
    if (!row)
        return;
    const QString gid = cellText(*row, Gid);
    startWorker([this, gid] {
        // On a failed pause the engine is asked for its version to tell a lost connection from a
        // refusal.
        if (downloadPause(gid))
            return;
        if (aria2Version().type() != QVariant::Map) {
            // The engine is gone, and the download with it.
            downloadStop(gid, this);
            engineDisconnected(
                mainwindow_src_ui_tr::tr("Marrowvale is trying to connect! be patient!"));
        } else {
            notifySend(mainwindow_src_ui_tr::tr("Aria2 did not respond!"),
                       mainwindow_src_ui_tr::tr("Please try again."), 10000,
                       QStringLiteral("critical"));
        }
    });
}

void MainWindow::stopButtonPressed() {
    const std::optional<int> row =
        singleDownloadRow(stopAction, QT_TRANSLATE_NOOP("mainwindow_src_ui_tr",
                                                        "Please stop the following category: "));
    if (!row)
        return;
    const QString gid = cellText(*row, Gid);
    // No system shutdown after a download the user stopped.
    withdrawShutdown(gid);
    startWorker([this, gid] {
        // "None" from downloadStop, together with no map from aria2Version, is reported as a lost
        // connection. Any other outcome passes silently.
        if (downloadStop(gid, this) == QLatin1String("None") &&
            aria2Version().type() != QVariant::Map)
            engineDisconnected(
                mainwindow_src_ui_tr::tr("Marrowvale is trying to connect!be patient!"));
    });
}

bool MainWindow::queueRunning(const QString &category) {
    const QPointer<Queue> queue = queueOf(category);
    // False when the category has no queue or its start flag is off.
    return queue && queue->start.load();
}

void MainWindow::stopQueues() {
    {
        QMutexLocker locker(&mutex);
        // The flags are set under the mutex. wakeSleepers runs after the lock is released.
        for (const QPointer<QThread> &thread : qAsConst(queue_list_dict)) {
            if (auto *queue = qobject_cast<Queue *>(thread.data())) {
                queue->start.store(false);
                queue->stop.store(true);
            }
        }
    }
    wakeSleepers();
}

void MainWindow::stopAllDownloads() {
    stopQueues();
    // Only active single downloads are stopped here. Queue downloads are left to their queues,
    // which were just told to stop.
    const QStringList active = marrowvale_db->findActiveDownloads(kSingleDownloads);
    if (active.isEmpty())
        return;
    // Stopped by the user (or by closing): no system shutdown after them.
    for (const QString &gid : active)
        withdrawShutdown(gid);
    // Kept in stop_all_thread, which windUp waits on before asking the engine to end.
    stop_all_thread = startWorker([this, active] {
        for (const QString &gid : active) {
            // Any result other than "None" moves straight on to the next gid.
            if (downloadStop(gid, this) != QLatin1String("None"))
                continue;
            // At closing a silent engine would only make each stop wait in turn.
            if (closing.load())
                break;
            if (aria2Version().type() != QVariant::Map)
                QMetaObject::invokeMethod(this, &MainWindow::aria2Disconnected);
        }
    });
}

// --- Properties and progress ------------------------------------------------------

void MainWindow::propertiesButtonPressed() {
    // Disabled at once and rechecked soon, as in singleDownloadRow, so a double press opens one
    // dialog.
    propertiesAction->setEnabled(false);
    recheckSelectionSoon();
    const std::optional<int> row = selectedRow();
    if (!row)
        return;
    const QString gid = cellText(*row, Gid);
    const std::optional<DbRecord> pair = all_video_finder_gid_list.contains(gid)
                                             ? marrowvale_db->searchGidInVideoFinderTable(gid)
                                             : std::nullopt;
    // Only a pair whose checking field reads "yes" blocks the dialog, whereas resume also refuses
    // any value other than "no". The busy pair's progress window is raised instead.
    if (pair && pair->value(QStringLiteral("checking")).toString() == QLatin1String("yes")) {
        notifySend(mainwindow_src_ui_tr::tr("Download is in progress by video finder!"),
                   mainwindow_src_ui_tr::tr("be patient!"), 10000, QStringLiteral("warning"));
        raiseProgressWindow(gid);
        return;
    }
    // The dialog's callback forwards all its arguments to propertiesCallback. The dialog is kept
    // in propertieswindows_list.
    auto *dialog = new PropertiesWindow(
        this, [this](const auto &...stored) { propertiesCallback(stored...); }, gid,
        marrowvale_setting, pair);
    propertieswindows_list.append(dialog);
    dialog->show();
}

void MainWindow::propertiesCallback(const QVariantMap &add_link_dictionary, const QString &gid,
                                    const QString &category,
                                    const std::optional<QVariantMap> &video_finder_dictionary) {
    holdTableThen(
        [=] { propertiesCallback2(add_link_dictionary, gid, category, video_finder_dictionary); });
}

// Updates the table after a properties dialog has stored a download, possibly in another category.
// add_link_dictionary is not used here. The former category is read from the gid's own row before
// anything changes.
void MainWindow::propertiesCallback2(const QVariantMap &add_link_dictionary, const QString &gid,
                                     const QString &category,
                                     const std::optional<QVariantMap> &video_finder_dictionary) {
    Q_UNUSED(add_link_dictionary)
    bool rowsScanned = false;
    const int ownRow = tableRowOfGid(gid, rowsScanned);
    const QString formerCategory = ownRow >= 0 ? cellText(ownRow, Category) : QString();
    // For a pair both of its gids are updated, each found by its own row scan.
    const QStringList gids =
        video_finder_dictionary
            ? QStringList{video_finder_dictionary->value(QStringLiteral("video_gid")).toString(),
                          video_finder_dictionary->value(QStringLiteral("audio_gid")).toString()}
            : QStringList{gid};
    const bool allShown = current_category_tree_index.data().toString() == kAllDownloads;
    for (const QString &each : gids) {
        rowsScanned = false;
        const int row = tableRowOfGid(each, rowsScanned);
        if (row < 0)
            continue;
        // In All Downloads only the category cell changes. In any other view a row that changed
        // category leaves the table, and one that kept it stays untouched.
        if (allShown) {
            if (QTableWidgetItem *item = download_table->item(row, Category))
                item->setText(category);
        } else if (category != formerCategory) {
            download_table->removeRow(row);
        }
    }
    checking_flag.store(0);
}

void MainWindow::progressButtonPressed() {
    const std::optional<int> row = selectedRow();
    if (!row)
        return;
    const QString gid = cellText(*row, Gid);
    // A gid without a window gets one opened. An existing window is toggled between shown and
    // hidden.
    if (!progress_window_list_dict.contains(gid)) {
        progressBarOpen(gid);
        return;
    }
    const int position = progress_window_list_dict.value(gid);
    if (position < progress_window_list.size()) {
        if (QWidget *window = progress_window_list.at(position))
            window->setVisible(!window->isVisible());
    }
}

// Opens one progress window per download, or one shared window per video finder pair. Both gids of
// a pair map to the same position in progress_window_list.
void MainWindow::progressBarOpen(const QString &gid) {
    const QStringList pair = videoFinderPairOf(gid);
    const QStringList gids = pair.isEmpty() ? QStringList{gid} : pair;
    QWidget *window = pair.isEmpty()
                          ? new ProgressWindow(this, gid, marrowvale_setting)
                          : new VideoFinderProgressWindow(this, pair, marrowvale_setting);
    progress_window_list.append(window);
    {
        QMutexLocker locker(&mutex);
        // The position stored is that of the window just appended.
        for (const QString &each : gids)
            progress_window_list_dict.insert(each, progress_window_list.size() - 1);
    }
    // The window is only created and recorded unless the show-progress setting is on.
    if (Settings::flag(QStringLiteral("show-progress")))
        window->show();
}

// --- Opening ------------------------------------------------------------------------

void MainWindow::openDefaultDownloadFolder() {
    Settings::sync(*marrowvale_setting);
    const QString folder = Settings::text(QStringLiteral("download_path"));
    // Opened only when the setting names an existing directory. Otherwise a notice names the
    // folder.
    if (QFileInfo(folder).isDir())
        osCommands::xdgOpen(folder, QStringLiteral("folder"), QStringLiteral("folder"));
    else
        notifySend(folder, mainwindow_src_ui_tr::tr("Not Found"), 5000, QStringLiteral("warning"));
}

void MainWindow::openSelectedFile(bool inFolder) {
    const std::optional<int> row = selectedRow();
    // Only a complete download can be opened.
    if (!row || cellText(*row, Status) != QLatin1String("complete"))
        return;
    const QString gid = cellText(*row, Gid);
    // The pair is joined once its record has gone.
    if (marrowvale_db->searchGidInVideoFinderTable(gid)) {
        notifySend(mainwindow_src_ui_tr::tr("Download is in progress by video finder!"),
                   mainwindow_src_ui_tr::tr("be patient!"), 10000, QStringLiteral("warning"));
        return;
    }
    const std::optional<DbRecord> addLink = marrowvale_db->searchGidInAddLinkTable(gid);
    // A gid with no add-link record yields an empty path, which QFileInfo::exists reports as
    // absent, so the "Not Found" notice follows.
    const QString path =
        addLink ? addLink->value(QStringLiteral("download_path")).toString() : QString();
    if (!QFileInfo::exists(path))
        notifySend(path, mainwindow_src_ui_tr::tr("Not Found"), 5000, QStringLiteral("warning"));
    else if (inFolder)
        osCommands::xdgOpen(path, QStringLiteral("folder"), QStringLiteral("file"));
    else
        osCommands::xdgOpen(path);
}

void MainWindow::openDownloadFolder() {
    openSelectedFile(true);
}

void MainWindow::openFile() {
    openSelectedFile(false);
}

// --- Removing and deleting ------------------------------------------------------------

QStringList MainWindow::gidsToDrop(const char *queueRunningText, const char *unfinishedText) {
    QStringList gids;
    for (int row : userSelectedRows()) {
        const QString category = cellText(row, Category);
        const QString gid = cellText(row, Gid);
        if (category != kSingleDownloads && queueRunning(category)) {
            notifySend(mainwindow_src_ui_tr::tr("Operation was not successful!"),
                       mainwindow_src_ui_tr::tr(queueRunningText) + category, 5000,
                       QStringLiteral("fail"));
            continue;
        }
        const QStringList pair = videoFinderPairOf(gid);
        // A pair is taken whole whatever its rows' statuses, unless its driver is active.
        if (!pair.isEmpty()) {
            const QPointer<QThread> driver = videoFinderDriver(pair.first());
            if (driver && driver->property("active").toString() == QLatin1String("yes")) {
                notifySend(mainwindow_src_ui_tr::tr("Download is in progress by video finder!"),
                           mainwindow_src_ui_tr::tr("be patient!"), 10000,
                           QStringLiteral("warning"));
                continue;
            }
            gids << pair;
        } else if (isFinished(cellText(row, Status))) {
            gids << gid;
        } else {
            notifySend(mainwindow_src_ui_tr::tr("Operation was not successful!"),
                       mainwindow_src_ui_tr::tr(unfinishedText) + cellText(row, FileName), 5000,
                       QStringLiteral("fail"));
        }
    }
    // Removes the second copy when both rows of a pair were selected.
    gids.removeDuplicates();
    return gids;
}

// Removes the selected downloads from the table and the database. With deleteFiles it also deletes
// the finished files from disk. Partial files of unfinished downloads are removed in both modes.
void MainWindow::dropSelected(bool deleteFiles) {
    const QStringList gids =
        deleteFiles ? gidsToDrop(QT_TRANSLATE_NOOP("mainwindow_src_ui_tr",
                                                   "Please stop the following category first: "),
                                 QT_TRANSLATE_NOOP("mainwindow_src_ui_tr",
                                                   "Stop the following download first: "))
                    : gidsToDrop(QT_TRANSLATE_NOOP("mainwindow_src_ui_tr",
                                                   "Operation was not successful! Please stop the "
                                                   "following category first: "),
                                 QT_TRANSLATE_NOOP("mainwindow_src_ui_tr",
                                                   "Please stop the following download first: "));
    // Bottom row first: the rows still to go keep their numbers, so one scan
    // of the table finds them all.
    QList<std::pair<int, QString>> rows;
    bool rowsScanned = false;
    for (const QString &gid : gids) {
        const int row = tableRowOfGid(gid, rowsScanned);
        if (row >= 0)
            rows.append({row, gid});
    }
    // Pairs compare by row first, so std::greater puts the bottom row first.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const auto &[row, gid] : rows) {
        const QString status = cellText(row, Status);
        const QString fileName = cellText(row, FileName);
        const QString category = cellText(row, Category);
        // A "***" file name skips the partial-file cleanup. Complete downloads never have partial
        // files to remove.
        if (fileName != QLatin1String("***") && status != QLatin1String("complete")) {
            // The engine's control file lies beside the partial file.
            const QString partial = partialFilePath(temp_download_folder, fileName);
            if (!partial.isEmpty()) {
                osCommands::remove(partial);
                osCommands::remove(partial + QStringLiteral(".aria2"));
            } else {
                sendToLog(QStringLiteral("Partial file name leads out of the temporary folder: ") +
                              fileName,
                          QStringLiteral("WARNING"));
            }
        }
        if (deleteFiles && status == QLatin1String("complete")) {
            if (const std::optional<DbRecord> addLink =
                    marrowvale_db->searchGidInAddLinkTable(gid)) {
                const QString path = addLink->value(QStringLiteral("download_path")).toString();
                // "no" from osCommands::remove is reported as the file not being found.
                if (osCommands::remove(path) == QLatin1String("no"))
                    notifySend(path, mainwindow_src_ui_tr::tr("Not Found"), 5000,
                               QStringLiteral("warning"));
            }
        }
        download_table->removeRow(row);
        // The row is removed before its record. The database deletion is given the category the
        // row showed.
        marrowvale_db->deleteItemInDownloadTable(gid, category);
    }
    checking_flag.store(0);
}

void MainWindow::removeSelected() {
    holdTableThen([this] { removeSelected2(); });
}

void MainWindow::removeSelected2() {
    dropSelected(false);
}

bool MainWindow::warningAccepted(const QString &warningKey, const QString &text) {
    // Anything other than the default "yes" under warningKey skips the box and counts as accepted.
    if (marrowvale_setting->value(warningKey, QStringLiteral("yes")).toString() !=
        QLatin1String("yes"))
        return true;
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.setInformativeText(mainwindow_src_ui_tr::tr("<center>Do you want to continue?</center>"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    auto *dontShow = new QCheckBox(QStringLiteral("don't show this message again"), &box);
    box.setCheckBox(dontShow);
    const int answer = box.exec();
    // The box is turned off whichever button was pressed. After "don't show" together with No,
    // later calls return true without asking.
    if (dontShow->isChecked()) {
        marrowvale_setting->setValue(warningKey, QStringLiteral("no"));
        Settings::sync(*marrowvale_setting);
    }
    return answer == QMessageBox::Yes;
}

void MainWindow::deleteSelected() {
    // The warning is asked before the table is held, so the hold is never kept waiting on the box.
    if (warningAccepted(QStringLiteral("MainWindow/delete-warning"),
                        mainwindow_src_ui_tr::tr(
                            "<b><center>This operation will delete                     "
                            "downloaded files from your hard disk<br>PERMANENTLY!</center></b>")))
        holdTableThen([this] { deleteSelected2(); });
}

void MainWindow::deleteSelected2() {
    dropSelected(true);
}

// --- Moving finished files ------------------------------------------------------------

void MainWindow::moveSelectedDownloads() {
    const QString movingKey = QStringLiteral("MainWindow/moving_path");
    // Starts in the last folder moved to, or else in the download path.
    const QString start = marrowvale_setting->contains(movingKey)
                              ? marrowvale_setting->value(movingKey).toString()
                              : Settings::text(QStringLiteral("download_path"));
    const QString chosen =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Select a directory"), start);
    // An empty result means the dialog was cancelled, and nothing is stored or moved.
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(chosen);
    marrowvale_setting->setValue(movingKey, folder);

    QStringList gids;
    // Only complete rows are moved; each other selected row gets its own failure notice.
    for (int row : userSelectedRows()) {
        if (cellText(row, Status) == QLatin1String("complete"))
            gids.append(cellText(row, Gid));
        else
            notifySend(
                mainwindow_src_ui_tr::tr("Operation was not successful! Following download must be "
                                         "completed first: ") +
                    cellText(row, FileName),
                QString(), 5000, QStringLiteral("fail"));
    }
    // The mover starts even with no gids, and then only reports that moving is finished.
    auto *mover = new MoveThread(this, gids, folder);
    registerThread(mover);
    mover->start();
}

MoveThread::MoveThread(MainWindow *window, const QStringList &gids, const QString &newFolder)
    : MainWindowThread(window)
    , m_gids(gids)
    , m_newFolder(newFolder) {}

// Moves each file into m_newFolder and stores its new path at once. It stops before the next file
// once closing has begun.
void MoveThread::run() {
    for (const QString &gid : m_gids) {
        // Closing waits for the file being moved, not for the rest.
        if (m_window->closing.load())
            return;
        const std::optional<DbRecord> addLink =
            m_window->marrowvale_db->searchGidInAddLinkTable(gid);
        const QString path =
            addLink ? addLink->value(QStringLiteral("download_path")).toString() : QString();
        const QString fileName = QFileInfo(path).fileName();
        // A missing record, an empty path or a failed move skips the gid with a notice naming the
        // file.
        if (path.isEmpty() || !osCommands::moveFile(path, m_newFolder)) {
            m_window->notifySend(fileName,
                                 mainwindow_src_ui_tr::tr("Operation was not successful!"), 5000,
                                 QStringLiteral("warning"));
            continue;
        }
        // Stored at once: a file that has moved must never be looked for where it was.
        m_window->marrowvale_db->updateAddLinkTable(
            {{{QStringLiteral("gid"), gid},
              {QStringLiteral("download_path"), QDir(m_newFolder).filePath(fileName)}}});
    }
    // Sent whenever the loop runs out, even if no file moved. An exit on closing returns before it
    // and sends nothing.
    m_window->notifySend(mainwindow_src_ui_tr::tr("Moving is"),
                         mainwindow_src_ui_tr::tr("finished!"), 5000, QStringLiteral("warning"));
}
