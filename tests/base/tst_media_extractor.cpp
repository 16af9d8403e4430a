// SPDX-License-Identifier: GPL-3.0-or-later
#include "httptestserver.h"
#include "media_extractor.h"
#include "media_fixture.h"
#include "testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// The sentence as the dialog words it, before translation.
QString shownSentence(const ExtractorProblem &problem) {
    const QString sentence = QString::fromLatin1(problem.sentence);
    return problem.argument.isEmpty() ? sentence : sentence.arg(problem.argument);
}

// What a listing holds, each format as described() names it.
struct Lists {
    QStringList videoOnly;
    QStringList audioOnly;
    QStringList combined;
    QString error;
};

QStringList texts(std::initializer_list<const char *> items) {
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

QVariantMap record(std::initializer_list<std::pair<const char *, QVariant>> fields) {
    QVariantMap map;
    for (const auto &field : fields)
        map.insert(QString::fromUtf8(field.first), field.second);
    return map;
}

// "2 v240.mp4 [ 240p .mp4]": position, the address's last part, the label,
// and " sized" when no size query is needed.
QStringList described(const QList<MediaFormat> &formats) {
    QStringList list;
    for (const MediaFormat &format : formats) {
        list << QString::number(format.position) + QLatin1Char(' ') +
                    format.url.section(QLatin1Char('/'), -1) + QStringLiteral(" [") + format.label +
                    QLatin1Char(']') + (format.sizeKnown ? QStringLiteral(" sized") : QString());
    }
    return list;
}

// JSON written with single quotes, so the rows read without escapes.
QByteArray json(const char *text) {
    return QByteArray(text).replace('\'', '"');
}

QVariantMap parsed(const QByteArray &json) {
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

// What the stop hook saw while a program ran.
struct Watch {
    QHash<qint64, QByteArray> children; // command line and environment of each, at every look
    QHash<QString, uint> cookieFiles;   // name and permission bits
    QByteArray firstCookieText;

    void look(const QString &cookieFolder) {
        for (const qint64 pid : TestHome::childProcesses())
            children[pid] += TestHome::procFile(pid, "cmdline") + '\n' +
                             TestHome::procFile(pid, "environ") + '\n';
        const QFileInfoList files = QDir(cookieFolder).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo &file : files) {
            struct stat status;
            if (::stat(QFile::encodeName(file.filePath()).constData(), &status) == 0)
                cookieFiles.insert(file.fileName(), status.st_mode & 07777);
            if (firstCookieText.isEmpty())
                firstCookieText = TestHome::readFile(file.filePath());
        }
    }
};

// The words Python's shlex makes of text with comments on: how the extractor
// reads the options on its standard input.
QStringList shlexWords(const QByteArray &text) {
    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import json, shlex, sys; "
                        "print(json.dumps(shlex.split(sys.stdin.read(), comments=True)))")});
    python.write(text);
    python.closeWriteChannel();
    python.waitForFinished(30000);
    QStringList words;
    for (const QJsonValue &word : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        words << word.toString();
    return words;
}

QString outcome(const ExternalProcess::Result &result) {
    QStringList flags;
    if (!result.started)
        flags << QStringLiteral("not started");
    if (result.timedOut)
        flags << QStringLiteral("timed out");
    if (result.overCap)
        flags << QStringLiteral("over cap");
    if (result.stopped)
        flags << QStringLiteral("stopped");
    if (flags.isEmpty())
        flags << QStringLiteral("exit ") + QString::number(result.exitCode);
    return flags.join(QStringLiteral(", "));
}

// Which reader of single values a row asks.
enum class Reading { Size, Duration, Extension };

} // namespace

Q_DECLARE_METATYPE(Lists)
Q_DECLARE_METATYPE(Reading)

class TestMediaExtractor : public QObject {
    Q_OBJECT

    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<QTemporaryDir> m_cookieFolder;

    Watch m_watch;

    // The stop hook looks at the run each time it is asked, and stops the
    // program once stopWhen says so.
    ExternalProcess::Bounds watched(ExternalProcess::Bounds bounds,
                                    const std::function<bool()> &stopWhen = {}) {
        bounds.stop = [this, stopWhen] {
            m_watch.look(m_cookieFolder->path());
            return stopWhen && stopWhen();
        };
        return bounds;
    }

    QVariantMap fetch(const QVariantMap &request, const ExternalProcess::Bounds &bounds,
                      const std::function<bool()> &stopWhen = {}) {
        return fetchMediaInfo(request, m_cookieFolder->path(), watched(bounds, stopWhen));
    }

    QVariantMap proxied(const QVariantMap &request, const QString &user, const QString &password) {
        QVariantMap through = request;
        through.insert(QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
        through.insert(QStringLiteral("port"), m_server->port());
        through.insert(QStringLiteral("proxy_user"), user);
        through.insert(QStringLiteral("proxy_passwd"), password);
        return through;
    }

private slots:
    void initTestCase() {
        QVERIFY2(MediaFixture::error().isEmpty(), qPrintable(MediaFixture::error()));
    }

    void init() {
        m_server = std::make_unique<HttpTestServer>();
        MediaFixture::serve(*m_server);
        m_cookieFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_cookieFolder->isValid());
        m_watch = {};
    }

