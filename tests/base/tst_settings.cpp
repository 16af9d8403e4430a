// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_settings.h"
#include "settings.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)

class TestSettings : public QObject {
    Q_OBJECT

    static void writeGtkSettings(const QByteArray &content) {
        const QString folder = QDir::home().filePath(QStringLiteral(".config/gtk-3.0"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/settings.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QStringList texts(std::initializer_list<const char *> names) {
        QStringList list;
        for (const char *name : names)
            list.append(QLatin1String(name));
        return list;
    }

    static QString rendered(const QVariant &value) {
        if (value.userType() == QMetaType::Int)
            return QLatin1Char('#') + value.toString();
        if (value.userType() == QMetaType::QVariantList) {
            QStringList items;
            for (const QVariant &item : value.toList())
                items.append(rendered(item));
            return items.join(QStringLiteral(", "));
        }
        return value.toString();
    }

private slots:
    void init() {
        Settings::openStore()->clear();
        QFile::remove(QDir::home().filePath(QStringLiteral(".config/gtk-3.0/settings.ini")));
    }
    void cleanup() { clearOsAndDesktopOverride(); }

    void storeIsTheProgramsNativeStore() {
        const std::unique_ptr<QSettings> store = Settings::openStore();
        QCOMPARE(store->format(), QSettings::NativeFormat);
        QCOMPARE(store->scope(), QSettings::UserScope);
        QCOMPARE(store->organizationName(), QStringLiteral("marrowvale_download_manager"));
        QCOMPARE(store->applicationName(), QStringLiteral("marrowvale"));
    }

    void defaultsInTheirOrder() {
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("KDE"));
        const DefaultSettings defaults = returnDefaultSettings({QStringLiteral("Breeze")});
        const QString home = QDir::homePath();
        // Numbers are marked "#", the home folder "~".
        const QList<std::pair<const char *, const char *>> expected{
            {"locale", "en_US"},
            {"toolbar_icon_size", "#32"},
            {"wait-queue", "#0, #0"},
            {"awake", "no"},
            {"custom-font", "no"},
            {"column0", "yes"},
            {"column1", "yes"},
            {"column2", "yes"},
            {"column3", "yes"},
            {"column4", "yes"},
            {"column5", "yes"},
            {"column6", "yes"},
            {"column7", "yes"},
            {"column10", "yes"},
            {"column11", "yes"},
            {"column12", "yes"},
            {"subfolder", "yes"},
            {"startup", "no"},
            {"show-progress", "yes"},
            {"show-menubar", "no"},
            {"show-sidepanel", "yes"},
            {"rpc-port", "#6801"},
            {"notification", "Native notification"},
            {"after-dialog", "yes"},
            {"tray-icon", "yes"},
            {"browser-marrowvale", "yes"},
            {"hide-window", "yes"},
            {"max-tries", "#5"},
            {"retry-wait", "#0"},
            {"timeout", "#60"},
            {"connections", "#16"},
            {"download_path_temp", "~/.marrowvale"},
            {"download_path", "~/Downloads/Marrowvale"},
            {"sound", "yes"},
            {"sound-volume", "#100"},
            {"style", "Breeze"},
            {"color-scheme", "System"},
            {"icons", "Breeze-Dark"},
            {"font", "Ubuntu"},
            {"font-size", "#9"},
            {"aria2_path", ""},
            {"video_finder/max_links", "3"},
            {"shortcuts/delete_shortcut", "Ctrl+D"},
            {"shortcuts/remove_shortcut", "Ctrl+R"},
            {"shortcuts/add_new_download_shortcut", "Ctrl+N"},
            {"shortcuts/import_text_shortcut", "Ctrl+O"},
            {"shortcuts/video_finder_shortcut", "Ctrl+V"},
            {"shortcuts/quit_shortcut", "Ctrl+Q"},
            {"shortcuts/hide_window_shortcut", "Ctrl+W"},
            {"shortcuts/move_up_selection_shortcut", "Ctrl+Up"},
            {"shortcuts/move_down_selection_shortcut", "Ctrl+Down"},
        };
        QStringList actual;
        for (const auto &[key, value] : defaults)
            actual.append(key + QLatin1Char('=') +
                          rendered(value).replace(home, QStringLiteral("~")));
        QStringList wanted;
        for (const auto &[key, value] : expected)
            wanted.append(QLatin1String(key) + QLatin1Char('=') + QLatin1String(value));
        QCOMPARE(actual, wanted);
    }

    void downloadPathTempOnWindows() {
        overrideOsAndDesktop(QStringLiteral("Windows"), std::nullopt);
        QCOMPARE(returnDefaultSettings({}).value(QStringLiteral("download_path_temp")).toString(),
                 QDir::toNativeSeparators(QDir::homePath() +
                                          QStringLiteral("/AppData/Local/marrowvale")));
    }

    void appearance_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<std::optional<QString>>("desktop");
        QTest::addColumn<QStringList>("styles");
        QTest::addColumn<QByteArray>("gtkSettings"); // empty: no file
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("icons");

        const QStringList all = texts({"Breeze", "Adwaita", "Adwaita-Dark", "macintosh", "Fusion"});
        const QByteArray dark = "[Settings]\ngtk-application-prefer-dark-theme=true\n";
        const std::optional<QString> kde = QStringLiteral("KDE");
        const std::optional<QString> gnome = QStringLiteral("GNOME");
        const std::optional<QString> none;
        QTest::newRow("KDE with Breeze on Linux")
            << "Linux" << kde << all << QByteArray() << "Breeze"
            << "System"
            << "Breeze-Dark";
        QTest::newRow("KDE with Breeze on OpenBSD")
            << "OpenBSD" << kde << texts({"Breeze"}) << QByteArray() << "Breeze"
            << "System"
            << "Breeze-Dark";
        QTest::newRow("KDE without Breeze keeps the start")
            << "FreeBSD" << kde << texts({"Fusion"}) << QByteArray() << "Fusion"
            << "Dark Fusion"
            << "Breeze-Dark";
        QTest::newRow("style names compare with case")
            << "Linux" << kde << texts({"breeze"}) << QByteArray() << "Fusion"
            << "Dark Fusion"
            << "Breeze-Dark";
        QTest::newRow("GTK dark with Adwaita-Dark")
            << "Linux" << gnome << all << dark << "Adwaita-Dark"
            << "System"
            << "Breeze-Dark";
        QTest::newRow("GTK dark without Adwaita-Dark")
            << "Linux" << gnome << texts({"Adwaita"}) << dark << "Fusion"
            << "Dark Fusion"
            << "Breeze-Dark";
        QTest::newRow("GTK dark 1 is not dark")
            << "Linux" << gnome << all
            << QByteArray("[Settings]\ngtk-application-prefer-dark-theme=1\n") << "Adwaita"
            << "System"
            << "Breeze";
        QTest::newRow("last dark line wins")
            << "Linux" << none << all
            << QByteArray("gtk-application-prefer-dark-theme=true\n"
                          "gtk-application-prefer-dark-theme=false\n")
            << "Adwaita"
            << "System"
            << "Breeze";
        QTest::newRow("light without Adwaita")
            << "OpenBSD" << none << texts({"Fusion"}) << QByteArray() << "Fusion"
            << "Light Fusion"
            << "Breeze";
        QTest::newRow("macOS with macintosh") << "Darwin" << none << all << dark << "macintosh"
                                              << "System"
                                              << "Breeze";
        QTest::newRow("macOS without macintosh")
            << "Darwin" << none << texts({"Fusion"}) << QByteArray() << "Fusion"
            << "Dark Fusion"
            << "Breeze-Dark";
        QTest::newRow("Windows") << "Windows" << none << all << QByteArray() << "Fusion"
                                 << "Dark Fusion"
                                 << "Breeze-Dark";
    }
    void appearance() {
        QFETCH(QString, os);
        QFETCH(std::optional<QString>, desktop);
        QFETCH(QStringList, styles);
        QFETCH(QByteArray, gtkSettings);
        QFETCH(QString, style);
        QFETCH(QString, scheme);
        QFETCH(QString, icons);
        if (!gtkSettings.isEmpty())
            writeGtkSettings(gtkSettings);
        // The system-wide GTK file would decide when the user has none.
        if (gtkSettings.isEmpty() && QFile::exists(QStringLiteral("/etc/gtk-3.0/settings.ini")))
            QSKIP("this machine has a system-wide GTK settings file");

        overrideOsAndDesktop(os, desktop);
        const DefaultSettings defaults = returnDefaultSettings(styles);
        QCOMPARE(defaults.value(QStringLiteral("style")).toString(), style);
        QCOMPARE(defaults.value(QStringLiteral("color-scheme")).toString(), scheme);
        QCOMPARE(defaults.value(QStringLiteral("icons")).toString(), icons);
    }

    void readersConvertWhatTheyRead_data() {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<int>("number");
        QTest::newRow("missing gives the default") << QVariant() << 6801;
        QTest::newRow("a number") << QVariant(7000) << 7000;
        QTest::newRow("a number as text") << QVariant(QStringLiteral(" 7001 ")) << 7001;
        QTest::newRow("garbage gives the default") << QVariant(QStringLiteral("port")) << 6801;
        QTest::newRow("a list gives the default") << QVariant(QVariantList{1, 2}) << 6801;
    }
    void readersConvertWhatTheyRead() {
        QFETCH(QVariant, stored);
        QFETCH(int, number);
        if (stored.isValid())
            Settings::setValue(QStringLiteral("rpc-port"), stored);
        QCOMPARE(Settings::number(QStringLiteral("rpc-port")), number);
    }

    void valuesReadBackConverted() {
        Settings::setValue(QStringLiteral("max-tries"), 9);
        Settings::setValue(QStringLiteral("wait-queue"), QVariantList{1, 30});
        Settings::setFlag(QStringLiteral("awake"), true);
        Settings::setFlag(QStringLiteral("sound"), false);
        Settings::openStore()->sync();

        QCOMPARE(Settings::number(QStringLiteral("max-tries")), 9);
        QCOMPARE(Settings::numbers(QStringLiteral("wait-queue")), (QList<int>{1, 30}));
        QVERIFY(Settings::flag(QStringLiteral("awake")));
        QVERIFY(!Settings::flag(QStringLiteral("sound")));
        QVERIFY(Settings::flag(QStringLiteral("tray-icon"))); // default "yes"
        QCOMPARE(Settings::text(QStringLiteral("notification")),
                 QStringLiteral("Native notification"));
        QCOMPARE(Settings::text(QStringLiteral("not-a-setting")), QString());
    }

    void unusableWaitQueueFallsBack() {
        Settings::setValue(QStringLiteral("wait-queue"), texts({"1", "x"}));
        QCOMPARE(Settings::numbers(QStringLiteral("wait-queue")), (QList<int>{0, 0}));
    }

    void topLevelKeys() {
        QCOMPARE(Settings::uiDirection(), QStringLiteral("ltr"));
        Settings::setUiDirection(QStringLiteral("rtl"));
        QCOMPARE(Settings::uiDirection(), QStringLiteral("rtl"));
        QCOMPARE(Settings::openStore()->value(QStringLiteral("ui_direction")).toString(),
                 QStringLiteral("rtl"));

        QCOMPARE(Settings::layoutVersion(), 2.5);
        Settings::openStore()->setValue(QStringLiteral("version/version"), QStringLiteral("junk"));
        QCOMPARE(Settings::layoutVersion(), 2.5);
        Settings::setLayoutVersion(3.2);
        Settings::openStore()->sync();
        QCOMPARE(Settings::layoutVersion(), 3.2);
    }
};

MARROWVALE_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
