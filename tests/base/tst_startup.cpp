// SPDX-License-Identifier: GPL-3.0-or-later
#include "logger.h"
#include "startup.h"
#include "stubs.h"
#include "testmain.h"
#include "unprivileged.h"
#include "useful_tools.h"
#include "virtualdisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

class TestStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<StubPrograms> m_stubs;

    // The entry is written to the standard XDG autostart folder under the test home.
    static QString autostartEntry() {
        return QDir::home().filePath(QStringLiteral(".config/autostart/marrowvale.desktop"));
    }

private slots:
    void init() {
        // A plain file may sit where the folder should be, left by fileInPlaceOfTheFolder;
        // removeRecursively does not delete a file, so it is removed first.
        QFile::remove(QDir::home().filePath(QStringLiteral(".config/autostart")));
        QDir(QDir::home().filePath(QStringLiteral(".config/autostart"))).removeRecursively();
        // Clears any macOS launch agent left by an earlier test.
        QDir(QDir::home().filePath(QStringLiteral("Library"))).removeRecursively();
        // The stubs are installed in the home folder and record each external program the code
        // runs, such as launchctl.
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
    }
    void cleanup() {
        // Dropping the stubs first, then clearing the OS and desktop override, lets the next test
        // start from real detection.
        m_stubs.reset();
        clearOsAndDesktopOverride();
    }

    void desktopEntryLineByLine() {
        // Because the entry ends with a newline, splitting gives a trailing empty string, which
        // the expected list holds as its last item.
        const QStringList lines = startupDesktopEntry().split(QLatin1Char('\n'));
        const QStringList expected{
            QStringLiteral("[Desktop Entry]"),
            QStringLiteral("Name=Marrowvale Download Manager"),
            QStringLiteral("Name[fa]=") + QString::fromUtf8("ماروویل"),
            QStringLiteral("Comment=Download Manager"),
            QStringLiteral("GenericName=Download Manager"),
            QStringLiteral("GenericName[fa]=") + QString::fromUtf8("نرم افزار مدیریت بارگیری"),
            QStringLiteral("Keywords=Internet;WWW;Web;"),
            QStringLiteral("Terminal=false"),
            QStringLiteral("Type=Application"),
            QStringLiteral("Categories=Qt;Network;"),
            QStringLiteral("StartupNotify=true"),
            QStringLiteral("Exec=marrowvale --tray"),
            QStringLiteral("Icon=marrowvale"),
            QStringLiteral("StartupWMClass=marrowvale-download-Manager"),
            QString(), // the last line has its line end too
        };
        QCOMPARE(lines, expected);
    }

    void entryPaths_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("path");
        // addRow formats the row name from the OS string; all three systems share one path under
        // the given home.
        for (const char *os : {"Linux", "FreeBSD", "OpenBSD"})
            QTest::addRow("%s", os) << os << "/h/.config/autostart/marrowvale.desktop";
        QTest::newRow("macOS") << "Darwin"
                               << "/h/Library/LaunchAgents/com.marrowvaledm.plist";
        // An empty path means no file is written on Windows.
        QTest::newRow("Windows uses the registry") << "Windows"
                                                   << "";
    }
    void entryPaths() {
        QFETCH(QString, os);
        QFETCH(QString, path);
        // "/h" is a fake home, so the path is built, not looked up.
        QCOMPARE(startupEntryPath(os, QStringLiteral("/h")), path);
    }

    void windowsRunValue() {
        QCOMPARE(startupRunKey(),
                 QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"));
        QCOMPARE(startupRunValueName(), QStringLiteral("marrowvale"));
        // The executable path holds a space, so it is quoted before "--tray" is added.
        QCOMPARE(startupRunValue(QStringLiteral("C:\\Program Files\\Marrowvale")),
                 QStringLiteral(
                     "\"C:\\Program Files\\Marrowvale\\Marrowvale Download Manager.exe\" --tray"));
    }

    void launchAgent() {
        // The "&" in the bundle path must come out as "&amp;" in the plist XML.
        QCOMPARE(startupLaunchAgent(QStringLiteral("/Applications/M&V.app/Contents/MacOS")),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                "<plist version=\"1.0\">\n"
                                "<dict>\n"
                                "\t<key>Label</key>\n"
                                "\t<string>com.marrowvaledm.marrowvale</string>\n"
                                "\t<key>Program</key>\n"
                                "\t<string>/Applications/M&amp;V.app/Contents/MacOS/Marrowvale "
                                "Download Manager</string>\n"
                                "\t<key>ProgramArguments</key>\n"
                                "\t<array>\n"
                                "\t\t<string>/Applications/M&amp;V.app/Contents/MacOS/Marrowvale "
                                "Download Manager</string>\n"
                                "\t\t<string>--tray</string>\n"
                                "\t</array>\n"
                                "\t<key>RunAtLoad</key>\n"
                                "\t<true/>\n"
                                "</dict>\n"
                                "</plist>\n"));
    }

    void addAndRemoveOnLinux() {
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("KDE"));
        const QString folder = QDir::home().filePath(QStringLiteral(".config/autostart"));
        const QString entry = folder + QStringLiteral("/marrowvale.desktop");
        // Before any add there is no entry, and init removed any left from earlier.
        QVERIFY(!checkstartup());

        addstartup();
        QVERIFY(checkstartup());
        QCOMPARE(TestHome::readFile(entry), startupDesktopEntry().toUtf8());
        // Qt's permission flags use one hex digit per class, so the 0x0777 mask keeps the user,
        // group and other bits; 0x0755 means rwxr-xr-x.
        QCOMPARE(QFileInfo(folder).permissions() & 0x0777, QFileDevice::Permissions(0x0755));
        QCOMPARE(QFileInfo(entry).permissions() & 0x0777, QFileDevice::Permissions(0x0644));

        // A second add must overwrite the file, not fail because it exists.
        addstartup(); // replaces the existing entry
        QVERIFY(checkstartup());
        removestartup();
        QVERIFY(!checkstartup());
        QVERIFY(!QFile::exists(entry));
        // On Linux the entry is only a file; no external program is run.
        QVERIFY(m_stubs->calls().isEmpty());
    }

    // The desktop's own checker accepts what addstartup writes.
    void desktopEntryPassesTheValidator() {
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        addstartup();
        QProcess validator;
        validator.setProcessChannelMode(QProcess::MergedChannels);
        validator.start(QStringLiteral("desktop-file-validate"), {autostartEntry()});
        // The validator is given 20 s.
        QVERIFY(validator.waitForFinished(20000));
        // Its one hint, a comment equal to the generic name, is what the entry must say.
        const QByteArray said = validator.readAll();
        // Hints are allowed; only a nonzero exit code or an "error:" line fails, and the output is
        // shown on failure.
        QVERIFY2(validator.exitCode() == 0 && !said.contains("error:"), said.constData());
    }

    // A login runs the Exec line: the program starts as an ordinary user,
    // its engine answers, and no window shows; the tray holds it.
    void execLineStartsTheProgramWithoutAWindow() {
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        // The program will be run as an unprivileged user, which must exist first.
        QVERIFY(Unprivileged::ensureUser());
        addstartup();
        QStringList exec;
        // Reads back the Exec line exactly as written, and splits it on spaces the way a login
        // would.
        for (const QByteArray &line : TestHome::readFile(autostartEntry()).split('\n')) {
            if (line.startsWith("Exec="))
                exec = QString::fromUtf8(line.mid(5)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        QCOMPARE(exec, (QStringList{QStringLiteral("marrowvale"), QStringLiteral("--tray")}));

        QTemporaryDir bin;
        // Links the built binary under the Exec name in a temporary folder, so a PATH lookup of
        // "marrowvale" finds it.
        QVERIFY(QFile::link(QStringLiteral(MARROWVALE_BINARY),
                            QDir(bin.path()).filePath(exec.first())));
        {
            // Scoped so the settings are written out before the program starts and reads them.
            QSettings store(QStringLiteral("marrowvale_download_manager"),
                            QStringLiteral("marrowvale"));
            // A free RPC port keeps the engine from colliding with anything already listening.
            store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
            store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        }
        // Both folders are handed to the unprivileged user, so the program can read its settings
        // and run the linked binary.
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        QVERIFY(Unprivileged::giveFolder(bin.path()));

        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb could not be started");
        // A window manager and a tray are started, so the program has somewhere to dock instead of
        // showing a window.
        display.run(QStringLiteral("openbox"));
        display.run(QStringLiteral("trayer"),
                    {QStringLiteral("--edge"), QStringLiteral("top"),
                     QStringLiteral("--SetDockType"), QStringLiteral("true")});
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') +
                                                       environment.value(QStringLiteral("PATH")));
        program.setProcessEnvironment(environment);
        // The program is looked up on the PATH the login gives it.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", environment.value(QStringLiteral("PATH")).toLocal8Bit());
        Unprivileged::configure(program, exec.first(), exec.mid(1));
        program.start();
        qputenv("PATH", path);
        QVERIFY(program.waitForStarted());

        const QString title = QStringLiteral("Marrowvale Download Manager");
        bool shown = false;
        // Polls every 200 ms until the deadline or the condition holds, and records whether the
        // window was ever shown.
        const auto watch = [&](int ms, const std::function<bool()> &done) {
            QDeadlineTimer deadline(ms);
            while (!deadline.hasExpired() && !(done && done())) {
                shown = shown || display.windowShown(title);
                QTest::qWait(200);
            }
        };
        const auto running = [] {
            return TestHome::readFile(logFilePath()).contains("Aria2 is running");
        };
        // Waits up to 30 s for the log to report that the engine is running; on failure the log's
        // last 600 bytes are shown.
        watch(30000, running);
        QVERIFY2(running(), TestHome::readFile(logFilePath()).right(600).constData());
        // With no stop condition this keeps watching for the full 3 s, so a late window would
        // still be seen.
        watch(3000, {});
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(!shown);

        program.terminate();
        QVERIFY(program.waitForFinished(40000));
        // Exit code 0 after terminate shows the program shut down in an orderly way.
        QCOMPARE(program.exitCode(), 0);
    }

    // Where the folder should be there is a file: nothing can be written,
    // and checkstartup says so.
    void fileInPlaceOfTheFolder() {
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        const QString folder = QDir::home().filePath(QStringLiteral(".config/autostart"));
        // Only the parent folder is made; the autostart path itself becomes a file.
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        {
            QFile blocker(folder);
            // Opening for writing creates an empty file at the folder path.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        addstartup();
        QVERIFY(!checkstartup());
        // addstartup does not replace the blocking file.
        QVERIFY(QFileInfo(folder).isFile());
        removestartup();
        QVERIFY(!checkstartup());
    }

    void addAndRemoveOnMacOS() {
        overrideOsAndDesktop(QStringLiteral("Darwin"), std::nullopt);
        const QString agent =
            QDir::home().filePath(QStringLiteral("Library/LaunchAgents/com.marrowvaledm.plist"));

        // With no agent file, removing runs no launchctl command.
        removestartup(); // no entry: nothing runs
        QVERIFY(m_stubs->calls().isEmpty());

        addstartup();
        QVERIFY(checkstartup());
        QCOMPARE(TestHome::readFile(agent),
                 startupLaunchAgent(QCoreApplication::applicationDirPath()).toUtf8());
        removestartup();
        QVERIFY(!QFile::exists(agent));
        // Adding loads the agent and removing unloads it, each with the agent's full path, in that
        // order.
        QCOMPARE(
            m_stubs->calls(),
            (QList<QStringList>{{QStringLiteral("launchctl"), QStringLiteral("load"), agent},
                                {QStringLiteral("launchctl"), QStringLiteral("unload"), agent}}));
    }

    void windowsWithoutRunValue() {
        overrideOsAndDesktop(QStringLiteral("Windows"), std::nullopt);
        // With no Run value written, the check reports no entry.
        QVERIFY(!checkstartup());
        removestartup(); // nothing to remove, nothing happens
        QVERIFY(m_stubs->calls().isEmpty());
    }
};

MARROWVALE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
