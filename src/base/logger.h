// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Path of "marrowvaledm.log" in the configuration folder.
QString logFilePath();

/// Creates the log file when it is missing.
void startLogger();

/// Empties the log file in place: a record written meanwhile, by this or
/// another process, lands at the start of the emptied file. False when the
/// file cannot be emptied.
bool clearLog();

/// Writes one record: "INFO" at level INFO, "ERROR" at level ERROR, anything
/// else at level WARNING. Safe from any thread; records never interleave.
void sendToLog(const QString &text = QString(), const QString &type = QStringLiteral("INFO"));
