// SPDX-License-Identifier: GPL-3.0-or-later
#include "marrowvale_application.h"

#include "download.h"
#include "error_window.h"
#include "initialization.h"
#include "logger.h"
#include "mainwindow.h"
#include "palettes.h"
#include "settings.h"
#include "termination_signals.h"
#include "translation_contexts.h"
#include "window_setup.h"

#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QTranslator>

#include <exception>

MarrowvaleApplication::MarrowvaleApplication(int &argc, char **argv)
    : QApplication(argc, argv) {}

void MarrowvaleApplication::setMarrowvaleStyle(const QString &style) {
    // The name is recorded even when Qt knows no style by that name.
    marrowvale_style = style;
    QApplication::setStyle(style);
}

void MarrowvaleApplication::setMarrowvaleFont(const QString &font, int fontSize,
                                              const QString &customFont) {
    // Name and size are always recorded; only the exact text "yes" makes them the application
    // font.
    marrowvale_font = font;
    marrowvale_font_size = fontSize;
    if (customFont == QLatin1String("yes"))
        QApplication::setFont(QFont(font, fontSize));
}

namespace {

QString resourceText(const QString &path) {
    QFile file(path);
    // An unreadable resource yields an empty text, which setStyleSheet then takes as no sheet at
    // all.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        sendToLog(QStringLiteral("Could not read ") + path, QStringLiteral("ERROR"));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The size box of the preferences offers 1 to 99 points; anything else
// stored by hand or by an older version is no size to trust.
int storedFontSize() {
    const int size = Settings::number(QStringLiteral("font-size"));
    // For example a stored 0 or 120 falls back to the size in the defaults, while 12 is used as it
    // is.
    if (size >= 1 && size <= 99)
        return size;
    return Settings::defaults().value(QStringLiteral("font-size")).toInt();
}

} // namespace

void MarrowvaleApplication::setMarrowvaleColorScheme(const QString &colorScheme) {
    // Recorded before matching, so an unknown name is kept even though it changes nothing.
    marrowvale_color_scheme = colorScheme;
    // "System" and anything unknown leave Qt's own palette and no sheet.
    if (colorScheme == QLatin1String("Dark Fusion")) {
        QApplication::setPalette(DarkFusionPalette());
        setStyleSheet(resourceText(QStringLiteral(":/dark_style.qss")));
    } else if (colorScheme == QLatin1String("Light Fusion")) {
        QApplication::setPalette(LightFusionPalette());
        setStyleSheet(resourceText(QStringLiteral(":/light_style.qss")));
    }
}

void applyStoredAppearance(MarrowvaleApplication &app) {
    app.setMarrowvaleStyle(Settings::text(QStringLiteral("style")));
    app.setMarrowvaleFont(Settings::text(QStringLiteral("font")), storedFontSize(),
                          Settings::text(QStringLiteral("custom-font")));
    app.setMarrowvaleColorScheme(Settings::text(QStringLiteral("color-scheme")));
    const QString direction = Settings::uiDirection();
    // Any other value leaves the layout direction Qt chose by itself.
    if (direction == QLatin1String("rtl"))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    else if (direction == QLatin1String("ltr"))
        QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tellDamagedDatabases() {
    // An empty list returns before any translator or message box is made.
    const QStringList kept = untoldDamagedDatabases();
    if (kept.isEmpty())
        return;
    QTranslator translator;
    QMessageBox box;
    windowSetup::prepareWindow(&box, translator);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(mainwindow_src_ui_tr::tr("Damaged download list"));
    box.setText(mainwindow_src_ui_tr::tr("Marrowvale could not read its download list and "
                                         "starts with an empty one. The damaged file is kept "
                                         "as %1.")
                    .arg(kept.join(QLatin1Char('\n'))));
    // exec blocks until the box is answered, and only then is the list forgotten.
    box.exec();
    // A start ended before the answer tells again next time.
    forgetDamagedDatabases();
}

int runMarrowvaleApplication(int &argc, char **argv, bool startInTray) {
    // The environment variable and the high-DPI attribute must both be set before the QApplication
    // object exists, because Qt reads them while constructing it.
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    if (!QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling))
        sendToLog(QStringLiteral("Qt.AA_EnableHighDpiScaling is not available!"),
                  QStringLiteral("ERROR"));

    MarrowvaleApplication app(argc, argv);
    // Closing or hiding the last window does not end the loop, so a window put away keeps the
    // program running.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (!QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps))
        sendToLog(QStringLiteral("Qt.AA_UseHighDpiPixmaps is not available!"),
                  QStringLiteral("ERROR"));

    QCoreApplication::setOrganizationName(QStringLiteral("marrowvale_download_manager"));
    QCoreApplication::setApplicationName(QStringLiteral("marrowvale"));
    app.setting = Settings::openStore();

    applyStoredAppearance(app);

    tellDamagedDatabases();
    // The window is held until exec returns; destroying it earlier would close it while the loop
    // still runs.
    const std::unique_ptr<QWidget> window = openFirstWindow(
        [&app, startInTray] {
            return std::make_unique<MainWindow>(startInTray, app.setting.get());
        },
        startInTray);
    return QApplication::exec();
}

std::unique_ptr<QWidget> openFirstWindow(const std::function<std::unique_ptr<MainWindow>()> &build,
                                         bool startInTray) {
    QString failure;
    try {
        // Building and showing share one try, so an exception from the constructor, putWindowAway
        // or show all end in the error window.
        std::unique_ptr<MainWindow> window = build();
        if (startInTray)
            window->putWindowAway();
        else
            window->show();
        MainWindow *shown = window.get();
        // A termination signal closes the window through closeAction, as the user's own close
        // would.
        closeOnTerminationSignals(shown, [shown] { shown->closeAction(); });
        return window;
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("Something that is not an exception was thrown.");
    }
    // A window built and then given up has ended its workers; its engine
    // would live as long as this process.
    killAria();
    sendToLog(QStringLiteral("The main window could not be built:\n") + failure,
              QStringLiteral("ERROR"));
    // The error window is returned, so it lives for the whole event loop like the main window
    // would.
    auto errorWindow = std::make_unique<ErrorWindow>(failure);
    ErrorWindow *shown = errorWindow.get();
    closeOnTerminationSignals(shown, [shown] { shown->close(); });
    shown->show();
    return errorWindow;
}
