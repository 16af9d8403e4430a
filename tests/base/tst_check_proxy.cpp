// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildconfig.h"
#include "check_proxy.h"
#include "download_fixture.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QRegularExpression>

using Env = QMap<QString, QString>;

// Tests proxy discovery from hand-built ProxySources values. getProxy therefore sees only the
// environment, desktop, KDE file, scutil text or Windows setting that each test supplies, and
// never the real machine's.
class TestCheckProxy : public QObject {
    Q_OBJECT

    QString m_home;

    // Reads kioslaverc from m_home at the moment of the call, so writeKdeFile must run before this
    // for the KDE file to be seen. The environment map is copied one entry at a time into the
    // sources.
    ProxySources sources(const QString &os, const std::optional<QString> &desktop,
                         const Env &environment = {}) const {
        ProxySources s;
        s.osName = os;
        s.desktop = desktop;
        s.kioslaverc = readKioslaverc(m_home);
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            s.environment.insert(it.key(), it.value());
        return s;
    }

    // Truncates any earlier file, so each row sees only its own content. If the open fails,
    // QVERIFY returns from this helper only.
    void writeKdeFile(const QByteArray &content) {
        QDir().mkpath(m_home + QStringLiteral("/.config"));
        QFile file(m_home + QStringLiteral("/.config/kioslaverc"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Returns the log lines from index from onward. Pairing it with logLineCount taken before a
    // call yields only the lines that call wrote.
    static QStringList newLogLines(int from) {
        return logText().split(QLatin1Char('\n')).mid(from);
    }
    // Subtracts 1 for the empty piece after the final newline; for example "a\nb\n" splits into
    // three pieces, giving a count of 2, and newLogLines(2) then starts at the next line written.
    static int logLineCount() { return logText().split(QLatin1Char('\n')).size() - 1; }

private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(determineConfigFolder())); }

    // Each test gets an empty proxyhome folder, so a kioslaverc from an earlier row never leaks
    // into the next one.
    void init() {
        m_home = QDir::homePath() + QStringLiteral("/proxyhome");
        QDir(m_home).removeRecursively();
        QDir().mkpath(m_home);
    }

    void readsEnvironmentVariables_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<Env>("environment");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("trailing slash")
            << "Linux"
            << Env{{QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:8080/")}}
            << QVariantMap{{QStringLiteral("http_proxy_ip"), QStringLiteral("127.0.0.1")},
                           {QStringLiteral("http_proxy_port"), QStringLiteral("8080")}};
        // The upper-case name is read too, "u:p@" credentials are removed from the host, and the
        // newline after the ftp port is trimmed. Each scheme yields a pair of <scheme>_proxy_ip
        // and <scheme>_proxy_port keys.
        QTest::newRow("all three, credentials dropped, upper case")
            << "FreeBSD"
            << Env{{QStringLiteral("HTTP_PROXY"), QStringLiteral("http://u:p@h1:1")},
                   {QStringLiteral("https_proxy"), QStringLiteral("http://h2:2")},
                   {QStringLiteral("ftp_proxy"), QStringLiteral("ftp://h3:3\n")}}
            << QVariantMap{{QStringLiteral("http_proxy_ip"), QStringLiteral("h1")},
                           {QStringLiteral("http_proxy_port"), QStringLiteral("1")},
                           {QStringLiteral("https_proxy_ip"), QStringLiteral("h2")},
                           {QStringLiteral("https_proxy_port"), QStringLiteral("2")},
                           {QStringLiteral("ftp_proxy_ip"), QStringLiteral("h3")},
                           {QStringLiteral("ftp_proxy_port"), QStringLiteral("3")}};
        // When both spellings are set, the lower-case value is used.
        QTest::newRow("lower case wins")
            << "Linux"
            << Env{{QStringLiteral("HTTP_PROXY"), QStringLiteral("http://upper:1")},
                   {QStringLiteral("http_proxy"), QStringLiteral("http://lower:2")}}
            << QVariantMap{{QStringLiteral("http_proxy_ip"), QStringLiteral("lower")},
                           {QStringLiteral("http_proxy_port"), QStringLiteral("2")}};
        // The cases are no scheme at all, a host with no port, and a port that is not a number.
        // Each one is dropped, which leaves an empty map.
        QTest::newRow("malformed entries are skipped")
            << "Linux"
            << Env{{QStringLiteral("http_proxy"), QStringLiteral("nonsense")},
                   {QStringLiteral("https_proxy"), QStringLiteral("http://host-only")},
                   {QStringLiteral("ftp_proxy"), QStringLiteral("http://h:port")}}
            << QVariantMap{};
        QTest::newRow("environment on Windows too")
            << "Windows" << Env{{QStringLiteral("https_proxy"), QStringLiteral("http://w:9")}}
            << QVariantMap{{QStringLiteral("https_proxy_ip"), QStringLiteral("w")},
                           {QStringLiteral("https_proxy_port"), QStringLiteral("9")}};
    }
    void readsEnvironmentVariables() {
        QFETCH(QString, os);
        QFETCH(Env, environment);
        QFETCH(QVariantMap, expected);
        // The desktop is fixed to XFCE so that the environment path is taken for every row.
        QCOMPARE(getProxy(sources(os, QStringLiteral("XFCE"), environment)), expected);
    }

    // The log order is platform, desktop, the missing https proxy, the missing ftp proxy, and then
    // the final map with single-quoted keys and values. No "no http" line appears because http was
    // found.
    void logsWhatItFoundInOrder() {
        const int before = logLineCount();
        getProxy(
            sources(QStringLiteral("Linux"), std::nullopt,
                    {{QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:8080/")}}));
        const QStringList lines = newLogLines(before);
        // value() returns an empty string past the end, so a log that is too short fails the
        // endsWith check instead of crashing.
        QVERIFY(lines.value(0).endsWith(QStringLiteral(" - INFO - platform : Linux")));
        QVERIFY(
            lines.value(1).endsWith(QStringLiteral(" - INFO - Desktop Environment not detected!")));
        QVERIFY(lines.value(2).endsWith(QStringLiteral(" - INFO - no https proxy detected")));
        QVERIFY(lines.value(3).endsWith(QStringLiteral(" - INFO - no ftp proxy detected")));
        QVERIFY(lines.value(4).endsWith(QStringLiteral(
            " - INFO - proxy: {'http_proxy_ip': '127.0.0.1', 'http_proxy_port': '8080'}")));
    }

    void readsTheKdeFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("manual http proxy")
            << QByteArray("[Proxy Settings]\nProxyType=1\nhttpProxy=http://10.0.0.1 3128\n"
                          "httpsProxy=garbage\n")
            << QVariantMap{{QStringLiteral("http_proxy_ip"), QStringLiteral("10.0.0.1")},
                           {QStringLiteral("http_proxy_port"), QStringLiteral("3128")}}
            << QStringList{QStringLiteral("no manuall ftp proxy detected"),
                           QStringLiteral("no manuall https proxy detected")};
        // Spaces around "=" and CRLF line ends are tolerated, and the trailing slash after port 80
        // is removed.
        QTest::newRow("all three with CRLF")
            << QByteArray("ProxyType = 1\r\nftpProxy=ftp://f 21\r\nhttpProxy=http://h 80/\r\n"
                          "httpsProxy=http://s 443\r\n")
            << QVariantMap{{QStringLiteral("ftp_proxy_ip"), QStringLiteral("f")},
                           {QStringLiteral("ftp_proxy_port"), QStringLiteral("21")},
                           {QStringLiteral("http_proxy_ip"), QStringLiteral("h")},
                           {QStringLiteral("http_proxy_port"), QStringLiteral("80")},
                           {QStringLiteral("https_proxy_ip"), QStringLiteral("s")},
                           {QStringLiteral("https_proxy_port"), QStringLiteral("443")}}
            << QStringList();
        // ProxyType=0 means no manual proxy, so the httpProxy entry is ignored even though it is
        // valid.
        QTest::newRow("no manual proxy")
            << QByteArray("ProxyType=0\nhttpProxy=http://10.0.0.1 3128\n") << QVariantMap()
            << QStringList{QStringLiteral("no manuall proxy detected")};
    }
    void readsTheKdeFile() {
        QFETCH(QByteArray, file);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, logged);
        writeKdeFile(file);
        const int before = logLineCount();
        // The environment is not read on KDE.
        QCOMPARE(getProxy(sources(QStringLiteral("Linux"), QStringLiteral("KDE"),
                                  {{QStringLiteral("ftp_proxy"), QStringLiteral("http://e:1")}})),
                 expected);
        const QString log = newLogLines(before).join(QLatin1Char('\n'));
        // Each expected log line only has to occur somewhere in the new log text, so the order of
        // lines is not checked here.
        for (const QString &line : logged)
            QVERIFY2(log.contains(line), qPrintable(line));
    }

    // No file is written, and init has emptied the home folder, so the KDE path finds no file and
    // returns an empty map.
    void aMissingKdeFileFindsNothing() {
        const int before = logLineCount();
        QCOMPARE(getProxy(sources(QStringLiteral("OpenBSD"), QStringLiteral("KDE"))),
                 QVariantMap());
        QVERIFY(newLogLines(before)
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("INFO - no proxy file detected")));
    }

    // GNOME and Unity read all_proxy, while XFCE reads socks_proxy instead. A socks proxy beside
    // an http proxy gives no warning. scutil warns only when SOCKSEnable is 1, and a KDE
    // socksProxy entry warns too.
    void warnsAboutSocksOnly_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<Env>("environment");
        QTest::addColumn<QString>("scutil");
        QTest::addColumn<QByteArray>("kde");
        QTest::addColumn<bool>("warned");
        const Env all{{QStringLiteral("all_proxy"), QStringLiteral("socks://s:1080")}};
        const Env socks{{QStringLiteral("socks_proxy"), QStringLiteral("socks://s:1080")}};
        QTest::newRow("GNOME all_proxy") << "Linux"
                                         << "GNOME" << all << "" << QByteArray() << true;
        QTest::newRow("Unity all_proxy") << "Linux"
                                         << "Unity:Unity7" << all << "" << QByteArray() << true;
        QTest::newRow("XFCE reads socks_proxy, not all_proxy")
            << "Linux"
            << "XFCE" << all << "" << QByteArray() << false;
        QTest::newRow("XFCE socks_proxy") << "Linux"
                                          << "XFCE" << socks << "" << QByteArray() << true;
        QTest::newRow("no warning beside an http proxy")
            << "Linux"
            << "XFCE"
            << Env{{QStringLiteral("socks_proxy"), QStringLiteral("socks://s:1080")},
                   {QStringLiteral("http_proxy"), QStringLiteral("http://h:8080")}}
            << "" << QByteArray() << false;
        QTest::newRow("macOS scutil")
            << "Darwin"
            << "" << Env() << "<dictionary> {\n  SOCKSEnable : 1\n  SOCKSProxy : s\n}\n"
            << QByteArray() << true;
        QTest::newRow("macOS scutil off") << "Darwin"
                                          << "" << Env() << "<dictionary> {\n  SOCKSEnable : 0\n}\n"
                                          << QByteArray() << false;
        QTest::newRow("KDE socksProxy")
            << "Linux"
            << "KDE" << Env() << "" << QByteArray("ProxyType=1\nsocksProxy=socks://10.0.0.9 1080\n")
            << true;
    }
    void warnsAboutSocksOnly() {
        QFETCH(QString, os);
        QFETCH(QString, desktop);
        QFETCH(Env, environment);
        QFETCH(QString, scutil);
        QFETCH(QByteArray, kde);
        QFETCH(bool, warned);
        if (!kde.isEmpty())
            writeKdeFile(kde);
        // An empty desktop column stands for no desktop at all.
        ProxySources s =
            sources(os, desktop.isEmpty() ? std::nullopt : std::optional(desktop), environment);
        s.scutilOutput = scutil;
        const int before = logLineCount();
        getProxy(s);
        const QStringList lines = newLogLines(before);
        // QStringList::indexOf with a regular expression needs the whole line to match, so the
        // leading ".*" absorbs the timestamp prefix.
        const int at = lines.indexOf(QRegularExpression(
            QStringLiteral(".* - ERROR - marrowvale and aria2 don't support socks$")));
        QCOMPARE(at >= 0, warned);
        if (warned) {
            // The three lines after the error are continuation lines without a timestamp, indented
            // by 8, 8 and 12 spaces. The last one carries the help URL from the build
            // configuration.
            QCOMPARE(lines.value(at + 1),
                     QStringLiteral("        you must convert socks proxy to http proxy."));
            QCOMPARE(lines.value(at + 2),
                     QStringLiteral("        Please read this for more help:"));
            QCOMPARE(lines.value(at + 3), QString(QStringLiteral("            ") +
                                                  QStringLiteral(MARROWVALE_SOCKS_HELP_URL)));
        }
    }

    void readsTheSystemSettingsOfMacOsAndWindows() {
        ProxySources mac = sources(QStringLiteral("Darwin"), std::nullopt);
        // HTTPEnable 1 gives the http entry. HTTPSEnable 0 drops https even though a port and a
        // proxy are listed for it.
        mac.scutilOutput = QStringLiteral("<dictionary> {\n  HTTPEnable : 1\n  HTTPPort : 3128\n"
                                          "  HTTPProxy : 10.1.1.1\n  HTTPSEnable : 0\n"
                                          "  HTTPSPort : 1\n  HTTPSProxy : off\n}\n");
        QCOMPARE(getProxy(mac),
                 (QVariantMap{{QStringLiteral("http_proxy_ip"), QStringLiteral("10.1.1.1")},
                              {QStringLiteral("http_proxy_port"), QStringLiteral("3128")}}));

        ProxySources windows = sources(QStringLiteral("Windows"), std::nullopt);
        // A bare "host:port" with no "scheme=" part applies to http, https and ftp alike, which
        // gives 6 keys.
        windows.windowsProxyServer = QStringLiteral("10.2.2.2:8888");
        QCOMPARE(getProxy(windows).size(), 6);
        QCOMPARE(getProxy(windows).value(QStringLiteral("ftp_proxy_ip")).toString(),
                 QStringLiteral("10.2.2.2"));
        windows.windowsProxyServer = QStringLiteral("http=a:1;https=https://b:2;socks=c:3");
        QCOMPARE(getProxy(windows),
                 (QVariantMap{{QStringLiteral("http_proxy_ip"), QStringLiteral("a")},
                              {QStringLiteral("http_proxy_port"), QStringLiteral("1")},
                              {QStringLiteral("https_proxy_ip"), QStringLiteral("b")},
                              {QStringLiteral("https_proxy_port"), QStringLiteral("2")}}));
        // The system settings of Windows and macOS are not read on Linux.
        windows.osName = QStringLiteral("Linux");
        // With the OS name set to Linux, no desktop and no environment, the Windows setting is
        // ignored and nothing is found.
        QCOMPARE(getProxy(windows), QVariantMap());
    }
};

MARROWVALE_TEST_MAIN(TestCheckProxy)
#include "tst_check_proxy.moc"
