// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "addlink.h"
#include "browser_plugin_queue.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "logger.h"
#include "probe_queue.h"
#include "settings.h"
#include "spider.h"
#include "text_queue.h"
#include "translation_contexts.h"
#include "useful_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Category name that callBack treats as the only one whose new downloads start at once; any other
// category leaves them stopped for its queue.
const QString kSingleDownloads = QStringLiteral("Single Downloads");
// Category whose row in the category table holds the gid_list that storedGids reads to avoid gid
// clashes.
const QString kAllDownloads = QStringLiteral("All Downloads");

// Video pages of the services the video finder reads, in this order.
const QStringList kVideoPageFragments = {
    QStringLiteral("youtube.com/watch"), QStringLiteral("aparat.com/v/"),
    QStringLiteral("vimeo.com/"), QStringLiteral("dailymotion.com/video")};

// What the list dialogs hand their links to.
QueueCallBack queueReceiver(MainWindow *window) {
    // Captures the raw window pointer, so the returned callback must not be called after the
    // window is gone.
    return [window](const QList<QVariantMap> &add_link_dictionary_list, const QString &category) {
        window->queueCallback(add_link_dictionary_list, category);
    };
}

} // namespace

// Keeps input order in both lists and sends at most budget video-page links to the first list; the
// rest go to the second. With budget 1 and links [youtube A, youtube B, other C], the result is
// ([A], [B, C]). With a budget of zero or less, every link lands in the second list.
std::pair<QList<QVariantMap>, QList<QVariantMap>>
splitVideoPageLinks(const QList<QVariantMap> &links, int budget) {
    QList<QVariantMap> videos;
    QList<QVariantMap> others;
    for (const QVariantMap &link : links) {
        const QString text = link.value(QStringLiteral("link")).toString();
        const bool videoPage =
            std::any_of(kVideoPageFragments.cbegin(), kVideoPageFragments.cend(),
                        [&text](const QString &fragment) { return text.contains(fragment); });
        // Once the budget is used up, further video pages fall through to others instead of being
        // dropped.
        if (videoPage && videos.size() < budget)
            videos.append(link);
        else
            others.append(link);
    }
    return {videos, others};
}

// Draws until a number is both at least 2^60 and not taken. The floor makes each hex string
// exactly 16 lowercase digits: 2^60 is 1 followed by 15 zeros in hex, and the largest quint64 is
// 16 f's. A uniform draw is rejected by the floor about one time in sixteen. The loop never ends
// if draw can yield no acceptable number.
QString uniqueGid(const std::function<quint64()> &draw,
                  const std::function<bool(const QString &)> &taken) {
    constexpr quint64 lowest = quint64(1) << 60;
    for (;;) {
        const quint64 number = draw();
        if (number < lowest)
            continue;
        const QString gid = QString::number(number, 16);
        if (!taken(gid))
            return gid;
    }
}

// Fills every column named by downloadColumns with the placeholder first, so columns not set below
// still hold a value. file_name keeps the placeholder unless the dictionary has a non-null "out".
DbRecord newDownloadRecord(const DbRecord &add_link_dictionary, const QString &status,
                           const QString &category, const QString &date) {
    // "***" marks what is still to be learned.
    const QString unknown = QStringLiteral("***");
    DbRecord download;
    for (const QString &column : downloadColumns())
        download.insert(column, unknown);
    const QVariant out = add_link_dictionary.value(QStringLiteral("out"));
    if (!out.isNull())
        download.insert(QStringLiteral("file_name"), out.toString());
    download.insert(QStringLiteral("status"), status);
    download.insert(QStringLiteral("gid"), add_link_dictionary.value(QStringLiteral("gid")));
    download.insert(QStringLiteral("link"), add_link_dictionary.value(QStringLiteral("link")));
    download.insert(QStringLiteral("first_try_date"), date);
    download.insert(QStringLiteral("last_try_date"), date);
    download.insert(QStringLiteral("category"), category);
    return download;
}

// 64 bits from the system-wide generator, used as the draw source for uniqueGid.
quint64 drawGid() {
    return QRandomGenerator::system()->generate64();
}

// Yields an empty set when the All Downloads row is missing, and duplicates in gid_list collapse
// into one entry.
QSet<QString> MainWindow::storedGids() {
    const std::optional<DbRecord> all = marrowvale_db->searchCategoryInCategoryTable(kAllDownloads);
    const QStringList gids =
        all ? all->value(QStringLiteral("gid_list")).toStringList() : QStringList();
    return QSet<QString>(gids.cbegin(), gids.cend());
}

QString MainWindow::gidGenerator() {
    const QSet<QString> taken = storedGids();
    return uniqueGid(drawGid, [&taken](const QString &gid) { return taken.contains(gid); });
}

