// SPDX-License-Identifier: GPL-3.0-or-later
#include "bubble.h"
#include "guitestmain.h"
#include "mainwindow.h"
#include "stubs.h"
#include "useful_tools.h"
#include "windows_notification.h"

#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QThread>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QDir().mkpath(determineConfigFolder()); }
    void cleanup() { clearOsAndDesktopOverride(); }

    void opensTheProgramsSettingsStoreWhenGivenNone() {
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        store.setValue(QStringLiteral("settings/shortcuts/add_new_download_shortcut"),
                       QStringLiteral("Ctrl+Shift+N"));
        store.sync();
        MainWindow window;
        QVERIFY(window.marrowvale_setting);
        QCOMPARE(window.marrowvale_setting->organizationName(),
                 QStringLiteral("marrowvale_download_manager"));
        QCOMPARE(window.addlinkAction_shortcut->key(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    }

    // A worker's notification on Windows opens the window's own notification
    // window on the window thread, after the beep.
    void windowsNotificationFromAWorker() {
        overrideOsAndDesktop(QStringLiteral("Windows"), std::nullopt);
        StubPrograms stubs(QDir::homePath());
        MainWindow window;
        QThread *worker = QThread::create([&window] {
            notifySend(QStringLiteral("Download Complete"), QStringLiteral("a.zip"), 5000,
                       QStringLiteral("ok"), &window);
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;

        Windows_Notification *shown = nullptr;
        QTRY_VERIFY((shown = window.findChild<Windows_Notification *>()));
        QCOMPARE(shown->label1->text(), QStringLiteral("Download Complete"));
        QCOMPARE(shown->label2->text(), QStringLiteral("a.zip"));
        QVERIFY(shown->isVisible());
        QVERIFY(stubs.waitForCalls(1));
        QCOMPARE(stubs.calls().first(), (QStringList{QStringLiteral("rundll32"),
                                                     QStringLiteral("user32.dll,MessageBeep")}));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
