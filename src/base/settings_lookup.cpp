// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_lookup.h"

#include <QHash>
#include <QSettings>

namespace {

// Keys here are full store paths, unlike the Settings readers, which add "settings/" themselves.
// The table is built once, on the first call. A key not listed gets an invalid QVariant as its
// fallback.
const QHash<QString, QVariant> &knownDefaults() {
    static const QHash<QString, QVariant> defaults = {
        {QStringLiteral("ui_direction"), QStringLiteral("ltr")},
        {QStringLiteral("settings/locale"), QStringLiteral("en_US")},
        {QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark")},
        {QStringLiteral("settings/toolbar_icon_size"), 32},
        {QStringLiteral("settings/notification"), QStringLiteral("Native notification")},
        {QStringLiteral("settings/after-dialog"), QStringLiteral("yes")},
        {QStringLiteral("settings/sound"), QStringLiteral("yes")},
        {QStringLiteral("settings/sound-volume"), 100},
        {QStringLiteral("settings/shortcuts/delete_shortcut"), QStringLiteral("Ctrl+D")},
        {QStringLiteral("settings/shortcuts/remove_shortcut"), QStringLiteral("Ctrl+R")},
        {QStringLiteral("settings/shortcuts/add_new_download_shortcut"), QStringLiteral("Ctrl+N")},
        {QStringLiteral("settings/shortcuts/import_text_shortcut"), QStringLiteral("Ctrl+O")},
        {QStringLiteral("settings/shortcuts/video_finder_shortcut"), QStringLiteral("Ctrl+V")},
        {QStringLiteral("settings/shortcuts/quit_shortcut"), QStringLiteral("Ctrl+Q")},
        {QStringLiteral("settings/shortcuts/hide_window_shortcut"), QStringLiteral("Ctrl+W")},
        {QStringLiteral("settings/shortcuts/move_up_selection_shortcut"),
         QStringLiteral("Ctrl+Up")},
        {QStringLiteral("settings/shortcuts/move_down_selection_shortcut"),
         QStringLiteral("Ctrl+Down")},
    };
    return defaults;
}

} // namespace

QVariant settingValue(const QSettings &store, const QString &key) {
    // A value in the store wins; the table entry is used only when the store lacks the key.
    return store.value(key, knownDefaults().value(key));
}

QVariant settingValue(const QString &key) {
    // With only organisation and application given, QSettings uses the native format and user
    // scope. That is the same store that Settings::openStore() opens.
    const QSettings store(QStringLiteral("marrowvale_download_manager"),
                          QStringLiteral("marrowvale"));
    return settingValue(store, key);
}
