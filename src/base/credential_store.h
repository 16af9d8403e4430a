// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include <optional>

/// Download and proxy passwords in the operating system's credential store
/// (Secret Service, Keychain, Credential Manager), under the service
/// "marrowvale_download_manager" and the account "<gid>/<key>". The calls
/// block until the store answers, so any thread may use them. The first one
/// checks, within a second, that the store can take passwords without asking
/// the user (on Linux and the BSDs: a session bus, a running Secret Service,
/// its default collection unlocked). When it cannot, or stops answering,
/// passwords are kept in memory for this run only (one WARNING in the log)
/// and no later call waits for the store. Passwords never reach the log.
namespace CredentialStore {

QString serviceName();

void writePassword(const QString &gid, const QString &key, const QString &password);
/// The stored password; no value when there is no entry.
std::optional<QString> readPassword(const QString &gid, const QString &key);
void deletePassword(const QString &gid, const QString &key);

/// Whether this run keeps passwords in memory because no store answered.
bool usingMemoryFallback();

/// Starts the check in the background, so that a later call need not wait
/// for it; tell runs once, queued to context's thread, when the run keeps
/// passwords in memory (at once when it does already).
void whenKeptInMemory(QObject *context, std::function<void()> tell);

} // namespace CredentialStore
