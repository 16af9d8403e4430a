// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "after_download.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "logger.h"
#include "settings.h"
#include "translation_contexts.h"
#include "useful_tools.h"
#include "video_finder_progress.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QThread>

#include <cmath>
#include <utility>

namespace {

// Reads one value of a record as text; a key the record lacks gives an empty string, which the
// callers below treat as not reported.
QString field(const QVariantMap &record, const char *key) {
    return record.value(QLatin1String(key)).toString();
}

// These are the statuses treated as an end. For them, checkDownloadInfo marks the gid "deactive"
// in the single table, and updateProgressWindow closes or freezes its window and passes the record
// to downloadEnded.
bool isFinal(const QString &status) {
    return status == QLatin1String("complete") || status == QLatin1String("error") ||
           status == QLatin1String("stopped");
}

// Rounds to two decimal places with std::round, so halves go away from zero: 7.456 becomes 745.6,
// then 746, then 7.46.
double roundedTo2(double value) {
    return std::round(value * 100.0) / 100.0;
}

// What one batch shows in the progress window of a download.
void showInProgressWindow(ProgressWindow *window, const QVariantMap &record) {
    // An empty size reads "None", so a download whose sizes are not known yet shows "None/None"
    // rather than a bare "/".
    const auto known = [&record](const char *key) {
        const QString text = field(record, key);
        return text.isEmpty() ? QStringLiteral("None") : text;
    };
    // The link is outside text: shown as it is, never as markup.
    const QString link = field(record, "link");
    // Escaping keeps characters such as < and & in the link literal, while the bold caption before
    // it stays markup.
    window->link_label->setText(mainwindow_src_ui_tr::tr("<b>Link</b>: ") + link.toHtmlEscaped());
    // The tooltip holds the whole link on one line, since WhiteSpaceNoWrap keeps the rich-text
    // conversion from wrapping it.
    window->link_label->setToolTip(Qt::convertFromPlainText(link, Qt::WhiteSpaceNoWrap));
    window->downloaded_label->setText(mainwindow_src_ui_tr::tr("<b>Downloaded</b>: ") +
                                      known("downloaded_size") + QLatin1Char('/') + known("size"));
    window->rate_label->setText(mainwindow_src_ui_tr::tr("<b>Transfer rate</b>: ") +
                                field(record, "rate"));
    window->time_label->setText(mainwindow_src_ui_tr::tr("<b>Estimated time left</b>: ") +
                                field(record, "estimate_time_left"));
    window->connections_label->setText(mainwindow_src_ui_tr::tr("<b>Connections</b>: ") +
                                       field(record, "connections"));

    const QString percent = field(record, "percent");
    const QString fileName = field(record, "file_name");
    // The title changes only for a real name; an empty name or "***" keeps the previous title.
    // With percent "42%" and name "a.zip" the title reads "(42%)a.zip".
    if (!fileName.isEmpty() && fileName != QLatin1String("***"))
        window->setWindowTitle(QLatin1Char('(') + percent + QLatin1Char(')') + fileName);
    bool whole = false;
    // Drops the last character, the percent sign, and parses the rest as a whole number, so "42%"
    // gives 42. An empty text or a fraction such as "12.5%" fails to parse, and the bar is then
    // set to 0.
    const int value = percent.left(percent.size() - 1).toInt(&whole);
    window->download_progressBar->setValue(whole ? value : 0);

    const QString status = field(record, "status");
    // Stored before the buttons are set, so the window holds the last status even when the lookup
    // below finds no entry.
    window->status = status;
    window->status_label->setText(mainwindow_src_ui_tr::tr("<b>Status</b>: ") + status);
    // Resume and pause by status; stop is on while the download lasts.
    static const QHash<QString, std::pair<bool, bool>> commands = {
        {QStringLiteral("downloading"), {false, true}},
        {QStringLiteral("paused"), {true, false}},
        {QStringLiteral("waiting"), {false, false}},
        {QStringLiteral("scheduled"), {false, false}}};
    const auto states = commands.constFind(status);
    // Statuses not in the table, such as the final ones, leave all three buttons as they were;
    // updateProgressWindow deals with those after this returns.
    if (states == commands.constEnd())
        return;
    // For "paused", resume is enabled and pause disabled; for "waiting" and "scheduled", both are
    // disabled.
    window->resume_pushButton->setEnabled(states->first);
    window->pause_pushButton->setEnabled(states->second);
    window->stop_pushButton->setEnabled(true);
}

// What one batch shows of the pair in its window: the part that reported,
// the completion flags of the pair record and the joining.
void showPairInProgressWindow(VideoFinderProgressWindow *window, const QVariantMap &record,
                              const std::optional<DbRecord> &pair) {
    // The gid of the part that sent this record; it decides which of the two lines shows a
    // percentage.
    const QString gid = field(record, "gid");
    QString percent = field(record, "percent");
    // A part that has not reported a percentage yet shows "0%".
    if (percent.isEmpty())
        percent = QStringLiteral("0%");
    const auto completed = [&pair](const char *key) {
        // Without a pair record every flag reads false, so both parts show as not completed and
        // the joining as not started.
        return pair && pair->value(QLatin1String(key)).toString() == QLatin1String("yes");
    };
    // The state words read the same in every language.
    const auto partLine = [&](const char *completedKey, const QString &partGid) {
        // A completed flag wins over the report: once "video_completed" is "yes", the video line
        // reads "Completed" whatever this record says.
        if (completed(completedKey))
            return QStringLiteral("Completed");
        // Only the reporting part shows its progress; the other reads "Not completed" until its
        // own record arrives. If gid is the window's first gid and percent is "37%", the video
        // line reads "37% downloaded" and the audio line "Not completed".
        return gid == partGid ? percent + QStringLiteral(" downloaded")
                              : QStringLiteral("Not completed");
    };
    const auto title = [](const char *text) {
        // The captions are translated here at run time; QT_TRANSLATE_NOOP below only marks them
        // for extraction and passes the text through.
        return QCoreApplication::translate("video_finder_progress_ui_tr", text);
    };
    // The video part is the first gid of gid_list and the audio part the last, so the list must
    // not be empty.
    window->video_status_label->setText(
        title(QT_TRANSLATE_NOOP("video_finder_progress_ui_tr", "<b>Video file status: </b>")) +
        partLine("video_completed", window->gid_list.first()));
    window->audio_status_label->setText(
        title(QT_TRANSLATE_NOOP("video_finder_progress_ui_tr", "<b>Audio file status: </b>")) +
        partLine("audio_completed", window->gid_list.last()));
    // The joining shows as started as soon as both completion flags of the pair record are "yes".
    const bool joining = completed("video_completed") && completed("audio_completed");
    window->muxing_status_label->setText(
        title(QT_TRANSLATE_NOOP("video_finder_progress_ui_tr", "<b>Muxing status: </b>")) +
        (joining ? QStringLiteral("Started!") : QStringLiteral("Not started!")));
    // The window remembers the gid that reported last.
    window->gid = gid;
}

} // namespace

