// SPDX-License-Identifier: GPL-3.0-or-later
// The video finder in the main window: its dialog, storing a pair, its
// driver and taking the joined file into the table.
#include "mainwindow.h"

#include "after_download.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "logger.h"
#include "oscommands.h"
#include "settings.h"
#include "translation_contexts.h"
#include "video_finder.h"
#include "video_finder_addlink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTableWidget>
#include <QUrl>

namespace {

// Category name that marks a plain, non-queue download; videoFinderCallBack uses it to decide
// whether the pair starts now, and takeJoinedFile uses it to decide whether the after-download
// window opens.
const QString kSingleDownloads = QStringLiteral("Single Downloads");
// The download table's gid column.
constexpr int kGidColumn = 8;

// Returns the value under key as a string, so a missing key gives an empty string rather than
// failing; every gid and status lookup in this file goes through it.
QString text(const QVariantMap &record, const char *key) {
    return record.value(QLatin1String(key)).toString();
}

} // namespace

// Builds one message line per missing tool, and the caller treats an empty result as the go-ahead.
// For example, with yt-dlp missing and ffmpeg present the result is "yt-dlp is not installed!"
// followed by a newline, and the dialog is not opened.
QString videoFinderMissingText(bool extractorInstalled, bool ffmpegInstalled) {
    QString missing;
    if (!extractorInstalled)
        missing += QStringLiteral("yt-dlp") + mainwindow_src_ui_tr::tr(" is not installed!") +
                   QLatin1Char('\n');
    if (!ffmpegInstalled)
        missing += mainwindow_src_ui_tr::tr("ffmpeg is not installed!");
    return missing;
}

void MainWindow::showVideoFinderAddLinkWindow() {
    showVideoFinderAddLinkWindow(QVariantMap());
}

