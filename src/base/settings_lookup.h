// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

class QSettings;

/// The value of a settings key ("settings/icons", "ui_direction", ...) with its
/// documented default when the store lacks it. The windows and the
/// notification service read their few keys through this one function.
QVariant settingValue(const QSettings &store, const QString &key);

/// The same for the program's own settings store.
QVariant settingValue(const QString &key);