// Strips credentials, optionally confirms a duplicate link, assigns a fresh gid, stores both
// records, and shows the row. Then it either probes the link for later or starts the download with
// a progress bar and a notification.
void MainWindow::callBack(const QVariantMap &add_link_dictionary, bool download_later,
                          const QString &category) {
    // The row shown and the records stored carry no password in their link.
    DbRecord addLink = withoutLinkCredentials(add_link_dictionary);
    const QString link = addLink.value(QStringLiteral("link")).toString();
    if (closing.load())
        return;
    // The question is asked only when the link is already in the add-link table; any answer but
    // Yes drops the link without storing anything.
    if (marrowvale_db->searchLinkInAddLinkTable(link) &&
        QMessageBox::warning(this, QString(),
                             mainwindow_src_ui_tr::tr(
                                 "<b><center>This link has been added before!                    "
                                 "Are you sure you want to add it again?</center></b>"),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The program may have begun closing while the question waited.
    if (closing.load())
        return;

    // The gid is drawn only after the dialog, so the set of taken gids it checks against is
    // current.
    const QString gid = gidGenerator();
    addLink.insert(QStringLiteral("gid"), gid);
    // A queue starts its downloads itself.
    const bool waits = download_later || category != kSingleDownloads;

    const DbRecord download =
        newDownloadRecord(addLink, waits ? QStringLiteral("stopped") : QStringLiteral("waiting"),
                          category, nowDate());
    // Both the download row and the add-link record are written in one call before the table is
    // touched, so a category switch in showNewDownloads reloads them from the database.
    marrowvale_db->insertNewDownloads({download}, {addLink});

    showNewDownloads(category, {download});

    if (waits) {
        // The table shows name and size before the download runs.
        startSpiderThread(addLink);
        return;
    }
    startDownloadLink(gid);
    progressBarOpen(gid);
    const char *text = QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Download Starts");
    // A start time means the download is scheduled rather than running, so it is probed now to
    // fill in name and size. The notification text switches to match.
    if (!addLink.value(QStringLiteral("start_time")).isNull()) {
        startSpiderThread(addLink);
        text = QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Download Scheduled");
    }
    // QT_TRANSLATE_NOOP only marks the strings for extraction; tr translates the chosen one here
    // at run time.
    notifySend(mainwindow_src_ui_tr::tr(text), QString(), 10000, QStringLiteral("no"));
}

void MainWindow::showNewDownloads(const QString &category, const QList<QVariantMap> &downloads) {
    const QList<QStandardItem *> rows = category_tree_model->findItems(category);
    // A category missing from the tree gives an invalid index, which then differs from the shown
    // one and goes through categoryTreeSelected.
    const QModelIndex categoryIndex = rows.isEmpty() ? QModelIndex() : rows.first()->index();
    category_tree->setCurrentIndex(categoryIndex);
    // Another category is shown: the switch refills the table from the database.
    if (categoryIndex != current_category_tree_index) {
        categoryTreeSelected(categoryIndex);
        return;
    }
    // One block on top, the last of the list first, as inserting each at the top would leave them.
    const int count = downloads.size();
    // For downloads [A, B, C], rows 0, 1, 2 become C, B, A, each cell filled in downloadColumns
    // order.
    download_table->model()->insertRows(0, count);
    for (int row = 0; row < count; ++row) {
        const DbRecord &download = downloads.at(count - 1 - row);
        for (int column = 0; column < downloadColumns().size(); ++column)
            download_table->setItem(row, column,
                                    new CenteredTableWidgetItem(
                                        download.value(downloadColumns().at(column)).toString()));
    }
}

void MainWindow::startSpiderThread(const QVariantMap &add_link_dictionary) {
    // The queue gets a factory rather than a thread, so the worker is built only when the queue
    // runs it, from a copy of the dictionary.
    probe_queue->add(this, [this, add_link_dictionary] {
        auto *worker = new SpiderThread(add_link_dictionary, this);
        connect(worker, &SpiderThread::SPIDERSIGNAL, this, &MainWindow::spiderUpdate);
        return worker;
    });
}

void MainWindow::spiderUpdate(const QVariantMap &record) {
    bool rowsScanned = false;
    // A negative row means the gid is not in the table now shown, for example after a category
    // switch, and the update is skipped.
    const int row = tableRowOfGid(record.value(QStringLiteral("gid")).toString(), rowsScanned);
    if (row >= 0)
        updateTableRow(row, record);
}

void MainWindow::queueSpiderCallBack(const QString &filename, QWidget *child, int row_number) {
    auto *links_table = child->findChild<QTableWidget *>(QStringLiteral("links_table"));
    // The row may have gone while the server was asked.
    if (!links_table || row_number < 0 || row_number >= links_table->rowCount())
        return;
    // The old cell is read before it is replaced so its check state carries over; an empty cell
    // gives Unchecked.
    const QTableWidgetItem *shown = links_table->item(row_number, 0);
    auto *item = new CenteredTableWidgetItem(filename);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(shown && shown->checkState() == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    links_table->setItem(row_number, 0, item);
}

AddLinkWindow *MainWindow::openAddLinkWindow(const QVariantMap &record) {
    // The dialog hands accepted links to callBack and registers any thread it starts through
    // registerThread; it is kept in addlinkwindows_list.
    auto *dialog = new AddLinkWindow(
        this,
        [this](const DbRecord &add_link_dictionary, bool download_later, const QString &category) {
            callBack(add_link_dictionary, download_later, category);
        },
        marrowvale_setting, marrowvale_db->categoriesList(), record,
        [this](QThread *thread) { registerThread(thread); });
    addlinkwindows_list.append(dialog);
    dialog->show();
    return dialog;
}

void MainWindow::importText() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Select the text file that contains links"), QDir::homePath());
    // A closing program, a cancelled dialog, or a path that is not a regular file opens nothing.
    if (closing.load() || path.isEmpty() || !QFileInfo(path).isFile())
        return;
    openTextQueueWindow(path);
}

void MainWindow::openTextQueueWindow(const QString &path) {
    auto *dialog = new TextQueue(this, path, queueReceiver(this), marrowvale_setting);
    text_queue_window_list.append(dialog);
    dialog->show();
}

void MainWindow::addLinkButtonPressed() {
    openAddLinkWindow({});
}

void MainWindow::pluginAddLink(const QVariantMap &add_link_dictionary) {
    AddLinkWindow *dialog = openAddLinkWindow(add_link_dictionary);
    // Raised and activated because the call comes from a browser plugin, not from a click in this
    // window.
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::pluginQueue(const QList<QVariantMap> &links) {
    // Links the engine cannot fetch are left out (and counted) by the dialog.
    auto *dialog = new BrowserPluginQueue(this, links, queueReceiver(this), marrowvale_setting);
    plugin_queue_window_list.append(dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
    // Only text that isHttpLink accepts may be dropped, so dropEvent always receives such text.
    if (isHttpLink(event->mimeData()->text()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event) {
    // The dialog takes its link from the clipboard.
    QClipboard *clipboard = QApplication::clipboard();
    // Cleared first so the dialog cannot read a stale clipboard value if setting the text changes
    // nothing.
    clipboard->clear();
    clipboard->setText(event->mimeData()->text());
    openAddLinkWindow({});
}

void MainWindow::checkPluginCall() {
    if (closing.load())
        return;
    const DbRecordList links = plugins_db->returnNewLinks();
    // The flag-file watcher waits for this mark before it looks again.
    plugin_links_checked.store(true);
    // The video budget comes from settings. Exactly one remaining link opens a single add-link
    // dialog, more than one opens a queue dialog, and none opens nothing.
    const auto [videos, others] =
        splitVideoPageLinks(links, Settings::number(QStringLiteral("video_finder/max_links")));
    for (const QVariantMap &video : videos)
        showVideoFinderAddLinkWindow(video);
    if (others.size() == 1)
        pluginAddLink(others.first());
    else if (others.size() > 1)
        pluginQueue(others);
}

DownloadLink::DownloadLink(const QString &gid, MainWindow *window)
    : MainWindowThread(window)
    , m_gid(gid) {}

// After aria2 is handed the download, a version query that does not return a map is taken as aria2
// not responding. The signal is connected in startDownloadLink.
void DownloadLink::run() {
    if (m_window->closing.load())
        return;
    downloadAria(m_gid, m_window);
    if (!m_window->closing.load() && aria2Version().type() != QVariant::Map)
        emit ARIA2NOTRESPOND();
}

void MainWindow::watchDownload(const QString &gid) {
    // An insert that fails means the gid already has a row, which is then marked active instead.
    if (!temp_db->insertInSingleTable(gid))
        temp_db->updateSingleTable(
            {{QStringLiteral("gid"), gid}, {QStringLiteral("status"), QStringLiteral("active")}});
    // Counts every call, whether the row was inserted or updated.
    ++m_watchMarks;
}

void MainWindow::startDownloadLink(const QString &gid) {
    if (closing.load())
        return;
    auto *worker = new DownloadLink(gid, this);
    connect(worker, &DownloadLink::ARIA2NOTRESPOND, this, &MainWindow::aria2NotRespond);
    // The thread is registered before it starts, so it is tracked from its first instruction.
    registerThread(worker);
    worker->start();
}

SpiderThread::SpiderThread(const QVariantMap &add_link_dictionary, MainWindow *window)
    : MainWindowThread(window)
    , m_record(add_link_dictionary) {}

void SpiderThread::run() {
    // Size is optional; a missing size is stored as a null QVariant in the record below.
    const auto [name, size] = spider(m_record);
    // The answer of a slow server is dropped once closing has begun.
    if (m_window->closing.load())
        return;
    const QVariantMap record{{QStringLiteral("file_name"), name},
                             {QStringLiteral("size"), size ? QVariant(*size) : QVariant()},
                             {QStringLiteral("gid"), m_record.value(QStringLiteral("gid"))}};
    // The signal is sent only after the database accepted the update, so spiderUpdate shows only
    // values that were stored.
    if (!m_window->marrowvale_db->updateDownloadTable({record})) {
        sendToLog(QStringLiteral("Spider couldn't find download information"),
                  QStringLiteral("ERROR"));
        return;
    }
    emit SPIDERSIGNAL(record);
}
