// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "start_up.h"

#include <QTest>

using Options = QMap<QString, QString>;

namespace {

// The parsed options as one comparable map: values by name, flags as "yes".
Options summary(const CommandLineOptions &o) {
    // Only options that were given appear. An option given with an empty value is still inserted,
    // which keeps it apart from one never given.
    Options result;
    // Pointers to the optionals avoid copies, and each pair names the option's key in the summary.
    const std::pair<const char *, const std::optional<QString> *> values[] = {
        {"link", &o.link},   {"referer", &o.referer}, {"cookie", &o.cookie},
        {"agent", &o.agent}, {"headers", &o.headers}, {"name", &o.name}};
    for (const auto &[name, value] : values) {
        // This tests whether a value is present, not whether it is empty.
        if (*value)
            result.insert(QLatin1String(name), **value);
    }
    const std::pair<const char *, bool> flags[] = {{"default", o.restoreDefault},
                                                   {"clear", o.clear},
                                                   {"tray", o.tray},
                                                   {"help", o.help},
                                                   {"version", o.version},
                                                   {"browser", o.browserInvoked}};
    // Flags that are off are left out, so each expected map lists only the flags that were given.
    for (const auto &[name, on] : flags) {
        if (on)
            result.insert(QLatin1String(name), QStringLiteral("yes"));
    }
    // An empty error adds no key, so rows that parse cleanly expect none.
    if (!o.error.isEmpty())
        result.insert(QStringLiteral("error"), o.error);
    return result;
}

// This keeps the expected rows short.
QString yes() {
    return QStringLiteral("yes");
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the arguments, without the program name, with the summary that
    // parseCommandLine must give.
    void parsing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Options>("expected");
        const QString u = QStringLiteral("https://example.org/f.zip");

        // No arguments give no option, no flag and no error.
        QTest::newRow("nothing") << QStringList() << Options();
        QTest::newRow("link with every companion")
            << QStringList{QStringLiteral("--link"),    u,
                           QStringLiteral("--referer"), QStringLiteral("https://example.org/"),
                           QStringLiteral("--cookie"),  QStringLiteral("a=b; c=d"),
                           QStringLiteral("--agent"),   QStringLiteral("Agent/1"),
                           QStringLiteral("--headers"), QStringLiteral("X-A: 1"),
                           QStringLiteral("--name"),    QStringLiteral("out.zip")}
            << Options{{QStringLiteral("link"), u},
                       {QStringLiteral("referer"), QStringLiteral("https://example.org/")},
                       {QStringLiteral("cookie"), QStringLiteral("a=b; c=d")},
                       {QStringLiteral("agent"), QStringLiteral("Agent/1")},
                       {QStringLiteral("headers"), QStringLiteral("X-A: 1")},
                       {QStringLiteral("name"), QStringLiteral("out.zip")}};
        // Options may come in any order, and a value may follow "=" instead of coming as the next
        // argument. Spaces inside the value are kept.
        QTest::newRow("any order and the equals form")
            << QStringList{QStringLiteral("--tray"), QStringLiteral("--name=a b.zip"),
                           QStringLiteral("--link=") + u}
            << Options{{QStringLiteral("tray"), yes()},
                       {QStringLiteral("name"), QStringLiteral("a b.zip")},
                       {QStringLiteral("link"), u}};
        // An empty argument after --link still counts as its value, so "link" is present and
        // empty.
        QTest::newRow("an empty value is a value")
            << QStringList{QStringLiteral("--link"), QString()}
            << Options{{QStringLiteral("link"), QString()}};
        // A later value replaces an earlier one rather than both being kept.
        QTest::newRow("the last repeated option wins")
            << QStringList{QStringLiteral("--link"), QStringLiteral("a"), QStringLiteral("--link"),
                           QStringLiteral("b")}
            << Options{{QStringLiteral("link"), QStringLiteral("b")}};
        QTest::newRow("referer alone")
            << QStringList{QStringLiteral("--referer"), QStringLiteral("r")}
            << Options{{QStringLiteral("referer"), QStringLiteral("r")}};
        QTest::newRow("maintenance flags")
            << QStringList{QStringLiteral("--clear"), QStringLiteral("--default")}
            << Options{{QStringLiteral("clear"), yes()}, {QStringLiteral("default"), yes()}};
        QTest::newRow("short help")
            << QStringList{QStringLiteral("-h")} << Options{{QStringLiteral("help"), yes()}};
        QTest::newRow("long help and version")
            << QStringList{QStringLiteral("--help"), QStringLiteral("--version")}
            << Options{{QStringLiteral("help"), yes()}, {QStringLiteral("version"), yes()}};
        // A bare argument that is not an option only sets the browser flag and is not an error.
        QTest::newRow("chromium passes its caller's origin")
            << QStringList{QStringLiteral("chrome-extension://mkcjhdfbgapnolieakbnhmpeofdgclbj/")}
            << Options{{QStringLiteral("browser"), yes()}};
        // The parent-window option, in either form, only sets the browser flag; its value does not
        // show in the summary.
        QTest::newRow("chromium on windows adds the parent window")
            << QStringList{QStringLiteral("chrome-extension://x/"),
                           QStringLiteral("--parent-window=1234")}
            << Options{{QStringLiteral("browser"), yes()}};
        QTest::newRow("parent window alone")
            << QStringList{QStringLiteral("--parent-window"), QStringLiteral("0")}
            << Options{{QStringLiteral("browser"), yes()}};
        // Two bare arguments also mark a browser call and yield no other key.
        QTest::newRow("firefox passes the manifest path and the extension id")
            << QStringList{QStringLiteral("/usr/lib/mozilla/native-messaging-hosts/x.json"),
                           QStringLiteral("marrowvale@example.org")}
            << Options{{QStringLiteral("browser"), yes()}};
        // An unknown option counts as a browser call, not as an error.
        QTest::newRow("an undefined option") << QStringList{QStringLiteral("--no-such-option")}
                                             << Options{{QStringLiteral("browser"), yes()}};
        // A value option at the end reports an error and gets no "link" key.
        QTest::newRow("a value missing at the end")
            << QStringList{QStringLiteral("--link")}
            << Options{{QStringLiteral("error"),
                        QStringLiteral("argument --link: expected one argument")}};
        // "--tray" is not taken as the name. It still sets its flag, while --name reports the
        // missing argument and gets no value.
        QTest::newRow("an option where the value should be")
            << QStringList{QStringLiteral("--name"), QStringLiteral("--tray")}
            << Options{{QStringLiteral("tray"), yes()},
                       {QStringLiteral("error"),
                        QStringLiteral("argument --name: expected one argument")}};
        // A switch given a value still sets its flag and also reports the ignored argument.
        QTest::newRow("a value given to a switch")
            << QStringList{QStringLiteral("--tray=yes")}
            << Options{{QStringLiteral("tray"), yes()},
                       {QStringLiteral("error"),
                        QStringLiteral("argument --tray: ignored explicit argument")}};
    }

