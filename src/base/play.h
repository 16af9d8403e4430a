// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

/// One outside program run to make a notification sound.
struct SoundCommand {
    QString program;
    QStringList arguments;
    bool wait = false; ///< run to its end instead of letting it go
    bool operator==(const SoundCommand &other) const {
        return program == other.program && arguments == other.arguments && wait == other.wait;
    }
};

/// The sound file of a sound kind ("ok", "fail", "warning", "critical",
/// "queue") on an OS: a file of the freedesktop stereo theme on Linux and the
/// BSDs, the bare file name elsewhere; empty for a kind without sound.
QString notificationSoundFile(const QString &osName, const QString &kind);

/// A volume percentage on paplay's scale: the whole part of 65536 × percent ÷ 100.
/// The percentage may be stored as a number or as text; anything else counts as 100.
qint64 paplayVolume(const QVariant &percent);

/// What playing file means on osName with "settings/sound" and
/// "settings/sound-volume" at these values; nothing when sound is off.
QList<SoundCommand> soundCommands(const QString &osName, const QString &soundSetting,
                                  const QVariant &volumePercent, const QString &file);

/// Plays one notification sound when sounds are on. Waits for paplay; called
/// on the window thread it plays on a worker thread, so the window never waits.
void playNotification(const QString &file);

/// True on the thread that runs the application's event loop.
bool onWindowThread();