// Builds one line of the tray tooltip. A name over 20 characters keeps its first 19 and gets
// "...": "a_very_long_file_name.zip" with "42%" gives a newline, then "a_very_long_file_na...:
// 42%". An empty name or percent gives an empty string, which adds nothing.
QString tooltipLine(const QString &fileName, const QString &percent) {
    if (fileName.isEmpty() || percent.isEmpty())
        return QString();
    const QString name =
        fileName.size() > 20 ? fileName.left(19) + QStringLiteral("...") : fileName;
    return QLatin1Char('\n') + name + QStringLiteral(": ") + percent;
}

bool insufficientDiskSpace(const QString &sizeText, std::optional<qint64> freeBytes) {
    // Unknown free space never counts as short.
    if (!freeBytes)
        return false;
    const QStringList parts = sizeText.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The size must be exactly a number and a unit separated by spaces, such as "4.50 GiB"; any
    // other shape counts as not short.
    if (parts.size() != 2)
        return false;
    const QString &number = parts.at(0);
    const QString &unit = parts.at(1);
    const double free = static_cast<double>(*freeBytes);
    bool ok = false;
    // GiB and TiB sizes may have decimals, so the free space is converted to the same unit and
    // compared in floating point.
    if (unit == QLatin1String("GiB") || unit == QLatin1String("TiB")) {
        const double size = number.toDouble(&ok);
        const double divisor = unit == QLatin1String("TiB") ? 1099511627776.0 : 1073741824.0;
        // Free space is rounded to two places first. With 4294967296 bytes free and "4.50 GiB",
        // free is 4.00 GiB and the result is true. With 4.499 GiB free, it rounds to 4.50 and is
        // not short.
        return ok && roundedTo2(free / divisor) < size;
    }
    if (unit == QLatin1String("MiB") || unit == QLatin1String("KiB")) {
        // MiB and KiB sizes must be whole numbers; "700.5 MiB" fails to parse and counts as not
        // short.
        const qint64 size = number.toLongLong(&ok);
        const qint64 divisor = unit == QLatin1String("MiB") ? 1048576 : 1024;
        // Integer division floors the free space: 734003199 bytes is 699 MiB, which is short for
        // "700 MiB".
        return ok && *freeBytes / divisor < size;
    }
    if (unit == QLatin1String("B")) {
        const qint64 size = number.toLongLong(&ok);
        // Plain bytes are compared exactly.
        return ok && *freeBytes < size;
    }
    return false;
}

