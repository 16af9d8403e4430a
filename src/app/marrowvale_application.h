// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

class MainWindow;

/// The application object: it applies and records the appearance choices and
/// holds the settings object that the windows share.
class MarrowvaleApplication : public QApplication {
    Q_OBJECT

public:
    MarrowvaleApplication(int &argc, char **argv);

    /// Applies a Qt style by name ("Fusion").
    void setMarrowvaleStyle(const QString &style);
    /// Records the font; sets it for the whole application only when
    /// customFont is "yes".
    void setMarrowvaleFont(const QString &font, int fontSize, const QString &customFont);
    /// "Dark Fusion", "Light Fusion" or "System" (which changes nothing).
    void setMarrowvaleColorScheme(const QString &colorScheme);

    QString marrowvale_style;
    QString marrowvale_font;
    int marrowvale_font_size = 0;
    QString marrowvale_color_scheme;
    std::unique_ptr<QSettings> setting;
};

/// Applies style, font, colour scheme and layout direction from the settings.
void applyStoredAppearance(MarrowvaleApplication &app);

/// When start-up kept a damaged main database aside, says so in a message
/// box and waits for its answer, before any window shows the empty list.
void tellDamagedDatabases();

/// Builds the application and the main window (hidden when startInTray) and
/// runs the event loop; answers the loop's exit code.
int runMarrowvaleApplication(int &argc, char **argv, bool startInTray);

/// Builds the main window with build and shows it (put away when
/// startInTray). When building or showing it fails, the failure is logged
/// and an ErrorWindow shows it instead; closing that window ends the event
/// loop with exit code 1. Answers the window shown.
std::unique_ptr<QWidget> openFirstWindow(const std::function<std::unique_ptr<MainWindow>()> &build,
                                         bool startInTray);
