// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window's two stalls of the window thread: opening it (its
// font list reads every installed family) and "OK" with a new icon theme
// while twenty windows are open. Each against a baseline of the same run.
#include "addlink.h"
#include "mainwindow.h"
#include "setting.h"
#include "settings.h"
#include "testhome.h"
#include "useful_tools.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRounds = 11;
constexpr int kOpenWindows = 20;

double median(QVector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Milliseconds from action until window is shown and exposed.
double shownAfter(const std::function<QWidget *()> &action) {
    QElapsedTimer timer;
    timer.start();
    QWidget *window = action();
    if (!QTest::qWaitForWindowExposed(window, 10000))
        std::printf("a window was not shown\n");
    const double ms = timer.nsecsElapsed() / 1e6;
    window->close();
    QCoreApplication::processEvents();
    return ms;
}

double okAfter(MainWindow &main, const QString &theme) {
    main.openPreferences();
    auto *prefs = qobject_cast<PreferencesWindow *>(main.preferenceswindow.data());
    prefs->icon_comboBox->setCurrentText(theme);
    QElapsedTimer timer;
    timer.start();
    prefs->ok_pushButton->click();
    const double ms = timer.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char *argv[]) {
    TestHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir().mkpath(determineConfigFolder());
    QDir().mkpath(marrowvaleTmpFolder());
    {
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
        store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        store.setValue(QStringLiteral("settings/style"), QStringLiteral("Fusion"));
        store.setValue(QStringLiteral("settings/color-scheme"), QStringLiteral("Dark Fusion"));
        store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
        // An installed family (any other would ask for a restart on "OK"),
        // found without reading the whole list before it is measured.
        store.setValue(QStringLiteral("settings/font"), QFontInfo(QApplication::font()).family());
        store.sync();
    }
    MainWindow main;
    main.show();
    if (!QTest::qWaitFor([&main] { return main.aria_startup_answer.load(); }, 20000))
        std::printf("the engine did not answer; measuring without it\n");

    std::printf("%d font families installed\n",
                static_cast<int>(QFontDatabase().families().size()));

    // Opening, alternated with the add-link dialog; the first preferences
    // window is the one that reads the font families.
    QVector<double> prefsMs;
    QVector<double> addLinkMs;
    for (int round = 0; round < kRounds; ++round) {
        prefsMs << shownAfter([&main] {
            main.openPreferences();
            return main.preferenceswindow.data();
        });
        addLinkMs << shownAfter([&main] {
            main.addLinkButtonPressed();
            return main.addlinkwindows_list.last().data();
        });
    }
    std::printf("opening, median of %d (first preferences window %.1f ms)\n", kRounds,
                prefsMs.first());
    std::printf("  add-link dialog        %8.1f ms baseline\n", median(addLinkMs));
    std::printf("  preferences window     %8.1f ms ratio %.2f, target <= 250 ms: %s\n",
                median(prefsMs), median(prefsMs) / median(addLinkMs),
                std::max(prefsMs.first(), median(prefsMs)) <= 250 ? "met" : "missed");

    // "OK" with twenty windows open: unchanged (baseline), then a new theme
    // each time.
    for (int n = 0; n < kOpenWindows; ++n) {
        main.addLinkButtonPressed();
        main.addlinkwindows_list.last()->show();
    }
    QCoreApplication::processEvents();
    QVector<double> sameMs;
    QVector<double> newMs;
    const QStringList themes{QStringLiteral("Papirus-Dark"), QStringLiteral("Breeze-Dark")};
    for (int round = 0; round < kRounds; ++round) {
        sameMs << okAfter(main, Settings::text(QStringLiteral("icons")));
        newMs << okAfter(main, themes.at(round % 2));
    }
    std::printf("\"OK\" with %d windows open, median of %d\n", kOpenWindows, kRounds);
    std::printf("  nothing changed        %8.1f ms baseline\n", median(sameMs));
    std::printf("  a new icon theme       %8.1f ms ratio %.2f, target <= 100 ms: %s\n",
                median(newMs), median(newMs) / median(sameMs),
                median(newMs) <= 100 ? "met" : "missed");
    return 0;
}