// Applies one batch of engine records to the window: single-table status, tray tooltip, video
// finder pair flags, the disk-space warning, table rows and any progress windows. It then reports
// selection changes once for the whole batch.
void MainWindow::checkDownloadInfo(const QList<QVariantMap> &list) {
    // Batches still queued when closing began are not applied.
    if (closing.load())
        return;
    // The number of records in this batch, stored atomically.
    ongoing_downloads.store(list.size());
    QString tooltip = mainwindow_src_ui_tr::tr("Marrowvale Download Manager");

    // Shared by every tableRowOfGid call of this batch, which limits the batch to one rescan of
    // the table.
    bool rowsScanned = false;
    bool selectedRowsChanged = false;

    for (const QVariantMap &record : list) {
        const QString gid = field(record, "gid");
        const QString status = field(record, "status");
        // Every final status marks its gid "deactive" in the single table, each time it is
        // reported.
        if (isFinal(status))
            temp_db->updateSingleTable({{QStringLiteral("gid"), gid},
                                        {QStringLiteral("status"), QStringLiteral("deactive")}});
        if (status == QLatin1String("downloading"))
            tooltip += tooltipLine(field(record, "file_name"), field(record, "percent"));
        // The pair flags are written to the database before the progress window below reads the
        // pair record, so its lines already show this record's completion.
        const bool videoFinderPart = all_video_finder_gid_list.contains(gid);
        if (videoFinderPart)
            updateVideoFinderPair(gid, status);
        // The engine's code 9 is a full disk, also once the failed part has
        // freed its room again.
        if (status == QLatin1String("error") &&
            (field(record, "error_code") == QLatin1String("9") ||
             insufficientDiskSpace(field(record, "size"), freeSpace(temp_download_folder)))) {
            // The log line stays in English, while the notification and the status bar message are
            // translated.
            sendToLog(QStringLiteral("Download failed - GID : ") + gid +
                          QStringLiteral("- Message : Insufficient disk space!"),
                      QStringLiteral("ERROR"));
            notifySend(mainwindow_src_ui_tr::tr("Error: ") +
                           mainwindow_src_ui_tr::tr("Insufficient disk space!"),
                       mainwindow_src_ui_tr::tr("Please change the temporary download folder"),
                       10000, QStringLiteral("fail"));
            // The notification may go unseen; the window names the folder.
            statusbar->showMessage(
                mainwindow_src_ui_tr::tr("No space left in the temporary download folder %1")
                    .arg(temp_download_folder));
        }
        // The result is -1 when the gid has no row; such a record still reaches its progress
        // window below.
        const int row = tableRowOfGid(gid, rowsScanned);
        // selectionMayChange is wanted only when a shown cell changed in a selected row or in a
        // row of a video finder part; an unchanged row sets nothing.
        if (row >= 0 && updateTableRow(row, record) &&
            (videoFinderPart || download_table->selectionModel()->isRowSelected(row, {})))
            selectedRowsChanged = true;
        // Only downloads with an entry in progress_window_list_dict go on to updateProgressWindow,
        // and through it to downloadEnded.
        if (progress_window_list_dict.contains(gid))
            updateProgressWindow(record, videoFinderPart);
    }
    // The tray may pass each change on to the desktop; most batches change nothing.
    if (system_tray_icon->toolTip() != tooltip)
        system_tray_icon->setToolTip(tooltip);
    // Called once after the whole batch, however many rows changed.
    if (selectedRowsChanged)
        selectionMayChange();
}

