// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_change.h"

#include "data_base.h"
#include "download.h"
#include "mainwindow.h"
#include "oscommands.h"
#include "queue.h"
#include "settings.h"
#include "translation_contexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QWriteLocker>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Changes whose files have not finished moving; a second one waits for them.
std::atomic_int g_changesRunning{0};

// The status value that marks a finished download; finished downloads have no partial file to
// move.
const QString kComplete = QStringLiteral("complete");

// Names come from the engine's answers and the servers; anything but a plain
// name could lead out of the folder.
bool plainFileName(const QString &name) {
    // Rejects the empty name, ".", "..", "***" and any name holding a slash or a backslash. For
    // example, "a/b.iso" is refused while "b.iso" passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           name != QLatin1String("***") && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\'));
}

// Falls back to the gid itself when the download table has no record for it.
QString downloadName(MarrowvaleDB &db, const QString &gid) {
    const std::optional<DbRecord> record = db.searchGidInDownloadTable(gid);
    return record ? record->value(QStringLiteral("file_name")).toString() : gid;
}

// The finished parts of pairs wait to be joined where their records point.
QSet<QString> pairPartFiles(MarrowvaleDB &db, const QSet<QString> &finished) {
    // Only gids that are both video-finder gids and finished count. Their paths are cleaned so
    // they compare equal with the cleaned source paths in movePartialFiles.
    QSet<QString> files;
    for (const QString &gid : db.returnVideoFinderGids().all) {
        if (!finished.contains(gid))
            continue;
        if (const std::optional<DbRecord> addLink = db.searchGidInAddLinkTable(gid))
            files.insert(
                QDir::cleanPath(addLink->value(QStringLiteral("download_path")).toString()));
    }
    return files;
}

// Moves the files together, or none of them: a partial file without its
// control file would be taken as complete up to its length.
bool moveTogether(const QStringList &from, const QStringList &to) {
    // On a failure at index i, the files already moved (0 to i-1) are renamed back in reverse
    // order. For example, with from [a, a.aria2], if "a" moves and "a.aria2" does not, "a" is
    // renamed back.
    for (int i = 0; i < from.size(); ++i) {
        if (QFile::rename(from.at(i), to.at(i)))
            continue;
        for (int back = i - 1; back >= 0; --back)
            QFile::rename(to.at(back), from.at(back));
        return false;
    }
    return true;
}

} // namespace

QStringList movePartialFiles(MarrowvaleDB &db, const QString &oldTemp, const QString &newTemp) {
    QStringList problems;
    const QDir source(oldTemp);
    const QDir target(newTemp);
    // The cleaned paths are compared, so "/tmp/x/" and "/tmp/x" count as the same folder and
    // nothing moves.
    if (QDir::cleanPath(oldTemp) == QDir::cleanPath(newTemp))
        return problems;
    osCommands::makeDirs(newTemp);

    // A single read of the table serves both passes: collecting finished gids and moving files.
    const DbRecordList downloads = db.returnItemsInDownloadTable();
    QSet<QString> finished;
    for (const DbRecord &download : downloads) {
        if (download.value(QStringLiteral("status")).toString() == kComplete)
            finished.insert(download.value(QStringLiteral("gid")).toString());
    }
    const QSet<QString> keep = pairPartFiles(db, finished);

    // A name shared by several records is handled once, at its first unfinished record.
    QSet<QString> seen;
    for (const DbRecord &download : downloads) {
        const QString status = download.value(QStringLiteral("status")).toString();
        const QString name = download.value(QStringLiteral("file_name")).toString();
        if (status == kComplete || !plainFileName(name) || seen.contains(name))
            continue;
        seen.insert(name);
        const QString partial = source.filePath(name);
        if (keep.contains(QDir::cleanPath(partial)))
            continue;
        QStringList from;
        QStringList to;
        // Only files that exist are paired, so a download with just its ".aria2" file on disk
        // moves only that file.
        for (const QString &file : QStringList{name, name + QStringLiteral(".aria2")}) {
            if (QFileInfo::exists(source.filePath(file))) {
                from.append(source.filePath(file));
                to.append(target.filePath(file));
            }
        }
        // With nothing on disk there is nothing to move and nothing to report.
        if (from.isEmpty())
            continue;
        // These statuses mean the download may run or resume, so its files keep their place and a
        // line reports it.
        if (status == QLatin1String("downloading") || status == QLatin1String("waiting") ||
            status == QLatin1String("paused") || status == QLatin1String("scheduled")) {
            problems.append(
                setting_src_ui_tr::tr("%1 stayed where it is: its download started meanwhile.")
                    .arg(QDir::toNativeSeparators(partial)));
            continue;
        }
        // No file is ever replaced: if any target name is taken, neither file of the pair moves.
        if (std::any_of(to.cbegin(), to.cend(),
                        [](const QString &path) { return QFileInfo::exists(path); })) {
            problems.append(
                setting_src_ui_tr::tr(
                    "%1 stayed where it is: %2 already holds a file of that name.")
                    .arg(QDir::toNativeSeparators(partial), QDir::toNativeSeparators(newTemp)));
            continue;
        }
        if (!moveTogether(from, to))
            problems.append(
                setting_src_ui_tr::tr("%1 stayed where it is: it could not be moved to %2.")
                    .arg(QDir::toNativeSeparators(partial), QDir::toNativeSeparators(newTemp)));
    }
    return problems;
}

