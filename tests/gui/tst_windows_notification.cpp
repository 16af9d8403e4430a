// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitestmain.h"
#include "windows_notification.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSettings>

// Qt Test runs each private slot as a case; placement takes its rows from placement_data by the
// matching name, and m_store is the settings store handed to every window built here.
class TestWindowsNotification : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};

private slots:
    void placement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        // Each row expects the window's top-left 410 px left of the area's right edge and 120 px
        // above its bottom: 1920 − 410 = 1510 and 1040 − 120 = 920; with the task bar on the left,
        // 48 + 1872 − 410 = 1510.
        QTest::newRow("full HD without task bar") << QRect(0, 0, 1920, 1040) << QPoint(1510, 920);
        QTest::newRow("task bar on the left") << QRect(48, 0, 1872, 1080) << QPoint(1510, 960);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(2790, 904);
    }
    void placement() {
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(Windows_Notification::placement(available), position);
    }

    void layoutAndTexts() {
        // The key is removed right after construction, yet the right-to-left check below still
        // passes, so the window must read it while it is being built.
        m_store.setValue(QStringLiteral("ui_direction"), QStringLiteral("rtl"));
        Windows_Notification window(nullptr, 60000, QStringLiteral("Download Complete"),
                                    QStringLiteral("a.zip"), &m_store);
        m_store.remove(QStringLiteral("ui_direction"));
        QVERIFY(window.windowFlags().testFlag(Qt::ToolTip));
        // Equal minimum and maximum widths pin the width at 400; only the height may follow the
        // texts.
        QCOMPARE(window.minimumWidth(), 400);
        QCOMPARE(window.maximumWidth(), 400);
        QCOMPARE(window.size(), QSize(400, 80));
        QCOMPARE(window.label1->text(), QStringLiteral("Download Complete"));
        QCOMPARE(window.label2->text(), QStringLiteral("a.zip"));
        QVERIFY(window.label1->font().bold());
        QVERIFY(!window.label2->font().bold());
        for (const QLabel *label : {window.label1, window.label2}) {
            QVERIFY(label->wordWrap());
            // Left alignment is expected even though the window lays out right to left.
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        }
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    }

    // A 300 ms lifetime: the window is still shown at 100 ms, and the null QPointer proves that it
    // deletes itself rather than only hiding.
    void closesWhenTheTimeIsUp() {
        QPointer<Windows_Notification> window = new Windows_Notification(
            nullptr, 300, QStringLiteral("Queue Stopped"), QStringLiteral("main"), &m_store);
        window->show();
        QTest::qWait(100);
        QVERIFY(window && window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 3000);
    }

    // A click closes it at once; its long timer does not hold anything up.
    void closesWhenClicked() {
        QPointer<Windows_Notification> window = new Windows_Notification(
            nullptr, 60000, QStringLiteral("Queue Stopped"), QStringLiteral("main"), &m_store);
        window->show();
        QElapsedTimer clock;
        clock.start();
        // The click lands on the body label, not on the frame, and must still close the window.
        QTest::mouseClick(window->label2, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        // 5 s is far below the 60 s timer, so only the click can explain the close.
        QVERIFY(clock.elapsed() < 5000);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestWindowsNotification)
#include "tst_windows_notification.moc"