int MainWindow::tableRowOfGid(const QString &gid, bool &rowsScanned) {
    // Rows move only between batches (adding, removing, sorting), so the row
    // found last time is checked first; a miss rescans the gid column, once
    // per batch at most. The first row from the top counts.
    const auto gidAt = [this](int row) {
        // Column 8 is the hidden Gid column; a row without an item there yields an empty string.
        const QTableWidgetItem *item = download_table->item(row, 8);
        return item ? item->text() : QString();
    };
    // m_rowOfGid lives across batches; -1 means the gid has no entry.
    const int known = m_rowOfGid.value(gid, -1);
    // The cached row is trusted only if it is still in range and still holds this gid.
    if (known >= 0 && known < download_table->rowCount() && gidAt(known) == gid)
        return known;
    // After a rescan in this batch, a miss means the gid has no row, and scanning again could not
    // find it.
    if (rowsScanned)
        return -1;
    rowsScanned = true;
    m_rowOfGid.clear();
    // Scanning from the bottom up lets insert overwrite earlier entries, so a gid in rows 3 and 7
    // ends up mapped to 3. Rows with no gid all map the empty string.
    for (int row = download_table->rowCount() - 1; row >= 0; --row)
        m_rowOfGid.insert(gidAt(row), row);
    return m_rowOfGid.value(gid, -1);
}

// Copies the record's texts into columns 0 to 8 of the row and reports whether any shown text
// changed.
bool MainWindow::updateTableRow(int row, const QVariantMap &record) {
    bool changed = false;
    // A batch changes columns 0 to 8 only.
    for (int column = 0; column < 9; ++column) {
        // downloadColumns() gives the record key of each column, in column order.
        const QString text = record.value(downloadColumns().at(column)).toString();
        // A field the record lacks or leaves empty keeps the cell's old text, so a partial record
        // never blanks a cell.
        if (text.isEmpty())
            continue;
        QTableWidgetItem *item = download_table->item(row, column);
        if (!item) {
            // A missing cell gets a new item, which the table then owns; this counts as a change.
            download_table->setItem(row, column, new CenteredTableWidgetItem(text));
            changed = true;
        } else if (item->text() != text) {
            // Only differing texts are written, so unchanged rows neither repaint nor report a
            // change.
            item->setText(text);
            changed = true;
        }
    }
    return changed;
}

