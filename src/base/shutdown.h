// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TempDB;

/// Switching the system off once a download, a queue or a video-finder pair
/// has ended. The job reports its end through its `shutdown` row in the
/// temporary database: "wait" (armed), "shutdown" (ended: switch off now) or
/// "canceled" (withdrawn). The administrator password only ever reaches
/// sudo's standard input; it is never an argument, a setting, a log line or
/// a file.

/// The program and arguments that switch the system off on osName, as the
/// system names itself ("Linux", "Darwin", "FreeBSD", "OpenBSD", "Windows").
struct ShutdownCommand {
    QString program;
    QStringList arguments;
    /// sudo reads the administrator password on its standard input.
    bool needsPassword = true;
};
ShutdownCommand shutdownCommand(const QString &osName);

/// Whether sudo accepts password now. An earlier success that sudo
/// remembers does not count: the test asks afresh. Blocks for seconds on a
/// wrong password (sudo delays its answer), so never on the window thread.
bool administratorPasswordAccepted(const QString &password);

/// The job whose end a shutdown waits for: a single download by its gid, or
/// a queue (or a video-finder pair, "video_finder_" + its video gid) by its
/// name in the queue table.
struct ShutdownJob {
    QString gid;
    QString category;
};

/// Writes value ("wait", "shutdown" or "canceled") into the job's request.
void setShutdownRequest(TempDB &tempDb, const ShutdownJob &job, const QString &value);

/// Arms the job's request ("wait"), reads it every 5 s until it changes and
/// switches the system off 20 s after it became "shutdown"; any other value
/// ends the wait quietly. sleepUnlessClosing sleeps and answers false once
/// the program closes, which also ends the wait without a shutdown.
void shutDown(TempDB &tempDb, const std::function<bool(int ms)> &sleepUnlessClosing,
              const ShutdownJob &job, const std::optional<QString> &password);
