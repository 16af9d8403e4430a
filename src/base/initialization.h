// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "default_settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

/// The maintenance that the instance holding the lock runs at every start,
/// before the command line is handled: folders, log header, databases,
/// missing settings, download folders, browser manifests, layout direction and
/// the migrations of older layouts. Failures are logged; start-up goes on.
/// offeredStyles are the styles of the Qt in use (QStyleFactory::keys()).
void initialization(const QStringList &offeredStyles);

/// The damaged main databases that start-up kept aside (keepDamagedDatabase)
/// and the user has not been told of yet: the kept files' paths. A start
/// apart from the browser runs start-up twice, so the note is a file.
QStringList untoldDamagedDatabases();
/// The user has been told.
void forgetDamagedDatabases();

/// Empties the download list (the main database's tables, made first when
/// missing) and clears every setting. Empty when both worked, else what failed.
QString resetMarrowvale();

/// Appends the start header to the log file, first cutting a log of 300 lines
/// or more down to its last 200 lines.
void writeLogHeader(const QDateTime &now = QDateTime::currentDateTime());

/// "rtl" for the right-to-left interface languages, else "ltr".
QString uiDirectionForLocale(const QString &locale);

/// Keeps every stored setting, fills in missing ones from defaults and
/// replaces download folders that no longer exist by their defaults.
void fillMissingSettings(const DefaultSettings &defaults);

/// Creates the download folders, with the type subfolders when "subfolder" is "yes".
void createDownloadFolders();

/// The log line for the two results of one browser's integration.
QString browserIntegrationLogMessage(const QString &browser, bool jsonDone,
                                     std::optional<bool> nativeDone);
