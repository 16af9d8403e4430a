// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

/// The user's settings with their defaults, in their documented order. Keys are
/// relative to the group "settings" of the store.
class DefaultSettings {
public:
    using Entry = std::pair<QString, QVariant>;

    explicit DefaultSettings(QList<Entry> entries)
        : m_entries(std::move(entries)) {}

    QStringList keys() const;
    bool contains(const QString &key) const;
    /// The default of key; an invalid QVariant for a key that is not a setting.
    QVariant value(const QString &key) const;

    QList<Entry>::const_iterator begin() const { return m_entries.cbegin(); }
    QList<Entry>::const_iterator end() const { return m_entries.cend(); }
    int size() const { return m_entries.size(); }

private:
    QList<Entry> m_entries;
};

/// Style, colour scheme and icon theme that suit a platform.
struct AppearanceDefaults {
    QString style;
    QString colorScheme;
    QString icons;
    bool operator==(const AppearanceDefaults &other) const {
        return style == other.style && colorScheme == other.colorScheme && icons == other.icons;
    }
};

/// Whether a GTK 3 settings file asks for a dark theme: the last line naming
/// "gtk-application-prefer-dark-theme" decides, "true" on it means dark.
bool gtkPrefersDarkTheme(const QString &settingsFile);

/// The GTK 3 settings file that applies to home: the user's, else the system's;
/// empty when neither is a file.
QString gtkSettingsFile(const QString &home);

/// The appearance defaults for an OS, a desktop and the Qt styles on offer
/// (compared exactly). home is where the user's GTK settings live.
AppearanceDefaults defaultAppearance(const QString &osName, const std::optional<QString> &desktop,
                                     const QStringList &offeredStyles, const QString &home);

/// The defaults of the running platform. offeredStyles are the styles of the Qt
/// in use (QStyleFactory::keys()); the core has no widgets, so callers pass them.
DefaultSettings returnDefaultSettings(const QStringList &offeredStyles);
