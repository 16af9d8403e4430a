// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// Download and proxy passwords in the operating system's credential store
/// (Secret Service, Keychain, Credential Manager), under the service
/// "marrowvale_download_manager" and the account "<gid>/<key>". The calls
/// block until the store answers, so any thread may use them. When no store
/// answers, passwords are kept in memory for this run only (one WARNING in the
/// log). Passwords never reach the log.
namespace CredentialStore {

QString serviceName();

void writePassword(const QString &gid, const QString &key, const QString &password);
/// The stored password; no value when there is no entry.
std::optional<QString> readPassword(const QString &gid, const QString &key);
void deletePassword(const QString &gid, const QString &key);

/// Whether this run keeps passwords in memory because no store answered.
bool usingMemoryFallback();

} // namespace CredentialStore
