// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "default_settings.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

/// The one door to the settings store. Readers convert what they read, since
/// some stores hand numbers back as text, and fall back to the key's default
/// when nothing usable is stored. Keys are relative to the group "settings";
/// the functions whose names say "top-level" take full store paths.
namespace Settings {

/// The store itself: native format, user scope, organisation
/// "marrowvale_download_manager", application "marrowvale". For window
/// geometry and other values that keep their own defaults.
std::unique_ptr<QSettings> openStore();

/// Replaces the defaults that readers fall back to; start-up hands in the
/// defaults computed with the styles that the Qt in use offers.
void useDefaults(const DefaultSettings &defaults);
/// The defaults readers fall back to (computed without any offered style
/// until useDefaults() is called).
DefaultSettings defaults();

/// The stored value, or the default when the key is missing.
QVariant value(const QString &key);
/// The stored value as text ("" for a key with neither value nor default).
QString text(const QString &key);
/// A switch: true when the value is "yes".
bool flag(const QString &key);
/// A whole number; text that is not one falls back to the default.
int number(const QString &key);
/// A list of whole numbers ("wait-queue"); an unusable list falls back to the default.
QList<int> numbers(const QString &key);

void setValue(const QString &key, const QVariant &value);
/// Writes "yes" or "no".
void setFlag(const QString &key, bool on);

/// "rtl" or "ltr", as the last start wrote it; "ltr" when missing.
QString uiDirection();
void setUiDirection(const QString &direction);

/// The settings-layout version ("version/version"); 2.5 when missing or unreadable.
double layoutVersion();
void setLayoutVersion(double version);

/// Writes pending changes; false (and an ERROR line in the log) when the
/// store cannot be written.
bool sync(QSettings &store);

} // namespace Settings
