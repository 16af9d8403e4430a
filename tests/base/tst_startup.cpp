// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"
#include "stubs.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

class TestStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<StubPrograms> m_stubs;

private slots:
    void init() {
        QDir(QDir::home().filePath(QStringLiteral(".config/autostart"))).removeRecursively();
        QDir(QDir::home().filePath(QStringLiteral("Library"))).removeRecursively();
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
    }
    void cleanup() {
        m_stubs.reset();
        clearOsAndDesktopOverride();
    }

    void desktopEntryLineByLine() {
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
        for (const char *os : {"Linux", "FreeBSD", "OpenBSD"})
            QTest::addRow("%s", os) << os << "/h/.config/autostart/marrowvale.desktop";
        QTest::newRow("macOS") << "Darwin"
                               << "/h/Library/LaunchAgents/com.marrowvaledm.plist";
        QTest::newRow("Windows uses the registry") << "Windows"
                                                   << "";
    }
    void entryPaths() {
        QFETCH(QString, os);
        QFETCH(QString, path);
        QCOMPARE(startupEntryPath(os, QStringLiteral("/h")), path);
    }

    void windowsRunValue() {
        QCOMPARE(startupRunKey(),
                 QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"));
        QCOMPARE(startupRunValueName(), QStringLiteral("marrowvale"));
        QCOMPARE(startupRunValue(QStringLiteral("C:\\Program Files\\Marrowvale")),
                 QStringLiteral(
                     "\"C:\\Program Files\\Marrowvale\\Marrowvale Download Manager.exe\" --tray"));
    }

    void launchAgent() {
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
        QVERIFY(!checkstartup());

        addstartup();
        QVERIFY(checkstartup());
        QCOMPARE(TestHome::readFile(entry), startupDesktopEntry().toUtf8());
        QCOMPARE(QFileInfo(folder).permissions() & 0x0777, QFileDevice::Permissions(0x0755));
        QCOMPARE(QFileInfo(entry).permissions() & 0x0777, QFileDevice::Permissions(0x0644));

        addstartup(); // replaces the existing entry
        QVERIFY(checkstartup());
        removestartup();
        QVERIFY(!checkstartup());
        QVERIFY(!QFile::exists(entry));
        QVERIFY(m_stubs->calls().isEmpty());
    }

    void addAndRemoveOnMacOS() {
        overrideOsAndDesktop(QStringLiteral("Darwin"), std::nullopt);
        const QString agent =
            QDir::home().filePath(QStringLiteral("Library/LaunchAgents/com.marrowvaledm.plist"));

        removestartup(); // no entry: nothing runs
        QVERIFY(m_stubs->calls().isEmpty());

        addstartup();
        QVERIFY(checkstartup());
        QCOMPARE(TestHome::readFile(agent),
                 startupLaunchAgent(QCoreApplication::applicationDirPath()).toUtf8());
        removestartup();
        QVERIFY(!QFile::exists(agent));
        QCOMPARE(
            m_stubs->calls(),
            (QList<QStringList>{{QStringLiteral("launchctl"), QStringLiteral("load"), agent},
                                {QStringLiteral("launchctl"), QStringLiteral("unload"), agent}}));
    }

    void windowsWithoutRunValue() {
        overrideOsAndDesktop(QStringLiteral("Windows"), std::nullopt);
        QVERIFY(!checkstartup());
        removestartup(); // nothing to remove, nothing happens
        QVERIFY(m_stubs->calls().isEmpty());
    }
};

MARROWVALE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