    void cleanup() {
        // Whatever the outcome: the cookie file is gone and no program is left.
        QCOMPARE(
            QDir(m_cookieFolder->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
        QCOMPARE(TestHome::childProcesses(), QList<qint64>());
        m_server.reset();
        m_cookieFolder.reset();
    }

    // The formats of answers as the extractor might give them.
    void listing_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<Lists>("lists");
        auto row = [](const char *name, const char *answer, const Lists &lists) {
            QTest::newRow(name) << json(answer) << lists;
        };
        const QString none =
            QStringLiteral("The page offers no format that can be downloaded directly.");

        row("the three label examples, sizes in MB",
            "{'formats': ["
            "{'url': 'http://h/c.mp4', 'ext': 'mp4', 'height': 360, 'filesize': 12582912,"
            "'acodec': 'mp4a.40.2', 'vcodec': 'avc1'},"
            "{'url': 'http://h/v.mp4', 'ext': 'mp4', 'height': 1080, 'acodec': 'none',"
            "'vcodec': 'avc1'},"
            "{'url': 'http://h/a.m4a', 'ext': 'm4a', 'abr': 128, 'filesize': 3145728,"
            "'acodec': 'mp4a.40.2', 'vcodec': 'none'}]}",
            {texts({"1 v.mp4 [ 1080p .mp4]"}), texts({"2 a.m4a [128kbps .m4a 3.00 MB] sized"}),
             texts({"0 c.mp4 [ 360p .mp4 12.00 MB] sized"}), QString()});
        row("each list keeps the answer's order",
            "{'formats': ["
            "{'url': 'http://h/a2', 'acodec': 'mp4a', 'vcodec': 'none', 'abr': 160},"
            "{'url': 'http://h/v2', 'acodec': 'none', 'vcodec': 'vp9', 'height': 720},"
            "{'url': 'http://h/a1', 'acodec': 'mp4a', 'vcodec': 'none', 'abr': 48},"
            "{'url': 'http://h/v1', 'acodec': 'none', 'vcodec': 'vp9', 'height': 144}]}",
            {texts({"1 v2 [ 720p]", "3 v1 [ 144p]"}),
             texts({"0 a2 [160kbps]", "2 a1 [48kbps]"}),
             {},
             QString()});
        row("no audio and no video reported: the audio test comes first",
            "{'formats': [{'url': 'http://h/x.mp4', 'ext': 'mp4', 'acodec': 'none',"
            "'vcodec': 'none', 'height': 480, 'abr': 64}]}",
            {texts({"0 x.mp4 [ 480p64kbps .mp4]"}), {}, {}, QString()});
        row("codecs null or missing: combined, and the height only with an audio codec",
            "{'formats': ["
            "{'url': 'http://h/n', 'acodec': null, 'vcodec': null, 'height': 360},"
            "{'url': 'http://h/m', 'height': 360},"
            "{'url': 'http://h/a', 'acodec': 'opus', 'height': 360},"
            "{'url': 'http://h/o', 'acodec': null, 'vcodec': 'none', 'abr': 96}]}",
            {{}, texts({"3 o [96kbps]"}), texts({"0 n []", "1 m []", "2 a [ 360p]"}), QString()});
        row("height as text, as 720.0, null and as a fraction",
            "{'formats': ["
            "{'url': 'http://h/1', 'acodec': 'none', 'height': '720'},"
            "{'url': 'http://h/2', 'acodec': 'none', 'height': 720.0},"
            "{'url': 'http://h/3', 'acodec': 'none', 'height': null},"
            "{'url': 'http://h/4', 'acodec': 'none', 'height': 720.5},"
            "{'url': 'http://h/5', 'acodec': 'none', 'height': 1e300}]}",
            {texts({"0 1 [ 720p]", "1 2 [ 720p]", "2 3 []", "3 4 []", "4 5 []"}),
             {},
             {},
             QString()});
        row("sizes 0, -1, as text, a fraction and beyond any file",
            "{'formats': ["
            "{'url': 'http://h/0', 'ext': 'mp4', 'filesize': 0},"
            "{'url': 'http://h/1', 'ext': 'mp4', 'filesize': -1},"
            "{'url': 'http://h/2', 'ext': 'mp4', 'filesize': '12'},"
            "{'url': 'http://h/3', 'ext': 'mp4', 'filesize': 1.5},"
            "{'url': 'http://h/4', 'ext': 'mp4', 'filesize': 1e300}]}",
            {{},
             {},
             texts({"0 0 [ .mp4]", "1 1 [ .mp4]", "2 2 [ .mp4 0.00 MB] sized", "3 3 [ .mp4]",
                    "4 4 [ .mp4]"}),
             QString()});
        row("bitrates 64.0 and 48.5, and none: listed without kbps",
            "{'formats': ["
            "{'url': 'http://h/1', 'ext': 'm4a', 'vcodec': 'none', 'abr': 64.0},"
            "{'url': 'http://h/2', 'ext': 'webm', 'vcodec': 'none', 'abr': 48.5},"
            "{'url': 'http://h/3', 'ext': 'm4a', 'vcodec': 'none', 'abr': null},"
            "{'url': 'http://h/4', 'ext': 'm4a', 'vcodec': 'none'}]}",
            {{},
             texts({"0 1 [64kbps .m4a]", "1 2 [48.5kbps .webm]", "2 3 [ .m4a]", "3 4 [ .m4a]"}),
             {},
             QString()});
        row("extensions that are no plain word are left out",
            "{'formats': ["
            "{'url': 'http://h/1', 'ext': 'mp4\\n'},"
            "{'url': 'http://h/2', 'ext': '../x'},"
            "{'url': 'http://h/3', 'ext': 'abcdefghijk'},"
            "{'url': 'http://h/4', 'ext': 4},"
            "{'url': 'http://h/5', 'ext': 'MKV'}]}",
            {{}, {}, texts({"0 1 []", "1 2 []", "2 3 []", "3 4 []", "4 5 [ .MKV]"}), QString()});
        row("only direct http(s) addresses; positions count every format",
            "{'formats': ["
            "{'ext': 'mp4'},"
            "{'url': 'file:///etc/passwd', 'ext': 'mp4'},"
            "{'url': 'ftp://h/f.mp4'},"
            "{'url': 'http://h/p.m3u8', 'protocol': 'm3u8_native'},"
            "{'url': 'http://h/s.mpd', 'protocol': 'http_dash_segments'},"
            "{'url': 'http://h/j.mp4', 'protocol': 'http+http'},"
            "null, 5, 'http://h/text',"
            "{'url': 'https://h/s.mp4', 'protocol': 'https'},"
            "{'url': 'HTTP://H/U.MP4', 'protocol': 'http'},"
            "{'url': 'http://h/plain.mp4'}]}",
            {{}, {}, texts({"9 s.mp4 []", "10 U.MP4 []", "11 plain.mp4 []"}), QString()});
        row("nothing direct left", "{'formats': [{'url': 'http://h/p.m3u8', 'protocol': 'm3u8'}]}",
            {{}, {}, {}, none});
        row("formats empty", "{'formats': []}", {{}, {}, {}, none});
        row("formats null", "{'formats': null}",
            {{}, {}, {}, QStringLiteral("The list of formats could not be read.")});
        row("formats not a list", "{'formats': {'url': 'http://h/a'}}",
            {{}, {}, {}, QStringLiteral("The list of formats could not be read.")});
        row("a playlist: the first entry's formats",
            "{'_type': 'playlist', 'entries': ["
            "{'formats': [{'url': 'http://h/first.mp4'}]},"
            "{'formats': [{'url': 'http://h/second.mp4'}]}]}",
            {{}, {}, texts({"0 first.mp4 []"}), QString()});
        row("a playlist whose first entry is itself the format",
            "{'entries': [{'url': 'http://h/entry.mp4', 'ext': 'mp4'}]}",
            {{}, {}, texts({"0 entry.mp4 [ .mp4]"}), QString()});
        const QString noEntries = QStringLiteral("The playlist has no entries.");
        row("entries empty", "{'entries': []}", {{}, {}, {}, noEntries});
        row("entries null", "{'entries': null}", {{}, {}, {}, noEntries});
        row("first entry null", "{'entries': [null, {'url': 'http://h/b'}]}",
            {{}, {}, {}, noEntries});
        row("only an address: the answer is its one format",
            "{'url': 'http://h/only.webm', 'ext': 'webm'}",
            {{}, {}, texts({"0 only.webm [ .webm]"}), QString()});
        row("an empty answer", "{}", {{}, {}, {}, none});

        QByteArray many = "{'formats': [";
        QStringList combined;
        for (int i = 0; i < 300; ++i) {
            many += (i ? "," : "") + QByteArray("{'url': 'http://h/") + QByteArray::number(i) +
                    "', 'height': 1, 'ext': 'mp4', 'acodec': 'aac', 'vcodec': 'h264'}";
            combined << QString::number(i) + QLatin1Char(' ') + QString::number(i) +
                            QStringLiteral(" [ 1p .mp4]");
        }
        QTest::newRow("300 formats, all in order")
            << json(QByteArray(many + "]}").constData()) << Lists{{}, {}, combined, {}};
    }
    void listing() {
        QFETCH(QByteArray, answer);
        QFETCH(Lists, lists);
        QVERIFY(QJsonDocument::fromJson(answer).isObject());
        const MediaListing listing = readMediaListing(parsed(answer));
        QCOMPARE(described(listing.no_audio_list), lists.videoOnly);
        QCOMPARE(described(listing.no_video_list), lists.audioOnly);
        QCOMPARE(described(listing.video_audio_list), lists.combined);
        QCOMPARE(listing.error, lists.error);
    }

    void titleAndDuration_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("duration"); // "-" for none
        auto row = [](const char *name, const char *answer, const char *title,
                      const char *duration) {
            QTest::newRow(name) << json(answer) << QString::fromUtf8(title)
                                << QString::fromUtf8(duration);
        };
        row("both given", "{'title': 'Clip', 'duration': 3725, 'url': 'http://h/a'}", "Clip",
            "01:02:05");
        row("neither given", "{'url': 'http://h/a'}", "", "-");
        row("both null", "{'title': null, 'duration': null, 'url': 'http://h/a'}", "", "-");
        row("a duration as text that is no number", "{'duration': 'live', 'url': 'http://h/a'}", "",
            "live");
        row("a playlist: its own title, not the entry's",
            "{'title': 'List', 'entries': [{'title': 'First', 'duration': 9,"
            "'url': 'http://h/a'}]}",
            "List", "-");
    }
    void titleAndDuration() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, title);
        QFETCH(QString, duration);
        const MediaListing listing = readMediaListing(parsed(answer));
        QCOMPARE(listing.title, title);
        QCOMPARE(listing.duration.value_or(QStringLiteral("-")), duration);
    }

    // Values of the answer read as text: sizes, durations and extensions.
    void valueTexts_data() {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, Reading reading, const QVariant &value, const char *text) {
            QTest::newRow(name) << reading << value << QString::fromUtf8(text);
        };
        auto string = [](const char *text) { return QVariant(QString::fromUtf8(text)); };
        const Reading size = Reading::Size;
        row("size: 45 MiB", size, 47185920, "45.00 MB");
        row("size: 12 MiB as a whole double", size, 12582912.0, "12.00 MB");
        row("size: zero", size, 0, "0.00 MB");
        row("size: a few bytes", size, 5000, "0.00 MB");
        row("size: above 4 GiB", size, Q_INT64_C(5368709120), "5120.00 MB");
        row("size: digits as text", size, string("3145728"), "3.00 MB");
        row("size: a fraction", size, 1.5, "1.5");
        row("size: beyond any whole number", size, 1e300, "1e+300");
        row("size: text", size, string("big"), "big");
        row("size: no value", size, QVariant(), "");
        const Reading duration = Reading::Duration;
        row("duration: an hour, two minutes, five seconds", duration, 3725, "01:02:05");
        row("duration: hours past 99", duration, 360000, "100:00:00");
        row("duration: zero", duration, 0, "00:00:00");
        row("duration: a fraction is cut", duration, 59.9, "00:00:59");
        row("duration: a number as text", duration, string("61"), "00:01:01");
        row("duration: text", duration, string("live"), "live");
        row("duration: negative", duration, -5, "-5");
        row("duration: nan as text", duration, string("nan"), "nan");
        row("duration: beyond any whole number", duration, 1e300, "1e+300");
        const Reading extension = Reading::Extension;
        row("extension: mp4", extension, string("mp4"), "mp4");
        row("extension: capitals and digits", extension, string("M4A"), "M4A");
        row("extension: ten letters", extension, string("abcdefghij"), "abcdefghij");
        row("extension: eleven letters", extension, string("abcdefghijk"), "");
        row("extension: empty", extension, string(""), "");
        row("extension: a line end after it", extension, string("mp4\n"), "");
        row("extension: a path", extension, string("../sh"), "");
        row("extension: a blank", extension, string("m p4"), "");
        row("extension: a letter beyond ASCII", extension, string("mp\u00e9"), "");
        row("extension: Arabic-Indic digits", extension, string("\u0663\u0664"), "");
        row("extension: a number", extension, 4, "");
        row("extension: no value", extension, QVariant(), "");
    }
    void valueTexts() {
        QFETCH(Reading, reading);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        switch (reading) {
        case Reading::Size:
            QCOMPARE(getReadableSize(value), text);
            break;
        case Reading::Duration:
            QCOMPARE(getReadableDuration(value), text);
            break;
        case Reading::Extension:
            QCOMPARE(::safeExtension(value), text);
            break;
        }
    }

    // Each title as a file name on Linux and on Windows.
    void safeMediaName_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("onLinux");
        QTest::addColumn<QString>("onWindows");
        auto row = [](const char *name, const QString &title, const QString &suffix,
                      const QString &onLinux, const QString &onWindows) {
            QTest::newRow(name) << title << suffix << onLinux << onWindows;
        };
        auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
        const QString mp4 = text(".mp4");
        row("a title that climbs folders", text("../../Evil/Title: a|b"), mp4,
            text("_.._Evil_Title: a|b"), text("_.._Evil_Title_ a_b"));
        row("AC/DC keeps AC", text("AC/DC"), mp4, text("AC_DC"), text("AC_DC"));
        row("a backslash", text("a\\b"), mp4, text("a\\b"), text("a_b"));
        row("Windows' forbidden characters", text("<>:\"|?*"), mp4, text("<>:\"|?*"),
            text("_______"));
        row("NUL, C0, DEL and C1 control characters",
            text("a") + QChar(0) +
                text("b\tc\nd\x7f"
                     "e\u0085f\u009bg"),
            mp4, text("a_b_c_d_e_f_g"), text("a_b_c_d_e_f_g"));
        row("a right-to-left override", text("a\u202Egpj.exe"), mp4, text("a_gpj.exe"),
            text("a_gpj.exe"));
        row("no leading dot", text("..hidden"), mp4, text("hidden"), text("hidden"));
        row("never the folder itself", text("."), mp4, QString(), QString());
        row("never the parent folder", text(".."), QString(), QString(), QString());
        row("device names", text("CON"), mp4, text("CON"), text("_CON"));
        row("device names with an extension", text("lpt1.tar"), mp4, text("lpt1.tar"),
            text("_lpt1.tar"));
        row("a word that starts like a device", text("console"), mp4, text("console"),
            text("console"));
        row("trailing dots and blanks", text("name. . "), mp4, text("name. . "), text("name"));

        // 255 bytes hold name, suffix and ".aria2".
        const QString a245(245, QLatin1Char('a'));
        row("ASCII cut to fit", QString(300, QLatin1Char('a')), mp4, a245, a245);
        const QString e122(122, QChar(0xe9));
        row("two-byte letters cut whole", QString(200, QChar(0xe9)), mp4, e122, e122);
        const QString smile = text("\U0001F600");
        row("four-byte letters never split", smile.repeated(100), mp4, smile.repeated(61),
            smile.repeated(61));
        const QString a248(248, QLatin1Char('a'));
        row("a cut that ends in a dot", a248 + text(". tail"), QString(), a248 + QLatin1Char('.'),
            a248);
        row("a million letters", QString(1000000, QLatin1Char('a')), mp4, a245, a245);
        row("a suffix that leaves no room", text("title"), QString(300, QLatin1Char('x')),
            QString(), QString());
    }
    void safeMediaName() {
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QFETCH(QString, onLinux);
        QFETCH(QString, onWindows);
        const QString linux = QStringLiteral("Linux");
        const QString windows = QStringLiteral("Windows");
        for (const auto &[os, name] : {std::pair(linux, onLinux), std::pair(windows, onWindows)}) {
            const QString safe = ::safeMediaName(title, suffix, os);
            QCOMPARE(safe, name);
            QVERIFY(safe.toUtf8().size() <= std::max<int>(0, 249 - suffix.toUtf8().size()));
        }
    }

    void cookieFile_data() {
        QTest::addColumn<QString>("cookieText");
        QTest::addColumn<QStringList>("cookies"); // name=value of each line
        QTest::newRow("two pieces") << "a=1; b=2" << texts({"a=1", "b=2"});
        QTest::newRow("a piece without = ends the list") << "a=1;b; c=3" << texts({"a=1"});
        QTest::newRow("no cookie text: the header alone") << "" << QStringList();
        QTest::newRow("the value keeps its own =") << "sid=a=b" << texts({"sid=a=b"});
        QTest::newRow("white space after ; including a line end")
            << "a=1;\n\t b=2" << texts({"a=1", "b=2"});
        QTest::newRow("a tab inside a piece drops it")
            << "a=1; bad=x\ty; c=3" << texts({"a=1", "c=3"});
        QTest::newRow("a line end inside a piece drops it")
            << "a=1; bad=x\n.evil.example\tTRUE; c=3" << texts({"a=1", "c=3"});
        QTest::newRow("a carriage return inside a piece drops it")
            << "bad=x\ry; c=3" << texts({"c=3"});
    }
    void cookieFile() {
        QFETCH(QString, cookieText);
        QFETCH(QStringList, cookies);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const QString file = makeHttpCookie(cookieText, QStringLiteral(".example.com"));
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QVERIFY(file.startsWith(QStringLiteral("# Netscape HTTP Cookie File\n")));
        QVERIFY(file.endsWith(QLatin1Char('\n')));
        const QStringList lines = file.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
        QStringList found;
        for (const QString &line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 7);
            QCOMPARE(fields.mid(0, 4), texts({".example.com", "TRUE", "/", "FALSE"}));
            const qint64 expiry = fields[4].toLongLong();
            QVERIFY(expiry >= before + 259200 && expiry <= after + 259200);
            found << fields[5] + QLatin1Char('=') + fields[6];
        }
        QCOMPARE(found, cookies);
    }

    void cookieDomain_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("domain");
        const char *youtube = ".youtube.com";
        QTest::newRow("www.youtube.com") << "https://www.youtube.com/watch?v=x" << youtube;
        QTest::newRow("youtube.com") << "https://youtube.com/watch?v=x" << youtube;
        QTest::newRow("m.youtube.com") << "https://m.youtube.com/watch?v=x" << youtube;
        QTest::newRow("music, capitals") << "https://Music.YouTube.com/watch?v=x" << youtube;
        QTest::newRow("youtu.be") << "https://youtu.be/x" << youtube;
        QTest::newRow("youtube-nocookie.com")
            << "https://www.youtube-nocookie.com/embed/x" << youtube;
        QTest::newRow("a host that only starts like YouTube")
            << "https://youtube.com.evil.example/v"
            << ".youtube.com.evil.example";
        QTest::newRow("a host that only ends like YouTube") << "https://notyoutube.com/v"
                                                            << ".notyoutube.com";
        QTest::newRow("a plain host with a port") << "https://Video.Example.org:8443/v?id=1"
                                                  << ".video.example.org";
        QTest::newRow("an address") << "http://127.0.0.1:8080/page.html"
                                    << ".127.0.0.1";
    }
    void cookieDomain() {
        QFETCH(QString, link);
        QFETCH(QString, domain);
        QCOMPARE(::cookieDomain(link), domain);
    }

    void arguments_data() {
        QTest::addColumn<QVariantMap>("request");
        QTest::addColumn<QStringList>("tail"); // after the cookie file
        const QVariant link = QStringLiteral("https://example.com/watch?v=1");
        QTest::newRow("referrer and user agent")
            << record({{"link", link},
                       {"referer", QStringLiteral("https://example.com/")},
                       {"user_agent", QStringLiteral("Agent/1.0 (X11)")}})
            << texts({"--referer", "https://example.com/", "--user-agent", "Agent/1.0 (X11)", "--",
                      "https://example.com/watch?v=1"});
        QTest::newRow("neither") << record({{"link", link},
                                            {"referer", QString()},
                                            {"user_agent", QString()}})
                                 << texts({"--", "https://example.com/watch?v=1"});
        QTest::newRow("a link that looks like an option stays after --")
            << record({{"link", QStringLiteral("--exec=touch x")}})
            << texts({"--", "--exec=touch x"});
        QTest::newRow("proxy and credentials are never among them")
            << record({{"link", link},
                       {"ip", QStringLiteral("127.0.0.1")},
                       {"port", 8080},
                       {"proxy_user", QStringLiteral("pu")},
                       {"proxy_passwd", QStringLiteral("proxy-s3cret")},
                       {"download_user", QStringLiteral("du")},
                       {"download_passwd", QStringLiteral("download-s3cret")}})
            << texts({"--", "https://example.com/watch?v=1"});
    }
    void arguments() {
        QFETCH(QVariantMap, request);
        QFETCH(QStringList, tail);
        const QStringList head =
            texts({"--ignore-config", "--config-locations", "-", "-J", "--no-playlist",
                   "--playlist-items", "1", "-q", "--no-warnings", "--cookies", "/tmp/c"});
        QCOMPARE(extractorArguments(request, QStringLiteral("/tmp/c")), head + tail);
    }

    // Each value comes back whole from the extractor's option parser.
    void options_data() {
        QTest::addColumn<QVariantMap>("request");
        QTest::addColumn<QStringList>("words");
        const QVariant ip = QStringLiteral("127.0.0.1");
        QTest::newRow("proxy credentials percent-encoded")
            << record({{"ip", ip},
                       {"port", 8080},
                       {"proxy_user", QStringLiteral("us@er")},
                       {"proxy_passwd", QStringLiteral("p@ss:w#rd")}})
            << texts({"--proxy", "http://us%40er:p%40ss%3Aw%23rd@127.0.0.1:8080"});
        QTest::newRow("proxy without a user") << record({{"ip", ip},
                                                         {"port", QStringLiteral("3128")},
                                                         {"proxy_passwd", QStringLiteral("x")}})
                                              << texts({"--proxy", "http://127.0.0.1:3128"});
        QTest::newRow("proxy without a port")
            << record({{"ip", ip}, {"port", 0}}) << texts({"--proxy", "http://127.0.0.1"});
        QTest::newRow("download credentials with a quote, blanks, # and a line end")
            << record({{"download_user", QStringLiteral("o'neil x")},
                       {"download_passwd", QStringLiteral("a b'c\"d\n#e\\f $g")}})
            << texts({"--username", "o'neil x", "--password", "a b'c\"d\n#e\\f $g"});
        QTest::newRow("a password that looks like an option")
            << record({{"download_user", QStringLiteral("u")},
                       {"download_passwd", QStringLiteral("--exec=x")}})
            << texts({"--username", "u", "--password", "--exec=x"});
        QTest::newRow("a password without a user is not sent")
            << record({{"download_passwd", QStringLiteral("x")}}) << QStringList();
        QTest::newRow("nothing") << QVariantMap() << QStringList();
    }
    void options() {
        QFETCH(QVariantMap, request);
        QFETCH(QStringList, words);
        QCOMPARE(shlexWords(extractorOptions(request)), words);
    }

    void boundedRun_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<qint64>("outputCap");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QByteArray>("output");
        const QString sh = QStringLiteral("sh");
        const QByteArray large(1 << 20, 'i');
        QTest::newRow("ends in time") << "cat" << QStringList() << QByteArray("hello\n") << 10000
                                      << qint64(-1) << false << "exit 0" << QByteArray("hello\n");
        QTest::newRow("standard input larger than a pipe holds, within a cap")
            << "cat" << QStringList() << large << 10000 << qint64(2 << 20) << false << "exit 0"
            << large;
        QTest::newRow("an exit code") << sh << texts({"-c", "exit 3"}) << QByteArray() << 10000
                                      << qint64(-1) << false << "exit 3" << QByteArray();
        QTest::newRow("a program that is not there")
            << "/nonexistent/marrowvale-program" << QStringList() << QByteArray() << 10000
            << qint64(-1) << false << "not started" << QByteArray();
        QTest::newRow("the time limit") << "sleep" << texts({"30"}) << QByteArray() << 300
                                        << qint64(-1) << false << "timed out" << QByteArray();
        QTest::newRow("the time limit while the output is watched")
            << "sleep" << texts({"30"}) << QByteArray() << 300 << qint64(1000) << false
            << "timed out" << QByteArray();
        QTest::newRow("endless output past the cap")
            << "yes" << QStringList() << QByteArray() << 30000 << qint64(4096) << false
            << "over cap" << QByteArray();
        QTest::newRow("endless error output past the cap")
            << sh << texts({"-c", "exec yes >&2"}) << QByteArray() << 30000 << qint64(4096) << false
            << "over cap" << QByteArray();
        QTest::newRow("output past the cap from a program that ends at once")
            << "head" << texts({"-c", "1048576", "/dev/zero"}) << QByteArray() << 30000
            << qint64(4096) << false << "over cap" << QByteArray();
        QTest::newRow("a stop") << "sleep" << texts({"30"}) << QByteArray() << 30000 << qint64(-1)
                                << true << "stopped" << QByteArray();
    }
    void boundedRun() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, timeoutMs);
        QFETCH(qint64, outputCap);
        QFETCH(bool, stop);
        QFETCH(QString, outcome);
        QFETCH(QByteArray, output);
        ExternalProcess::Bounds bounds;
        bounds.timeoutMs = timeoutMs;
        bounds.outputCap = outputCap;
        if (stop)
            bounds = watched(bounds, [this] { return !m_watch.children.isEmpty(); });
        const ExternalProcess::Result result =
            ExternalProcess::run(program, arguments, bounds, input);
        QCOMPARE(::outcome(result), outcome);
        QCOMPARE(result.succeeded(), outcome == QLatin1String("exit 0"));
        if (outcome.startsWith(QLatin1String("exit")))
            QCOMPARE(result.standardOutput, output);
        // cleanup() finds no child left: a killed program is gone.
    }

    // The real extractor on the fixture's pages.
    void realPages_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Lists>("lists");
        QTest::newRow("a DASH manifest of whole files: video only and audio only, no sizes")
            << "/stream.mpd"
            << "stream"
            << Lists{texts({"2 v240.mp4 [ 240p .mp4]", "3 v480.mp4 [ 480p .mp4]"}),
                     texts({"0 a64.m4a [64kbps .m4a]", "1 a128.m4a [128kbps .m4a]"}),
                     {},
                     {}};
        QTest::newRow("a page with one video: combined, no codecs reported")
            << "/page.html"
            << "Fixture page (1)" << Lists{{}, {}, texts({"0 both.mp4 [ .mp4]"}), {}};
        QTest::newRow("a page with one audio: audio only, without a bitrate")
            << "/audio.html"
            << "Fixture audio (1)" << Lists{{}, texts({"0 a64.m4a [ .m4a]"}), {}, {}};
        QTest::newRow("a page with two videos: a playlist of its first entry only")
            << "/two.html"
            << "Fixture pair" << Lists{{}, {}, texts({"0 v240.mp4 [ .mp4]"}), {}};
    }
    void realPages() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(Lists, lists);
        const QVariantMap answer =
            fetch(record({{"link", m_server->url(path)}}), extractorBounds());
        QVERIFY2(!answer.contains(QStringLiteral("error")),
                 qPrintable(answer.value(QStringLiteral("error")).toString()));
        if (answer.contains(QStringLiteral("entries")))
            QCOMPARE(answer.value(QStringLiteral("entries")).toList().size(), 1);
        const MediaListing listing = readMediaListing(answer);
        QCOMPARE(listing.title, title);
        QCOMPARE(described(listing.no_audio_list), lists.videoOnly);
        QCOMPARE(described(listing.no_video_list), lists.audioOnly);
        QCOMPARE(described(listing.video_audio_list), lists.combined);
        QCOMPARE(listing.error, QString());
        for (const QList<MediaFormat> *list :
             {&listing.no_audio_list, &listing.no_video_list, &listing.video_audio_list}) {
            for (const MediaFormat &format : *list) {
                QVERIFY2(MediaFixture::mediaNames().contains(QUrl(format.url).fileName()) &&
                             format.url ==
                                 m_server->url(QLatin1Char('/') + QUrl(format.url).fileName()),
                         qPrintable(format.url));
            }
        }
        // Asked, not downloaded: only the page itself was requested.
        for (const RecordedRequest &request : m_server->requests())
            QCOMPARE(QString::fromUtf8(request.path), path);
    }

    // The request's fields reach the server; the secrets reach only the
    // extractor's standard input.
    void requestFieldsAndSecrets_data() {
        QTest::addColumn<QString>("proxyUser");
        QTest::addColumn<QString>("proxyPassword");
        QTest::newRow("@, : and # in the proxy credentials") << "us@er"
                                                             << "p@ss:w#rd";
        QTest::newRow("a quote, a blank, a line end and % in them") << "o'neil x"
                                                                    << "a b'c\nd%e";
    }
    void requestFieldsAndSecrets() {
        QFETCH(QString, proxyUser);
        QFETCH(QString, proxyPassword);
        const QString downloadPassword = QStringLiteral("dl-s3cret");
        const QVariantMap request =
            proxied(record({{"link", m_server->url(QStringLiteral("/stream.mpd"))},
                            {"load_cookies", QStringLiteral("a=1; b=2")},
                            {"referer", QStringLiteral("http://127.0.0.1/from.html")},
                            {"user_agent", QStringLiteral("MarrowvaleTest/1.0")},
                            {"download_user", QStringLiteral("dl-user")},
                            {"download_passwd", downloadPassword}}),
                    proxyUser, proxyPassword);
        const QVariantMap answer = fetch(request, extractorBounds());
        QVERIFY2(!answer.contains(QStringLiteral("error")),
                 qPrintable(answer.value(QStringLiteral("error")).toString()));
        QCOMPARE(readMediaListing(answer).no_video_list.size(), 2);

        const QList<RecordedRequest> requests = m_server->requests();
        QCOMPARE(requests.size(), 1);
        const RecordedRequest &asked = requests.first();
        QCOMPARE(asked.path, QByteArray("/stream.mpd"));
        QVERIFY(asked.viaProxy);
        const QByteArray authorization = asked.headers.value("proxy-authorization");
        QVERIFY2(authorization.startsWith("Basic "), authorization.constData());
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(authorization.mid(6))),
                 proxyUser + QLatin1Char(':') + proxyPassword);
        QCOMPARE(asked.headers.value("referer"), QByteArray("http://127.0.0.1/from.html"));
        QCOMPARE(asked.headers.value("user-agent"), QByteArray("MarrowvaleTest/1.0"));
        const QList<QByteArray> cookies = asked.headers.value("cookie").split(';');
        QVERIFY2(cookies.size() == 2 && cookies.contains("a=1") && cookies.contains(" b=2"),
                 asked.headers.value("cookie").constData());

        // While it ran: no secret on its command line or in its environment...
        QVERIFY(!m_watch.children.isEmpty());
        for (const QByteArray &seen : qAsConst(m_watch.children)) {
            QVERIFY(seen.contains("--config-locations"));
            for (const QString &secret :
                 {proxyPassword, QString::fromLatin1(QUrl::toPercentEncoding(proxyPassword)),
                  downloadPassword})
                QVERIFY2(!seen.contains(secret.toUtf8()), seen.constData());
        }
        // ...and one hidden cookie file only this user may read.
        QCOMPARE(m_watch.cookieFiles.size(), 1);
        QVERIFY(m_watch.cookieFiles.keys().first().startsWith(QLatin1Char('.')));
        QCOMPARE(m_watch.cookieFiles.values().first(), 0600u);
        QVERIFY(m_watch.firstCookieText.startsWith("# Netscape HTTP Cookie File\n"));
        QVERIFY(m_watch.firstCookieText.contains("\n.127.0.0.1\tTRUE\t/\tFALSE\t"));
    }

    // Failures of the real extractor, each with the program gone afterwards.
    void realFailures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<qint64>("outputCap");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("error");    // its start
        QTest::addColumn<QString>("sentence"); // what the user reads
        const qint64 noCap = extractorBounds().outputCap;
        QTest::newRow("a page that is not there, through an authenticated proxy")
            << "/missing.html" << 60000 << noCap << false
            << "ERROR: [generic] None: Unable to download webpage: HTTP Error 404"
            << "The server answered 404 Not Found";
        QTest::newRow("a page without a video")
            << "/text.html" << 60000 << noCap << false << "ERROR: Unsupported URL"
            << "No video was found on this page";
        QTest::newRow("a server that never answers, past the time limit")
            << "/silent" << 5000 << noCap << false << "yt-dlp did not answer in time."
            << "The server did not answer in time";
        QTest::newRow("an answer above the output cap")
            << "/stream.mpd" << 60000 << qint64(100) << false
            << "yt-dlp gave more information than can be read."
            << "The program that reads video pages (yt-dlp) does not work here";
        QTest::newRow("a stop while it waits for the server")
            << "/silent" << 60000 << noCap << true << "The search was stopped."
            << "The search was stopped.";
    }
    void realFailures() {
        QFETCH(QString, path);
        QFETCH(int, timeoutMs);
        QFETCH(qint64, outputCap);
        QFETCH(bool, stop);
        QFETCH(QString, error);
        QFETCH(QString, sentence);
        const QString password = QStringLiteral("p@ss:w#rd");
        ExternalProcess::Bounds bounds;
        bounds.timeoutMs = timeoutMs;
        bounds.outputCap = outputCap;
        auto asked = [this] { return !m_server->requests().isEmpty(); };
        const QVariantMap answer = fetch(
            proxied(record({{"link", m_server->url(path)}}), QStringLiteral("us@er"), password),
            bounds, stop ? std::function<bool()>(asked) : nullptr);
        QCOMPARE(answer.keys(), texts({"error"}));
        const QString message = answer.value(QStringLiteral("error")).toString();
        QVERIFY2(message.startsWith(error), qPrintable(message));
        QVERIFY(message.size() <= 603);
        QVERIFY(!message.contains(password));
        QVERIFY(!message.contains(QString::fromLatin1(QUrl::toPercentEncoding(password))));
        QVERIFY(!m_watch.children.isEmpty());
        // cleanup() finds the cookie folder empty and no child left.

        const ExtractorProblem problem = extractorProblem(message);
        QCOMPARE(shownSentence(problem), sentence);
        QVERIFY2(!problem.details.contains(QLatin1String("report")) &&
                     !problem.details.contains(QLatin1String("-U")),
                 qPrintable(problem.details));
    }

    // The extractor's texts as it words them, and ours.
    void problems_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("details");
        const QString advice = QStringLiteral(
            "; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling "
            "out the appropriate issue template. Confirm you are on the latest version using  "
            "yt-dlp -U");
        const QString gone = QStringLiteral(
            "ERROR: [generic] None: Unable to download webpage: HTTP Error 410: Gone away "
            "(caused by <HTTPError 410: 'Gone away'>)");
        QTest::newRow("410 with the advice to report")
            << gone + advice << "The server answered 410 Gone" << gone;
        QTest::newRow("a status without a known reason")
            << "ERROR: Unable to download webpage: HTTP Error 418: teapot"
            << "The server answered 418"
            << "ERROR: Unable to download webpage: HTTP Error 418: teapot";
        const QString refused = QStringLiteral(
            "ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno 111] "
            "Connection refused>");
        QTest::newRow("refused") << refused << "The server refused the connection" << refused;
        const QString unknown =
            QStringLiteral("ERROR: Unable to download webpage: <urlopen error [Errno -2] Name or "
                           "service not known>");
        QTest::newRow("an unknown host")
            << unknown << "The server's name could not be found" << unknown;
        const QString certificate = QStringLiteral(
            "ERROR: Unable to download webpage: <urlopen error [SSL: CERTIFICATE_VERIFY_FAILED] "
            "certificate verify failed: self-signed certificate (_ssl.c:992)>");
        QTest::newRow("an untrusted certificate")
            << certificate << "The server's certificate is not trusted" << certificate;
        QTest::newRow("an update asked on a line of its own")
            << "ERROR: something new\nUse --update to get the newest release"
            << "The video page could not be read"
            << "ERROR: something new";
        QTest::newRow("ours says all") << "The page offers no format that can be downloaded "
                                          "directly."
                                       << "The page offers no format that can be downloaded "
                                          "directly."
                                       << QString();
        QTest::newRow("an empty playlist") << "The playlist has no entries."
                                           << "No video was found on this page"
                                           << "The playlist has no entries.";
    }
    void problems() {
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        QFETCH(QString, details);
        const ExtractorProblem problem = extractorProblem(text);
        QCOMPARE(shownSentence(problem), sentence);
        QCOMPARE(problem.details, details);
    }

    void version() {
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}"))
                    .match(extractorVersion())
                    .hasMatch());
    }
};

MARROWVALE_TEST_MAIN(TestMediaExtractor)
#include "tst_media_extractor.moc"
