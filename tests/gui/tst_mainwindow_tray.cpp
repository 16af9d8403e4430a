// SPDX-License-Identifier: GPL-3.0-or-later
// The tray and hiding the window, on a real X display with a window manager,
// once with a real tray host (trayer) and once without one.
#include "customized_widgets.h"
#include "logger.h"
#include "mainwindow.h"
#include "session_bus.h"
#include "stubs.h"
#include "testhome.h"
#include "useful_tools.h"
#include "virtualdisplay.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QSystemTrayIcon>

#include <memory>

namespace {

QString logText() {
    QFile file(logFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QString center(int value) {
    return QString::number(value);
}

} // namespace

class TestMainWindowTray : public QObject {
    Q_OBJECT

    VirtualDisplay &m_display;
    QProcess *m_trayHost = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<StubPrograms> m_stubs;
    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};

    void openShownWindow(bool hideWindowOnClose) {
        m_store.setValue(QStringLiteral("settings/tray-icon"), QStringLiteral("yes"));
        m_store.setValue(QStringLiteral("settings/hide-window"),
                         hideWindowOnClose ? QStringLiteral("yes") : QStringLiteral("no"));
        m_store.sync();
        m_window = std::make_unique<MainWindow>();
        m_window->endProcess = [](int) {};
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void startTrayHost() {
        m_trayHost = m_display.run(
            QStringLiteral("trayer"),
            {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
             QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
             QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
             QStringLiteral("32"), QStringLiteral("--SetDockType"), QStringLiteral("true")});
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
    }

    // The tray host places an embedded icon and may move it again; a click
    // before it has settled can land beside it.
    bool trayIconSettled() {
        QRect seen;
        return QTest::qWaitFor(
            [&] {
                const QRect now = m_window->system_tray_icon->geometry();
                const bool still = now.isValid() && now == seen;
                seen = now;
                if (!still)
                    QTest::qWait(500);
                return still;
            },
            15000);
    }

    // Where a user would click: the middle of the icon in the tray host.
    bool clickTrayIcon(const QString &button) {
        const QRect icon = m_window->system_tray_icon->geometry();
        if (!icon.isValid())
            return false;
        return m_display.xdotool({QStringLiteral("mousemove"), center(icon.center().x()),
                                  center(icon.center().y()), QStringLiteral("click"), button});
    }

    QString minimizeText() const { return m_window->minimizeAction->text(); }

    static int fallbacks() {
        return logText().count(QStringLiteral("WARNING - No system tray to hide the window in"));
    }

public:
    explicit TestMainWindowTray(VirtualDisplay &display)
        : m_display(display) {}

private slots:
    void init() {
        WindowFixture::makeProgramFolders();
        WindowFixture::prepareStore(m_store, QStringLiteral("no"));
        QFile::remove(logFilePath());
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
    }

    void cleanup() {
        WindowFixture::tearDown(m_window, m_stubs);
        if (m_trayHost)
            VirtualDisplay::end(m_trayHost);
        m_trayHost = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 10000);
    }

    // A plain click on the tray icon hides the window and a second shows it;
    // the tray menu offers its five entries on a right click.
    void clicksOnTheTrayIcon() {
        startTrayHost();
        openShownWindow(false);
        QVERIFY(trayIconSettled());
        QCOMPARE(minimizeText(), QStringLiteral("Minimize to system tray"));

        QVERIFY(clickTrayIcon(QStringLiteral("1")));
        QTRY_VERIFY(!m_window->isVisible());
        QCOMPARE(minimizeText(), QStringLiteral("Show main Window"));
        // A second click, not the second half of a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(clickTrayIcon(QStringLiteral("1")));
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimized());
        QCOMPARE(minimizeText(), QStringLiteral("Minimize to system tray"));

        QVERIFY(clickTrayIcon(QStringLiteral("3")));
        QMenu *menu = m_window->system_tray_icon->contextMenu();
        QTRY_VERIFY(menu->isVisible());
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries.append(action->objectName());
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("addlinkAction"),
                              QStringLiteral("videoFinderAddLinkAction"),
                              QStringLiteral("stopAllAction"), QStringLiteral("minimizeAction"),
                              QStringLiteral("exitAction")}));
        menu->hide();
        // Only a plain click toggles the window.
        for (int reason : {QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick,
                           QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Unknown})
            m_window->systemTrayPressed(reason);
        QVERIFY(m_window->isVisible());
        QCOMPARE(fallbacks(), 0);
    }

    // With "hide-window", the window manager's close hides the window to the
    // tray; Exit still ends the program.
    void closeButtonHidesToTheTray() {
        startTrayHost();
        openShownWindow(true);
        // Alt+F4 is the window manager's close.
        QVERIFY(m_display.xdotool(
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"),
             QStringLiteral("^Marrowvale Download Manager$"), QStringLiteral("windowactivate"),
             QStringLiteral("--sync"), QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
             QStringLiteral("alt+F4")}));
        QTRY_VERIFY(!m_window->isVisible());
        QCOMPARE(minimizeText(), QStringLiteral("Show main Window"));
        QVERIFY(!m_window->closing.load());
        m_window->minMaxTray();
        QTRY_VERIFY(m_window->isVisible());
        QCOMPARE(minimizeText(), QStringLiteral("Minimize to system tray"));
    }

    // Without a tray host nothing may hide the window out of reach: the
    // hide command, the close button and a start in the tray minimize it,
    // each with one WARNING line.
    void withoutATrayTheWindowIsMinimized() {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        openShownWindow(true);
        m_window->minMaxTray();
        QTRY_VERIFY(m_window->isMinimized());
        QVERIFY(m_window->isVisible());
        QCOMPARE(minimizeText(), QStringLiteral("Show main Window"));
        QCOMPARE(fallbacks(), 1);
        m_window->minMaxTray();
        QTRY_VERIFY(!m_window->isMinimized());
        QCOMPARE(minimizeText(), QStringLiteral("Minimize to system tray"));
        // Minimized by the window manager, the entry offers the window back.
        QVERIFY(m_display.xdotool({QStringLiteral("search"), QStringLiteral("--name"),
                                   QStringLiteral("^Marrowvale Download Manager$"),
                                   QStringLiteral("windowminimize")}));
        QTRY_VERIFY(m_window->isMinimized());
        QCOMPARE(minimizeText(), QStringLiteral("Show main Window"));
        m_window->minMaxTray();
        QTRY_VERIFY(!m_window->isMinimized());
        QCOMPARE(minimizeText(), QStringLiteral("Minimize to system tray"));

        m_window->close();
        QTRY_VERIFY(m_window->isMinimized());
        QVERIFY(m_window->isVisible());
        QCOMPARE(fallbacks(), 2);
        m_window.reset();

        // A start in the tray, as --tray and --link ask for.
        m_window = std::make_unique<MainWindow>(true);
        m_window->putWindowAway();
        QTRY_VERIFY(m_window->isMinimized());
        QVERIFY(m_window->isVisible());
        QCOMPARE(minimizeText(), QStringLiteral("Show main Window"));
        QCOMPARE(fallbacks(), 3);
    }

    // A tray host that comes after the start is used.
    void aTrayThatComesLaterIsUsed() {
        openShownWindow(false);
        startTrayHost();
        m_window->minMaxTray();
        QTRY_VERIFY(!m_window->isVisible());
        QCOMPARE(fallbacks(), 0);
        m_window->showMainWindow();
        // With the icon switched off the window stays within reach.
        m_window->trayAction->setChecked(false);
        m_window->showTray();
        m_window->minMaxTray();
        QTRY_VERIFY(m_window->isMinimized());
        QVERIFY(m_window->isVisible());
    }
};

int main(int argc, char *argv[]) {
    TestHome home;
    VirtualDisplay display;
    if (display.name().isEmpty()) {
        qWarning("Xvfb could not be started");
        return 1;
    }
    display.run(QStringLiteral("openbox"));
    // As the program does: with no bus, Qt on xcb would have one launched
    // (dbus-launch), which outlives the test.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", SessionBus::noBusAddress().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display.name().toLocal8Bit());
    QApplication app(argc, argv);
    TestMainWindowTray test(display);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_tray.moc"
