// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_integration.h"
#include "buildconfig.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

class TestBrowserIntegration : public QObject {
    Q_OBJECT

private slots:
    // cleanup runs after every test function, so an OS override set by one test never carries over
    // into the next.
    void cleanup() { clearOsAndDesktopOverride(); }

    void manifestText_data() {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("expected");
        // Both manifests share this prefix, with %1 replaced by the browser name. The chromium
        // family then ends with allowed_origins holding the extension id, and Firefox ends with
        // allowed_extensions listing two ids under the website domain.
        const QString host = QStringLiteral(
            "{\"name\": \"com.marrowvale.mvdchromewrapper\", \"type\": \"stdio\", "
            "\"path\": \"/home/u/.config/marrowvale_download_manager/marrowvale_run_shell\", "
            "\"description\": \"Integrate Marrowvale with %1 using WebExtensions\", ");
        // Vivaldi stands for the chromium family here, since it takes the allowed_origins ending.
        QTest::newRow("chromium family")
            << "vivaldi"
            << host.arg(QStringLiteral("vivaldi")) +
                   QStringLiteral(
                       "\"allowed_origins\": [\"chrome-extension://" MARROWVALE_EXTENSION_ID
                       "/\"]}");
        QTest::newRow("firefox")
            << "firefox"
            << host.arg(QStringLiteral("firefox")) +
                   QStringLiteral(
                       "\"allowed_extensions\": "
                       "[\"com.marrowvale.mvdchromewrapper@" MARROWVALE_WEBSITE_DOMAIN
                       "\", \"com.marrowvale.mvdchromewrapper.offline@" MARROWVALE_WEBSITE_DOMAIN
                       "\"]}");
    }
    // The whole text is compared, so key order, spacing and quoting in nativeMessagingManifest are
    // all fixed by these rows.
    void manifestText() {
        QFETCH(QString, browser);
        QFETCH(QString, expected);
        QCOMPARE(nativeMessagingManifest(
                     browser, QStringLiteral("/home/u/.config/marrowvale_download_manager/"
                                             "marrowvale_run_shell")),
                 expected);
    }

