// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class MarrowvaleDB;

/// What the download operations need of the main window: its shared main
/// database, its notification, and its closing.
class DownloadHost {
public:
    virtual ~DownloadHost() = default;

    virtual MarrowvaleDB &marrowvaleDB() = 0;
    /// A desktop notification; the window hands it to its own thread.
    virtual void notifySend(const QString &title, const QString &message, int timeMs,
                            const QString &kind) = 0;
    /// Sleeps up to ms; false as soon as the program is closing, so schedule
    /// waits end at once and hand nothing over.
    virtual bool sleepUnlessClosing(int ms) = 0;
    /// The download's stored status now tells what it does: from here on
    /// its status may be watched. Watched earlier, a look at the store could
    /// still read the status of before (a restart's "stopped") and end the
    /// watch while the engine runs the download.
    virtual void watchDownload(const QString & /*gid*/) {}
    /// The engine has taken a download: whatever waits for one to move may look.
    virtual void handedOver() {}
};
