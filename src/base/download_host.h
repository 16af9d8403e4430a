// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class MarrowvaleDB;

/// What the download operations need of the main window: its shared main
/// database and its notification.
class DownloadHost {
public:
    virtual ~DownloadHost() = default;

    virtual MarrowvaleDB &marrowvaleDB() = 0;
    /// A desktop notification; the window hands it to its own thread.
    virtual void notifySend(const QString &title, const QString &message, int timeMs,
                            const QString &kind) = 0;
};
