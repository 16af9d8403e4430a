// SPDX-License-Identifier: GPL-3.0-or-later
#include "marrowvale_application.h"
#include "settings.h"
#include "testhome.h"

#include <QStyle>
#include <QTest>

class TestMarrowvaleApplication : public QObject {
    Q_OBJECT

private slots:
    void appliesWhatTheSettingsHold_data() {
        QTest::addColumn<QString>("customFont");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<Qt::LayoutDirection>("layout");
        QTest::newRow("custom font, right to left") << "yes"
                                                    << "rtl" << Qt::RightToLeft;
        QTest::newRow("system font, left to right") << "no"
                                                    << "ltr" << Qt::LeftToRight;
    }

    void appliesWhatTheSettingsHold() {
        QFETCH(QString, customFont);
        QFETCH(QString, direction);
        QFETCH(Qt::LayoutDirection, layout);
        auto &app = *qobject_cast<MarrowvaleApplication *>(QCoreApplication::instance());
        QApplication::setFont(m_systemFont);
        Settings::setValue(QStringLiteral("style"), QStringLiteral("Fusion"));
        Settings::setValue(QStringLiteral("font"), QStringLiteral("Marrowvale Test Sans"));
        // Stored as text, as some stores hand numbers back.
        Settings::setValue(QStringLiteral("font-size"), QStringLiteral("17"));
        Settings::setValue(QStringLiteral("custom-font"), customFont);
        Settings::setValue(QStringLiteral("color-scheme"), QStringLiteral("Light Fusion"));
        Settings::setUiDirection(direction);

        applyStoredAppearance(app);

        QCOMPARE(app.marrowvale_style, QStringLiteral("Fusion"));
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        QCOMPARE(app.marrowvale_font, QStringLiteral("Marrowvale Test Sans"));
        QCOMPARE(app.marrowvale_font_size, 17);
        QCOMPARE(app.marrowvale_color_scheme, QStringLiteral("Light Fusion"));
        if (customFont == QLatin1String("yes")) {
            QCOMPARE(QApplication::font().family(), QStringLiteral("Marrowvale Test Sans"));
            QCOMPARE(QApplication::font().pointSize(), 17);
        } else {
            QCOMPARE(QApplication::font(), m_systemFont);
        }
        QCOMPARE(QApplication::layoutDirection(), layout);
    }

private:
    const QFont m_systemFont = QApplication::font();
};

int main(int argc, char *argv[]) {
    TestHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MarrowvaleApplication app(argc, argv);
    TestMarrowvaleApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_marrowvale_application.moc"
