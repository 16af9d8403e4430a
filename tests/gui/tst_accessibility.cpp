// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_download.h"
#include "browser_plugin_queue.h"
#include "db_fixtures.h"
#include "guitestmain.h"
#include "logger.h"
#include "properties.h"
#include "text_queue.h"
#include "window_fixture.h"
#include "windows_notification.h"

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

const QString kVideo = DbFixtures::gid(1);
const QString kAudio = DbFixtures::gid(2);
const QString kSingle = DbFixtures::gid(3);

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

class TestAccessibility : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QList<QPointer<QWidget>> m_opened;

    template <typename Window> Window *shown(Window *window) {
        m_opened << window;
        window->show();
        return window;
    }

    QString linkFile() const {
        const QString path = QDir::home().filePath(QStringLiteral("links.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(m_server.url(QStringLiteral("/one.zip")).toUtf8());
        return path;
    }

    // Opens every window the program has, each as its own code opens it
    // where it can, and answers them by class name.
    std::map<QString, QWidget *> openEveryWindow() {
        MainWindow *main = shown(m_window.get());
        const auto ignore = [](auto &&...) {};
        main->addLinkButtonPressed();
        main->showVideoFinderAddLinkWindow();
        main->progressBarOpen(kSingle);
        main->progressBarOpen(kVideo);
        main->pluginQueue({{{QStringLiteral("link"), m_server.url(QStringLiteral("/one.zip"))}}});
        shown(new TextQueue(main, linkFile(), ignore, main->marrowvale_setting));
        shown(new PropertiesWindow(main, ignore, kSingle, main->marrowvale_setting));
        shown(new AfterDownloadWindow(
            nullptr,
            {{QStringLiteral("gid"), kSingle},
             {QStringLiteral("link"), m_server.url(QStringLiteral("/one.zip"))},
             {QStringLiteral("file_name"), QStringLiteral("one.zip")},
             {QStringLiteral("size"), QStringLiteral("1 KiB")}},
            main->marrowvale_setting, *main->marrowvale_db));
        shown(new Windows_Notification(nullptr, 60000, QStringLiteral("one.zip"),
                                       QStringLiteral("Download Complete"),
                                       main->marrowvale_setting));

        std::map<QString, QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !qobject_cast<QMenu *>(widget))
                windows.emplace(QString::fromLatin1(widget->metaObject()->className()), widget);
        }
        // A video-finder pair's properties, which add a second link field.
        windows.emplace(QStringLiteral("PropertiesWindow (pair)"),
                        shown(new PropertiesWindow(main, ignore, kVideo, main->marrowvale_setting,
                                                   DbFixtures::videoPair(kVideo, kAudio))));
        return windows;
    }

private slots:
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        startLogger();
        m_server.setResource("/one.zip", HttpResource());
    }
    void cleanup() {
        for (const QPointer<QWidget> &window : m_opened) {
            if (window && window != m_window.get())
                delete window;
        }
        m_opened.clear();
        endCase();
    }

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
        startCase();
        m_store.setValue(QStringLiteral("settings/locale"), locale);
        m_store.setValue(QStringLiteral("ui_direction"), uiDirection);
        m_store.sync();
        storeSingleDownload(kVideo, QStringLiteral("/one.zip"));
        storeSingleDownload(kAudio, QStringLiteral("/one.zip"));
        storeSingleDownload(kSingle, QStringLiteral("/one.zip"));
        {
            MarrowvaleDB db;
            QVERIFY(db.insertInVideoFinderTable({DbFixtures::videoPair(kVideo, kAudio)}));
        }
        openReadyWindow();

        const std::map<QString, QWidget *> windows = openEveryWindow();
        QStringList kinds;
        for (const auto &[kind, window] : windows)
            kinds << kind;
        QCOMPARE(kinds, QStringList(
                            {QStringLiteral("AddLinkWindow"), QStringLiteral("AfterDownloadWindow"),
                             QStringLiteral("BrowserPluginQueue"), QStringLiteral("MainWindow"),
                             QStringLiteral("ProgressWindow"), QStringLiteral("PropertiesWindow"),
                             QStringLiteral("PropertiesWindow (pair)"), QStringLiteral("TextQueue"),
                             QStringLiteral("VideoFinderAddLink"),
                             QStringLiteral("VideoFinderProgressWindow"),
                             QStringLiteral("Windows_Notification")}));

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