// Records a completion, or the end of a check, in the pair's video finder table record and passes
// the flag to the pair's driver thread.
void MainWindow::updateVideoFinderPair(const QString &gid, const QString &status) {
    std::optional<DbRecord> pair = marrowvale_db->searchGidInVideoFinderTable(gid);
    // A gid with no pair record changes nothing.
    if (!pair)
        return;
    const QString videoGid = pair->value(QStringLiteral("video_gid")).toString();
    const char *flag = nullptr;
    // A completed part sets the flag of its own side: the video flag if the gid is the pair's
    // video gid, else the audio flag. An error or stop clears "checking" only while it is "yes".
    // Every other status leaves flag null, and the method returns.
    if (status == QLatin1String("complete"))
        flag = videoGid == gid ? "video_completed" : "audio_completed";
    else if (pair->value(QStringLiteral("checking")).toString() == QLatin1String("yes") &&
             (status == QLatin1String("error") || status == QLatin1String("stopped")))
        flag = "checking";
    if (!flag)
        return;
    // Completion flags become "yes", and "checking" becomes "no".
    const QString value =
        qstrcmp(flag, "checking") == 0 ? QStringLiteral("no") : QStringLiteral("yes");
    pair->insert(QLatin1String(flag), value);
    // The whole record, with the one changed flag, is written back.
    marrowvale_db->updateVideoFinderTable({*pair});
    // The pair's driver waits on its own flags.
    if (const QPointer<QThread> driver = videoFinderDriver(videoGid)) {
        // The flag is also set as a dynamic property on the thread object, with the same name and
        // value as in the table.
        driver->setProperty(flag, value);
        wakeSleepers();
    }
}

// Shows the record in the download's progress window. For a final status, it also closes or
// freezes the window and hands the record to downloadEnded.
void MainWindow::updateProgressWindow(const QVariantMap &record, bool videoFinderPart) {
    const QString gid = field(record, "gid");
    const QString status = field(record, "status");
    const int position = progress_window_list_dict.value(gid, -1);
    // A position out of range, or a window already destroyed, gives a null widget, and both casts
    // below then give null.
    QWidget *window = position >= 0 && position < progress_window_list.size()
                          ? progress_window_list.at(position).data()
                          : nullptr;
    auto *progress = qobject_cast<ProgressWindow *>(window);
    // The casts pick the display that fits the window; a window of neither type shows nothing, but
    // the final handling below still runs.
    if (progress)
        showInProgressWindow(progress, record);
    if (auto *pairWindow = qobject_cast<VideoFinderProgressWindow *>(window))
        showPairInProgressWindow(pairWindow, record,
                                 marrowvale_db->searchGidInVideoFinderTable(gid));
    // Non-final statuses stop after the display update.
    if (!isFinal(status))
        return;
    // A completed video finder part keeps its window open; every other final status closes it.
    if (videoFinderPart && status == QLatin1String("complete")) {
        // The window waits for the other part and the joining; until the
        // other part reports, there is nothing for the buttons to act on.
        if (progress) {
            for (QPushButton *button : {progress->resume_pushButton, progress->pause_pushButton,
                                        progress->stop_pushButton})
                button->setEnabled(false);
        }
    } else {
        // Closing drops every dict entry of this window, so later batches for this gid skip this
        // method.
        closeProgressWindow(gid);
    }
    // Reached for every final status that gets here, after the window was closed or frozen.
    downloadEnded(record, videoFinderPart);
}

// Unmaps the window at this gid's position and closes it, while leaving progress_window_list at
// its size.
void MainWindow::closeProgressWindow(const QString &gid) {
    const int position = progress_window_list_dict.value(gid, -1);
    // A gid with no entry has nothing to close.
    if (position < 0)
        return;
    {
        // The dict is edited under mutex, and the lock is released before the window is touched.
        QMutexLocker locker(&mutex);
        // Both gids of a pair lead to its window.
        for (auto it = progress_window_list_dict.begin(); it != progress_window_list_dict.end();)
            it = it.value() == position ? progress_window_list_dict.erase(it) : std::next(it);
    }
    // The list keeps its size and other entries keep their positions, so the positions the dict
    // holds for other windows remain valid.
    if (position >= progress_window_list.size())
        return;
    if (QWidget *window = progress_window_list.at(position)) {
        // close hides the window at once, while deleteLater waits for the event loop, so no caller
        // further up the stack is left holding a deleted window.
        window->close();
        // Nothing shows this download's window again.
        window->deleteLater();
    }
}

