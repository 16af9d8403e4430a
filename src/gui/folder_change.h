// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class MainWindow;
class MarrowvaleDB;

/// Changes the temporary and the download folder beside the preferences
/// window. The engine is handed "dir" from the stored temporary folder at
/// every start, so the unfinished downloads' partial and control files must
/// move with it, or a resumed download would begin again from zero; the
/// moves run on a worker of the main window.
class FolderChange : public QObject {
    Q_OBJECT
public:
    explicit FolderChange(MainWindow *mainWindow, QObject *parent = nullptr);

    /// Empty when the temporary folder may change now, else the reason to
    /// show (a download is downloading, waiting, paused or scheduled, a
    /// queue or a video-finder pair runs, or the last change still moves).
    static QString temporaryFolderBlocker(MainWindow *mainWindow);
    /// Moves the partial and ".aria2" files of unfinished downloads from
    /// oldTemp to newTemp on a worker and points unfinished downloads bound
    /// for oldDownload at newDownload; writes "download_path_temp" and
    /// "download_path" when done. Emits finished(problems) on the window
    /// thread; problems names each file that stayed, with its reason.
    void start(const QString &oldTemp, const QString &newTemp, const QString &oldDownload,
               const QString &newDownload);

signals:
    void finished(const QStringList &problems);

private:
    MainWindow *m_window;
};

/// Moves the partial file and the engine's control file of each unfinished
/// download of db from oldTemp to newTemp, never replacing a file there;
/// the files of video-finder pairs' finished parts stay where their records
/// point. A name that is no plain file name is left alone. Answers a line
/// for each file that stayed.
QStringList movePartialFiles(MarrowvaleDB &db, const QString &oldTemp, const QString &newTemp);
