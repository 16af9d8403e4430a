// SPDX-License-Identifier: GPL-3.0-or-later
// The category view, the toolbar and reordering.
#include "mainwindow.h"

#include "addlink.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "logger.h"
#include "settings.h"
#include "translation_contexts.h"
#include "window_setup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QItemSelection>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QStandardItemModel>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const QString kAllDownloads = QStringLiteral("All Downloads");
const QString kSingleDownloads = QStringLiteral("Single Downloads");

QString yesNo(const QCheckBox *box) {
    return box->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
}

// nullptr stands for a separator.
QList<QAction *> toolBarActions(const MainWindow &w, bool queue) {
    const QList<QAction *> middle =
        queue ? QList<QAction *>{w.removeSelectedAction,
                                 w.deleteSelectedAction,
                                 nullptr,
                                 w.propertiesAction,
                                 nullptr,
                                 w.startQueueAction,
                                 w.stopQueueAction,
                                 w.removeQueueAction,
                                 w.moveUpSelectedAction,
                                 w.moveDownSelectedAction,
                                 nullptr,
                                 w.minimizeAction}
              : QList<QAction *>{w.resumeAction,  w.pauseAction,          w.stopAction,
                                 nullptr,         w.removeSelectedAction, w.deleteSelectedAction,
                                 nullptr,         w.propertiesAction,     w.progressAction,
                                 w.minimizeAction};
    return QList<QAction *>{nullptr, w.addlinkAction, nullptr} + middle +
           QList<QAction *>{nullptr, w.videoFinderAddLinkAction, nullptr, w.exitAction, nullptr};
}

QList<QAction *> tableMenuActions(const MainWindow &w, bool queue) {
    if (!queue)
        return {w.openFileAction,       w.openDownloadFolderAction,
                w.resumeAction,         w.pauseAction,
                w.stopAction,           w.removeSelectedAction,
                w.deleteSelectedAction, w.propertiesAction,
                w.progressAction,       w.moveSelectedDownloadsAction};
    return {w.openFileAction,       w.openDownloadFolderAction, w.removeSelectedAction,
            w.deleteSelectedAction, w.propertiesAction,         w.moveSelectedDownloadsAction};
}

} // namespace

void MainWindow::categoryTreeSelected(const QModelIndex &index) {
    // A click emits both pressed and activated, and the user may click on
    // before the table is held: one handshake serves them all and the
    // second half goes to the category named last.
    const bool pending = m_categoryTarget.isValid();
    // An invalid index is ignored. A click on the shown category is ignored only when no switch is
    // pending. While one is pending, that click still becomes the target, and the second half then
    // finds it equal to the current one and does nothing.
    if (!index.isValid() || (!pending && index == current_category_tree_index))
        return;
    // Every click during a pending handshake only overwrites the target. The queued second half
    // therefore serves the category named last, and only one holdTableThen is issued.
    m_categoryTarget = index;
    if (!pending)
        holdTableThen([this] { categoryTreeSelected2(std::exchange(m_categoryTarget, {})); });
}

void MainWindow::categoryTreeSelected2(const QModelIndex &index) {
    // This is reached with the shown category when the user clicked away and back before the hold
    // was granted. Only the flag is cleared then.
    if (!index.isValid() || index == current_category_tree_index) {
        checking_flag.store(0);
        return;
    }
    // The queue panel is stored before current_category_tree_index changes. storeQueuePanel writes
    // under the name that index holds, so after the change the old values would land on the new
    // category.
    download_table->setRowCount(0);
    // The queue panel's values belong to the category left.
    storeQueuePanel();

    current_category_tree_index = index;
    const QString category = index.data().toString();
    fillDownloadTable(category);
    // checking_flag is reset to 0 on every return path of this second half. Each holdTableThen
    // continuation in this code does the same.
    checking_flag.store(0);
    // The toolbar and menus are rebuilt last, after the table holds the new category's rows.
    toolBarAndContextMenuItems(category);
}