// Reports how a download ended. Stops and errors get a log line and a notification; every end gets
// link and settings bookkeeping. A shutdown waiting on this gid is started, and a plain completed
// download gets the completion notice and the after-download dialog.
void MainWindow::downloadEnded(const QVariantMap &record, bool videoFinderPart) {
    const QString gid = field(record, "gid");
    const QString status = field(record, "status");
    const QString fileName = field(record, "file_name");
    if (status == QLatin1String("stopped")) {
        sendToLog(QStringLiteral("Download stoped - GID : ") + gid, QStringLiteral("INFO"));
        notifySend(mainwindow_src_ui_tr::tr("Download Stopped"), fileName, 10000,
                   QStringLiteral("no"));
    } else if (status == QLatin1String("error")) {
        QString error = field(record, "error");
        // A record without an error text is logged and shown as "Error".
        if (error.isEmpty())
            error = QStringLiteral("Error");
        sendToLog(QStringLiteral("Download failed - GID : ") + gid +
                      QStringLiteral("- Message : ") + error,
                  QStringLiteral("ERROR"));
        // The engine's messages are shown as it wrote them; ours are translated.
        const QString shown =
            field(record, "error_code") == QLatin1String("web-page")
                ? mainwindow_src_ui_tr::tr("The server sent a web page instead of the file")
                : error;
        notifySend(mainwindow_src_ui_tr::tr("Error - ") + shown, fileName, 10000,
                   QStringLiteral("fail"));
    }

    // Runs for every status that reaches this method.
    marrowvale_db->setDefaultGidInAddlinkTable(gid, true, true, true);

    const std::optional<DbRecord> single = temp_db->returnGid(gid);
    // Only a shutdown mark of "wait" in this gid's single-table record starts the worker.
    if (single && single->value(QStringLiteral("shutdown")).toString() == QLatin1String("wait")) {
        // The engine is asked on a worker, never on the window thread; the
        // system shutdown waits for the mark set last.
        QThread *stopper = QThread::create([this, gid] {
            // Only the engine this program started is ended when it refuses.
            if (!shutDown() && osAndDesktopEnvironment().first != QLatin1String("Windows"))
                killAria();
            notifySend(mainwindow_src_ui_tr::tr("Marrowvale is shutting down"),
                       mainwindow_src_ui_tr::tr("your system in 20 seconds"), 15000,
                       QStringLiteral("warning"));
            temp_db->updateSingleTable({{QStringLiteral("gid"), gid},
                                        {QStringLiteral("shutdown"), QStringLiteral("shutdown")}});
        });
        // Parented to the window, so the thread object is deleted with it; start comes last, after
        // it is parented and registered.
        stopper->setParent(this);
        registerThread(stopper);
        stopper->start();
    }

    // Settings are flushed after every ending.
    Settings::sync(*marrowvale_setting);

    // Stops and errors end here, and so does each video finder part, whose completion is not
    // announced on its own.
    if (status != QLatin1String("complete") || videoFinderPart)
        return;
    sendToLog(QStringLiteral("Download complete - GID : ") + gid, QStringLiteral("INFO"));
    notifySend(mainwindow_src_ui_tr::tr("Download Complete"), fileName, 10000,
               QStringLiteral("ok"));
    // The dialog opens only when the "after-dialog" setting is on.
    if (Settings::flag(QStringLiteral("after-dialog")))
        openAfterDownloadWindow(record);
}

// Opens an after-download dialog for the record and keeps it in afterdownload_list.
void MainWindow::openAfterDownloadWindow(const QVariantMap &record) {
    auto *dialog = new AfterDownloadWindow(this, record, marrowvale_setting, *marrowvale_db);
    afterdownload_list.append(dialog);
    // show, raise and activateWindow together bring the dialog in front of the main window and
    // give it focus.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
