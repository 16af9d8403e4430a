// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data_base.h"

#include <QList>
#include <QString>
#include <QVariantMap>

/// Leaving work for the instance that holds the lock: flag files in the
/// temporary folder and the plugin mailbox.
namespace HandOff {

/// Stores the plugin link records in the mailbox and only then creates the
/// flag "marrowvale-plugin-ready" (when missing), so the running instance
/// never sees the flag before the rows. The passwords written into the
/// links go by route first (this process keeps them when none is given).
/// False (and an ERROR line in the log) when the records could not be stored.
bool storePluginLinks(const QList<QVariantMap> &links, const QString &tmpFolder,
                      const PluginsDB::PasswordRoute &route = PluginsDB::PasswordRoute());

/// The route of passwords to the instance that runs in instanceFolder: its
/// socket; when that fails, the credential store if one answers. Otherwise
/// they are lost: a WARNING (without them) says so and *lost is set.
PluginsDB::PasswordRoute toRunningInstance(const QString &instanceFolder, bool *lost);

/// Set for a copy of the program started apart with passwords on its
/// standard input.
inline constexpr char kPasswordsOnInput[] = "MARROWVALE_PASSWORDS_ON_INPUT";

/// In a copy started apart with passwords (kPasswordsOnInput): reads them
/// from standard input, which then leads nowhere, and keeps them (this
/// process is the instance) or hands them to the instance that runs in
/// instanceFolder. Runs before any thread, as it changes the environment.
void takePasswordsFromInput(bool instance, const QString &instanceFolder, bool *lost);

/// Creates the empty flag "show-window", replacing any.
bool askToShowWindow(const QString &tmpFolder);

} // namespace HandOff
