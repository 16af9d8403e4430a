// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_base.h"
#include "default_settings.h"
#include "initialization.h"
#include "logger.h"
#include "settings.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

// Qt Test suite for start-up that shares one home folder across all slots, which run in
// declaration order. Later slots depend on what earlier ones left behind, such as the
// .config/google-chrome folder made in manifestsOnlyForInstalledBrowsers and then blocked in
// aFailedManifestDoesNotStopStartUp. Each slot prepares files or the settings store, calls
// initialization, then checks the home tree, stored keys, database rows or log lines.
class TestInitialization : public QObject {
    Q_OBJECT

    static QStringList lines(const QString &path) {
        // Returns an empty list when the file cannot be opened, so a missing log fails the size
        // checks instead of crashing.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Blank lines inside the file are kept, and the manifest test counts on the empty line
        // after each browser record.
        QStringList result = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A trailing line end would leave one empty last piece: "a\nb\n" and "a\nb" both give
        // ["a","b"].
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }

    // Everything below HOME, folders ending in "/".
    static QStringList homeTree() {
        const QDir home = QDir::home();
        QStringList entries;
        // Hidden is needed because .config and .marrowvale start with a dot, and NoDotAndDotDot
        // keeps "." and ".." out of the listing.
        QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Paths are relative to home, and folders get a trailing "/" so a folder and a file of
            // the same name compare differently.
            entries.append(home.relativeFilePath(path) +
                           (it.fileInfo().isDir() ? QStringLiteral("/") : QString()));
        }
        // Sorting makes the comparison independent of the order the iterator walks the tree.
        entries.sort();
        return entries;
    }

    static QStringList storedSettingsKeys() {
        // Keys come back with their group prefix, e.g. "settings/rpc-port" or "version/version".
        QStringList keys = Settings::openStore()->allKeys();
        keys.sort();
        return keys;
    }

    static void resetStore(const QVariantMap &values) {
        // Clearing first leaves the store holding exactly the given keys, and an empty map leaves
        // no version key at all.
        const std::unique_ptr<QSettings> store = Settings::openStore();
        store->clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            store->setValue(it.key(), it.value());
    }

    // The same style list goes to initialization and returnDefaultSettings, so the expected
    // defaults match what start-up wrote.
    static QStringList fusionOnly() { return {QStringLiteral("Fusion")}; }

