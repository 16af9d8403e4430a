// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "logger.h"

#include <QMutex>
#include <QSettings>

#include <optional>

namespace {

// Prefix for every key that the generic readers and writers take; uiDirection() and
// layoutVersion() skip it and use full store paths.
const QString kGroup = QStringLiteral("settings/");

// Shared by all threads; the mutex guards both the lazy first computation in defaults() and a
// replacement by useDefaults().
struct DefaultsCache {
    QMutex mutex;
    std::optional<DefaultSettings> defaults;
};

DefaultsCache &defaultsCache() {
    static DefaultsCache cache;
    return cache;
}

// Goes through text, so a stored " 42 " reads as 42; anything that is not a whole int, including
// an empty or invalid value, gives no value.
std::optional<int> toWholeNumber(const QVariant &value) {
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (ok)
        return number;
    return std::nullopt;
}

std::optional<QList<int>> toWholeNumbers(const QVariant &value) {
    // An ini store gives a list back as a QStringList, others as a QVariantList.
    const QVariantList items = value.toList();
    // An empty list counts as unusable, so numbers() falls back to the default.
    if (items.isEmpty())
        return std::nullopt;
    QList<int> numbers;
    for (const QVariant &item : items) {
        const std::optional<int> number = toWholeNumber(item);
        // One bad item rejects the whole list: ("1", "x") gives no value.
        if (!number)
            return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

} // namespace

namespace Settings {

std::unique_ptr<QSettings> openStore() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("marrowvale_download_manager"),
                                       QStringLiteral("marrowvale"));
}

void useDefaults(const DefaultSettings &defaults) {
    DefaultsCache &cache = defaultsCache();
    QMutexLocker locker(&cache.mutex);
    cache.defaults = defaults;
}

DefaultSettings defaults() {
    DefaultsCache &cache = defaultsCache();
    QMutexLocker locker(&cache.mutex);
    // A read before useDefaults() computes the defaults with an empty style list and caches them;
    // a later useDefaults() replaces that cached copy.
    if (!cache.defaults)
        cache.defaults = returnDefaultSettings(QStringList());
    return *cache.defaults;
}

QVariant value(const QString &key) {
    // A fresh store is opened for each read. A missing key gives an invalid QVariant, and only
    // then is the default looked up.
    const QVariant stored = openStore()->value(kGroup + key);
    return stored.isValid() ? stored : defaults().value(key);
}

QString text(const QString &key) {
    return value(key).toString();
}

bool flag(const QString &key) {
    return text(key) == QLatin1String("yes");
}

int number(const QString &key) {
    // value() may return stored text that is not a number, such as "abc"; the default is then
    // converted on its own, and 0 results when it is missing or not a number either.
    if (const std::optional<int> stored = toWholeNumber(value(key)))
        return *stored;
    return toWholeNumber(defaults().value(key)).value_or(0);
}

QList<int> numbers(const QString &key) {
    if (const std::optional<QList<int>> stored = toWholeNumbers(value(key)))
        return *stored;
    return toWholeNumbers(defaults().value(key)).value_or(QList<int>());
}

void setValue(const QString &key, const QVariant &value) {
    openStore()->setValue(kGroup + key, value);
}

void setFlag(const QString &key, bool on) {
    setValue(key, on ? QStringLiteral("yes") : QStringLiteral("no"));
}

QString uiDirection() {
    const QString direction = openStore()->value(QStringLiteral("ui_direction")).toString();
    // Only the exact text "rtl" is kept; "RTL", an empty value or anything else reads as "ltr".
    return direction == QLatin1String("rtl") ? direction : QStringLiteral("ltr");
}

void setUiDirection(const QString &direction) {
    openStore()->setValue(QStringLiteral("ui_direction"), direction);
}

double layoutVersion() {
    bool ok = false;
    const double version =
        openStore()->value(QStringLiteral("version/version")).toString().trimmed().toDouble(&ok);
    return ok ? version : 2.5;
}

void setLayoutVersion(double version) {
    openStore()->setValue(QStringLiteral("version/version"), version);
}

bool sync(QSettings &store) {
    // Errors are only visible through status() after the flush.
    store.sync();
    if (store.status() == QSettings::NoError)
        return true;
    sendToLog(QStringLiteral("settings could not be written: ") + store.fileName(),
              QStringLiteral("ERROR"));
    return false;
}

} // namespace Settings
