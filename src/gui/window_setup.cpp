// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_setup.h"

#include "logger.h"
#include "settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTranslator>
#include <QWidget>

#include <optional>

namespace {

// Stored as Qt's own size and point, or, by other writers, as a list of two
// numbers that may come back as texts.
std::optional<std::pair<int, int>> numberPair(const QVariant &value) {
    // A value that converts to a valid QSize, with non-negative width and height, is read first.
    if (value.canConvert<QSize>() && value.toSize().isValid())
        return std::make_pair(value.toSize().width(), value.toSize().height());
    // Points are matched by their exact type.
    if (value.userType() == QMetaType::QPoint)
        return std::make_pair(value.toPoint().x(), value.toPoint().y());
    // Example: ["800", " 600"] becomes (800, 600) after trimming. One or three entries, or a text
    // that is not a number, give no value, and the caller falls back to its default.
    const QStringList parts = value.toStringList();
    if (parts.size() != 2)
        return std::nullopt;
    bool firstOk = false;
    bool secondOk = false;
    const int first = parts.at(0).trimmed().toInt(&firstOk);
    const int second = parts.at(1).trimmed().toInt(&secondOk);
    if (!firstOk || !secondOk)
        return std::nullopt;
    return std::make_pair(first, second);
}

} // namespace

namespace windowSetup {

// Example: theme "dark" and name "play" give ":/dark/play.svg".
QIcon themeIcon(const QString &theme, const QString &name) {
    const QString path =
        QStringLiteral(":/") + theme + QLatin1Char('/') + name + QStringLiteral(".svg");
    if (QFile::exists(path))
        return QIcon(path);
    // Windows ask again on every theme change and selection; one line per
    // missing icon is enough to find it.
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker locker(&mutex);
    if (!reported.contains(path)) {
        reported.insert(path);
        sendToLog(QStringLiteral("The icon theme \"") + theme +
                      QStringLiteral("\" has no icon \"") + name + QStringLiteral("\""),
                  QStringLiteral("WARNING"));
    }
    // A missing icon gives a null QIcon on every call; only the log line is limited to once.
    return QIcon();
}

QIcon marrowvaleWindowIcon() {
    // fromTheme falls back to the bundled SVG when the desktop theme has no icon of that name.
    return QIcon::fromTheme(QStringLiteral("marrowvale"),
                            QIcon(QStringLiteral(":/marrowvale.svg")));
}

void prepareWindow(QWidget *window, QTranslator &translator) {
    // The translator is installed first, so tr() calls the window makes afterwards are translated.
    installTranslation(translator);
    window->setLayoutDirection(layoutDirection());
    window->setWindowIcon(marrowvaleWindowIcon());
}

void nameControls(const char *context,
                  std::initializer_list<std::pair<QWidget *, const char *>> names) {
    // Each name is translated when this runs, so the translator must already be installed.
    for (const auto &[control, name] : names)
        control->setAccessibleName(QCoreApplication::translate(context, name));
}

QWidget *addPage(QTabWidget *tabs, const char *name, const QString &title) {
    // The page is created with tabs as its parent before addTab, which follows the rule in the
    // header.
    auto *page = named(new QWidget(tabs), name);
    tabs->addTab(page, title);
    return page;
}

QFrame *optionFrame(const char *name, QWidget *parent) {
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

void installTranslation(QTranslator &translator) {
    const QString locale = Settings::text(QStringLiteral("locale"));
    // The locale becomes the default even when no translation loads, so number and date formats
    // still follow it.
    QLocale::setDefault(QLocale(locale));
    // load answers false when the resource is absent. The translator is then not installed, and
    // texts stay in their source language.
    if (translator.load(QStringLiteral(":/translations/locales/ui_") + locale))
        QCoreApplication::installTranslator(&translator);
}

Qt::LayoutDirection layoutDirection() {
    // Any other value, including an empty one, gives left to right.
    return Settings::uiDirection() == QLatin1String("rtl") ? Qt::RightToLeft : Qt::LeftToRight;
}

void restoreGeometry(QWidget *window, const QSettings &store, const QString &group,
                     const QSize &defaultSize, const QPoint &defaultPosition) {
    const auto size = numberPair(store.value(group + QStringLiteral("/size")));
    const auto position = numberPair(store.value(group + QStringLiteral("/position")));
    // Size and position fall back separately, so a stored size with an unreadable position still
    // restores the size.
    window->resize(size ? QSize(size->first, size->second) : defaultSize);
    window->move(position ? QPoint(position->first, position->second) : defaultPosition);
}

void saveGeometry(const QWidget *window, QSettings &store, const QString &group) {
    // The values are stored as QSize and QPoint, which the first two branches of numberPair read
    // back.
    store.setValue(group + QStringLiteral("/size"), window->size());
    store.setValue(group + QStringLiteral("/position"), window->pos());
    // sync writes the values at once rather than leaving them for later.
    store.sync();
}

} // namespace windowSetup