FolderChange::FolderChange(MainWindow *mainWindow, QObject *parent)
    : QObject(parent)
    , m_window(mainWindow) {}

// Checks run in this order: a change still moving, a running queue, an active video-finder pair,
// then any active download in the database. The first that applies gives the answer.
QString FolderChange::temporaryFolderBlocker(MainWindow *mainWindow) {
    if (g_changesRunning.load() > 0)
        return setting_src_ui_tr::tr("The files of the last folder change are still moving.");
    MarrowvaleDB &db = *mainWindow->marrowvale_db;
    QString runningGid;
    QString runningQueue;
    {
        // The main window's mutex is held only while the two dictionaries are read.
        QMutexLocker locker(&mainWindow->mutex);
        for (auto it = mainWindow->queue_list_dict.cbegin();
             it != mainWindow->queue_list_dict.cend() && runningQueue.isEmpty(); ++it) {
            // An entry that is not a Queue, or a null one, is passed over.
            const auto *queue = qobject_cast<const Queue *>(it.value().data());
            if (queue && queue->start.load())
                runningQueue = it.key();
        }
        // A pair's driver starts its audio after its video, with nothing running between.
        for (auto it = mainWindow->video_finder_threads_dict.cbegin();
             it != mainWindow->video_finder_threads_dict.cend() && runningGid.isEmpty(); ++it) {
            if (it.value() && it.value()->property("active").toString() == QLatin1String("yes"))
                runningGid = it.key();
        }
    }
    if (!runningQueue.isEmpty())
        return setting_src_ui_tr::tr(
                   "Stop this queue before changing the temporary download folder: %1")
            .arg(runningQueue);
    // The database is asked only when no video-finder pair is active, and only its first active
    // gid is named.
    if (runningGid.isEmpty())
        runningGid = db.findActiveDownloads().value(0);
    if (!runningGid.isEmpty())
        return setting_src_ui_tr::tr(
                   "Stop this download before changing the temporary download folder: %1")
            .arg(downloadName(db, runningGid));
    return QString();
}

void FolderChange::start(const QString &oldTemp, const QString &newTemp, const QString &oldDownload,
                         const QString &newDownload) {
    MainWindow *window = m_window;
    // The change object may be deleted before the worker ends; the QPointer lets the last step
    // skip the signal in that case.
    const QPointer<FolderChange> self(this);
    // Shared between the two functions: the worker fills the list and the later function reads it.
    auto problems = std::make_shared<QStringList>();
    // Raised before the work is queued and lowered only after it ends, so temporaryFolderBlocker
    // refuses a second change for the whole time the files move.
    g_changesRunning.fetch_add(1);
    window->runOffWindowThread(
        window,
        [window, problems, oldTemp, newTemp, oldDownload, newDownload] {
            // No download is handed over until the folders agree with the files.
            QWriteLocker noHandOver(&handOverLock());
            *problems = movePartialFiles(*window->marrowvale_db, oldTemp, newTemp);
            // The stored folders are written only after the files have moved, while the hand-over
            // lock is still held.
            Settings::setValue(QStringLiteral("download_path_temp"), newTemp);
            // Unfinished downloads are repointed only when the download folder really changes.
            if (oldDownload != newDownload)
                window->marrowvale_db->followDownloadFolder(oldDownload, newDownload);
            Settings::setValue(QStringLiteral("download_path"), newDownload);
        },
        [window, self, problems, newTemp] {
            // Removal and the disk-space check look for partial files here.
            window->temp_download_folder = newTemp;
            g_changesRunning.fetch_sub(1);
            // finished is emitted only if the change object still exists.
            if (self)
                emit self->finished(*problems);
        });
}
