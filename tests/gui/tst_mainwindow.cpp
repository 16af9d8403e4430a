// SPDX-License-Identifier: GPL-3.0-or-later
#include "addlink_ui.h"
#include "after_download_ui.h"
#include "bubble.h"
#include "buildconfig.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "icon_themes.h"
#include "ink.h"
#include "logger.h"
#include "mainwindow.h"
#include "progress_ui.h"
#include "stubs.h"
#include "testhome.h"
#include "text_queue_ui.h"
#include "useful_tools.h"
#include "window_fixture.h"
#include "window_setup.h"
#include "windows_notification.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>

#include <algorithm>
#include <atomic>
#include <optional>

namespace {

// For the life of the guard, PATH finds every program it found before but
// the named ones (through links in a folder of its own).
class PathWithout {
public:
    // Every file in each PATH folder, except the named programs, gets a link in the temporary
    // folder. When two folders hold the same name, only the first is linked, matching the order in
    // which PATH is searched. PATH is then set to that single folder, so the named programs cannot
    // be found.
    explicit PathWithout(const QStringList &programs)
        : m_path(qgetenv("PATH")) {
        const QDir links(m_links.path());
        for (const QString &folder : QString::fromLocal8Bit(m_path).split(QLatin1Char(':'))) {
            const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files);
            for (const QFileInfo &entry : entries) {
                if (!programs.contains(entry.fileName()) && !links.exists(entry.fileName()))
                    QFile::link(entry.absoluteFilePath(), links.filePath(entry.fileName()));
            }
        }
        qputenv("PATH", QFile::encodeName(m_links.path()));
    }
    // Puts the saved PATH back; the links folder is removed when m_links is destroyed.
    ~PathWithout() { qputenv("PATH", m_path); }

private:
    QByteArray m_path;
    QTemporaryDir m_links;
};

// Holds window.mutex while walking threadPool, since the pool is guarded by it. Returns the first
// thread of class T, or nullptr if there is none or its pointer is already null.
template <typename T> T *registered(MainWindow &window) {
    QMutexLocker locker(&window.mutex);
    for (const QPointer<QThread> &thread : window.threadPool) {
        if (auto *found = qobject_cast<T *>(thread.data()))
            return found;
    }
    return nullptr;
}

// Flag files live in the program's temporary folder, which the window's watcher checks.
QString tmpFlag(const QString &name) {
    return QDir(marrowvaleTmpFolder()).filePath(name);
}

// Starts from a fully transparent square, so coverage and ink count only what the SVG draws.
QImage rendered(QSvgRenderer &renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The share of the square that the drawing covers, by alpha.
double coverage(const QImage &image) {
    // Averages alpha over all pixels: 1.0 for a fully covered square, 0.5 when half of it is
    // opaque and the rest empty.
    double alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alpha += qAlpha(image.pixel(x, y)) / 255.0;
    return alpha / (image.width() * image.height());
}

// The luminance of the ink: every drawn pixel's own colour, weighted by how
// much of it is drawn, so antialiased edges count for little.
double inkLuminance(const QImage &image) {
    // Each pixel is unpremultiplied before its luminance is taken, so a faint edge keeps its true
    // colour. Its weight is its alpha. For example, one opaque pixel of luminance 1 and one pixel
    // at 25 % alpha with luminance 0 give 1 / 1.25 = 0.8.
    double weighted = 0;
    double alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const double a = qAlpha(pixel) / 255.0;
            weighted += a * Ink::luminance(QColor(qUnpremultiply(pixel)));
            alpha += a;
        }
    return weighted / alpha;
}

