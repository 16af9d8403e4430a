// SPDX-License-Identifier: GPL-3.0-or-later
#include "native_messaging.h"

#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace NativeMessaging;
// Registering ReadStatus as a metatype lets the data-driven test below use it as a QTest column
// type and fetch it with QFETCH.
Q_DECLARE_METATYPE(NativeMessaging::ReadStatus)

namespace {

// Builds one frame as readMessage expects it: the four bytes of a quint32 length in the machine's
// own byte order, then the body. For example, framed("{}") gives six bytes, the length 2 followed
// by "{}". Passing declared writes that length in place of the real size, so a test can announce
// more or fewer bytes than follow.
QByteArray framed(const QByteArray &body, std::optional<quint32> declared = std::nullopt) {
    const quint32 length = declared.value_or(static_cast<quint32>(body.size()));
    return QByteArray(reinterpret_cast<const char *>(&length), sizeof length) + body;
}

// Hands out the bytes a few at a time, as a pipe may, and counts what was taken.
struct ByteSource {
    // All input the reader will hand out; once every byte is taken, each later call returns 0,
    // which is how the end of input shows.
    QByteArray bytes;
    // Count of bytes already handed out, so a test can check that the reader stopped exactly where
    // it should.
    qint64 taken = 0;
    Reader reader() {
        return [this](char *buffer, qint64 size) -> qint64 {
            // Gives at most three bytes per call, fewer if the caller asks for less or less
            // remains. A ten-byte input read with a large buffer comes out as 3, 3, 3, 1, then 0,
            // so readMessage must loop over short reads.
            const qint64 n = qMin(qMin<qint64>(size, 3), bytes.size() - taken);
            memcpy(buffer, bytes.constData() + taken, static_cast<size_t>(n));
            taken += n;
            return n;
        };
    }
};

// Joins the "link" value of every decoded record with commas in record order; no records give an
// empty string, which is how the tests express "no links".
QString linkList(const Decoded &decoded) {
    QStringList links;
    for (const QVariantMap &record : decoded.links)
        links.append(record.value(QStringLiteral("link")).toString());
    return links.join(QLatin1Char(','));
}

} // namespace

class TestNativeMessaging : public QObject {
    Q_OBJECT

private slots:
    void greetingBytes() {
        const QByteArray text = "{\"enable\": true, \"version\": \"1.85\"}";
        // 35 is the byte count of text, so the whole greeting is 4 + 35 = 39 bytes.
        const qint32 length = 35;
        QCOMPARE(greeting().size(), 39);
        QCOMPARE(greeting(), QByteArray(reinterpret_cast<const char *>(&length), 4) + text);
    }

    // Every input, however broken, gives a defined answer; what is malformed
    // gives no links.
    void anyInput_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<QString>("links");

