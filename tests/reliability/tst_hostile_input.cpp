// SPDX-License-Identifier: GPL-3.0-or-later
// Input from outside (the browser, the command line, servers, the extractor,
// the user's own fields) as an attacker would write it: names never leave the
// chosen folder, texts come back byte for byte, links never become options.
#include "command_line.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "link_file.h"
#include "logger.h"
#include "media_extractor.h"
#include "native_messaging.h"
#include "settings.h"
#include "spider.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <cstring>
#include <functional>

// The name each source makes of a hostile name, before the engine gets it.
using Source = std::function<std::optional<QString>(const QString &)>;
// Registering Source as a metatype lets a QTest data column hold it, so QFETCH can hand each row's
// source to namesNeverLeaveTheFolder.
Q_DECLARE_METATYPE(Source)

namespace {

// The platform name given to decodeMessage, safeOutName and safeMediaName; namesForWindows passes
// "Windows" instead.
const QString kLinux = QStringLiteral("Linux");

// Pieces that names from outside are made of.
QStringList namePieces() {
    // Twenty-three pieces, the last one empty, so a join of five picks can show fewer than five
    // visible pieces.
    return {QStringLiteral("../"),
            QStringLiteral(".."),
            QStringLiteral("."),
            QStringLiteral("/"),
            QStringLiteral("\\"),
            QStringLiteral("/etc/passwd"),
            QStringLiteral("C:\\Windows\\"),
            QStringLiteral("CON"),
            QStringLiteral("nul.txt"),
            QString(QChar(0x202E)),
            QString(QChar(0)),
            QStringLiteral(" "),
            QStringLiteral("\t\n"),
            QStringLiteral("%2e%2e%2f"),
            QStringLiteral("~"),
            QStringLiteral("-rf"),
            QStringLiteral("name.zip"),
            QString::fromUtf8("\xc3\xa9t\xc3\xa9"),
            QString::fromUtf8("\xf0\x9f\x98\x80"),
            QString(300, QLatin1Char('x')),
            QString(100, QChar(0xe9)),
            QStringLiteral(".tar.gz"),
            QString()};
}

// 10,000 names: the plain hostile ones, then random joins of the pieces.
QStringList hostileNames() {
    // These eleven names come first, so every run checks them before any random join.
    QStringList names{QString(),
                      QStringLiteral("."),
                      QStringLiteral(".."),
                      QStringLiteral("../../../../etc/passwd"),
                      QStringLiteral("/etc/passwd"),
                      QStringLiteral("\\..\\..\\x"),
                      QStringLiteral("name."),
                      QStringLiteral("name "),
                      QStringLiteral("CON"),
                      QString(300, QLatin1Char('a')) + QStringLiteral(".iso"),
                      QStringLiteral("a") + QChar(0) + QStringLiteral("/../b")};
    const QStringList pieces = namePieces();
    // A fixed seed makes the 9,989 random names the same on every run, so a failing name shows up
    // again on the next run.
    QRandomGenerator random(20261215);
    // Duplicates are kept; the same name may be checked more than once.
    while (names.size() < 10000) {
        QString name;
        // The upper bound is exclusive, so a name joins one to five pieces; five 300-character
        // pieces make 1,500 characters, far past a 255-byte name.
        const int count = random.bounded(1, 6);
        for (int i = 0; i < count; ++i)
            name += pieces.at(random.bounded(pieces.size()));
        names.append(name);
    }
    return names;
}

// Puts the body's length in front of it as four bytes in the host's byte order, the frame that
// readMessage reads; a 10-byte body on a little-endian host starts 0A 00 00 00.
QByteArray framed(const QByteArray &body) {
    const quint32 length = static_cast<quint32>(body.size());
    return QByteArray(reinterpret_cast<const char *>(&length), sizeof length) + body;
}

// Sends a one-link message through readMessage and decodeMessage as the browser would; if the
// decoder does not give back exactly one link, or that link has no "out" value, the name is
// reported as dropped.
std::optional<QString> viaBrowser(const QString &name) {
    const QJsonObject link{{QStringLiteral("url"), QStringLiteral("https://example.test/f")},
                           {QStringLiteral("filename"), name}};
    const QJsonObject message{{QStringLiteral("url_links"), QJsonArray{link}}};
    const QByteArray bytes = framed(QJsonDocument(message).toJson(QJsonDocument::Compact));
    qint64 offset = 0;
    // The reader hands out the framed bytes in whatever chunk sizes readMessage asks for, moving
    // offset forward each time; offset is captured by reference so successive calls continue where
    // the last one stopped.
    const NativeMessaging::Reader reader = [&](char *buffer, qint64 size) {
        // The min keeps a copy inside the buffer; once every byte is handed out the reader returns
        // 0.
        const qint64 n = std::min(size, qint64(bytes.size()) - offset);
        memcpy(buffer, bytes.constData() + offset, static_cast<size_t>(n));
        offset += n;
        return n;
    };
    const NativeMessaging::Decoded decoded =
        NativeMessaging::decodeMessage(NativeMessaging::readMessage(reader), kLinux);
    if (decoded.links.size() != 1)
        return std::nullopt;
    const QVariant out = decoded.links.first().value(QStringLiteral("out"));
    return out.isNull() ? std::nullopt : std::optional<QString>(out.toString());
}

std::optional<QString> viaCommandLine(const QString &name) {
    // The name is glued to "--name=" in the same argument, so a name such as "-rf" reaches the
    // parser as that option's value and not as an argument of its own.
    const CommandLineOptions options =
        parseCommandLine({QStringLiteral("--link"), QStringLiteral("https://example.test/f"),
                          QString(QStringLiteral("--name=") + name)});
    return options.name; // the record's out (commandLineLink)
}

std::optional<QString> viaContentDisposition(const QString &name) {
    // The name goes between the quotes unescaped, so a quote or backslash inside it reaches the
    // parser unchanged.
    return nameFromContentDisposition(QStringLiteral("attachment; filename=\"") + name +
                                      QLatin1Char('"'));
}

// The name UTF-8 and percent-encoded, as "filename*=" carries it.
std::optional<QString> viaEncodedContentDisposition(const QString &name) {
    // toPercentEncoding encodes the name as UTF-8 and escapes everything but unreserved
    // characters, so a slash arrives as %2F and a NUL as %00.
    return nameFromContentDisposition(QStringLiteral("attachment; filename*=UTF-8''") +
                                      QString::fromLatin1(QUrl::toPercentEncoding(name)));
}

} // namespace

