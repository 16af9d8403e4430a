// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// Text values under HKEY_CURRENT_USER. On other systems there is no registry:
/// writes and removals fail and reads find nothing.
namespace WindowsRegistry {

/// Sets the REG_SZ value name (empty: the key's default value), creating the key.
bool setValue(const QString &key, const QString &name, const QString &value);
std::optional<QString> value(const QString &key, const QString &name);
bool removeValue(const QString &key, const QString &name);

} // namespace WindowsRegistry
