// SPDX-License-Identifier: GPL-3.0-or-later
#include "every_window.h"
#include "guitestmain.h"
#include "logger.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>

#include <map>

namespace {

// Where a control sits, for the failure message.
QString describe(const QAccessibleInterface *face) {
    const QObject *object = face->object();
    QString place = object ? QString::fromLatin1(object->metaObject()->className()) +
                                 QLatin1Char(' ') + object->objectName()
                           : QStringLiteral("(no object)");
    return place + QStringLiteral(" role ") + QString::number(face->role());
}

// Qt 5's table and tree interfaces answer no state; the view itself tells.
bool focusable(const QAccessibleInterface *face, const QAccessible::State &state) {
    if (state.focusable)
        return true;
    const auto *view = qobject_cast<const QAbstractItemView *>(face->object());
    return view && view->isVisible() && view->focusPolicy() != Qt::NoFocus;
}

// Every focusable, shown control under face that a screen reader would
// announce without a name. Item views are not entered: their cells carry
// the data they show, not the names of controls.
void collectUnnamed(QAccessibleInterface *face, QStringList &unnamed) {
    const QAccessible::State state = face->state();
    if (state.invisible)
        return;
    if (focusable(face, state) && face->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(face);
    if (face->tableInterface())
        return;
    for (int i = 0; i < face->childCount(); ++i) {
        if (QAccessibleInterface *child = face->child(i))
            collectUnnamed(child, unnamed);
    }
}

// The walk over every page of every tab widget, since a hidden page's
// controls are invisible to it.
QStringList unnamedControls(QWidget *window) {
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (tabs->window() != window)
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            collectUnnamed(QAccessible::queryAccessibleInterface(tabs), unnamed);
        }
        tabs->setCurrentIndex(shown);
    }
    unnamed.removeDuplicates();
    return unnamed;
}

bool insideTimeField(const QWidget *widget, const QWidget *window) {
    for (const QWidget *each = widget; each && each != window; each = each->parentWidget()) {
        if (qobject_cast<const QDateTimeEdit *>(each))
            return true;
    }
    return false;
}

// Every widget of window whose direction is not the one asked: time fields
// and what they hold read left to right, everything else follows direction.
QStringList misdirected(QWidget *window, Qt::LayoutDirection direction) {
    QStringList wrong;
    if (window->layoutDirection() != direction)
        wrong << QStringLiteral("the window");
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window)
            continue;
        const Qt::LayoutDirection expected =
            insideTimeField(widget, window) ? Qt::LeftToRight : direction;
        if (widget->layoutDirection() != expected)
            wrong << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                         widget->objectName();
    }
    return wrong;
}

} // namespace

class TestAccessibility : public QObject, protected EveryWindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        prepareEveryWindow();
        startLogger();
    }
    void cleanup() { closeEveryWindow(); }

    // Every window in English and in Persian: no focusable control without
    // a name, and the layout follows the language while time fields read
    // left to right.
    void everyWindow_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("uiDirection");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("en_US") << "en_US"
                               << "ltr" << Qt::LeftToRight;
        QTest::newRow("fa_IR") << "fa_IR"
                               << "rtl" << Qt::RightToLeft;
    }
    void everyWindow() {
        QFETCH(QString, locale);
        QFETCH(QString, uiDirection);
        QFETCH(Qt::LayoutDirection, direction);
        startEveryWindow(locale, uiDirection);
        const std::map<QString, QWidget *> windows = openEveryWindow();
        QCOMPARE(kinds(windows), everyKind());

        // The video finder's format area shows once a listing has come.
        for (const char *area : {"format_selection_frame", "advanced_format_selection_frame"})
            windows.at(QStringLiteral("VideoFinderAddLink"))
                ->findChild<QFrame *>(QLatin1String(area))
                ->show();

        QStringList problems;
        for (const auto &[kind, window] : windows) {
            for (const QString &control : unnamedControls(window))
                problems << kind + QStringLiteral(": no name: ") + control;
            for (const QString &widget : misdirected(window, direction))
                problems << kind + QStringLiteral(": direction: ") + widget;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
