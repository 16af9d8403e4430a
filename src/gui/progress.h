// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress_ui.h"
#include "shutdown.h"

#include <functional>

class MainWindow;

/// The window that follows one download started on its own. The main
/// window's status batches fill it; its buttons, its speed limit and its
/// after-download choice act on that download. Its engine calls run on
/// workers registered with the main window, so a silent engine never
/// holds the window.
class ProgressWindow : public ProgressWindow_Ui {
    Q_OBJECT

public:
    /// The stored limit is read on a worker (the record's passwords come from
    /// the credential store); "Limit Speed" waits for it.
    ProgressWindow(MainWindow *parent, const QString &gid, QSettings *setting);

    /// The download the buttons act on; a video-finder pair's window follows
    /// whichever part reported last.
    QString gid;
    /// The download's status word as the last batch brought it; empty until
    /// a batch has held the download.
    QString status;

public slots:
    void resumePushButtonPressed();
    void pausePushButtonPressed();
    void stopPushButtonPressed();
    void limitCheckBoxToggled(bool checked);
    void limitComboBoxChanged();
    void limitPushButtonPressed();
    void afterCheckBoxToggled(bool checked);
    void afterComboBoxChanged();
    void afterPushButtonPressed();

protected:
    /// Stores the geometry and hides the window; the download goes on.
    void closeEvent(QCloseEvent *event) override;
    /// A scheduled download takes the limit into its record, which it starts
    /// with; any other gets it from the engine at once.
    virtual void applyLimit(const QString &limit);
    /// Runs call on a worker registered with the main window.
    void onEngine(const std::function<void()> &call);

    MainWindow *m_window;
    /// The row whose `shutdown` "After download" arms and Stop and unticking
    /// withdraw: the download's own, unless a window of a whole job says otherwise.
    ShutdownJob m_shutdownJob;

private:
    /// Shows the limit the download was stored with, then lets changes of
    /// the value or the unit count.
    void showStoredLimit(const QString &limit);
    /// "canceled": no system shutdown after this window's job.
    void cancelShutdown();
};