// The closing quote and newline end the match at the icon name, so a longer name that begins the
// same way is not counted.
int missingIconWarnings(const QString &theme, const QString &name) {
    const QString log = QString::fromUtf8(TestHome::readFile(logFilePath()));
    return log.count(QStringLiteral(" - WARNING - The icon theme \"") + theme +
                     QStringLiteral("\" has no icon \"") + name + QStringLiteral("\"\n"));
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    // A port free for this process, so its engine does not collide with another one.
    const quint16 m_port = TestHome::freePort();

    static QString dbPath() {
        return QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db"));
    }

    // Waits for the engine and for the monitoring loop's first pass.
    static void waitForFirstPass(MainWindow &window) {
        // aria_startup_answer turns true once the engine answers; starting it may take up to 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(window.aria_startup_answer.load(), 20000);
        QTRY_VERIFY(window.passes() > 0);
    }

private slots:
    void initTestCase() { WindowFixture::makeProgramFolders(); }
    // Each case starts with an empty store and no database file. The RPC port is stored before any
    // window is built.
    void init() {
        m_store.clear();
        // Each window starts (or takes over) this process's own engine.
        m_store.setValue(QStringLiteral("settings/rpc-port"), m_port);
        m_store.sync();
        QFile::remove(dbPath());
    }
    // Clears the platform override even when a case failed before clearing it itself.
    void cleanup() { clearOsAndDesktopOverride(); }

    // The window shows the stored downloads newest first, the categories in
    // creation order, and clears what the previous run left running.
    void fillsTheTreeAndTheTableFromTheDatabase() {
        {
            // The block ends db before the window opens the same database file.
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            QVERIFY(db.insertInCategoryTable(DbFixtures::category(QStringLiteral("Music"))));
            DbRecord first = DbFixtures::download(DbFixtures::gid(1), QStringLiteral("Music"),
                                                  QStringLiteral("complete"));
            first.insert(QStringLiteral("file_name"), QStringLiteral("one.ogg"));
            QVERIFY(db.insertInDownloadTable(
                {first,
                 DbFixtures::download(DbFixtures::gid(2), QStringLiteral("Single Downloads"),
                                      QStringLiteral("downloading")),
                 DbFixtures::download(DbFixtures::gid(3), QStringLiteral("Single Downloads"),
                                      QStringLiteral("paused"))}));
        }
        MainWindow window;

        QStringList categories;
        for (int row = 0; row < window.category_tree_model->rowCount(); ++row) {
            const QStandardItem *item = window.category_tree_model->item(row);
            categories.append(item->text());
            QVERIFY(item->font().bold());
            QVERIFY(!item->isEditable());
        }
        // The three built-in categories come first, then the created one.
        QCOMPARE(categories,
                 (QStringList{QStringLiteral("All Downloads"), QStringLiteral("Single Downloads"),
                              QStringLiteral("Scheduled Downloads"), QStringLiteral("Music")}));
        // The first category is selected, but the tree stays disabled while the status bar still
        // asks to wait for the engine.
        QCOMPARE(window.current_category_tree_index.row(), 0);
        QVERIFY(!window.category_tree_qwidget->isEnabled());

        // Newest first: gid 3 is in row 0 and gid 1 in row 2. Column 8 holds the gid, 0 the file
        // name, 1 the status and 12 the category.
        QCOMPARE(window.download_table->rowCount(), 3);
        QCOMPARE(window.download_table->item(0, 8)->text(), DbFixtures::gid(3));
        QCOMPARE(window.download_table->item(2, 8)->text(), DbFixtures::gid(1));
        QCOMPARE(window.download_table->item(2, 0)->text(), QStringLiteral("one.ogg"));
        QCOMPARE(window.download_table->item(2, 12)->text(), QStringLiteral("Music"));
        QCOMPARE(window.download_table->item(2, 0)->textAlignment(),
                 int(Qt::AlignHCenter | Qt::AlignVCenter));
        // Unfinished downloads of the last run come back stopped.
        QCOMPARE(window.download_table->item(1, 1)->text(), QStringLiteral("stopped"));
        QCOMPARE(window.download_table->item(0, 1)->text(), QStringLiteral("stopped"));
        QCOMPARE(window.statusbar->currentMessage(), QStringLiteral("Please Wait..."));
    }

    void windowOptionsFromTheSettings() {
        // Flags are stored as the strings "yes" and "no". Column widths are stored as a string for
        // column 0 and as an integer for column 11, and both forms must be read.
        m_store.setValue(QStringLiteral("settings/show-menubar"), QStringLiteral("yes"));
        m_store.setValue(QStringLiteral("settings/show-sidepanel"), QStringLiteral("no"));
        m_store.setValue(QStringLiteral("settings/column3"), QStringLiteral("no"));
        m_store.setValue(QStringLiteral("settings/toolbar_icon_size"), QStringLiteral("24"));
        m_store.setValue(QStringLiteral("settings/awake"), QStringLiteral("yes"));
        m_store.setValue(QStringLiteral("MainWindow/column0"), QStringLiteral("250"));
        m_store.setValue(QStringLiteral("MainWindow/column11"), 180);
        m_store.sync();
        MainWindow window;

        QVERIFY(!window.menubar->isHidden());
        QVERIFY(window.showMenuBarAction->isChecked());
        QVERIFY(window.toolBar2->isHidden());
        QVERIFY(window.category_tree_qwidget->isHidden());
        QVERIFY(!window.showSidePanelAction->isChecked());
        QVERIFY(window.keep_awake_checkBox->isChecked());
        QCOMPARE(window.toolBar->iconSize(), QSize(24, 24));
        QCOMPARE(window.toolBar2->iconSize(), QSize(24, 24));
        // With no stored geometry, the window opens at 900 by 500 at (300, 300).
        QCOMPARE(window.size(), QSize(900, 500));
        QCOMPARE(window.pos(), QPoint(300, 300));

        QHeaderView *header = window.download_table->horizontalHeader();
        // Stored widths win; columns without one keep their defaults, 100 for column 1 and 200 for
        // column 12.
        QCOMPARE(header->sectionSize(0), 250);
        QCOMPARE(header->sectionSize(1), 100);
        QCOMPARE(header->sectionSize(11), 180);
        QCOMPARE(header->sectionSize(12), 200);
        // Column 3 is hidden by its setting; columns 8 and 9 are hidden without one.
        for (int column = 0; column < 13; ++column)
            QCOMPARE(window.download_table->isColumnHidden(column),
                     column == 3 || column == 8 || column == 9);
    }

    // Each view option shows or hides its part at once and is stored.
    void viewOptionsAreStored_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("on");
        // Two rows per option, one turning it on and one turning it off.
        for (const char *option : {"tray-icon", "show-menubar", "show-sidepanel"}) {
            QTest::addRow("%s on", option) << QString::fromLatin1(option) << true;
            QTest::addRow("%s off", option) << QString::fromLatin1(option) << false;
        }
    }
    void viewOptionsAreStored() {
        QFETCH(QString, option);
        QFETCH(bool, on);
        // All three options are stored opposite to the row's goal, so triggering the action must
        // flip it.
        for (const char *key : {"tray-icon", "show-menubar", "show-sidepanel"})
            m_store.setValue(QStringLiteral("settings/") + QLatin1String(key),
                             on ? QStringLiteral("no") : QStringLiteral("yes"));
        m_store.sync();
        MainWindow window;
        // Shown, so isVisible reflects what each action changes.
        window.show();
        QAction *action = option == QLatin1String("tray-icon")      ? window.trayAction
                          : option == QLatin1String("show-menubar") ? window.showMenuBarAction
                                                                    : window.showSidePanelAction;
        QCOMPARE(action->isChecked(), !on);
        action->trigger();
        QCOMPARE(action->isChecked(), on);
        if (option == QLatin1String("tray-icon")) {
            QCOMPARE(window.system_tray_icon->isVisible(), on);
            // The minimize entry works only while there is a tray icon to minimize to.
            QCOMPARE(window.minimizeAction->isEnabled(), on);
        } else if (option == QLatin1String("show-menubar")) {
            QCOMPARE(window.menubar->isVisible(), on);
            // The second toolbar takes the menu bar's place, so exactly one of the two shows.
            QCOMPARE(window.toolBar2->isVisible(), !on);
        } else {
            QCOMPARE(window.category_tree_qwidget->isVisible(), on);
        }
        // A new QSettings object reads what was written to the store, not the window's own copy.
        QSettings stored(QStringLiteral("marrowvale_download_manager"),
                         QStringLiteral("marrowvale"));
        QCOMPARE(stored.value(QStringLiteral("settings/") + option).toString(),
                 on ? QStringLiteral("yes") : QStringLiteral("no"));
    }

    // A change of icon theme reaches every action at once; the web pages
    // open in the desktop's browser.
    void iconThemeAndWebPages() {
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        StubPrograms stubs(QDir::homePath());
        MainWindow window;
        window.show();
        // The one theme the resources carry so far, then one they lack.
        window.changeIcon(QStringLiteral("Breeze-Dark"));
        // The prefix points at the theme's folder in the resources.
        QCOMPARE(window.icons, QStringLiteral(":/Breeze-Dark/"));
        const QList<QAction *> actions = {window.exitAction, window.minimizeAction,
                                          window.addlinkAction, window.removeSelectedAction};
        for (const QAction *action : actions)
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        // An unknown theme leaves the actions without icons instead of keeping the old ones.
        window.changeIcon(QStringLiteral("No-Such-Theme"));
        for (const QAction *action : actions)
            QVERIFY2(action->icon().isNull(), qPrintable(action->objectName()));
        // Changing the theme leaves the entry's text alone.
        QCOMPARE(window.minimizeAction->text(), QStringLiteral("Minimize to system tray"));

        window.issueAction->trigger();
        window.helpAction->trigger();
        QVERIFY(stubs.waitForCalls(2));
        // Started detached, the two may log in either order.
        QList<QStringList> calls = stubs.calls();
        // Sorting makes the comparison independent of the order in which the detached programs
        // log.
        std::sort(calls.begin(), calls.end());
        QCOMPARE(calls, (QList<QStringList>{
                            {QStringLiteral("xdg-open"), QStringLiteral(MARROWVALE_HELP_URL)},
                            {QStringLiteral("xdg-open"), QStringLiteral(MARROWVALE_ISSUE_URL)}}));
    }

    // Each press of About or of the update action opens another window,
    // which the main window keeps in the list of its kind.
    void aboutAndUpdateOpenAnotherWindow() {
        MainWindow window;
        // Each action is paired with the list that keeps the windows it opens.
        const QList<std::pair<QAction *, const QList<QPointer<QWidget>> *>> openers = {
            {window.aboutAction, &window.about_window_list},
            {window.updateAction, &window.checkupdatewindow_list}};
        for (const auto &[action, list] : openers) {
            action->trigger();
            action->trigger();
            QCOMPARE(list->size(), 2);
            // Two presses give two distinct windows, both open.
            QVERIFY(list->at(0) && list->at(1) && list->at(0) != list->at(1));
            QVERIFY(list->at(0)->isVisible() && list->at(1)->isVisible());
            const QString title = list->at(0)->windowTitle();
            for (const QPointer<QWidget> &opened : *list) {
                QCOMPARE(opened->windowTitle(), title);
                opened->close();
            }
            // Closing deletes each window, which turns its guarded pointer null.
            QTRY_VERIFY(!list->at(0) && !list->at(1));
        }
    }

    void trayIcon_data() {
        QTest::addColumn<QString>("trayIcon");
        QTest::addColumn<bool>("startInTray");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("minimizeText");
        // The tray setting decides the icon, but starting in the tray shows it anyway, and the
        // entry then offers to bring the window back.
        QTest::newRow("tray on") << "yes" << false << true << "Minimize to system tray";
        QTest::newRow("tray off") << "no" << false << false << "Minimize to system tray";
        QTest::newRow("tray off, started in the tray")
            << "no" << true << true << "Show main Window";
    }
    void trayIcon() {
        QFETCH(QString, trayIcon);
        QFETCH(bool, startInTray);
        QFETCH(bool, shown);
        QFETCH(QString, minimizeText);
        m_store.setValue(QStringLiteral("settings/tray-icon"), trayIcon);
        m_store.sync();
        // The argument says whether to start in the tray.
        MainWindow window(startInTray);
        QCOMPARE(window.system_tray_icon->isVisible(), shown);
        QCOMPARE(window.trayAction->isChecked(), shown);
        QCOMPARE(window.minimizeAction->isEnabled(), shown);
        QCOMPARE(window.minimizeAction->text(), minimizeText);
        // The tray menu holds these five entries in this order.
        QCOMPARE(
            window.system_tray_icon->contextMenu()->actions(),
            (QList<QAction *>{window.addlinkAction, window.videoFinderAddLinkAction,
                              window.stopAllAction, window.minimizeAction, window.exitAction}));
    }

    // Started again maximized, the window is shown, and the entry offers
    // to put it away; pressing it does so and the entry turns.
    void maximizedStartOffersToPutTheWindowAway() {
        m_store.setValue(QStringLiteral("settings/tray-icon"), QStringLiteral("yes"));
        m_store.setValue(QStringLiteral("MainWindow/maximized"), QStringLiteral("yes"));
        m_store.sync();
        MainWindow window;
        // For the life of this window, endProcess does nothing.
        window.endProcess = [](int) {};
        QVERIFY(window.isVisible() && window.isMaximized());
        QCOMPARE(window.minimizeAction->text(), QStringLiteral("Minimize to system tray"));
        window.minimizeAction->trigger();
        // Putting the window away may either hide or minimize it; both are accepted.
        QTRY_VERIFY(!window.isVisible() || window.isMinimized());
        QCOMPARE(window.minimizeAction->text(), QStringLiteral("Show main Window"));
        window.minimizeAction->trigger();
        QTRY_VERIFY(window.isVisible() && !window.isMinimized());
        QCOMPARE(window.minimizeAction->text(), QStringLiteral("Minimize to system tray"));
        // Removes the maximized key so no later window starts maximized.
        m_store.remove(QStringLiteral("MainWindow/maximized"));
    }

    void workersRegisteredInStartOrder() {
        MainWindow window;
        QList<QByteArray> classes;
        {
            // Holds the mutex that guards threadPool while reading it.
            QMutexLocker locker(&window.mutex);
            for (const QPointer<QThread> &thread : window.threadPool)
                classes.append(thread->metaObject()->className());
        }
        // The workers are registered in this order, which is the order they are started.
        QCOMPARE(classes, (QList<QByteArray>{"StartAria2Thread", "CheckDownloadInfoThread",
                                             "CheckSelectedRowThread", "CheckingThread",
                                             "KeepAwakeThread", "CheckVersionsThread"}));
    }

    // The second half runs on the window thread only while the real
    // monitoring loop is held: it makes no pass meanwhile, and passes come again
    // once it is released.
    void tableOperationRunsWhileTheLoopIsHeld() {
        MainWindow window;
        waitForFirstPass(window);

        int flagDuringWork = -1;
        // These start values make the checks fail if the work never runs.
        quint64 passesDuringWork = 1;
        int runs = 0;
        // The work runs on the window thread while checking_flag is 2. Storing 0 at the end
        // releases the loop.
        window.holdTableThen([&] {
            QCOMPARE(QThread::currentThread(), window.thread());
            flagDuringWork = window.checking_flag.load();
            const quint64 before = window.passes();
            // The work sleeps 800 ms while holding the loop, and no pass may happen during that
            // time.
            QThread::msleep(800);
            passesDuringWork = window.passes() - before;
            ++runs;
            window.checking_flag.store(0);
        });
        QTRY_COMPARE(runs, 1);
        QCOMPARE(flagDuringWork, 2);
        QCOMPARE(passesDuringWork, quint64(0));
        const quint64 afterRelease = window.passes();
        QTRY_VERIFY(window.passes() > afterRelease);

        // While the loop is held for one operation, the next runs at once.
        window.checking_flag.store(2);
        window.holdTableThen([&] { ++runs; });
        QCOMPARE(runs, 2);
        window.checking_flag.store(0);

        // An operation asked for right as the previous one releases the loop
        // (before the loop has looked at the flag again) is granted too.
        window.holdTableThen([&] {
            window.checking_flag.store(0);
            window.holdTableThen([&] {
                ++runs;
                window.checking_flag.store(0);
            });
        });
        QTRY_COMPARE(runs, 3);

        // Operations asked for while one waits each run once, in order,
        // each while the loop is held.
        QList<int> flags;
        // Three requests queued together; each sees the flag held at 2 and releases it.
        for (int n = 0; n < 3; ++n)
            window.holdTableThen([&] {
                flags.append(window.checking_flag.load());
                ++runs;
                window.checking_flag.store(0);
            });
        QTRY_COMPARE(runs, 6);
        // After 600 ms the count is still 6, so no request ran twice.
        QTest::qWait(600);
        QCOMPARE(runs, 6);
        QCOMPARE(flags, (QList<int>{2, 2, 2}));
        // And the loop is free again: a wake brings a pass.
        const quint64 afterQueue = window.passes();
        // A wake makes the free loop run a pass soon.
        window.wakeMonitor();
        QTRY_VERIFY(window.passes() > afterQueue);
    }

    // Three presses within 2 s hold the loop once, until 2 to 4 s after the
    // last press; each press still does its move.
    void movePressesHoldTheLoopUntilTheyRest() {
        MainWindow window;
        waitForFirstPass(window);
        int moves = 0;
        QElapsedTimer sinceLastPress;
        // Three presses 400 ms apart, so all three fall within 2 s. The timer restarts at each
        // press, so it measures from the last one.
        for (int press = 0; press < 3; ++press) {
            window.holdTableWhilePressing([&] { ++moves; });
            sinceLastPress.start();
            QTest::qWait(400);
        }
        QTRY_COMPARE(moves, 3);
        QCOMPARE(window.checking_flag.load(), 2);
        // Held all along: no pass from now until the flag is released.
        const quint64 whenHeld = window.passes();
        // Samples passes every 20 ms while the flag stays at 2, for at most 6 s.
        quint64 lastWhileHeld = whenHeld;
        QElapsedTimer timeout;
        timeout.start();
        while (window.checking_flag.load() == 2 && timeout.elapsed() < 6000) {
            lastWhileHeld = window.passes();
            QTest::qWait(20);
        }
        QCOMPARE(window.checking_flag.load(), 0);
        const qint64 released = sinceLastPress.elapsed();
        // The window is 2 to 4 s after the last press, widened by 200 ms at the low end and 600 ms
        // at the high end for timer and wait slack.
        QVERIFY2(released >= 1800 && released <= 4600, qPrintable(QString::number(released)));
        // The count never changed while the loop was held.
        QCOMPARE(lastWhileHeld, whenHeld);
        // After the release, passes resume.
        QTRY_VERIFY(window.passes() > whenHeld);
    }

    // A second window finds the first one's engine answering and takes it
    // over without starting another.
    void runningEngineIsTakenOver() {
        // Only the first window's block is inside the braces; its engine keeps running after the
        // window is gone.
        qint64 firstEngine = 0;
        {
            MainWindow window;
            QTRY_VERIFY_WITH_TIMEOUT(window.aria_startup_answer.load(), 20000);
            firstEngine = ariaProcessId();
        }
        // Removing the log leaves only the second window's lines to check.
        QFile::remove(logFilePath());
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(window.aria_startup_answer.load(), 20000);
        QCOMPARE(window.statusbar->currentMessage(), QStringLiteral("Ready..."));
        QVERIFY(window.category_tree_qwidget->isEnabled());
        // The same process id shows the engine was taken over, not restarted.
        QCOMPARE(ariaProcessId(), firstEngine);
        const QString log = QString::fromUtf8(TestHome::readFile(logFilePath()));
        QVERIFY(!log.contains(QStringLiteral("Starting Aria2")));
        QVERIFY(log.contains(QStringLiteral("INFO - Aria2 version: ")));
    }

    // Without aria2c the five tries fail: four "try again", then the error,
    // which names the missing program.
    void engineThatNeverAnswers() {
        // Kills the engine left by earlier cases, which would otherwise answer, and hides aria2c
        // from PATH.
        killAria();
        PathWithout noEngine({QStringLiteral("aria2c")});
        StubPrograms stubs(QDir::homePath());
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        // Sound is turned off so the stub calls hold only the notification.
        m_store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        m_store.sync();
        QFile::remove(logFilePath());
        MainWindow window;
        auto *starter = registered<StartAria2Thread>(window);
        QVERIFY(starter);
        // Waits up to 60 s for the starter to finish all its tries.
        QVERIFY(starter->wait(60000));
        QTRY_COMPARE(window.statusbar->currentMessage(),
                     QStringLiteral("Error... aria2c did not start or does not answer: is aria2 "
                                    "installed?"));
        // Each "try again" is logged where the status bar shows it.
        const QString log = QString::fromUtf8(TestHome::readFile(logFilePath()));
        // Five tries give four warnings, one before each retry, in the log as in the status bar.
        QCOMPARE(log.count(QStringLiteral("WARNING - Aria2 didn't respond! be patient!Marrowvale "
                                          "tries again in 2 seconds!")),
                 4);
        // The error comes after the last retry warning.
        QVERIFY(log.indexOf(QStringLiteral("ERROR - Marrowvale can not connect to Aria2")) >
                log.lastIndexOf(QStringLiteral("tries again")));

        // After the failure the window is still usable, and the engine counts as not answering.
        QVERIFY(window.category_tree_qwidget->isEnabled());
        QVERIFY(window.propertiesAction->isEnabled());
        QVERIFY(!window.aria_startup_answer.load());
        // The notification shows the same failure.
        QTRY_VERIFY(WindowFixture::notifications(stubs).contains(
            {QStringLiteral("Marrowvale can not connect to Aria2"),
             QStringLiteral("Check your network & Restart Marrowvale")}));
    }

    void showWindowFlag() {
        MainWindow window;
        // Marks the engine as answered without waiting for it.
        window.aria_startup_answer.store(true);
        // The watcher polls readiness every 2 s before it looks at the files.
        QTest::qWait(2300);
        QVERIFY(!window.isVisible());
        QFile flag(tmpFlag(QStringLiteral("show-window")));
        QVERIFY(flag.open(QIODevice::WriteOnly));
        flag.close();
        QElapsedTimer timer;
        timer.start();
        // The watcher deletes the flag once it has acted on it.
        QTRY_VERIFY(!QFile::exists(flag.fileName()));
        // It must do so within 1 s, since readiness has already been seen.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QTRY_VERIFY(window.isVisible());
    }

    void pluginReadyFlagReachesCheckPluginCallOncePerFlag() {
        MainWindow window;
        // CheckingThread is the worker that emits the plugin signal.
        auto *watcher = registered<CheckingThread>(window);
        QVERIFY(watcher);
        QSignalSpy calls(watcher, &CheckingThread::CHECKPLUGINDBSIGNAL);
        const QString flag = tmpFlag(QStringLiteral("marrowvale-plugin-ready"));
        for (int round = 1; round <= 2; ++round) {
            QFile file(flag);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            // In round 1 the flag is written before the engine answers, so it must wait for
            // readiness; in round 2 the engine is already ready.
            if (round == 1)
                window.aria_startup_answer.store(true);
            // Each flag is deleted once it is handled.
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(flag), 4000);
            // Each flag brings exactly one signal.
            QTRY_COMPARE(calls.count(), round);
            QTRY_VERIFY(window.plugin_links_checked.load());
        }
        // Half a second later the count is still 2, so no flag was handled twice.
        QTest::qWait(500);
        QCOMPARE(calls.count(), 2);
    }

    void flagFilesWaitForTheEngine() {
        // The engine of the earlier tests ends, and no new one can be started.
        killAria();
        PathWithout noEngine({QStringLiteral("aria2c")});
        MainWindow window;
        const QString flag = tmpFlag(QStringLiteral("show-window"));
        QFile file(flag);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // 2.5 s is longer than one 2 s poll, and with no engine the flag must still be there.
        QTest::qWait(2500);
        QVERIFY(QFile::exists(flag));
        // Removes the flag so no later window acts on it.
        QVERIFY(QFile::remove(flag));
        QVERIFY(!window.aria_startup_answer.load());
    }

    void versionProbe_data() {
        QTest::addColumn<bool>("onPath");
        QTest::newRow("ffmpeg on PATH") << true;
        QTest::newRow("no ffmpeg on PATH") << false;
    }
    // One row hides ffmpeg from PATH for this window only.
    void versionProbe() {
        QFETCH(bool, onPath);
        QFile::remove(logFilePath());
        {
            // When present, the guard ends with the block, after the window, so PATH is restored
            // before the log is read.
            std::optional<PathWithout> noFfmpeg;
            if (!onPath)
                noFfmpeg.emplace(QStringList{QStringLiteral("ffmpeg")});
            MainWindow window;
            CheckVersionsThread *probe = registered<CheckVersionsThread>(window);
            QVERIFY(probe);
            // Waits for the probe to finish before reading what it found.
            QVERIFY(probe->wait(30000));
            QCOMPARE(window.ffmpeg_is_installed.load(), onPath);
        }
        const QString log = QString::fromUtf8(TestHome::readFile(logFilePath()));
        // The log shows the version banner or the "not installed" banner, depending on the row.
        QCOMPARE(log.contains(QStringLiteral("**********\nffmpeg version")), onPath);
        QCOMPARE(log.contains(QStringLiteral("**********\nffmpeg is not installed\n**********")),
                 !onPath);
        // Qt's version and the operating system are logged as well.
        QVERIFY(
            log.contains(QStringLiteral("INFO - QT version: ") + QString::fromLatin1(qVersion())));
        QVERIFY(log.contains(QStringLiteral("INFO - Operating system: Linux")));
    }

    void reflowKeepsLinesWithinSeventy() {
        // 20 repeats of a 19-character phrase make 380 characters, followed by a 150-character
        // word that cannot fit on one line.
        const QString words = QStringLiteral("ffmpeg version 5.1 ").repeated(20) +
                              QString(QLatin1Char('x')).repeated(150);
        // Every line is at most 70 characters, so the long word must be split.
        const QStringList lines = reflowText(words, 70).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            QVERIFY(line.size() <= 70);
        // With spaces removed, the joined lines equal the input, so no characters are lost or
        // added.
        QCOMPARE(lines.join(QLatin1Char(' ')).remove(QLatin1Char(' ')),
                 QString(words).remove(QLatin1Char(' ')));
        // A first line over 60 characters shows the lines are filled, not broken early.
        QVERIFY(lines.at(0).size() > 60);
    }

    // A still cursor is nudged at the second look, then every second look,
    // alternately forward and back; any move starts the count again.
    void cursorStillnessAlternates() {
        CursorStillness stillness;
        QList<std::optional<bool>> nudges;
        // Traced: the first (5,5) gives nothing and the second, still, gives forward. (6,6) moved
        // and gives nothing; it stays still and gives back. (5,5) and (9,9) each moved and give
        // nothing, then (9,9) still gives forward again. The final (0,0) moved and gives nothing.
        for (const QPoint &position : {QPoint(5, 5), QPoint(5, 5), QPoint(6, 6), QPoint(6, 6),
                                       QPoint(5, 5), QPoint(9, 9), QPoint(9, 9), QPoint(0, 0)})
            nudges.append(stillness.observe(position));
        QCOMPARE(nudges,
                 (QList<std::optional<bool>>{std::nullopt, true, std::nullopt, false, std::nullopt,
                                             std::nullopt, true, std::nullopt}));
    }

    void keepAwakeNudge_data() {
        QTest::addColumn<bool>("awake");
        QTest::addColumn<int>("ongoing");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QPoint>("nudge");
        // Forward moves (1,1) and back moves (-1,-1). An unticked box always goes back. No
        // download, or keeping awake turned off, gives no move. Three downloads move just as one
        // does.
        QTest::newRow("forward") << true << 1 << true << true << QPoint(1, 1);
        QTest::newRow("back") << true << 3 << false << true << QPoint(-1, -1);
        QTest::newRow("box unticked goes back") << true << 1 << true << false << QPoint(-1, -1);
        QTest::newRow("nothing downloads") << true << 0 << true << true << QPoint();
        QTest::newRow("keeping awake off") << false << 1 << true << true << QPoint();
    }
    void keepAwakeNudge() {
        QFETCH(bool, awake);
        QFETCH(int, ongoing);
        QFETCH(bool, forward);
        QFETCH(bool, ticked);
        QFETCH(QPoint, nudge);
        // The global function, not the slot named keepAwakeNudge.
        QCOMPARE(::keepAwakeNudge(awake, ongoing, forward, ticked), nudge);
    }

    // Ticking the box stores the choice; the offscreen cursor then moves one
    // pixel down and right and back, and stays put once the box is unticked.
    void keepAwakeMovesTheCursorAndBack() {
        MainWindow window;
        // Ticking the box writes the setting; sync lets m_store read it.
        window.keep_awake_checkBox->setChecked(true);
        m_store.sync();
        QCOMPARE(m_store.value(QStringLiteral("settings/awake")).toString(), QStringLiteral("yes"));
        // One ongoing download makes the nudge apply.
        window.ongoing_downloads.store(1);
        const QPoint start = QCursor::pos();
        // Forward moves the cursor one pixel down and right, and back returns it.
        window.keepAwake(true);
        QCOMPARE(QCursor::pos(), start + QPoint(1, 1));
        window.keepAwake(false);
        QCOMPARE(QCursor::pos(), start);

        window.keep_awake_checkBox->setChecked(false);
        m_store.sync();
        QCOMPARE(m_store.value(QStringLiteral("settings/awake")).toString(), QStringLiteral("no"));
        // Once the box is unticked, even a forward call leaves the cursor where it is.
        window.keepAwake(true);
        QCOMPARE(QCursor::pos(), start);
    }

    // Found or not, the extractor is looked for on the search path; a missing
    // one is logged as an error.
    void mediaExtractor_data() {
        QTest::addColumn<bool>("onPath");
        QTest::newRow("yt-dlp on PATH") << true;
        QTest::newRow("no yt-dlp on PATH") << false;
    }
    void mediaExtractor() {
        QFETCH(bool, onPath);
        QFile::remove(logFilePath());
        {
            // When present, the guard hides yt-dlp only for the call inside the block.
            std::optional<PathWithout> noExtractor;
            if (!onPath)
                noExtractor.emplace(QStringList{QStringLiteral("yt-dlp")});
            QCOMPARE(mediaExtractorInstalled(), onPath);
        }
        const QString log = QString::fromUtf8(TestHome::readFile(logFilePath()));
        QCOMPARE(log.contains(QStringLiteral("ERROR - yt-dlp is not installed")), !onPath);
        // The window keeps what was found when it was first loaded.
        MainWindow window;
        // The window reports the extractor as installed in both rows, not what the call under the
        // reduced PATH found.
        QVERIFY(window.extractor_is_installed);
    }

    void opensTheProgramsSettingsStoreWhenGivenNone() {
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        store.setValue(QStringLiteral("settings/shortcuts/add_new_download_shortcut"),
                       QStringLiteral("Ctrl+Shift+N"));
        store.sync();
        MainWindow window;
        // Built without a store, the window opens the program's own store.
        QVERIFY(window.marrowvale_setting);
        QCOMPARE(window.marrowvale_setting->organizationName(),
                 QStringLiteral("marrowvale_download_manager"));
        // A shortcut stored there reaches the add-link action.
        QCOMPARE(window.addlinkAction_shortcut->key(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    }

    void themeIcons_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("name");
        // One row for each pair of theme and icon name.
        for (const QString &theme : IconThemes::themes())
            for (const QString &name : IconThemes::iconNames())
                QTest::addRow("%s/%s", qPrintable(theme), qPrintable(name)) << theme << name;
    }

    // Every theme has every icon, drawn at the smallest and largest size
    // used, in an ink that reads on its look's window colour.
    void themeIcons() {
        QFETCH(QString, theme);
        QFETCH(QString, name);
        const QString path = QStringLiteral(":/%1/%2.svg").arg(theme, name);
        QVERIFY(QFile::exists(path));
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QVERIFY(!windowSetup::themeIcon(theme, name).isNull());
        // At 16 and at 128 pixels, the drawing must cover more than 3 % of the square.
        for (int size : {16, 128})
            QVERIFY2(coverage(rendered(renderer, size)) > 0.03, qPrintable(QString::number(size)));

        // Dark themes are checked against a dark window colour, the others against a light one.
        const QColor window(theme.endsWith(QLatin1String("-Dark")) ? QStringLiteral("#383838")
                                                                   : QStringLiteral("#eff0f1"));
        const double ratio =
            Ink::contrast(inkLuminance(rendered(renderer, 128)), Ink::luminance(window));
        // The ink must reach a contrast ratio of at least 3 against that colour.
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("contrast %1").arg(ratio)));
    }

    // Every window, in every theme and in the main window's single and
    // multiple selection, finds each icon it asks for.
    void everyWindowFindsItsIconsInEveryTheme() {
        // Creates the tables first, so the window loads an empty database.
        QVERIFY(MarrowvaleDB().createTables());
        // The log's current size marks where this case's lines begin.
        const qint64 logStart = QFileInfo(logFilePath()).size();
        MainWindow window;
        QSettings *store = window.marrowvale_setting;
        AddLinkWindow_Ui addLink(store);
        AfterDownloadWindow_Ui afterDownload(store);
        ProgressWindow_Ui progress(store);
        TextQueue_Ui textQueue(store);
        for (const QString &theme : IconThemes::themes()) {
            window.changeIcon(theme);
            // Single and multiple selection ask for different icons, so both are tried.
            for (bool multiple : {true, false}) {
                window.multi_items_selected = multiple;
                window.selectDownloads();
            }
            addLink.changeIcon(theme);
            afterDownload.changeIcon(theme);
            progress.changeIcon(theme);
            textQueue.changeIcon(theme);
            QVERIFY(!window.addlinkAction->icon().isNull());
            QVERIFY(!textQueue.ok_pushButton->icon().isNull());
        }
        const QString log = QString::fromUtf8(TestHome::readFile(logFilePath()).mid(logStart));
        // No line since the start of this case may report a missing icon.
        QCOMPARE(log.split(QLatin1Char('\n')).filter(QStringLiteral("has no icon")), QStringList());
    }

    // A missing icon is an empty icon and one warning per theme and name,
    // however often a window asks for it.
    void aMissingIconIsReportedOnce() {
        const QString missing = QStringLiteral("no_such_icon");
        // Asking three times must still give one warning: once for a missing name, once for an
        // unknown theme, and once for a known name in an unknown theme.
        for (int round = 0; round < 3; ++round) {
            QVERIFY(windowSetup::themeIcon(QStringLiteral("Breeze"), missing).isNull());
            QVERIFY(windowSetup::themeIcon(QStringLiteral("NoSuchTheme"), missing).isNull());
            QVERIFY(windowSetup::themeIcon(QStringLiteral("NoSuchTheme"), QStringLiteral("play"))
                        .isNull());
        }
        QCOMPARE(missingIconWarnings(QStringLiteral("Breeze"), missing), 1);
        QCOMPARE(missingIconWarnings(QStringLiteral("NoSuchTheme"), missing), 1);
        QCOMPARE(missingIconWarnings(QStringLiteral("NoSuchTheme"), QStringLiteral("play")), 1);
    }

    // A worker's notification on Windows opens the window's own notification
    // window on the window thread, after the beep.
    void windowsNotificationFromAWorker() {
        // Windows with no desktop makes notifySend use the window's own notification window and a
        // beep.
        overrideOsAndDesktop(QStringLiteral("Windows"), std::nullopt);
        StubPrograms stubs(QDir::homePath());
        MainWindow window;
        // notifySend is called from another thread; the window must still create the notification
        // on its own thread.
        QThread *worker = QThread::create([&window] {
            notifySend(QStringLiteral("Download Complete"), QStringLiteral("a.zip"), 5000,
                       QStringLiteral("ok"), &window);
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        // The thread has finished, so deleting it here is allowed.
        delete worker;

        Windows_Notification *shown = nullptr;
        // The assignment inside QTRY keeps the child once it is found.
        QTRY_VERIFY((shown = window.findChild<Windows_Notification *>()));
        QCOMPARE(shown->label1->text(), QStringLiteral("Download Complete"));
        QCOMPARE(shown->label2->text(), QStringLiteral("a.zip"));
        QVERIFY(shown->isVisible());
        QVERIFY(stubs.waitForCalls(1));
        // The beep is played through rundll32.
        QCOMPARE(stubs.calls().first(), (QStringList{QStringLiteral("rundll32"),
                                                     QStringLiteral("user32.dll,MessageBeep")}));
    }
};

// Creates the application and runs every private slot of TestMainWindow.
MARROWVALE_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
