// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download_host.h"
#include "xmlrpc.h"

#include <QDateTime>
#include <QReadWriteLock>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

/// The only code that talks to aria2: starting it, handing downloads over,
/// reading their status, and pause, resume, stop and limits. Every function
/// may be called from any thread.

// --- The engine ---------------------------------------------------------

/// Starts aria2c with a fresh secret and answers as aria2Version().
QVariant startAria();
/// aria2's version struct (a QVariantMap with "version"), or the text
/// "did not respond". An engine that does not know our secret does not count.
QVariant aria2Version();
/// true when aria2 accepted the shutdown.
bool shutDown();
/// Ends the engine this program started, by its process id; never any other.
void killAria();
/// Waits up to timeoutMs for the engine this program started to end; true
/// when it has ended (or none of ours runs).
bool waitForEngineEnd(int timeoutMs);
/// Process id of the engine this program started last, 0 when none.
qint64 ariaProcessId();
/// Whether the engine this program started still runs, looked at by its
/// process id without asking it; false when none of ours is known.
bool ourEngineRunning();
/// One call to the engine with our secret as the first parameter.
XmlRpc::Reply aria2Call(const QString &method, const QVariantList &params = {});

/// The aria2 executable for an OS name, the "aria2_path" setting and the
/// folder of the program's own executable.
QString aria2Executable(const QString &osName, const QString &aria2Path, const QString &appFolder);

// --- Downloads ----------------------------------------------------------

/// Hands the stored download to aria2 under its gid; returns once it was
/// handed over, refused or cancelled and its end-time watch is over.
void downloadAria(const QString &gid, DownloadHost *host);
/// Every hand-over holds it for reading while it reads the temporary folder
/// and hands the download over; moving the partial files to another
/// temporary folder holds it for writing, so no download starts half-way
/// between the two folders.
QReadWriteLock &handOverLock();
/// (gids, converted records) of aria2's active downloads; no value when aria2 is silent.
std::optional<std::pair<QStringList, QList<QVariantMap>>> tellActive();
/// The same for the first count downloads that wait in aria2's queue or are
/// paused; such a download has nothing to finish, so this never completes one.
std::optional<std::pair<QStringList, QList<QVariantMap>>> tellWaiting(int count);
/// The converted record of gid, completing a finished download; no value when
/// aria2 is silent or does not know the gid.
std::optional<QVariantMap> tellStatus(const QString &gid, DownloadHost *host);
/// A download record made of aria2's status struct.
QVariantMap convertDownloadInformation(const QVariantMap &status);
/// Moves a finished file into folder under a free name; answers its final path.
QString downloadCompleteAction(DownloadHost *host, const QString &path, const QString &folder,
                               const QString &fileName, std::optional<qint64> size);
/// The folder, or its type subfolder when subfolder is "yes".
QString findDownloadPath(const QString &fileName, const QString &folder, const QString &subfolder);

/// The gid when aria2 removed it, "stopped" for a scheduled one, "None" when aria2 was silent.
QString downloadStop(const QString &gid, DownloadHost *host);
std::optional<QString> downloadPause(const QString &gid);
std::optional<QString> downloadUnpause(const QString &gid);
/// Whether the engine took the limit; it refuses one for a download it does
/// not hold (not started yet, or ended).
bool limitSpeed(const QString &gid, const QString &limit);

// --- Options handed to aria2 (pure) --------------------------------------

/// A speed limit ("0", "1.5M", "300K") as aria2 takes it ("0", "1536K", "300K").
QString aria2Limit(const QString &limit);
/// Cookie line first, then each "Name=Value" piece as "Name:Value".
QStringList headerLines(const QString &cookies, const QString &header);
/// A file name reduced to its last path component and made safe as a title is
/// (safeMediaName), a long one shortened before its extension; empty when
/// nothing usable is left.
QString safeOutName(const QString &out, const QString &osName);

// --- Time ---------------------------------------------------------------

/// "%Y/%m/%d , %H:%M:%S" of the clock.
QString nowDate();
/// hour * 60 + minute of an "H:mm" text; -1 when the text is no time.
int sigmaTime(const QString &time);
int nowTime();
/// "scheduled" once the start minute has come, "stopped" when stopped while
/// waiting or when the program closes meanwhile.
QString startTime(const QString &time, const QString &gid, DownloadHost *host);
/// Stops the download at the end minute unless it finished before.
void endTime(const QString &time, const QString &gid, DownloadHost *host);

/// The local time the schedules read; tests steer it. An empty function
/// restores the real clock.
void setScheduleClock(std::function<QDateTime()> clock);
