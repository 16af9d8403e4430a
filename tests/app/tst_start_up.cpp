// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_title.h"
#include "start_up.h"

#include <QTest>

// Registering StartOutcome as a metatype lets it serve as a QTest data column, so
// addColumn<StartOutcome> and QFETCH can carry it.
Q_DECLARE_METATYPE(StartOutcome)

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    // The eight rows cover every combination of the three flags. A true lock marks the copy that
    // got the lock, which is the first start, and false marks a second copy starting beside it.
    void decisionTable_data() {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("noLinks");
        QTest::addColumn<StartOutcome>("outcome");
        using O = StartOutcome;
        QTest::newRow("first start") << true << false << true << O::BuildWindow;
        // Without a browser, a first start builds the window whether or not links came with it, so
        // noLinks only matters when the browser flag is set.
        QTest::newRow("first start with links") << true << false << false << O::BuildWindow;
        // A browser starts the program only for a link it can take.
        QTest::newRow("first browser start without links")
            << true << true << true << O::EndWithoutWindow;
        // A first start from a browser that does bring links builds its window apart rather than
        // as an ordinary first start.
        QTest::newRow("first browser start with links")
            << true << true << false << O::BuildWindowApart;
        // A second copy only asks the running one to show its window when it is a plain start with
        // no links; every other second start just ends.
        QTest::newRow("second start") << false << false << true << O::AskToShowWindow;
        QTest::newRow("second start with links") << false << false << false << O::End;
        QTest::newRow("second browser start") << false << true << true << O::End;
        QTest::newRow("second browser start with links") << false << true << false << O::End;
    }

    void decisionTable() {
        QFETCH(bool, lock);
        QFETCH(bool, browser);
        QFETCH(bool, noLinks);
        QFETCH(StartOutcome, outcome);
        // decideStart takes the flags in the same order as the columns.
        QCOMPARE(decideStart(lock, browser, noLinks), outcome);
    }

    // Each argument list goes through parseCommandLine, so these rows test the parsed options
    // together with the stored-links and browser flags.
    void tray_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("linksStored");
        QTest::addColumn<bool>("browserMarrowvale");
        QTest::addColumn<bool>("expected");
        const QStringList none;
        const QStringList browser{QStringLiteral("chrome-extension://x/")};
        // With no arguments, the browserMarrowvale flag alone does not keep the program in the
        // tray; that flag only counts for a start from a browser.
        QTest::newRow("plain start") << none << false << true << false;
        QTest::newRow("--tray") << QStringList{QStringLiteral("--tray")} << false << false << true;
        // Any --link argument means a tray start, even if storing the link failed.
        QTest::newRow("--link even when storing failed")
            << QStringList{QStringLiteral("--link"), QStringLiteral("L")} << false << false << true;
        // For a start from a browser, the tray is chosen when links were stored or the
        // browserMarrowvale flag is true. Only with both false is the window shown.
        QTest::newRow("links from the browser") << browser << true << false << true;
        QTest::newRow("browser start kept in the tray") << browser << false << true << true;
        QTest::newRow("browser start shown") << browser << false << false << false;
    }

    void tray() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, linksStored);
        QFETCH(bool, browserMarrowvale);
        QFETCH(bool, expected);
        QCOMPARE(startInTray(parseCommandLine(arguments), linksStored, browserMarrowvale),
                 expected);
    }

    // Each row pairs an OS name with whether root is refused and whether the process is given a
    // title.
    void platforms_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("refusesRoot");
        QTest::addColumn<bool>("namesProcess");
        QTest::newRow("Linux") << "Linux" << true << true;
        QTest::newRow("FreeBSD") << "FreeBSD" << true << true;
        QTest::newRow("OpenBSD") << "OpenBSD" << true << true;
        QTest::newRow("Darwin") << "Darwin" << true << false;
        QTest::newRow("Windows") << "Windows" << false << false;
    }

    void platforms() {
        QFETCH(QString, os);
        QFETCH(bool, refusesRoot);
        QFETCH(bool, namesProcess);
        // Only uid 0 is refused, on every platform except Windows. Uid 1000 stands for an ordinary
        // user and is never refused.
        QCOMPARE(refusesUser(os, 0), refusesRoot);
        QVERIFY(!refusesUser(os, 1000));
        QCOMPARE(setsProcessTitle(os), namesProcess);
    }
};

QTEST_APPLESS_MAIN(TestStartUp)
#include "tst_start_up.moc"