// Writes the queue panel's widget values as the category table row of the category now shown.
// Nothing is written before any category has been shown.
void MainWindow::storeQueuePanel() {
    if (!current_category_tree_index.isValid())
        return;
    // Times are stored as "H:mm", so 09:05 becomes "9:05". speedLimitText gets true as its second
    // argument whenever the unit box shows anything other than "KiB/s".
    const DbRecord panel{
        {QStringLiteral("category"), current_category_tree_index.data().toString()},
        {QStringLiteral("start_time_enable"), yesNo(start_checkBox)},
        {QStringLiteral("end_time_enable"), yesNo(end_checkBox)},
        {QStringLiteral("start_time"),
         start_time_qDataTimeEdit->time().toString(QStringLiteral("H:mm"))},
        {QStringLiteral("end_time"),
         end_time_qDateTimeEdit->time().toString(QStringLiteral("H:mm"))},
        {QStringLiteral("reverse"), yesNo(reverse_checkBox)},
        {QStringLiteral("limit_enable"), yesNo(limit_checkBox)},
        {QStringLiteral("limit_value"),
         speedLimitText(limit_spinBox->value(),
                        limit_comboBox->currentText() != QLatin1String("KiB/s"))},
        {QStringLiteral("after_download"), yesNo(after_checkBox)}};
    marrowvale_db->updateCategoryTable({panel});
}

// Rebuilds the toolbar, the table's context menu and the tree's context menu for the given
// category. It runs on each category switch and again from selectDownloads when the selection
// changes between one row and several.
void MainWindow::toolBarAndContextMenuItems(const QString &category) {
    QMenu *tableMenu = download_table->tablewidget_menu;
    QMenu *treeMenu = category_tree->category_tree_menu;
    toolBar->clear();
    tableMenu->clear();
    treeMenu->clear();
    // The old submenus may still be open when a queue asks for the rebuild.
    for (QMenu *submenu : tableMenu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        submenu->deleteLater();

    // The send submenu's title follows multi_items_selected, so it changes when the selection goes
    // from one row to several.
    download_table->sendMenu = tableMenu->addMenu(
        multi_items_selected ? mainwindow_src_ui_tr::tr("Send selected downloads to")
                             : mainwindow_src_ui_tr::tr("Send to"));
    const QIcon sendIcon = windowSetup::themeIcon(iconTheme(), QStringLiteral("add_queue"));
    // One entry for every stored category except the shown one and All Downloads. Single Downloads
    // is therefore offered from any queue. Each entry calls addToQueue with its name.
    for (const QString &name : marrowvale_db->categoriesList()) {
        if (name == category || name == kAllDownloads)
            continue;
        QAction *entry = download_table->sendMenu->addAction(sendIcon, name);
        entry->setStatusTip(mainwindow_src_ui_tr::tr("Add to ") + name);
        connect(entry, &QAction::triggered, this, [this, name] { addToQueue(name); });
    }

    // Any category other than the two built-in ones counts as a user queue.
    const bool queue = category != kAllDownloads && category != kSingleDownloads;
    for (QAction *action : toolBarActions(*this, queue)) {
        if (action)
            toolBar->addAction(action);
        else
            toolBar->addSeparator();
    }
    tableMenu->addActions(tableMenuActions(*this, queue));
    // For the built-in categories the tree menu stays empty after the clear.
    if (queue)
        treeMenu->addActions({startQueueAction, stopQueueAction, removeQueueAction});

    // Stop is enabled only while the shown queue runs. Start, remove and the two reorder actions
    // are enabled only while it is stopped. For the built-in categories all five are disabled.
    const bool runs = queue && queueRunning(category);
    stopQueueAction->setEnabled(runs);
    for (QAction *action :
         {startQueueAction, removeQueueAction, moveUpSelectedAction, moveDownSelectedAction})
        action->setEnabled(queue && !runs);

    QMenu *sortMenu = tableMenu->addMenu(mainwindow_src_ui_tr::tr("Sort by"));
    sortMenu->addActions({sort_file_name_Action, sort_file_size_Action, sort_first_try_date_Action,
                          sort_last_try_date_Action, sort_download_status_Action});

    // The panel is shown only for queues. queuePanelWidget is still called for Single Downloads,
    // and skipped only for All Downloads.
    queue_panel_widget->setVisible(queue);
    if (category != kAllDownloads)
        queuePanelWidget(category);
}

void MainWindow::addToQueue(const QString &category) {
    holdTableThen([this, category] { addToQueue2(category); });
}

// Second half of moving the selected downloads into category. It runs once the table is held and
// ends by clearing checking_flag.
void MainWindow::addToQueue2(const QString &category) {
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem *item = download_table->item(row, column);
        return item ? item->text() : QString();
    };
    QStringList taken;
    bool refused = false;
    for (const QModelIndex &selected : download_table->selectionModel()->selectedRows()) {
        const int row = selected.row();
        // Column 12 holds the category and column 1 the status. A row whose queue is running
        // counts as downloading whatever its status cell says, so it is refused.
        const QString status =
            queueRunning(cell(row, 12)) ? QStringLiteral("downloading") : cell(row, 1);
        // Only finished downloads move, meaning error, stopped or complete. Any other status marks
        // the batch as partly refused.
        if (status != QLatin1String("error") && status != QLatin1String("stopped") &&
            status != QLatin1String("complete")) {
            refused = true;
            continue;
        }
        const QString gid = cell(row, 8);
        // Both parts of a video-finder pair go together, unless its driver works on them.
        const QStringList pair = videoFinderPairOf(gid);
        if (pair.isEmpty()) {
            taken.append(gid);
            continue;
        }
        // The driver thread is looked up by the video gid, the first of the pair.
        const QPointer<QThread> driver = videoFinderDriver(pair.first());
        if (driver && driver->property("active").toString() == QLatin1String("yes")) {
            refused = true;
            continue;
        }
        // Both gids of the pair are taken even when only one of its rows is selected.
        taken << pair;
    }
    // Selecting both rows of a pair would otherwise list each gid twice and move it twice.
    taken.removeDuplicates();

    const bool allShown = current_category_tree_index.data().toString() == kAllDownloads;
    for (const QString &gid : taken) {
        bool rowsScanned = false;
        // Each gid's row is looked up afresh. removeRow below shifts every later row up by one, so
        // a row number found earlier would be stale.
        const int row = tableRowOfGid(gid, rowsScanned);
        // A gid no longer in the table, or already in the target category, is skipped.
        if (row < 0 || cell(row, 12) == category)
            continue;
        // The download becomes the newest of its new category, leaving the one
        // stored for it now: a properties dialog may be moving it too.
        if (marrowvale_db->moveToCategory({gid}, category).outcome == CategoryMove::Failed)
            continue;
        marrowvale_db->setDefaultGidInAddlinkTable(gid, true, true, true);
        // In All Downloads the row stays and only its category cell changes. Any other view shows
        // a single category, so there the row leaves the table.
        if (allShown)
            download_table->item(row, 12)->setText(category);
        else
            download_table->removeRow(row);
    }

    // One notification covers every refused row.
    if (refused)
        notifySend(mainwindow_src_ui_tr::tr("Some items didn't transferred successfully!"),
                   mainwindow_src_ui_tr::tr("Please stop download progress first."), 5000,
                   QStringLiteral("no"));
    checking_flag.store(0);
}

