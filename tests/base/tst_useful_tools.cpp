// SPDX-License-Identifier: GPL-3.0-or-later
#include "logger.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestUsefulTools : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function; clearing the override here keeps the OS set
    // in osAndDesktopCanBeSetByTests from reaching later tests.
    void cleanup() { clearOsAndDesktopOverride(); }

    // Units step by 1024. Bytes, KiB and file-size MiB are shown whole; speed keeps one decimal in
    // MiB; GiB and TiB show one or two decimals, "2.0" keeping its zero. Ties go to even: 1.5 KiB
    // and 2.5 KiB both give "2 KiB", and 9/8 GiB, exactly 1.125, gives "1.12 GiB". The unit is
    // chosen before rounding, so 1023.5 KiB prints "1024 KiB", and nothing goes above TiB.
    void humanReadbleSizeOfWholeNumbers_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        const QString file = QStringLiteral("file_size");
        const QString speed = QStringLiteral("speed");
        constexpr qint64 KiB = 1024, MiB = KiB * 1024, GiB = MiB * 1024, TiB = GiB * 1024;
        QTest::newRow("zero") << qint64(0) << file << "0 B";
        QTest::newRow("1023 bytes stay bytes") << qint64(1023) << file << "1023 B";
        QTest::newRow("1024 bytes are 1 KiB") << KiB << file << "1 KiB";
        QTest::newRow("1.5 KiB rounds half to even") << KiB * 3 / 2 << file << "2 KiB";
        QTest::newRow("2.5 KiB rounds half to even") << KiB * 5 / 2 << file << "2 KiB";
        QTest::newRow("2.5 MiB file size is whole") << MiB * 5 / 2 << file << "2 MiB";
        QTest::newRow("2.5 MiB speed keeps decimals") << MiB * 5 / 2 << speed << "2.5 MiB";
        QTest::newRow("2.5 KiB speed is whole") << KiB * 5 / 2 << speed << "2 KiB";
        QTest::newRow("1.5 GiB") << GiB * 3 / 2 << file << "1.5 GiB";
        QTest::newRow("2 GiB has one decimal") << GiB * 2 << file << "2.0 GiB";
        // The cast cuts 1.4648 GiB down to whole bytes, which still rounds to 1.46.
        QTest::newRow("GiB two decimals") << qint64(1.4648 * GiB) << file << "1.46 GiB";
        QTest::newRow("exact tie at two decimals goes to even")
            << GiB * 9 / 8 << file << "1.12 GiB";
        QTest::newRow("TiB") << TiB * 3 << file << "3.0 TiB";
        QTest::newRow("beyond TiB stays in TiB") << TiB * 2048 << file << "2048.0 TiB";
        QTest::newRow("1023.5 KiB rounds up into 1024") << KiB * 1023 + 512 << file << "1024 KiB";
    }
    void humanReadbleSizeOfWholeNumbers() {
        QFETCH(qint64, bytes);
        QFETCH(QString, type);
        QFETCH(QString, expected);
        QCOMPARE(humanReadbleSize(bytes, type), expected);
    }

    // The double overload keeps ".0" on a whole byte count and shows fractions of a byte.
    // Otherwise it follows the same units and rounding, so 1536.0 as a speed is 1.5 KiB, rounded
    // to even as "2 KiB".
    void humanReadbleSizeOfDecimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("512.0 keeps its decimal") << 512.0 << "file_size"
                                                 << "512.0 B";
        QTest::newRow("fraction of a byte") << 0.5 << "speed"
                                            << "0.5 B";
        QTest::newRow("decimal KiB") << 1536.0 << "speed"
                                     << "2 KiB";
        QTest::newRow("decimal MiB speed") << 1.5 * 1024 * 1024 << "speed"
                                           << "1.5 MiB";
    }
    void humanReadbleSizeOfDecimals() {
        QFETCH(double, value);
        QFETCH(QString, type);
        QFETCH(QString, expected);
        QCOMPARE(humanReadbleSize(value, type), expected);
    }

    // Below GiB the number is cut to a whole before it is multiplied: "1.9 KiB" is 1 × 1024. From
    // GiB up the decimals count and the product is cut: 1.46 × 1073741824 is 1567663063.04, giving
    // 1567663063.
    void convertToByte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("512 B") << "512 B" << qint64(512);
        QTest::newRow("512.0 B") << "512.0 B" << qint64(512);
        QTest::newRow("15 KiB") << "15 KiB" << qint64(15 * 1024);
        QTest::newRow("KiB cut to whole before multiplying") << "1.9 KiB" << qint64(1024);
        QTest::newRow("MiB") << "3 MiB" << qint64(3 * 1024 * 1024);
        QTest::newRow("1.5 GiB keeps decimals") << "1.5 GiB" << qint64(1610612736);
        QTest::newRow("1.46 GiB product cut") << "1.46 GiB" << qint64(1567663063);
        QTest::newRow("TiB") << "2.0 TiB" << qint64(2) * 1024 * 1024 * 1024 * 1024;
    }
    void convertToByte() {
        QFETCH(QString, text);
        QFETCH(qint64, bytes);
        QCOMPARE(::convertToByte(text), std::optional<qint64>(bytes));
    }

    // Each size here is a whole number of its unit, so the text from the one-argument call parses
    // back to the exact byte count; a size such as 1.4648 GiB would not come back unchanged.
    void convertToByteRoundTrips() {
        for (const qint64 bytes : {qint64(0), qint64(1023), qint64(1024), qint64(1) << 20,
                                   qint64(5) << 30, qint64(3) << 40}) {
            const QString text = humanReadbleSize(bytes);
            QCOMPARE(::convertToByte(text), std::optional<qint64>(bytes));
        }
    }

    void convertToByteRefusesOtherTexts() {
        // Each text must give no value; the text itself is the failure message when one does.
        for (const char *text : {"", "B", "abc KiB", "12 XB", "12KiB", "***", "1e400 GiB"})
            QVERIFY2(!::convertToByte(QString::fromLatin1(text)), text);
    }

    // A password as browsers and users write it: escaped, or as it is.
    void splitLinkCredentials_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("user");     // "<none>" for no value
        QTest::addColumn<QString>("password"); // "<none>" for no value
        const QString none = QStringLiteral("<none>");
        QTest::newRow("none") << "https://h/f" << none << none;
        QTest::newRow("user alone") << "https://bob@h/f"
                                    << "bob" << none;
        QTest::newRow("empty password") << "https://bob:@h/f"
                                        << "bob"
                                        << "";
        QTest::newRow("plain") << "https://bob:secret@h/f"
                               << "bob"
                               << "secret";
        // Escapes are decoded only when they form valid UTF-8. A "%" not followed by two hex
        // digits, as in "50%off" and "x%4", or escapes that decode to invalid UTF-8 leave the
        // value as written.
        QTest::newRow("escaped") << "https://bob:Pa%3Ass%401@h/f"
                                 << "bob"
                                 << "Pa:ss@1";
        QTest::newRow("escaped UTF-8") << "https://j%C3%BCrgen:%C3%A9t%C3%A9@h/"
                                       << "jürgen"
                                       << "été";
        // The credentials end at the last "@" before the path, so "p@ss" keeps its "@", and the
        // "@" in the query stays in the link.
        QTest::newRow("\"@\" as it is") << "https://bob:p@ss@h/f?a@b"
                                        << "bob"
                                        << "p@ss";
        QTest::newRow("\":\" as it is") << "https://bob:pa:ss@h/f"
                                        << "bob"
                                        << "pa:ss";
        QTest::newRow("\"%\" as it is") << "https://bob:50%off@h/f"
                                        << "bob"
                                        << "50%off";
        QTest::newRow("\"%\" at the end") << "https://bob:x%4@h/f"
                                          << "bob"
                                          << "x%4";
        QTest::newRow("escapes that make no UTF-8") << "https://bob:%FF%FE@h/f"
                                                    << "bob"
                                                    << "%FF%FE";
    }
    void splitLinkCredentials() {
        QFETCH(QString, link);
        QFETCH(QString, user);
        QFETCH(QString, password);
        const LinkCredentials split = ::splitLinkCredentials(link);
        QCOMPARE(split.link, link.contains(QLatin1Char('@'))
                                 ? QStringLiteral("https://h/") + link.section(QLatin1Char('/'), 3)
                                 : link);
        QCOMPARE(split.user.value_or(QStringLiteral("<none>")), user);
        QCOMPARE(split.password.value_or(QStringLiteral("<none>")), password);
    }

    void freeSpaceOfAFolder() {
        const std::optional<qint64> free = freeSpace(QDir::homePath());
        QVERIFY(free.has_value());
        QVERIFY(*free > 0);
    }

    void freeSpaceOfAMissingFolderIsNoValueAndLogged() {
        // The config folder is made first; the test then reads the file at logFilePath() for the
        // ERROR line and for the missing path it names.
        QDir().mkpath(determineConfigFolder());
        const QString missing = QDir::homePath() + QStringLiteral("/no/such/folder");
        QVERIFY(!freeSpace(missing).has_value());
        QFile log(logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains(QStringLiteral(
            " - Marrowvale - ERROR - marrowvale couldn't find free space value:\n")));
        QVERIFY(text.contains(missing));
    }

    // The home folder is passed in, so every layout can be checked on one machine. The Windows
    // path is built with native separators, so it matches on Windows and keeps its slashes
    // elsewhere.
    void configFolderPerOs_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Linux") << "Linux"
                               << "/home/u/.config/marrowvale_download_manager";
        QTest::newRow("FreeBSD") << "FreeBSD"
                                 << "/home/u/.config/marrowvale_download_manager";
        QTest::newRow("OpenBSD") << "OpenBSD"
                                 << "/home/u/.config/marrowvale_download_manager";
        QTest::newRow("Darwin")
            << "Darwin"
            << "/home/u/Library/Application Support/marrowvale_download_manager";
        QTest::newRow("Windows") << "Windows"
                                 << QDir::toNativeSeparators(QStringLiteral(
                                        "/home/u/AppData/Local/marrowvale_download_manager"));
    }
    void configFolderPerOs() {
        QFETCH(QString, os);
        QFETCH(QString, expected);
        QCOMPARE(determineConfigFolder(os, QStringLiteral("/home/u")), expected);
    }

    // Linux and the BSDs get the bare name; macOS and Windows get the program inside the given
    // folder, with ".exe" on Windows.
    void ffmpegProgramPerSystem_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("program");
        QTest::newRow("Linux") << "Linux"
                               << "ffmpeg";
        QTest::newRow("FreeBSD") << "FreeBSD"
                                 << "ffmpeg";
        QTest::newRow("OpenBSD") << "OpenBSD"
                                 << "ffmpeg";
        QTest::newRow("macOS") << "Darwin"
                               << "/app/bin/ffmpeg";
        QTest::newRow("Windows") << "Windows"
                                 << "/app/bin/ffmpeg.exe";
    }
    void ffmpegProgramPerSystem() {
        QFETCH(QString, os);
        QFETCH(QString, program);
        QCOMPARE(ffmpegProgram(os, QStringLiteral("/app/bin")), program);
    }

    // The unforced call must report Linux, so this test expects to run on Linux. An override also
    // changes what determineConfigFolder() returns with no arguments, and it lasts until cleanup()
    // clears it.
    void osAndDesktopCanBeSetByTests() {
        const auto real = osAndDesktopEnvironment();
        QCOMPARE(real.first, QStringLiteral("Linux"));
        overrideOsAndDesktop(QStringLiteral("Darwin"), std::nullopt);
        QCOMPARE(osAndDesktopEnvironment().first, QStringLiteral("Darwin"));
        QCOMPARE(determineConfigFolder(),
                 QDir::homePath() +
                     QStringLiteral("/Library/Application Support/marrowvale_download_manager"));
        overrideOsAndDesktop(QStringLiteral("OpenBSD"), QStringLiteral("KDE"));
        QCOMPARE(osAndDesktopEnvironment().second, std::optional<QString>(QStringLiteral("KDE")));
    }

    // The desktop value is the variable's text as it is, colon-separated list included; with the
    // variable unset there is none. cleanup() has removed any override before this runs.
    void desktopNameComesFromTheEnvironmentOnUnixDesktops() {
        qputenv("XDG_CURRENT_DESKTOP", "Unity:Unity7");
        QCOMPARE(osAndDesktopEnvironment().second,
                 std::optional<QString>(QStringLiteral("Unity:Unity7")));
        qunsetenv("XDG_CURRENT_DESKTOP");
        QVERIFY(!osAndDesktopEnvironment().second.has_value());
    }
};

MARROWVALE_TEST_MAIN(TestUsefulTools)
#include "tst_useful_tools.moc"
