// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Moves the records that versions before 2.6 kept in plain files of the
/// configuration folder ("queues_list", "download_list_file",
/// "category_folder", "download_info") into the main database and deletes the
/// old files. Nothing happens when there is no "queues_list". Returns false
/// with the reason in *error when a file cannot be read or a record cannot be
/// written; the caller then resets the database. Entries whose gid or queue
/// name could lead a path out of its folder are skipped and logged.
bool compatibility(QString *error = nullptr);