class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Creating the config folder first means the folder already exists when startLogger is
        // called.
        QDir().mkpath(determineConfigFolder());
        startLogger();
    }

    // Every name a source hands on is what the engine writes in the folder
    // (safeOutName at its door; titles through safeMediaName): a real file of
    // that name is made there and found, after canonicalisation, right inside.
    void namesNeverLeaveTheFolder_data() {
        QTest::addColumn<Source>("source");
        QTest::newRow("browser message") << Source(viaBrowser);
        QTest::newRow("command line") << Source(viaCommandLine);
        QTest::newRow("Content-Disposition") << Source(viaContentDisposition);
        QTest::newRow("Content-Disposition filename*") << Source(viaEncodedContentDisposition);
        // The add-link field passes the hostile name through untouched, so safeOutName sees it
        // raw.
        QTest::newRow("add-link name field")
            << Source([](const QString &name) { return std::optional<QString>(name); });
    }
    void namesNeverLeaveTheFolder() {
        QFETCH(Source, source);
        QTemporaryDir parent;
        const QString folder = parent.path() + QStringLiteral("/downloads");
        QVERIFY(QDir().mkpath(folder));
        // QTemporaryDir's path may go through symlinks, so both sides of the later check use
        // canonical paths.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        int written = 0;
        for (const QString &hostile : hostileNames()) {
            const std::optional<QString> proposed = source(hostile);
            // A name the source drops is skipped; it is not counted as a failure.
            if (!proposed)
                continue;
            const QString name = safeOutName(*proposed, kLinux);
            if (name.isEmpty())
                continue; // the engine names the file after the link
            // UTF-8 bytes are what a 255-byte name limit counts, and six bytes are kept free below
            // it; 300 characters that each take two UTF-8 bytes would fail here unless shortened.
            QVERIFY2(name.toUtf8().size() + 6 <= 255, qPrintable(name));
            QFile file(folder + QLatin1Char('/') + name);
            // Opening for writing creates the file, so a name the filesystem refuses, or one
            // pointing into a missing subfolder, fails here.
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
            file.close();
            // canonicalPath resolves ".", ".." and symlinks, so any name that lands in parent or
            // in a subfolder gives a different path.
            QCOMPARE(QFileInfo(file).canonicalPath(), canonical);
            // Each file is removed right away, so the final check can tell if anything else was
            // left behind.
            QVERIFY(file.remove());
            ++written;
        }
        // Without this floor, a source or safeOutName that dropped nearly every name would let the
        // loop pass without checking anything.
        QVERIFY(written > 1000);
        // Hidden entries are listed too, so a stray dot-file left by any write is caught.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // A video title becomes the names of the two parts and of the joined file.
    void videoTitlesNeverLeaveTheFolder() {
        QTemporaryDir parent;
        const QString canonical = QFileInfo(parent.path()).canonicalFilePath();
        for (const QString &title : hostileNames()) {
            // Both suffixes are tried for every title, 20,000 checks in all; the stem is made for
            // one suffix, and the test appends that suffix itself before creating the file.
            for (const QString &suffix : {QStringLiteral(".mp4"), QStringLiteral(".m4a")}) {
                const QString stem = safeMediaName(title, suffix, kLinux);
                if (stem.isEmpty())
                    continue;
                QFile file(parent.path() + QLatin1Char('/') + stem + suffix);
                QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(stem));
                file.close();
                QCOMPARE(QFileInfo(file).canonicalPath(), canonical);
                QVERIFY(file.remove());
            }
        }
    }

    // The same names as Windows takes them: no separator, no forbidden
    // character, no trailing dot or blank, no bare device name.
    void namesForWindows() {
        // This pattern matches a bare device name, or one followed by an extension, in any case:
        // "CON", "nul.txt" and "com1.x" match, "console" does not.
        static const QRegularExpression device(
            QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
            QRegularExpression::CaseInsensitiveOption);
        const QString windows = QStringLiteral("Windows");
        for (const QString &hostile : hostileNames()) {
            // Raw hostile names go straight to safeOutName here; no source is in between.
            const QString name = safeOutName(hostile, windows);
            if (name.isEmpty())
                continue;
            // Nine characters, each checked on its own.
            for (const QChar forbidden : QStringLiteral("/\\<>:\"|?*"))
                QVERIFY2(!name.contains(forbidden), qPrintable(name));
            QVERIFY2(!name.endsWith(QLatin1Char('.')) && !name.endsWith(QLatin1Char(' ')),
                     qPrintable(name));
            QVERIFY2(!device.match(name).hasMatch(), qPrintable(name));
        }
    }

    // Texts that SQL, LIKE patterns, escapes or encodings could bend come back
    // byte for byte from every store.
    void specialTextsRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("statement") << "'; DROP TABLE download_db_table; --";
        QTest::newRow("double quote") << "\"a\"\"b\"";
        QTest::newRow("percent") << "100%";
        QTest::newRow("underscore") << "a_b";
        QTest::newRow("backslash") << "C:\\a\\'b";
        QTest::newRow("emoji") << QString::fromUtf8("\xf0\x9f\x98\x80 \xe2\x80\xae");
        QTest::newRow("10,000 characters") << QString(10000, QChar(0x4e2d));
    }
    void specialTextsRoundTrip() {
        QFETCH(QString, text);
        // The database files persist from row to row, so each row stores under a fresh gid (1, 2,
        // …) and its reads find only its own records.
        static int row = 0;
        const QString gid = DbFixtures::gid(++row);
        {
            // Writing inside this scope and closing the connections before a new MarrowvaleDB
            // reads makes the values come back from the files, not from the writer.
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            // The text is also the category's name, so the lookup on it further down uses the text
            // as a key.
            QVERIFY(db.insertInCategoryTable(DbFixtures::category(text)));
            DbRecord download = DbFixtures::download(gid, text);
            download.insert(QStringLiteral("file_name"), text);
            QVERIFY(db.insertInDownloadTable({download}));
            DbRecord addLink = DbFixtures::addLink(gid);
            for (const char *key : {"out", "referer", "load_cookies", "user_agent", "header",
                                    "download_user", "download_path"})
                addLink.insert(QLatin1String(key), text);
            QVERIFY(db.insertInAddLinkTable({addLink}));
            db.closeConnections();
        }
        MarrowvaleDB db;
        QCOMPARE(db.searchGidInDownloadTable(gid)->value(QStringLiteral("file_name")).toString(),
                 text);
        QVERIFY(db.categoriesList().contains(text));
        QCOMPARE(db.searchCategoryInCategoryTable(text)
                     ->value(QStringLiteral("gid_list"))
                     .toStringList(),
                 QStringList{gid});
        const DbRecord addLink = *db.searchGidInAddLinkTable(gid);
        for (const char *key : {"out", "referer", "load_cookies", "user_agent", "header",
                                "download_user", "download_path"})
            QCOMPARE(addLink.value(QLatin1String(key)).toString(), text);
        db.closeConnections();

        {
            PluginsDB plugins;
            QVERIFY(plugins.createTables());
            // deleteOldLinks at the end empties the table again, which is why the next row's
            // returnNewLinks can expect exactly one record.
            QVERIFY(plugins.insertInPluginsTable(
                {{{QStringLiteral("link"), QStringLiteral("https://example.test/")},
                  {QStringLiteral("out"), text},
                  {QStringLiteral("header"), text}}}));
            const DbRecordList read = plugins.returnNewLinks();
            QCOMPARE(read.size(), 1);
            QCOMPARE(read.first().value(QStringLiteral("out")).toString(), text);
            QCOMPARE(read.first().value(QStringLiteral("header")).toString(), text);
            QVERIFY(plugins.deleteOldLinks());
        }

        Settings::setValue(QStringLiteral("download_path"), text);
        const std::unique_ptr<QSettings> store = Settings::openStore();
        QVERIFY(Settings::sync(*store));
        // A second QSettings on the same file reads what sync wrote to disk; the key lives under
        // the "settings" group.
        const QSettings fromFile(store->fileName(), QSettings::IniFormat);
        QCOMPARE(fromFile.value(QStringLiteral("settings/download_path")).toString(), text);
    }

    // Only links the engine fetches are handed over; a long one is refused
    // whole, never cut to what the link field holds.
    void handedOverLinks_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("taken");
        // The taken links include an uppercase scheme, a query and fragment, and a user name.
        for (const char *link : {"http://example.test/a", "HTTPS://example.test/a?b=c#d",
                                 "ftp://example.test/a", "sftp://u@example.test/a"})
            QTest::newRow(link) << QString::fromLatin1(link) << true;
        for (const char *link :
             {"javascript:alert(1)", "file:///etc/passwd", "data:text/plain,hi", "about:blank",
              "-oProxy=http://evil", "--version", "http://", "", "http://exa mple.test/\n"})
            QTest::newRow(*link ? link : "empty") << QString::fromLatin1(link) << false;
        const QString base = QStringLiteral("http://example.test/");
        QTest::newRow("as long as the field holds")
            << QString(base + QString(kLinkFieldLimit - base.size(), QLatin1Char('a'))) << true;
        QTest::newRow("one character longer")
            << QString(base + QString(kLinkFieldLimit - base.size() + 1, QLatin1Char('a')))
            << false;
        QTest::newRow("2 MB") << QString(base + QString(2 * 1024 * 1024, QLatin1Char('a')))
                              << false;
    }
    void handedOverLinks() {
        QFETCH(QString, link);
        QFETCH(bool, taken);
        // A null refusal means the link was taken.
        QCOMPARE(handedOverLinkRefusal(link) == nullptr, taken);
        // The browser's records: a refused one is logged by its place, never its text.
        QFile::remove(logFilePath());
        // With a single record, the refused link's place in the log is 1.
        const QVariantMap record{{QStringLiteral("link"), link}};
        const QList<QVariantMap> kept = NativeMessaging::linksTaken({record});
        QCOMPARE(kept.size(), taken ? 1 : 0);
        QFile log(logFilePath());
        // A log that was never written reads as empty.
        const QByteArray logged = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        QCOMPARE(logged.contains("refused the browser's link 1: "), !taken);
        // The empty link is skipped because every byte array contains an empty one.
        if (!link.isEmpty())
            QVERIFY(!logged.contains(link.toUtf8()));
    }

    // A link that looks like an option is handed to the real yt-dlp after "--":
    // it stays a link, so the program answers an error, not its version.
    void optionLikeLinkStaysALinkForTheExtractor() {
        const QString cookies = QDir::homePath() + QStringLiteral("/cookies");
        QVERIFY(QDir().mkpath(cookies));
        const QStringList links{
            QStringLiteral("--version"),
            QString(QStringLiteral("--exec=touch ") + QDir::homePath() + QStringLiteral("/ran"))};
        for (const QString &link : links) {
            const QVariantMap answer =
                fetchMediaInfo({{QStringLiteral("link"), link}}, cookies, extractorBounds());
            QVERIFY(answer.contains(QStringLiteral("error")));
            QVERIFY(!QFile::exists(QDir::homePath() + QStringLiteral("/ran")));
        }
    }
};

MARROWVALE_TEST_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
