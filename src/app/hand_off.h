// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

/// Leaving work for the instance that holds the lock: flag files in the
/// temporary folder and the plugin mailbox.
namespace HandOff {

/// Stores the plugin link records in the mailbox and only then creates the
/// flag "marrowvale-plugin-ready" (when missing), so the running instance
/// never sees the flag before the rows. False (and an ERROR line in the log)
/// when the records could not be stored.
bool storePluginLinks(const QList<QVariantMap> &links, const QString &tmpFolder);

/// Creates the empty flag "show-window", replacing any.
bool askToShowWindow(const QString &tmpFolder);

} // namespace HandOff