// Reordering goes through holdTableWhilePressing rather than holdTableThen, and moveSelectedRows
// does not reset checking_flag.
void MainWindow::moveUpSelected() {
    holdTableWhilePressing([this] { moveUpSelected2(); });
}

void MainWindow::moveDownSelected() {
    holdTableWhilePressing([this] { moveDownSelected2(); });
}

void MainWindow::moveUpSelected2() {
    moveSelectedRows(-1);
}

void MainWindow::moveDownSelected2() {
    moveSelectedRows(1);
}

// Moves every selected row one place up (step -1) or down (step +1). The move is made both in the
// table and in the stored gid_list of the shown category.
void MainWindow::moveSelectedRows(int step) {
    const QString category = current_category_tree_index.data().toString();
    const std::optional<DbRecord> record = marrowvale_db->searchCategoryInCategoryTable(category);
    // Without a stored record for the shown category, nothing moves.
    if (!record)
        return;
    QStringList gids = record->value(QStringLiteral("gid_list")).toStringList();
    QList<int> rows;
    for (const QModelIndex &selected : download_table->selectionModel()->selectedRows())
        rows.append(selected.row());
    // The row nearest to where the rows go moves first, so a block keeps its order.
    std::sort(rows.begin(), rows.end());
    if (step > 0)
        std::reverse(rows.begin(), rows.end());

    // Row r shows the gid at position length - 1 - r.
    const int length = gids.size();
    // Rows past either the table or the list take no part in a move.
    const int listed = std::min(download_table->rowCount(), length);
    QItemSelection moved;
    for (const int row : rows) {
        const int target = row + step;
        // A selected row at the edge stays where it is.
        const bool moves = row < listed && target >= 0 && target < listed;
        if (moves) {
            gids.swapItemsAt(length - 1 - row, length - 1 - target);
            // Texts are swapped cell by cell while the items stay in place. A column where either
            // cell has no item keeps its text.
            for (int column = 0; column < download_table->columnCount(); ++column) {
                QTableWidgetItem *here = download_table->item(row, column);
                QTableWidgetItem *there = download_table->item(target, column);
                if (!here || !there)
                    continue;
                const QString text = here->text();
                here->setText(there->text());
                there->setText(text);
            }
        }
        // The selection records each row's new place, or its old one when it stayed, and always
        // covers the whole row.
        const int now = moves ? target : row;
        moved.select(download_table->model()->index(now, 0),
                     download_table->model()->index(now, download_table->columnCount() - 1));
    }
    // ClearAndSelect replaces the old selection, so the highlight follows the moved rows.
    download_table->selectionModel()->select(moved, QItemSelectionModel::ClearAndSelect);
    // The new order is stored under the shown category's name.
    marrowvale_db->updateCategoryTable(
        {{{QStringLiteral("category"), category}, {QStringLiteral("gid_list"), gids}}});
}