    // A manifest only where the browser's own folder is, per platform.
    void browserSeemsInstalled_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("browser");
        // When the column is non-empty, the test creates that path under a temporary home before
        // asking.
        QTest::addColumn<QString>("folder"); // made in the home; empty: none
        QTest::addColumn<bool>("installed");
        QTest::newRow("Linux chrome") << "Linux"
                                      << "chrome"
                                      << ".config/google-chrome" << true;
        // Each browser looks for its own folder; a chromium folder does not make chrome count as
        // installed.
        QTest::newRow("Linux chrome, only chromium there") << "Linux"
                                                           << "chrome"
                                                           << ".config/chromium" << false;
        QTest::newRow("Linux firefox") << "Linux"
                                       << "firefox"
                                       << ".mozilla" << true;
        QTest::newRow("FreeBSD opera") << "FreeBSD"
                                       << "opera"
                                       << ".config/opera" << true;
        QTest::newRow("Linux vivaldi, nothing there") << "Linux"
                                                      << "vivaldi" << QString() << false;
        QTest::newRow("macOS chrome") << "Darwin"
                                      << "chrome"
                                      << "Library/Application Support/Google/Chrome" << true;
        QTest::newRow("macOS opera") << "Darwin"
                                     << "opera"
                                     << "Library/Application Support/Opera" << true;
        // On macOS, Firefox is detected by a Firefox folder, while its manifest goes under
        // Mozilla, as folders_data shows.
        QTest::newRow("macOS firefox's profiles") << "Darwin"
                                                  << "firefox"
                                                  << "Library/Application Support/Firefox" << true;
        QTest::newRow("macOS chromium, nothing there") << "Darwin"
                                                       << "chromium" << QString() << false;
        // On Windows, the answer is true even though no folder was created in the home.
        QTest::newRow("Windows keeps it in our folder") << "Windows"
                                                        << "chrome" << QString() << true;
    }
    void browserSeemsInstalled() {
        QFETCH(QString, os);
        QFETCH(QString, browser);
        QFETCH(QString, folder);
        QFETCH(bool, installed);
        // A fresh temporary home for each row keeps folders made by one row from affecting
        // another.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        if (!folder.isEmpty())
            QVERIFY(QDir(home.path()).mkpath(folder));
        // The leading :: reaches the free function, which this slot of the same name would
        // otherwise hide.
        QCOMPARE(::browserSeemsInstalled(os, home.path(), browser), installed);
    }

    // On Windows, nativeMessagingHostPath doubles each backslash of the given folder and appends
    // the executable name. For example, C:\Program Files\MV becomes C:\\Program
    // Files\\MV\\Marrowvale Download Manager.exe.
    void windowsPathShowsFourBackslashes() {
        const QString path = nativeMessagingHostPath(QStringLiteral("Windows"), QString(),
                                                     QStringLiteral("C:\\Program Files\\MV"));
        QCOMPARE(path,
                 QStringLiteral("C:\\\\Program Files\\\\MV\\\\Marrowvale Download Manager.exe"));
        const QString json = nativeMessagingManifest(QStringLiteral("chrome"), path);
        // JSON escaping doubles each backslash once more, so each single separator appears as four
        // in the file text; the C++ literal writes each of those as eight.
        QVERIFY(json.contains(
            QStringLiteral("\"path\": \"C:\\\\\\\\Program Files\\\\\\\\MV\\\\\\\\Marrowvale "
                           "Download Manager.exe\"")));
        // What the browser reads back has doubled separators.
        QCOMPARE(QJsonDocument::fromJson(json.toUtf8())
                     .object()
                     .value(QStringLiteral("path"))
                     .toString(),
                 path);
    }

    // The three Unix names share one layout: chromium-family folders sit under .config, and
    // Firefox uses .mozilla. addRow formats the row name from each OS and browser name.
    void folders_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("folder");
        const char *unixes[] = {"Linux", "FreeBSD", "OpenBSD"};
        for (const char *os : unixes) {
            QTest::addRow("%s chromium", os) << os << "chromium"
                                             << "/h/.config/chromium/NativeMessagingHosts";
            QTest::addRow("%s chrome", os) << os << "chrome"
                                           << "/h/.config/google-chrome/NativeMessagingHosts";
            QTest::addRow("%s firefox", os) << os << "firefox"
                                            << "/h/.mozilla/native-messaging-hosts";
            QTest::addRow("%s vivaldi", os) << os << "vivaldi"
                                            << "/h/.config/vivaldi/NativeMessagingHosts";
            QTest::addRow("%s opera", os) << os << "opera"
                                          << "/h/.config/opera/NativeMessagingHosts";
        }
        // On macOS, every manifest folder sits under Library/Application Support, and Firefox uses
        // the Mozilla name.
        QTest::newRow("macOS chromium")
            << "Darwin"
            << "chromium"
            << "/h/Library/Application Support/Chromium/NativeMessagingHosts";
        QTest::newRow("macOS chrome")
            << "Darwin"
            << "chrome"
            << "/h/Library/Application Support/Google/Chrome/NativeMessagingHosts";
        QTest::newRow("macOS firefox")
            << "Darwin"
            << "firefox"
            << "/h/Library/Application Support/Mozilla/NativeMessagingHosts";
        QTest::newRow("macOS vivaldi")
            << "Darwin"
            << "vivaldi"
            << "/h/Library/Application Support/Vivaldi/NativeMessagingHosts";
        QTest::newRow("macOS opera")
            << "Darwin"
            << "opera"
            << "/h/Library/Application Support/Opera/NativeMessagingHosts/";
        // The Windows rows are built from determineConfigFolder with the same home, so they follow
        // whatever that function returns. All four chromium-family browsers share the chrome
        // subfolder, and Firefox gets its own.
        const QString windows =
            determineConfigFolder(QStringLiteral("Windows"), QStringLiteral("/h"));
        for (const char *browser : {"chromium", "chrome", "vivaldi", "opera"})
            QTest::addRow("Windows %s", browser)
                << "Windows" << browser << windows + QStringLiteral("\\chrome");
        QTest::newRow("Windows firefox") << "Windows"
                                         << "firefox" << windows + QStringLiteral("\\firefox");
    }
    void folders() {
        QFETCH(QString, os);
        QFETCH(QString, browser);
        QFETCH(QString, folder);
        QCOMPARE(nativeMessagingFolder(os, QStringLiteral("/h"), browser), folder);
    }

    // The four chromium-family browsers share the single Chrome registry key, and Firefox has a
    // key under Mozilla.
    void windowsRegistryKeys() {
        const QString chrome = QStringLiteral(
            "SOFTWARE\\Google\\Chrome\\NativeMessagingHosts\\com.marrowvale.mvdchromewrapper");
        for (const char *browser : {"chrome", "chromium", "opera", "vivaldi"})
            QCOMPARE(nativeMessagingRegistryKey(QLatin1String(browser)), chrome);
        QCOMPARE(nativeMessagingRegistryKey(QStringLiteral("firefox")),
                 QStringLiteral(
                     "SOFTWARE\\Mozilla\\NativeMessagingHosts\\com.marrowvale.mvdchromewrapper"));
    }

    // The script is a shebang line for the given shell, then the quoted program with "$@", which
    // passes on all arguments. On the Unixes the program is the bare name; on macOS it is the full
    // path inside the app bundle.
    void startScript() {
        QCOMPARE(startScriptText(QStringLiteral("/bin/bash"), QStringLiteral("marrowvale")),
                 QStringLiteral("#!/bin/bash\n\"marrowvale\" \"$@\""));
        for (const char *os : {"Linux", "FreeBSD", "OpenBSD"})
            QCOMPARE(startScriptProgram(QLatin1String(os), QStringLiteral("/opt/mv")),
                     QStringLiteral("marrowvale"));
        QCOMPARE(startScriptProgram(QStringLiteral("Darwin"),
                                    QStringLiteral("/Applications/MV.app/Contents/MacOS")),
                 QStringLiteral("/Applications/MV.app/Contents/MacOS/Marrowvale Download Manager"));
    }

    // The real thing in this home: folders created, files written, chmod run.
    void vivaldiOnLinux() {
        // Only the OS is overridden here; the desktop is left unset.
        overrideOsAndDesktop(QStringLiteral("Linux"), std::nullopt);
        const BrowserIntegrationResult result = browserIntegration(QStringLiteral("vivaldi"));
        QVERIFY(result.jsonDone);
        // nativeDone is optional, and here it must hold true, meaning the script step ran and
        // succeeded.
        QCOMPARE(result.nativeDone, std::optional<bool>(true));

        const QString manifest = QDir::home().filePath(QStringLiteral(
            ".config/vivaldi/NativeMessagingHosts/com.marrowvale.mvdchromewrapper.json"));
        // The start script is written into the program's config folder, and the manifest's path
        // points at it.
        const QString script = determineConfigFolder() + QStringLiteral("/marrowvale_run_shell");
        QCOMPARE(TestHome::readFile(manifest),
                 nativeMessagingManifest(QStringLiteral("vivaldi"), script).toUtf8());
        // The manifest file itself must also be executable, not only the script.
        QVERIFY(QFileInfo(manifest).isExecutable());

        const QByteArray text = TestHome::readFile(script);
        // QVERIFY2 prints the script text when the check fails.
        QVERIFY2(text.startsWith("#!/") && text.endsWith("\n\"marrowvale\" \"$@\""), text);
        // Takes the interpreter path between "#!" and the first newline. For "#!/bin/bash\n…",
        // indexOf gives 11 and mid(2, 9) gives /bin/bash, which must exist on this machine.
        QVERIFY(QFileInfo::exists(QString::fromUtf8(text.mid(2, text.indexOf('\n') - 2))));
        QVERIFY(QFileInfo(script).isExecutable());
    }

    // A plain file named .mozilla stands where the manifest's parent folder must be created, so
    // creating that folder cannot succeed.
    void aManifestFolderThatIsAFileFailsBothResults() {
        overrideOsAndDesktop(QStringLiteral("Linux"), std::nullopt);
        const QString folder = QDir::home().filePath(QStringLiteral(".mozilla"));
        // The home is created first, in case it does not exist yet, so the blocking file can be
        // opened inside it.
        QDir().mkpath(QDir::homePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const BrowserIntegrationResult result = browserIntegration(QStringLiteral("firefox"));
        QVERIFY(!result.jsonDone);
        QCOMPARE(result.nativeDone, std::optional<bool>(false));
        // The next browser is not disturbed.
        QVERIFY(browserIntegration(QStringLiteral("chromium")).jsonDone);
        // The blocking file is removed so later tests can create .mozilla normally.
        QFile::remove(folder);
    }

    // PATH is pointed at a folder in the home that is never created, so the chmod program cannot
    // be found. PATH is restored before any check, so a failing QVERIFY cannot leave it changed.
    void failingChmodFailsItsStep() {
        overrideOsAndDesktop(QStringLiteral("FreeBSD"), std::nullopt);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(QDir::home().filePath(QStringLiteral("no-programs"))));
        const BrowserIntegrationResult result = browserIntegration(QStringLiteral("chrome"));
        qputenv("PATH", path);
        // Even though jsonDone is false, the manifest file exists: it was written, and only the
        // chmod step after it failed.
        QVERIFY(!result.jsonDone);
        QCOMPARE(result.nativeDone, std::optional<bool>(false));
        QVERIFY(QFile::exists(QDir::home().filePath(QStringLiteral(
            ".config/google-chrome/NativeMessagingHosts/com.marrowvale.mvdchromewrapper.json"))));
    }
};

MARROWVALE_TEST_MAIN(TestBrowserIntegration)
#include "tst_browser_integration.moc"