    // This runs once for each row of parsing_data.
    void parsing() {
        QFETCH(QStringList, arguments);
        QFETCH(Options, expected);
        QCOMPARE(summary(parseCommandLine(arguments)), expected);
    }

    // The help texts are checked exactly, including double spaces, trailing spaces and newlines,
    // so any wording change in the help must be copied here.
    void helpHoldsEveryExactText() {
        const QString help = commandLineHelp(QStringLiteral("marrowvale"));
        // The usage line starts with the program name passed in.
        QVERIFY(help.startsWith(QStringLiteral("usage: marrowvale [-h] [--link LINK]")));
        QVERIFY(help.contains(QStringLiteral("\nMarrowvale Download Manager\n")));
        const QStringList texts = {
            QStringLiteral("-h, --help"),
            QStringLiteral("Download link.(Use \"\" for links)"),
            QStringLiteral("Set an http referrer (Referer). This affects all http/https "
                           "downloads.  If * is given, the download URI is also used as the "
                           "referrer.\n"),
            QStringLiteral("Cookie\n"),
            QStringLiteral("Set user agent for HTTP(S) downloads.  Default: aria2/$VERSION, "
                           "$VERSION is replaced by package version.\n"),
            QStringLiteral("Append HEADER to HTTP request header. \n"),
            QStringLiteral("The  file  name  of  the downloaded file. \n"),
            QStringLiteral("restore default setting\n"),
            QStringLiteral("Clear download list and user setting!\n"),
            QStringLiteral("Marrowvale is starting in tray icon. It's useful when you want to put "
                           "marrowvale in system's startup.\n"),
            QStringLiteral("this switch is used for chrome native messaging in Windows\n"),
            QStringLiteral("--version"),
        };
        for (const QString &text : texts)
            QVERIFY2(help.contains(text), qPrintable(text));
    }

    // The version text is pinned exactly, so a version change must update this line too.
    void version() { QCOMPARE(versionText(), QStringLiteral("Marrowvale Download Manager 3.2.0")); }

    // commandLineLink answers a record only when --link was given; other options alone give none.
    void linkRecord() {
        const QStringList withoutLink{QStringLiteral("--referer"), QStringLiteral("r"),
                                      QStringLiteral("--name"), QStringLiteral("n")};
        QVERIFY(!commandLineLink(parseCommandLine(withoutLink)));
        const auto record =
            commandLineLink(parseCommandLine({QStringLiteral("--cookie"), QStringLiteral("c"),
                                              QStringLiteral("--link"), QStringLiteral("L")}));
        QVERIFY(record);
        // The keys of a QVariantMap come back sorted, hence the alphabetical list. All six keys
        // are present even when their options were not given.
        QCOMPARE(record->keys(),
                 (QStringList{QStringLiteral("header"), QStringLiteral("link"),
                              QStringLiteral("load_cookies"), QStringLiteral("out"),
                              QStringLiteral("referer"), QStringLiteral("user_agent")}));
        // --link fills "link" and --cookie fills "load_cookies".
        QCOMPARE(record->value(QStringLiteral("link")), QVariant(QStringLiteral("L")));
        QCOMPARE(record->value(QStringLiteral("load_cookies")), QVariant(QStringLiteral("c")));
        // Options that were not given appear as null values, not as missing keys.
        for (const char *key : {"referer", "user_agent", "header", "out"})
            QVERIFY2(record->value(QLatin1String(key)).isNull(), key);
    }
};

// QTEST_APPLESS_MAIN runs the tests without an application object, so the parser and the help
// texts must not need one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