// The dialog reports back through videoFinderCallBack and passes its worker threads to
// admitWorker. Keeping it in addlinkwindows_list keeps it reachable after this method returns.
void MainWindow::showVideoFinderAddLinkWindow(const QVariantMap &link) {
    if (closing.load())
        return;
    const QString missing = videoFinderMissingText(extractor_is_installed, ffmpeg_is_installed);
    if (!missing.isEmpty()) {
        QMessageBox::warning(this, mainwindow_src_ui_tr::tr("Error!"), missing);
        return;
    }
    auto *dialog = new VideoFinderAddLink(
        this,
        [this](const QList<QVariantMap> &records, bool download_later, const QString &category) {
            videoFinderCallBack(records, download_later, category);
        },
        marrowvale_setting, marrowvale_db->categoriesList(), link,
        [this](QThread *worker) { return admitWorker(worker); });
    addlinkwindows_list.append(dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// One record is an ordinary download and goes through callBack. Two records are a pair, with the
// first taken as the video and the last as the audio. Any other count, or a window that is
// closing, is dropped without storing anything.
void MainWindow::videoFinderCallBack(const QList<QVariantMap> &records, bool download_later,
                                     const QString &category) {
    if (records.size() == 1) {
        callBack(records.first(), download_later, category);
        return;
    }
    if (records.size() != 2 || closing.load())
        return;
    // A queue starts its downloads itself.
    const bool waits = download_later || category != kSingleDownloads;
    const QString date = nowDate();
    QList<QVariantMap> addLinks;
    QList<QVariantMap> downloads;
    // Starts from every stored gid and grows with each gid drawn here, so the video and audio
    // parts can never be given the same gid.
    QSet<QString> taken = storedGids();
    for (int part = 0; part < 2; ++part) {
        QVariantMap addLink = records.at(part);
        const QString gid =
            uniqueGid(drawGid, [&taken](const QString &gid) { return taken.contains(gid); });
        taken.insert(gid);
        addLink.insert(QStringLiteral("gid"), gid);
        // The audio waits for the video whatever the category.
        const bool running = part == 0 && !waits;
        addLinks << addLink;
        downloads << newDownloadRecord(
            addLink, running ? QStringLiteral("waiting") : QStringLiteral("stopped"), category,
            date);
    }
    const QString videoGid = text(addLinks.first(), "gid");
    const QString audioGid = text(addLinks.last(), "gid");
    // Every completion and muxing flag starts at no. The pair takes its download path from the
    // video part.
    const QVariantMap pair{
        {QStringLiteral("video_gid"), videoGid},
        {QStringLiteral("audio_gid"), audioGid},
        {QStringLiteral("video_completed"), QStringLiteral("no")},
        {QStringLiteral("audio_completed"), QStringLiteral("no")},
        {QStringLiteral("muxing_status"), QStringLiteral("no")},
        {QStringLiteral("checking"), QStringLiteral("no")},
        {QStringLiteral("download_path"), addLinks.first().value(QStringLiteral("download_path"))}};
    // Both downloads, their options and the pair, or nothing: half a pair
    // would never be joined.
    marrowvale_db->insertNewDownloads(downloads, addLinks, {pair});
    showNewDownloads(category, downloads);
    all_video_finder_gid_list << videoGid << audioGid;
    all_video_finder_video_gid_list << videoGid;
    all_video_finder_audio_gid_list << audioGid;

    // A part counts as scheduled when its options carry a start time.
    const bool scheduled = !addLinks.first().value(QStringLiteral("start_time")).isNull();
    // Started now: the join driver and the video's progress window open at once. If the part is
    // unscheduled, the notice is shown and the method returns; a scheduled part falls through to
    // the spider threads like a waiting pair.
    if (!waits) {
        startVideoFinder(pair);
        progressBarOpen(videoGid);
        if (!scheduled) {
            notifySend(mainwindow_src_ui_tr::tr("Download Starts"), QString(), 10000,
                       QStringLiteral("no"));
            return;
        }
    }
    // The table shows names and sizes before the downloads run.
    for (const QVariantMap &addLink : std::as_const(addLinks))
        startSpiderThread(addLink);
}

// Returns false, and nothing runs, if the window is closing or a driver for the same video gid is
// still unfinished. The driver is built before the lock is taken and deleted again on refusal. The
// QPointer turns null once a driver thread is destroyed, which lets a later press start a new one.
bool MainWindow::startVideoFinder(const QVariantMap &video_finder_dictionary) {
    const QString videoGid = text(video_finder_dictionary, "video_gid");
    auto *driver = new VideoFinder(video_finder_dictionary, this);
    {
        // One driver per pair: two quick presses must not run two joins.
        QMutexLocker locker(&mutex);
        const QPointer<QThread> running = video_finder_threads_dict.value(videoGid);
        if (closing.load() || (running && !running->isFinished())) {
            locker.unlock();
            delete driver;
            return false;
        }
        video_finder_threads_dict.insert(videoGid, driver);
        threadPool.append(driver);
    }
    connect(driver, &VideoFinder::VIDEOFINDERCOMPLETED, this, &MainWindow::videoFinderCompleted);
    driver->start();
    return true;
}

// Works only on a single selected row. The row's gid must belong to a stored pair, and the
// progress window opens only when a new driver actually started.
void MainWindow::muxingPushButtonPressed() {
    const std::optional<int> row =
        singleDownloadRow(nullptr, QT_TRANSLATE_NOOP("mainwindow_src_ui_tr",
                                                     "Please resume the following category: "));
    if (!row)
        return;
    const QString gid = cellText(*row, kGidColumn);
    const std::optional<DbRecord> pair = marrowvale_db->searchGidInVideoFinderTable(gid);
    if (!pair || !startVideoFinder(*pair))
        return;
    progressBarOpen(gid);
}

// The dictionary is copied into the lambda, so it outlives this signal call until holdTableThen
// runs it.
void MainWindow::videoFinderCompleted(const QVariantMap &complete_dictionary) {
    if (closing.load())
        return;
    holdTableThen([this, complete_dictionary] { videoFinderCompleted2(complete_dictionary); });
}

// The driver entry is removed before any result is handled, so a repeat press can start a new
// join. Error values other than the three handled here produce no notice. checking_flag is reset
// on every path, including a closing window or a removed pair.
void MainWindow::videoFinderCompleted2(const QVariantMap &complete_dictionary) {
    const QString videoGid = text(complete_dictionary, "video_gid");
    const QString audioGid = text(complete_dictionary, "audio_gid");
    const QString error = text(complete_dictionary, "error");
    // A pair removed meanwhile has nothing left to take the result.
    if (!closing.load() && marrowvale_db->searchGidInVideoFinderTable(videoGid)) {
        {
            QMutexLocker locker(&mutex);
            video_finder_threads_dict.remove(videoGid);
        }
        closeProgressWindow(videoGid);
        if (error == QLatin1String("no error"))
            takeJoinedFile(complete_dictionary);
        else if (error == QLatin1String("not enough free space"))
            notifySend(mainwindow_src_ui_tr::tr("Not enough free space in:"),
                       text(complete_dictionary, "download_path"), 10000, QStringLiteral("fail"));
        else if (error == QLatin1String("ffmpeg error"))
            notifySend(mainwindow_src_ui_tr::tr("an error occured"),
                       mainwindow_src_ui_tr::tr("muxing error"), 10000, QStringLiteral("fail"));
    }
    checking_flag.store(0);
}

// The joined file replaces the pair. Both gids leave the video-finder lists, each part's file at
// its add-link download path is removed, and the audio row and its record are deleted. The video
// row then takes the final path and size.
void MainWindow::takeJoinedFile(const QVariantMap &complete_dictionary) {
    const QString videoGid = text(complete_dictionary, "video_gid");
    const QString audioGid = text(complete_dictionary, "audio_gid");
    const QString category = text(complete_dictionary, "category");
    const QString finalPath = text(complete_dictionary, "final_path");
    const QString finalSize = text(complete_dictionary, "final_size");
    for (QStringList *list : {&all_video_finder_gid_list, &all_video_finder_video_gid_list,
                              &all_video_finder_audio_gid_list}) {
        list->removeAll(videoGid);
        list->removeAll(audioGid);
    }
    for (const QString &gid : {videoGid, audioGid}) {
        const std::optional<DbRecord> addLink = marrowvale_db->searchGidInAddLinkTable(gid);
        if (addLink)
            osCommands::remove(addLink->value(QStringLiteral("download_path")).toString());
    }
    // Shared between both lookups below, so the second lookup can reuse what the first one learned
    // about the table rows.
    bool rowsScanned = false;
    const int audioRow = tableRowOfGid(audioGid, rowsScanned);
    if (audioRow >= 0)
        download_table->removeRow(audioRow);
    // The pair record goes with its audio download.
    marrowvale_db->deleteItemInDownloadTable(audioGid, category);

    marrowvale_db->updateAddLinkTable(
        {{{QStringLiteral("gid"), videoGid}, {QStringLiteral("download_path"), finalPath}}});
    // downloaded_size is set equal to size, so the row shows the joined file as complete. The
    // shown name is the percent-decoded file name of the final path.
    const QVariantMap shown{{QStringLiteral("gid"), videoGid},
                            {QStringLiteral("file_name"),
                             QUrl::fromPercentEncoding(QFileInfo(finalPath).fileName().toUtf8())},
                            {QStringLiteral("size"), finalSize},
                            {QStringLiteral("downloaded_size"), finalSize}};
    marrowvale_db->updateDownloadTable({shown});
    const int videoRow = tableRowOfGid(videoGid, rowsScanned);
    if (videoRow >= 0)
        updateTableRow(videoRow, shown);

    // Queue downloads stop here. Only Single Downloads open the after-download window.
    if (category != kSingleDownloads)
        return;
    // Whatever the after-download setting says: the joined file is new to the user.
    if (const std::optional<DbRecord> video = marrowvale_db->searchGidInDownloadTable(videoGid)) {
        // The stored record is copied and given its gid before it goes to the after-download
        // window.
        DbRecord record = *video;
        record.insert(QStringLiteral("gid"), videoGid);
        openAfterDownloadWindow(record);
    }
}
