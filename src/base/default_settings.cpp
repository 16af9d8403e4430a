// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_settings.h"

#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

// Answers the keys in the order of the entry list, which returnDefaultSettings fixes; a key that
// appears twice is listed twice.
QStringList DefaultSettings::keys() const {
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        result.append(entry.first);
    return result;
}

// Every default here is a valid QVariant, an empty QString included, because a QVariant holding a
// null QString still has a type; only keys missing from the list answer false.
bool DefaultSettings::contains(const QString &key) const {
    return value(key).isValid();
}

// Linear search from the front: when a key appears twice, the first entry wins.
QVariant DefaultSettings::value(const QString &key) const {
    for (const Entry &entry : m_entries)
        if (entry.first == key)
            return entry.second;
    return QVariant();
}

// A missing path or a file that cannot be opened reads as "not dark". So does a file without the
// key.
bool gtkPrefersDarkTheme(const QString &settingsFile) {
    QFile file(settingsFile);
    if (settingsFile.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool dark = false;
    QTextStream stream(&file);
    QString line;
    // Each matching line overwrites the earlier answer. For example,
    // "gtk-application-prefer-dark-theme=true" followed by "...=0" ends as not dark.
    while (stream.readLineInto(&line))
        if (line.contains(QLatin1String("gtk-application-prefer-dark-theme")))
            dark = line.contains(QLatin1String("true"));
    return dark;
}

QString gtkSettingsFile(const QString &home) {
    const QString user = home + QStringLiteral("/.config/gtk-3.0/settings.ini");
    if (QFileInfo(user).isFile())
        return user;
    const QString system = QStringLiteral("/etc/gtk-3.0/settings.ini");
    if (QFileInfo(system).isFile())
        return system;
    return QString();
}

// Starts from Fusion, Dark Fusion and Breeze-Dark icons, which every branch keeps unless a wanted
// style is on offer. On Windows, for example, the result stays exactly that.
AppearanceDefaults defaultAppearance(const QString &osName, const std::optional<QString> &desktop,
                                     const QStringList &offeredStyles, const QString &home) {
    AppearanceDefaults result{QStringLiteral("Fusion"), QStringLiteral("Dark Fusion"),
                              QStringLiteral("Breeze-Dark")};
    const auto offers = [&offeredStyles](const char *style) {
        return offeredStyles.contains(QLatin1String(style), Qt::CaseSensitive);
    };

    if (osName == QLatin1String("Linux") || osName == QLatin1String("FreeBSD") ||
        osName == QLatin1String("OpenBSD")) {
        // A desktop with no value compares unequal to "KDE", so it falls through to the GTK
        // checks.
        if (desktop == QStringLiteral("KDE")) {
            if (offers("Breeze")) {
                result.style = QStringLiteral("Breeze");
                result.colorScheme = QStringLiteral("System");
            }
        } else if (gtkPrefersDarkTheme(gtkSettingsFile(home))) {
            // Without Adwaita-Dark on offer, the dark GTK case keeps the Fusion starting values,
            // including Dark Fusion.
            if (offers("Adwaita-Dark")) {
                result.style = QStringLiteral("Adwaita-Dark");
                result.colorScheme = QStringLiteral("System");
            }
        } else {
            // Only the light GTK case switches the icons to Breeze. Without Adwaita on offer, it
            // falls back to Fusion with the Light Fusion scheme.
            result.icons = QStringLiteral("Breeze");
            if (offers("Adwaita")) {
                result.style = QStringLiteral("Adwaita");
                result.colorScheme = QStringLiteral("System");
            } else {
                result.colorScheme = QStringLiteral("Light Fusion");
            }
        }
    } else if (osName == QLatin1String("Darwin") && offers("macintosh")) {
        // On Darwin without the macintosh style, the Fusion starting values stay.
        result = {QStringLiteral("macintosh"), QStringLiteral("System"), QStringLiteral("Breeze")};
    }
    return result;
}

// The order of the entries below becomes the order that keys() and iteration report.
DefaultSettings returnDefaultSettings(const QStringList &offeredStyles) {
    const auto [osName, desktop] = osAndDesktopEnvironment();
    const QString home = QDir::homePath();
    const AppearanceDefaults appearance = defaultAppearance(osName, desktop, offeredStyles, home);
    const QString yes = QStringLiteral("yes");
    const QString no = QStringLiteral("no");
    // Only the Windows path is converted to native separators; elsewhere "/.marrowvale" under home
    // is used as written.
    const QString downloadPathTemp =
        osName == QLatin1String("Windows")
            ? QDir::toNativeSeparators(home + QStringLiteral("/AppData/Local/marrowvale"))
            : home + QStringLiteral("/.marrowvale");
    const QString downloadPath =
        QDir::toNativeSeparators(home + QStringLiteral("/Downloads/Marrowvale"));

    QList<DefaultSettings::Entry> entries{
        {QStringLiteral("locale"), QStringLiteral("en_US")},
        {QStringLiteral("toolbar_icon_size"), 32},
        {QStringLiteral("wait-queue"), QVariantList{0, 0}},
        {QStringLiteral("awake"), no},
        {QStringLiteral("custom-font"), no},
    };
    // Adds "column0" through "column7", then "column10", "column11" and "column12", each "yes"; no
    // entry is made for the numbers the list skips.
    for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
        entries.append({QStringLiteral("column") + QString::number(column), yes});
    entries += {
        {QStringLiteral("subfolder"), yes},
        {QStringLiteral("startup"), no},
        {QStringLiteral("show-progress"), yes},
        {QStringLiteral("show-menubar"), no},
        {QStringLiteral("show-sidepanel"), yes},
        {QStringLiteral("rpc-port"), 6801},
        {QStringLiteral("notification"), QStringLiteral("Native notification")},
        {QStringLiteral("after-dialog"), yes},
        {QStringLiteral("tray-icon"), yes},
        {QStringLiteral("browser-marrowvale"), yes},
        {QStringLiteral("hide-window"), yes},
        {QStringLiteral("max-tries"), 5},
        {QStringLiteral("retry-wait"), 0},
        {QStringLiteral("timeout"), 60},
        {QStringLiteral("connections"), 16},
        {QStringLiteral("download_path_temp"), downloadPathTemp},
        {QStringLiteral("download_path"), downloadPath},
        {QStringLiteral("sound"), yes},
        {QStringLiteral("sound-volume"), 100},
        {QStringLiteral("style"), appearance.style},
        {QStringLiteral("color-scheme"), appearance.colorScheme},
        {QStringLiteral("icons"), appearance.icons},
        {QStringLiteral("font"), QStringLiteral("Ubuntu")},
        {QStringLiteral("font-size"), 9},
        {QStringLiteral("aria2_path"), QString()},
        {QStringLiteral("video_finder/max_links"), QStringLiteral("3")},
        {QStringLiteral("shortcuts/delete_shortcut"), QStringLiteral("Ctrl+D")},
        {QStringLiteral("shortcuts/remove_shortcut"), QStringLiteral("Ctrl+R")},
        {QStringLiteral("shortcuts/add_new_download_shortcut"), QStringLiteral("Ctrl+N")},
        {QStringLiteral("shortcuts/import_text_shortcut"), QStringLiteral("Ctrl+O")},
        {QStringLiteral("shortcuts/video_finder_shortcut"), QStringLiteral("Ctrl+V")},
        {QStringLiteral("shortcuts/quit_shortcut"), QStringLiteral("Ctrl+Q")},
        {QStringLiteral("shortcuts/hide_window_shortcut"), QStringLiteral("Ctrl+W")},
        {QStringLiteral("shortcuts/move_up_selection_shortcut"), QStringLiteral("Ctrl+Up")},
        {QStringLiteral("shortcuts/move_down_selection_shortcut"), QStringLiteral("Ctrl+Down")},
    };
    // The list is moved into the object, so this function builds it only once per call.
    return DefaultSettings(std::move(entries));
}