private slots:
    // With the OS fixed to Linux and no desktop value, the browser folders checked below are the
    // Linux ones under .config and .mozilla.
    void initTestCase() { overrideOsAndDesktop(QStringLiteral("Linux"), std::nullopt); }

    // Runs first, while this process's home is still empty.
    void firstStartInAnEmptyHome() {
        // The home must be empty here, so this slot only holds when it runs first.
        QCOMPARE(homeTree(), QStringList());
        initialization(fusionOnly());

        // No browser is installed, so no browser's folder is made.
        const char *const expectedTree[] = {
            ".config/",
            ".config/marrowvale_download_manager/",
            ".config/marrowvale_download_manager/marrowvale.conf",
            ".config/marrowvale_download_manager/marrowvale.db",
            ".config/marrowvale_download_manager/marrowvale_tmp/",
            ".config/marrowvale_download_manager/marrowvale_tmp/plugins.db",
            ".config/marrowvale_download_manager/marrowvaledm.log",
            ".marrowvale/",
            "Downloads/",
            "Downloads/Marrowvale/",
            "Downloads/Marrowvale/Audios/",
            "Downloads/Marrowvale/Compressed/",
            "Downloads/Marrowvale/Documents/",
            "Downloads/Marrowvale/Others/",
            "Downloads/Marrowvale/Videos/",
        };
        // Converts the C strings to a QStringList so they compare directly with homeTree's result.
        QStringList tree;
        for (const char *entry : expectedTree)
            tree.append(QLatin1String(entry));
        QCOMPARE(homeTree(), tree);

        // The settings are exactly the defaults, the direction and the layout version.
        const DefaultSettings defaults = returnDefaultSettings(fusionOnly());
        // Besides every default under "settings/", start-up stores only these two keys.
        QStringList keys{QStringLiteral("ui_direction"), QStringLiteral("version/version")};
        for (const auto &[key, value] : defaults) {
            keys.append(QStringLiteral("settings/") + key);
            // Both sides are compared as text, so numeric and string defaults are checked the same
            // way.
            QCOMPARE(Settings::value(key).toString(), value.toString());
        }
        keys.sort();
        // This compares the exact key set, so any extra key written by start-up fails the test.
        QCOMPARE(storedSettingsKeys(), keys);
        QCOMPARE(Settings::uiDirection(), QStringLiteral("ltr"));
        QCOMPARE(Settings::layoutVersion(), 3.2);
        // The stored wait-queue default reads back as a list of two zeros.
        QCOMPARE(Settings::numbers(QStringLiteral("wait-queue")), (QList<int>{0, 0}));

        MarrowvaleDB db;
        const QStringList builtIn{QStringLiteral("All Downloads"),
                                  QStringLiteral("Single Downloads"),
                                  QStringLiteral("Scheduled Downloads")};
        // Exactly the three built-in categories exist, in this order.
        QCOMPARE(db.categoriesList(), builtIn);
        // Each built-in category starts with an empty gid_list.
        for (const QString &category : builtIn)
            QCOMPARE(db.searchCategoryInCategoryTable(category)
                         ->value(QStringLiteral("gid_list"))
                         .toStringList(),
                     QStringList());
        QVERIFY(db.returnItemsInDownloadTable().isEmpty());

        // The header alone: no browser, no manifest record.
        const QStringList log = lines(logFilePath());
        // Two lines are expected: a rule of 51 '=' characters, then the header with the start
        // time.
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0), QString(51, QLatin1Char('=')));
        QVERIFY(log.at(1).startsWith(QStringLiteral("Marrowvale Download Manager, ")));
    }

    // Manifests go only where a browser's own folder is, each with one INFO
    // record whose messages end in line ends; a browser installed later gets
    // its manifest at the next start.
    void manifestsOnlyForInstalledBrowsers() {
        const QDir home = QDir::home();
        // Only chromium and Firefox get a folder; the .mozilla folder is logged as "firefox".
        QVERIFY(home.mkpath(QStringLiteral(".config/chromium")));
        QVERIFY(home.mkpath(QStringLiteral(".mozilla")));
        // The log is removed so the line counts below start with this run's header.
        QFile::remove(logFilePath());
        initialization(fusionOnly());
        const QString manifest = QStringLiteral("/com.marrowvale.mvdchromewrapper.json");
        QVERIFY(home.exists(QStringLiteral(".config/chromium/NativeMessagingHosts") + manifest));
        QVERIFY(home.exists(QStringLiteral(".mozilla/native-messaging-hosts") + manifest));
        // The shell helper written next to the config files must be executable.
        QVERIFY(QFileInfo(
                    QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale_run_shell")))
                    .isExecutable());
        // A browser without its own folder gets no folder made for it.
        for (const char *absent : {".config/google-chrome", ".config/opera", ".config/vivaldi"})
            QVERIFY2(!home.exists(QLatin1String(absent)), absent);

        const QStringList log = lines(logFilePath());
        // Two header lines plus three per browser (JSON record, executer line, empty line), giving
        // 2 + 2*3 = 8.
        QCOMPARE(log.size(), 2 + 2 * 3);
        const char *const browsers[] = {"chromium", "firefox"};
        for (int i = 0; i < 2; ++i) {
            const int at = 2 + 3 * i;
            QVERIFY2(log.at(at).endsWith(QStringLiteral(" - Marrowvale - INFO - ") +
                                         QLatin1String(browsers[i]) +
                                         QStringLiteral(": Json file is created successfully.")),
                     qPrintable(log.at(at)));
            QCOMPARE(log.at(at + 1),
                     QStringLiteral("marrowvale executer file is created successfully."));
            // The empty line comes from the final line end of the logged message, as
            // browserLogMessage shows.
            QCOMPARE(log.at(at + 2), QString());
        }

        // The Chrome folder appears only after a start, and the next start must still write its
        // manifest.
        QVERIFY(home.mkpath(QStringLiteral(".config/google-chrome")));
        initialization(fusionOnly());
        QVERIFY(
            home.exists(QStringLiteral(".config/google-chrome/NativeMessagingHosts") + manifest));
    }

    void logHeader_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("firstKept"); // number of the first old line kept
        QTest::addColumn<bool>("ruled");
        QTest::addColumn<bool>("lastLineEnded");
        QTest::newRow("empty log") << 0 << 2 << 1 << true << true;
        // Five lines with no final line end still become seven, so the old fifth line is closed
        // before the rule and stays whole.
        QTest::newRow("last line without its end") << 5 << 7 << 1 << true << false;
        QTest::newRow("299 lines gain two") << 299 << 301 << 1 << true << true;
        QTest::newRow("300 lines become 201") << 300 << 201 << 101 << false << true;
        QTest::newRow("450 lines become 201") << 450 << 201 << 251 << false << true;
    }
    void logHeader() {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, firstKept);
        QFETCH(bool, ruled);
        QFETCH(bool, lastLineEnded);
        QFile file(logFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 1; i <= before; ++i)
            file.write("old line " + QByteArray::number(i) +
                       (i < before || lastLineEnded ? "\n" : ""));
        file.close();

        // A fixed time makes the header text known exactly.
        writeLogHeader(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        const QStringList log = lines(logFilePath());
        QCOMPARE(log.size(), after);
        QCOMPARE(log.last(), QStringLiteral("Marrowvale Download Manager, 2026/03/04 05:06:07"));
        if (before > 0)
            QCOMPARE(log.first(), QStringLiteral("old line ") + QString::number(firstKept));
        // The line before the header is the rule only in rows marked ruled.
        QCOMPARE(log.at(log.size() - 2) == QString(51, QLatin1Char('=')), ruled);
        // The rule follows straight after the old lines, so old line number "before" sits at index
        // before-1.
        if (before > 0 && ruled)
            QCOMPARE(log.at(before - 1), QStringLiteral("old line ") + QString::number(before));
    }

    // Persian and Arabic give rtl; Hungarian and English give ltr.
    void uiDirection_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("direction");
        QTest::newRow("Persian") << "fa_IR"
                                 << "rtl";
        QTest::newRow("Arabic") << "ar"
                                << "rtl";
        QTest::newRow("Hungarian") << "hu"
                                   << "ltr";
        QTest::newRow("English") << "en_US"
                                 << "ltr";
    }
    void uiDirection() {
        QFETCH(QString, locale);
        QFETCH(QString, direction);
        // Storing version 3.2 avoids the reset, so the chosen locale survives start-up.
        resetStore({{QStringLiteral("version/version"), 3.2},
                    {QStringLiteral("settings/locale"), locale}});
        initialization(fusionOnly());
        QCOMPARE(Settings::uiDirection(), direction);
        QCOMPARE(Settings::text(QStringLiteral("locale")), locale);
    }

    void layoutVersionDecidesTheReset_data() {
        QTest::addColumn<QVariant>("version"); // invalid: missing
        QTest::addColumn<int>("port");
        // A stored 3.2, whether number or text, keeps rpc-port at 7000. A stored 3.1 or unreadable
        // text resets it to the default 6801.
        QTest::newRow("3.2 keeps the port") << QVariant(3.2) << 7000;
        QTest::newRow("3.2 as text keeps the port") << QVariant(QStringLiteral("3.2")) << 7000;
        QTest::newRow("3.1 resets the port") << QVariant(3.1) << 6801;
        QTest::newRow("3.1 as text resets the port") << QVariant(QStringLiteral("3.1")) << 6801;
        QTest::newRow("unreadable resets the port") << QVariant(QStringLiteral("x")) << 6801;
        // Written by hand or by a management tool: its keys stay.
        QTest::newRow("missing keeps the port") << QVariant() << 7000;
    }
    void layoutVersionDecidesTheReset() {
        QFETCH(QVariant, version);
        QFETCH(int, port);
        QVariantMap stored{{QStringLiteral("settings/rpc-port"), 7000}};
        // In the "missing" row the version key is left out entirely, not stored as an empty value.
        if (version.isValid())
            stored.insert(QStringLiteral("version/version"), version);
        resetStore(stored);
        initialization(fusionOnly());
        QCOMPARE(Settings::number(QStringLiteral("rpc-port")), port);
        // After any row, the stored layout version is 3.2.
        QCOMPARE(Settings::layoutVersion(), 3.2);
    }

    // A file written by hand holds a few keys and no version group: each
    // key stays, the rest is filled in, and the next start changes nothing.
    void handWrittenSettingsFileKeepsItsKeys() {
        // The parent folder may not exist yet, so it is made before the file is written directly.
        const QString path = Settings::openStore()->fileName();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file has no [version] group, so it falls into the case where stored keys are kept.
        file.write("[settings]\nrpc-port=16900\nlocale=fr_FR\n");
        file.close();
        initialization(fusionOnly());
        QCOMPARE(Settings::number(QStringLiteral("rpc-port")), 16900);
        QCOMPARE(Settings::text(QStringLiteral("locale")), QStringLiteral("fr_FR"));
        const std::unique_ptr<QSettings> store = Settings::openStore();
        // Every default key is added alongside the hand-written ones.
        for (const QString &key : returnDefaultSettings(fusionOnly()).keys())
            QVERIFY2(store->contains(QStringLiteral("settings/") + key), qPrintable(key));
        QCOMPARE(Settings::layoutVersion(), 3.2);

        // A second start must leave the key set and the values unchanged.
        const QStringList before = storedSettingsKeys();
        initialization(fusionOnly());
        QCOMPARE(storedSettingsKeys(), before);
        QCOMPARE(Settings::number(QStringLiteral("rpc-port")), 16900);
    }

    void downloadFolders() {
        // The custom folder exists; the "gone" folder is never created.
        const QString custom = QDir::home().filePath(QStringLiteral("mine"));
        QVERIFY(QDir().mkpath(custom));
        const QString vanished = QDir::home().filePath(QStringLiteral("gone"));
        // With subfolder set to "no", start-up must create nothing inside the custom download
        // folder.
        resetStore({{QStringLiteral("version/version"), 3.2},
                    {QStringLiteral("settings/subfolder"), QStringLiteral("no")},
                    {QStringLiteral("settings/download_path"), custom},
                    {QStringLiteral("settings/download_path_temp"), vanished}});
        initialization(fusionOnly());

        QCOMPARE(Settings::text(QStringLiteral("download_path")), custom);
        QCOMPARE(QDir(custom).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // A stored folder that is gone is replaced by the default, not made again.
        QCOMPARE(Settings::text(QStringLiteral("download_path_temp")),
                 QDir::home().filePath(QStringLiteral(".marrowvale")));
        // The missing temp folder is replaced in the settings but not created on disk.
        QVERIFY(!QFileInfo::exists(vanished));
    }

    void browserLogMessage_data() {
        QTest::addColumn<bool>("json");
        QTest::addColumn<int>("native"); // -1: nothing to write
        QTest::addColumn<QString>("message");
        // A result line ends with "\n" after each part. A failed executer step logs ": marrowvale
        // executer file ERROR!", and a nullopt result logs no executer line.
        QTest::newRow("both written") << true << 1
                                      << "opera: Json file is created successfully.\nmarrowvale "
                                         "executer file is created successfully.\n";
        QTest::newRow("both failed")
            << false << 0 << "opera: Json ERROR!\n: marrowvale executer file ERROR!\n";
        QTest::newRow("no script on Windows")
            << true << -1 << "opera: Json file is created successfully.\n";
    }
    void browserLogMessage() {
        QFETCH(bool, json);
        QFETCH(int, native);
        QFETCH(QString, message);
        // Maps -1 to nullopt and 0 or 1 to false or true.
        const std::optional<bool> nativeDone =
            native < 0 ? std::nullopt : std::optional<bool>(native == 1);
        QCOMPARE(browserIntegrationLogMessage(QStringLiteral("opera"), json, nativeDone), message);
    }

    void aFailedManifestDoesNotStopStartUp() {
        // Arabic is chosen so that the rtl check at the end proves the steps after the failed
        // manifest ran.
        resetStore({{QStringLiteral("version/version"), 3.2},
                    {QStringLiteral("settings/locale"), QStringLiteral("ar")}});
        const QString chromeHosts =
            QDir::home().filePath(QStringLiteral(".config/google-chrome/NativeMessagingHosts"));
        // Replacing the manifest folder with a plain file of the same name makes the Chrome
        // manifest write fail.
        QVERIFY(QDir(chromeHosts).removeRecursively());
        QFile blocker(chromeHosts);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        initialization(fusionOnly());
        // The blocking file is removed so later slots find the path free again.
        QFile::remove(chromeHosts);
        const QStringList log = lines(logFilePath());
        // The pattern is anchored at the end so it matches only the Chrome error record.
        const int chrome =
            log.indexOf(QRegularExpression(QStringLiteral(".* - INFO - chrome: Json ERROR!$")));
        QVERIFY(chrome >= 0);
        QCOMPARE(log.at(chrome + 1), QStringLiteral(": marrowvale executer file ERROR!"));
        // The next browser and the steps after it still ran.
        QVERIFY(log.at(chrome + 3)
                    .endsWith(QStringLiteral("chromium: Json file is created successfully.")));
        QCOMPARE(Settings::uiDirection(), QStringLiteral("rtl"));
    }

    void anUnwritableSettingsFileDoesNotStopStartUp() {
        resetStore({{QStringLiteral("version/version"), 3.2}});
        const QString storeFile = Settings::openStore()->fileName();
        // A folder put where the settings file belongs makes writing the settings fail.
        QVERIFY(QFile::remove(storeFile));
        QVERIFY(QDir().mkdir(storeFile)); // a folder where the file belongs
        const QString downloads = QDir::home().filePath(QStringLiteral("Downloads/Marrowvale"));
        // The download folders are removed so their return shows start-up continued past the
        // settings failure.
        QDir(downloads).removeRecursively();

        initialization(fusionOnly());
        // rmdir removes the folder only while it is empty.
        QDir().rmdir(storeFile);
        QVERIFY(QFileInfo(downloads + QStringLiteral("/Videos")).isDir());
        // The settings write failure is the last log record.
        QVERIFY(
            lines(logFilePath()).last().contains(QStringLiteral("settings could not be written")));
    }

    void legacyLayoutMigratesAtStart() {
        // Copies the legacy layout into the config folder before start-up.
        QVERIFY(TestHome::copyFolder(QStringLiteral(MARROWVALE_TEST_DATA "/legacy_layout"),
                                     determineConfigFolder()));
        // An empty store has no version, so stored keys are not reset.
        resetStore({});
        initialization(fusionOnly());

        MarrowvaleDB db;
        // The legacy category "movies" is carried over after the built-in ones.
        QCOMPARE(db.categoriesList().last(), QStringLiteral("movies"));
        // The units repair of layout 3.1 ran after the migration.
        const std::optional<DbRecord> first =
            db.searchGidInDownloadTable(QStringLiteral("0123456789abcdef"));
        QCOMPARE(first->value(QStringLiteral("size")).toString(), QStringLiteral("1.5 MiB"));
        // The legacy queues_list file is gone after migration.
        QVERIFY(!QFile::exists(determineConfigFolder() + QStringLiteral("/queues_list")));
    }

    void brokenLegacyLayoutResetsTheDatabase() {
        const QString config = determineConfigFolder();
        QVERIFY(
            TestHome::copyFolder(QStringLiteral(MARROWVALE_TEST_DATA "/legacy_layout"), config));
        // One legacy record is overwritten with text that is not a valid record, so the whole
        // migration fails.
        QFile broken(config + QStringLiteral("/download_info/3333333333333333"));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("{'list': [open('/etc/shadow').read()]}\n");
        broken.close();
        resetStore({{QStringLiteral("settings/rpc-port"), 7000}});
        initialization(fusionOnly());

        MarrowvaleDB db;
        // On failure, the database holds only the built-in categories and no downloads.
        QCOMPARE(db.categoriesList(),
                 (QStringList{QStringLiteral("All Downloads"), QStringLiteral("Single Downloads"),
                              QStringLiteral("Scheduled Downloads")}));
        QVERIFY(db.returnItemsInDownloadTable().isEmpty());
        // The store carried no version: its keys are kept.
        QCOMPARE(Settings::number(QStringLiteral("rpc-port")), 7000);

        const QStringList log = lines(logFilePath());
        // The error line is followed by a second ERROR record naming the failing record file.
        const int at =
            log.indexOf(QRegularExpression(QStringLiteral(".* - ERROR - compatibility ERROR!$")));
        QVERIFY(at >= 0);
        QVERIFY2(log.at(at + 1).contains(QStringLiteral(" - ERROR - ")) &&
                     log.at(at + 1).contains(QStringLiteral("3333333333333333")),
                 qPrintable(log.at(at + 1)));
    }
};

MARROWVALE_TEST_MAIN(TestInitialization)
#include "tst_initialization.moc"