        const auto message = [](const char *json) { return framed(QByteArray(json)); };
        // An empty input and one shorter than the four length bytes both count as no message, not
        // as a truncated one.
        QTest::newRow("nothing at all") << QByteArray() << ReadStatus::NoMessage << "";
        QTest::newRow("three length bytes")
            << QByteArray("\x05\x00\x00", 3) << ReadStatus::NoMessage << "";
        // A zero length is a valid frame with an empty body; it decodes to no links.
        QTest::newRow("empty message") << framed({}) << ReadStatus::Message << "";
        // A declared length above the bound is refused from the header alone; anyInput checks that
        // only the four header bytes were consumed.
        QTest::newRow("huge length with ten bytes behind it")
            << framed("0123456789", 0xFFFFFFFFu) << ReadStatus::TooLong << "";
        QTest::newRow("one byte above the bound")
            << framed("{}", kMaxMessageLength + 1) << ReadStatus::TooLong << "";
        // The bound itself is accepted as a length, so the read goes on into the body and ends
        // Truncated when just two of the announced bytes arrive.
        QTest::newRow("the bound itself with a short body")
            << framed("{}", kMaxMessageLength) << ReadStatus::Truncated << "";
        QTest::newRow("fewer body bytes than announced")
            << framed("{\"url_links\": [{\"url\": \"a\"}]}", 100) << ReadStatus::Truncated << "";
        // Malformed UTF-8 still frames correctly as a Message; it is only the decoding that yields
        // no links.
        QTest::newRow("invalid utf-8")
            << framed("\xff\xfe{\"url_links\": [{\"url\": \"a\"}]}") << ReadStatus::Message << "";
        QTest::newRow("overlong utf-8 inside a value")
            << framed("{\"url_links\": [{\"url\": \"\xc0\xaf\"}]}") << ReadStatus::Message << "";
        QTest::newRow("cut utf-8 sequence at the end")
            << framed("{\"url_links\": []}\xe2\x82") << ReadStatus::Message << "";
        QTest::newRow("invalid json") << message("{\"url_links\": [") << ReadStatus::Message << "";
        QTest::newRow("json that is an array")
            << message("[{\"url_links\": [{\"url\": \"a\"}]}]") << ReadStatus::Message << "";
        QTest::newRow("json that is a text")
            << message("\"url_links\"") << ReadStatus::Message << "";
        // A body of 100000 nested brackets must come back as a Message and decode to nothing
        // without the parser failing.
        QTest::newRow("deep nesting") << framed(QByteArray(100000, '[') + QByteArray(100000, ']'))
                                      << ReadStatus::Message << "";
        QTest::newRow("no url_links") << message("{\"other\": 1}") << ReadStatus::Message << "";
        QTest::newRow("url_links that is no array")
            << message("{\"url_links\": {\"url\": \"a\"}}") << ReadStatus::Message << "";
        QTest::newRow("entries that are no objects")
            << message("{\"url_links\": [1, \"a\", null, [{\"url\": \"a\"}], true]}")
            << ReadStatus::Message << "";
        QTest::newRow("url values that are no text")
            << message(
                   "{\"url_links\": [{\"url\": 5}, {\"url\": null}, {\"url\": {}}, {\"url\": []}]}")
            << ReadStatus::Message << "";
        QTest::newRow("good entries among bad ones")
            << message("{\"url_links\": [{\"url\": \"a\"}, 3, {\"x\": \"y\"}, {\"url\": 1}, "
                       "{\"url\": \"b\"}]}")
            << ReadStatus::Message << "a,b";
        // Two frames back to back: only the first is read, and the byte count checked in anyInput
        // proves the second was never touched.
        QTest::newRow("a second message is never read")
            << message("{\"url_links\": [{\"url\": \"a\"}]}") +
                   message("{\"url_links\": [{\"url\": \"b\"}]}")
            << ReadStatus::Message << "a";
    }

    void anyInput() {
        QFETCH(QByteArray, input);
        QFETCH(ReadStatus, status);
        QFETCH(QString, links);

        // taken starts at 0, so after the read it equals the number of bytes readMessage pulled.
        ByteSource source{input};
        const ReadResult read = readMessage(source.reader());
        QCOMPARE(read.status, status);
        if (status == ReadStatus::TooLong)
            QCOMPARE(source.taken, qint64(4));
        // A complete message must consume exactly header plus body, and the body must be the bytes
        // right after the header.
        if (status == ReadStatus::Message) {
            QCOMPARE(source.taken, qint64(4) + read.body.size());
            QCOMPARE(read.body, input.mid(4, read.body.size()));
        }
        // decodeMessage is called whatever the status, so truncated, too-long and empty reads must
        // decode to no links as well.
        const Decoded decoded = decodeMessage(read, QStringLiteral("Linux"));
        QCOMPARE(linkList(decoded), links);
    }

    void recordKeys() {
        ByteSource source{
            framed("{\"url_links\": ["
                   "            {\"url\": \"U\", \"filename\": \"/a/b/c.zip\", \"cookies\": \"\"},"
                   "            {\"url\": \"V\", \"header\": \"X-A: 1\", \"referrer\": "
                   "\"https://r/\", \"useragent\": \"UA/1\","
                   "             \"cookies\": \"k=v\", \"filename\": \"d.iso\"},"
                   "            {\"url\": \"\", \"header\": \"\", \"referrer\": 7, \"filename\": "
                   "\"/a/b/\"}]}")};
        // The spaces inside the literal are JSON whitespace between the three records.
        const Decoded decoded =
            decodeMessage(readMessage(source.reader()), QStringLiteral("Linux"));
        QCOMPARE(decoded.links.size(), 3);

        // Each expected record is the plugin defaults plus only the keys that came with usable
        // values: filename is reduced to its last part as "out", referrer becomes "referer",
        // useragent "user_agent", cookies "load_cookies". The empty cookies of the first record
        // leave the defaults as they are.
        QVariantMap first = browserPluginDict();
        first[QStringLiteral("link")] = QStringLiteral("U");
        first[QStringLiteral("out")] = QStringLiteral("c.zip");
        QCOMPARE(decoded.links.at(0), first);

        QVariantMap second = browserPluginDict();
        second[QStringLiteral("link")] = QStringLiteral("V");
        second[QStringLiteral("header")] = QStringLiteral("X-A: 1");
        second[QStringLiteral("referer")] = QStringLiteral("https://r/");
        second[QStringLiteral("user_agent")] = QStringLiteral("UA/1");
        second[QStringLiteral("load_cookies")] = QStringLiteral("k=v");
        second[QStringLiteral("out")] = QStringLiteral("d.iso");
        QCOMPARE(decoded.links.at(1), second);

        // An empty url still yields a record with an empty link; the empty header, the non-text
        // referrer and the filename with no last part add nothing.
        QVariantMap third = browserPluginDict();
        third[QStringLiteral("link")] = QString();
        QCOMPARE(decoded.links.at(2), third);
    }

    void fileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("os");
        // value_or turns "no file name" into "-" so that the missing case can be compared as text.
        QTest::addColumn<QString>("expected"); // "-" for no value
        QTest::newRow("unix path") << "/a/b/c.zip"
                                   << "Linux"
                                   << "c.zip";
        QTest::newRow("plain name") << "c.zip"
                                    << "Darwin"
                                    << "c.zip";
        // On Windows both backslash and slash split the path; the FreeBSD row shows other systems
        // split on slash alone.
        QTest::newRow("backslashes on windows") << "C:\\Users\\x\\c.zip"
                                                << "Windows"
                                                << "c.zip";
        QTest::newRow("mixed separators on windows") << "a\\b/c.zip"
                                                     << "Windows"
                                                     << "c.zip";
        QTest::newRow("a backslash is a name character elsewhere") << "a\\c.zip"
                                                                   << "FreeBSD"
                                                                   << "a\\c.zip";
        // A trailing slash, ".", "..", an empty name and a name holding NUL all give no value,
        // while "..." counts as an ordinary name.
        QTest::newRow("trailing slash") << "/a/b/"
                                        << "Linux"
                                        << "-";
        QTest::newRow("dot") << "."
                             << "Linux"
                             << "-";
        QTest::newRow("dot dot at the end") << "/a/.."
                                            << "OpenBSD"
                                            << "-";
        QTest::newRow("dot dot behind a backslash") << "x\\.."
                                                    << "Windows"
                                                    << "-";
        QTest::newRow("empty") << ""
                               << "Linux"
                               << "-";
        QTest::newRow("a NUL inside")
            << QString(QStringLiteral("/a/b/c.z") + QChar(0) + QChar(0)) << "Linux"
            << "-";
        QTest::newRow("three dots are a name") << "/a/..."
                                               << "Linux"
                                               << "...";
    }

    void fileNames() {
        QFETCH(QString, name);
        QFETCH(QString, os);
        QFETCH(QString, expected);
        QCOMPARE(fileNameFromBrowser(name, os).value_or(QStringLiteral("-")), expected);
    }

    // A browser that announces more than it sends and keeps the pipe open
    // does not hold the start for ever.
    void silentBrowserEndsTheRead() {
        int fds[2];
        QCOMPARE(pipe(fds), 0);
        // Announces 50 body bytes but writes only the 4 header bytes and 5 body bytes.
        const QByteArray partial = framed("{\"url", 50);
        QCOMPARE(write(fds[1], partial.constData(), static_cast<size_t>(partial.size())),
                 ssize_t(partial.size()));
        // The write end stays open, so no end of file ever comes; the reader built with 200 has to
        // give up by itself, and the read then ends Truncated.
        const ReadResult read = readMessage(fileDescriptorReader(fds[0], 200));
        QCOMPARE(read.status, ReadStatus::Truncated);
        close(fds[0]);
        close(fds[1]);
    }

    void pipeDeliversAWholeMessage() {
        int fds[2];
        QCOMPARE(pipe(fds), 0);
        const QByteArray whole = framed("{\"url_links\": [{\"url\": \"a\"}]}");
        QCOMPARE(write(fds[1], whole.constData(), static_cast<size_t>(whole.size())),
                 ssize_t(whole.size()));
        // Closing the write end before reading gives the reader an end of file once the bytes in
        // the pipe are used up.
        close(fds[1]);
        const ReadResult read = readMessage(fileDescriptorReader(fds[0]));
        QCOMPARE(read.status, ReadStatus::Message);
        QCOMPARE(read.body, whole.mid(4));
        close(fds[0]);
    }
};

// Runs the test object without creating an application object.
QTEST_APPLESS_MAIN(TestNativeMessaging)
#include "tst_native_messaging.moc"
