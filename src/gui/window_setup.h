// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QLatin1String>
#include <QPoint>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <utility>

class QFrame;
class QSettings;
class QTabWidget;
class QTranslator;
class QWidget;

/// The set-up every window shares: icons of the theme, the window icon, the
/// translation, the layout direction and the stored geometry.
namespace windowSetup {

/// The icon name of the icon theme theme (":/<theme>/<name>.svg"); an empty
/// icon when the theme has no such icon, logged as a WARNING once per theme
/// and name.
QIcon themeIcon(const QString &theme, const QString &name);

/// The desktop theme's icon "marrowvale", else the program's own.
QIcon marrowvaleWindowIcon();

/// Makes "settings/locale" the default locale and installs its translation
/// into the application when the resources carry one.
void installTranslation(QTranslator &translator);

/// The direction that the key "ui_direction" asks for.
Qt::LayoutDirection layoutDirection();

/// What every dialog starts with: the translation, the layout direction
/// and the window icon.
void prepareWindow(QWidget *window, QTranslator &translator);

/// Gives widget its object name and answers it, so that a layout builds
/// each control in one line.
template <typename T> T *named(T *widget, const char *name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

/// Gives each control the name that screen readers announce, the text
/// (marked with QT_TRANSLATE_NOOP) translated in context; for controls whose
/// own text does not name them.
void nameControls(const char *context,
                  std::initializer_list<std::pair<QWidget *, const char *>> names);

/// A new, empty page of tabs under title. Pages join their tab widget before
/// their controls are made: moving a filled page there has every control
/// take its style again, which is dear under a style sheet.
QWidget *addPage(QTabWidget *tabs, const char *name, const QString &title);

/// A raised, styled frame that holds a group of options.
QFrame *optionFrame(const char *name, QWidget *parent);

/// Resizes and moves a window to "<group>/size" and "<group>/position".
void restoreGeometry(QWidget *window, const QSettings &store, const QString &group,
                     const QSize &defaultSize, const QPoint &defaultPosition);
/// Stores the window's size and position under its group and syncs the store.
void saveGeometry(const QWidget *window, QSettings &store, const QString &group);

} // namespace windowSetup