void MainWindow::clearDownloadList() {
    holdTableThen([this] { clearDownloadList2(); });
}

// Second half of clearing the whole list. It is refused while any download is active, and every
// exit clears checking_flag.
void MainWindow::clearDownloadList2() {
    if (!marrowvale_db->findActiveDownloads().isEmpty()) {
        QMessageBox::warning(this, mainwindow_src_ui_tr::tr("Error!"),
                             mainwindow_src_ui_tr::tr("Stop all downloads first!"));
        checking_flag.store(0);
        return;
    }
    // Both databases are reset and the video finder pair lists forgotten. The parallel video and
    // audio lists are cleared together, so they keep the same length.
    marrowvale_db->resetDataBase();
    temp_db->resetDataBase();
    all_video_finder_gid_list.clear();
    all_video_finder_video_gid_list.clear();
    all_video_finder_audio_gid_list.clear();

    // The table is held: the switch runs here and now.
    const QModelIndex all = category_tree_model->index(0, 0);
    category_tree->setCurrentIndex(all);
    categoryTreeSelected(all);
    download_table->setRowCount(0);
    // The user's queues are gone with the list.
    category_tree_model->removeRows(3, std::max(0, category_tree_model->rowCount() - 3));
    // Rebuilt explicitly for All Downloads once the queue rows are gone.
    toolBarAndContextMenuItems(kAllDownloads);
    checking_flag.store(0);
}

// Turns a batch of added links into stopped downloads of category. The records are stored off the
// window thread; once storing succeeds, the rows are shown and a spider thread starts for each
// link.
void MainWindow::queueCallback(const QList<QVariantMap> &add_link_dictionary_list,
                               const QString &category) {
    // Once closing has begun, nothing of the batch is stored.
    if (closing.load())
        return;
    const QString date = nowDate();
    // One read of the stored gids; the batch's own join them as they are drawn.
    QSet<QString> taken = storedGids();
    DbRecordList addLinks;
    DbRecordList downloads;
    addLinks.reserve(add_link_dictionary_list.size());
    downloads.reserve(add_link_dictionary_list.size());
    for (const QVariantMap &record : add_link_dictionary_list) {
        DbRecord addLink = withoutLinkCredentials(record);
        // A gid is drawn again until it is absent from taken. Inserting each new gid at once keeps
        // two links of one batch from sharing a gid.
        const QString gid =
            uniqueGid(drawGid, [&taken](const QString &each) { return taken.contains(each); });
        taken.insert(gid);
        addLink.insert(QStringLiteral("gid"), gid);
        // Every download of the batch starts as stopped in category, with the one date read before
        // the loop.
        downloads.append(newDownloadRecord(addLink, QStringLiteral("stopped"), category, date));
        addLinks.append(addLink);
    }
    // Credentials go to the credential store over D-Bus: stored off the window thread.
    auto stored = std::make_shared<bool>(false);
    runOffWindowThread(
        this,
        [this, downloads, addLinks, stored] {
            // All the batch's rows or none: a fault between two writes would
            // leave downloads without their options.
            *stored = static_cast<bool>(marrowvale_db->insertNewDownloads(downloads, addLinks));
        },
        [this, category, downloads, addLinks, stored] {
            // If the insert failed, nothing is shown, logged or started.
            if (!*stored)
                return;
            showNewDownloads(category, downloads);
            // A count only: links can carry tokens.
            sendToLog(QString::number(downloads.size()) + QStringLiteral(" downloads added to ") +
                      category);
            // Stored first, so that what the servers answer has a record to go to.
            for (const DbRecord &addLink : addLinks)
                startSpiderThread(addLink);
        });
}
