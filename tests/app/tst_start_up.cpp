// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_title.h"
#include "start_up.h"

#include <QTest>

Q_DECLARE_METATYPE(StartOutcome)

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void decisionTable_data() {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("browserUrl");
        QTest::addColumn<bool>("browserMarrowvale");
        QTest::addColumn<bool>("noLinks");
        QTest::addColumn<StartOutcome>("outcome");
        using O = StartOutcome;
        // Every combination of the inputs, with what `main` does.
        for (int bits = 0; bits < 32; ++bits) {
            const bool lock = bits & 1, browser = bits & 2, url = bits & 4, yes = bits & 8,
                       noLinks = bits & 16;
            O outcome;
            if (!lock)
                outcome = !browser && noLinks ? O::AskToShowWindow : O::End;
            else if (browser && !url && !yes)
                outcome = O::EndWithoutWindow;
            else
                outcome = browser ? O::BuildWindowApart : O::BuildWindow;
            QTest::addRow("lock=%d browser=%d url=%d yes=%d nolinks=%d", lock, browser, url, yes,
                          noLinks)
                << lock << browser << url << yes << noLinks << outcome;
        }
    }

    void decisionTable() {
        QFETCH(bool, lock);
        QFETCH(bool, browser);
        QFETCH(bool, browserUrl);
        QFETCH(bool, browserMarrowvale);
        QFETCH(bool, noLinks);
        QFETCH(StartOutcome, outcome);
        QCOMPARE(decideStart(lock, browser, browserUrl, browserMarrowvale, noLinks), outcome);
    }

    void tray_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("linksStored");
        QTest::addColumn<bool>("browserMarrowvale");
        QTest::addColumn<bool>("expected");
        const QStringList none;
        const QStringList browser{QStringLiteral("chrome-extension://x/")};
        QTest::newRow("plain start") << none << false << true << false;
        QTest::newRow("--tray") << QStringList{QStringLiteral("--tray")} << false << false << true;
        QTest::newRow("--link even when storing failed")
            << QStringList{QStringLiteral("--link"), QStringLiteral("L")} << false << false << true;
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
        QCOMPARE(refusesUser(os, 0), refusesRoot);
        QVERIFY(!refusesUser(os, 1000));
        QCOMPARE(setsProcessTitle(os), namesProcess);
    }
};

QTEST_APPLESS_MAIN(TestStartUp)
#include "tst_start_up.moc"
