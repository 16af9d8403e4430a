// SPDX-License-Identifier: GPL-3.0-or-later
#include "marrowvale_application.h"
#include "palettes.h"
#include "settings.h"
#include "testhome.h"

#include <QFile>
#include <QStyle>
#include <QTest>

#include <optional>

// Registers std::optional<QPalette> with the meta-type system so a QTest data column can carry it;
// an empty optional stands for "the palette is left as it was".
Q_DECLARE_METATYPE(std::optional<QPalette>)

class TestMarrowvaleApplication : public QObject {
    Q_OBJECT

private slots:
    // Each row flips both the custom-font switch and the stored direction, so one run checks the
    // font and the layout direction together.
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
        // The instance made in main, reached as its own class to read its marrowvale_* fields; the
        // cast is dereferenced unchecked, so main must build a MarrowvaleApplication.
        auto &app = *qobject_cast<MarrowvaleApplication *>(QCoreApplication::instance());
        // Restores the font captured at construction, so the "no" row compares against the system
        // font even after the "yes" row changed it.
        QApplication::setFont(m_systemFont);
        Settings::setValue(QStringLiteral("style"), QStringLiteral("Fusion"));
        Settings::setValue(QStringLiteral("font"), QStringLiteral("Marrowvale Test Sans"));
        // Stored as text, as some stores hand numbers back.
        Settings::setValue(QStringLiteral("font-size"), QStringLiteral("17"));
        Settings::setValue(QStringLiteral("custom-font"), customFont);
        Settings::setValue(QStringLiteral("color-scheme"), QStringLiteral("Light Fusion"));
        Settings::setUiDirection(direction);

        // Reads the values stored above and applies style, font, colour scheme and direction;
        // every check below looks at its result.
        applyStoredAppearance(app);

        QCOMPARE(app.marrowvale_style, QStringLiteral("Fusion"));
        QCOMPARE(app.marrowvale_font, QStringLiteral("Marrowvale Test Sans"));
        QCOMPARE(app.marrowvale_font_size, 17);
        QCOMPARE(app.marrowvale_color_scheme, QStringLiteral("Light Fusion"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(239, 240, 241));
        QVERIFY(!app.styleSheet().isEmpty());
        // A sheet wraps the style; without it the style set first shows.
        app.setStyleSheet(QString());
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        if (customFont == QLatin1String("yes")) {
            QCOMPARE(QApplication::font().family(), QStringLiteral("Marrowvale Test Sans"));
            QCOMPARE(QApplication::font().pointSize(), 17);
        } else {
            QCOMPARE(QApplication::font(), m_systemFont);
        }
        QCOMPARE(QApplication::layoutDirection(), layout);
    }

    void colourSchemes_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<std::optional<QPalette>>("palette");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("Dark Fusion")
            << "Dark Fusion" << std::optional<QPalette>(DarkFusionPalette()) << ":/dark_style.qss";
        QTest::newRow("Light Fusion")
            << "Light Fusion" << std::optional<QPalette>(LightFusionPalette())
            << ":/light_style.qss";
        QTest::newRow("System") << "System" << std::optional<QPalette>() << QString();
        QTest::newRow("a name of no scheme")
            << "Solarized" << std::optional<QPalette>() << QString();
    }

    void colourSchemes() {
        QFETCH(QString, scheme);
        QFETCH(std::optional<QPalette>, palette);
        QFETCH(QString, sheet);
        auto &app = *qobject_cast<MarrowvaleApplication *>(QCoreApplication::instance());
        // Palette and sheet are reset first so each row starts from the system look, whatever an
        // earlier row or test applied.
        QApplication::setPalette(m_systemPalette);
        app.setStyleSheet(QString());

        app.setMarrowvaleColorScheme(scheme);

        QCOMPARE(app.marrowvale_color_scheme, scheme);
        // For "System" and for an unknown name, value_or yields the captured system palette, so
        // those rows expect the palette untouched.
        QCOMPARE(QApplication::palette(), palette.value_or(m_systemPalette));
        QString text;
        // A row with a sheet path expects the resource's full text as the style sheet; an empty
        // path expects no sheet at all.
        if (!sheet.isEmpty()) {
            QFile file(sheet);
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            text = QString::fromUtf8(file.readAll());
            QVERIFY(!text.isEmpty());
        }
        QCOMPARE(app.styleSheet(), text);
    }

    // A name Qt does not know keeps the style in use, the platform's at start.
    void systemStyleKeepsTheStyle() {
        auto &app = *qobject_cast<MarrowvaleApplication *>(QCoreApplication::instance());
        // Switching to Windows first gives a style other than the one in use at start, so keeping
        // it after "System" is visible.
        app.setMarrowvaleStyle(QStringLiteral("Windows"));
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("windows"));

        app.setMarrowvaleStyle(QStringLiteral("System"));

        QCOMPARE(app.marrowvale_style, QStringLiteral("System"));
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("windows"));
    }

    // Sizes come stored both as text and as numbers; 12 and 99 are kept, while missing, zero,
    // negative, unparsable and very large values all give 9.
    void unusableFontSizeGivesNine_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("size");
        QTest::newRow("usable") << QVariant(QStringLiteral("12")) << 12;
        QTest::newRow("largest offered") << QVariant(99) << 99;
        QTest::newRow("nothing stored") << QVariant() << 9;
        QTest::newRow("zero") << QVariant(0) << 9;
        QTest::newRow("negative") << QVariant(QStringLiteral("-4")) << 9;
        QTest::newRow("not a number") << QVariant(QStringLiteral("large")) << 9;
        QTest::newRow("absurdly large") << QVariant(QStringLiteral("100000")) << 9;
    }

    void unusableFontSizeGivesNine() {
        QFETCH(QVariant, stored);
        QFETCH(int, size);
        auto &app = *qobject_cast<MarrowvaleApplication *>(QCoreApplication::instance());
        // With the custom font on, the size also reaches QApplication::font, which the second
        // check reads.
        Settings::setValue(QStringLiteral("custom-font"), QStringLiteral("yes"));
        Settings::setValue(QStringLiteral("font-size"), stored);

        applyStoredAppearance(app);

        QCOMPARE(app.marrowvale_font_size, size);
        QCOMPARE(QApplication::font().pointSize(), size);
    }

private:
    // Captured when the test object is built, after main made the application but before any test
    // changes the font or palette.
    const QFont m_systemFont = QApplication::font();
    const QPalette m_systemPalette = QApplication::palette();
};

int main(int argc, char *argv[]) {
    TestHome home;
    // Offscreen unless the caller chose a platform, so the tests need no display; it must be set
    // before the application is built, since Qt picks the platform then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MarrowvaleApplication app(argc, argv);
    TestMarrowvaleApplication test;
    // The tests run inside the one application object; each reaches it through
    // QCoreApplication::instance rather than making its own.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_marrowvale_application.moc"
