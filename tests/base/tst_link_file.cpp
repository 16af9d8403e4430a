// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_file.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <sys/stat.h>

#include <functional>

namespace {

// What the file under test is; most are plain files of given bytes.
enum class FileKind { Bytes, Fifo, Folder, AboveTheBound };

struct Counts {
    int notLinks = 0;
    int unreadable = 0;
    int tooLong = 0;
};

QByteArray utf16(const QString &text, QSysInfo::Endian order) {
    QByteArray bytes;
    for (QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        if (order == QSysInfo::LittleEndian)
            bytes.append(low).append(high);
        else
            bytes.append(high).append(low);
    }
    return bytes;
}

// Every byte value but the line ends: control characters and invalid UTF-8.
QByteArray binaryLine() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        if (value != '\n' && value != '\r')
            bytes += static_cast<char>(value);
    }
    return bytes;
}

QString joinedLinks(const LinkList &list) {
    QStringList links;
    for (const ListedLink &link : list.links)
        links << link.link + (link.repeated ? QStringLiteral(" (repeated)") : QString());
    return links.join(QLatin1Char('|'));
}

} // namespace

Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(Counts)

class TestLinkFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString makeFile(FileKind kind, const QByteArray &bytes) {
        const QString path = m_dir.filePath(QString::number(++m_files));
        switch (kind) {
        case FileKind::Bytes: {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            break;
        }
        case FileKind::Fifo:
            mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        case FileKind::Folder:
            QDir().mkpath(path);
            break;
        case FileKind::AboveTheBound: {
            // Sparse: it costs no disk.
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.resize(kLinkFileLimit + 1);
            break;
        }
        }
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The fallback for bytes that are not UTF-8, whatever the test machine says.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    }

    void files_data() {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("links"); // "|"-joined, repeats marked
        QTest::addColumn<Counts>("skipped");
        QTest::addColumn<bool>("refused");
        const QString http = QStringLiteral("http://example.com/a.zip");
        const QString https = QStringLiteral("https://example.org/b.iso");
        const QByteArray a = http.toUtf8();
        const QByteArray b = https.toUtf8();
        const QString both = http + QLatin1Char('|') + https;
        auto row = [](const char *name, const QByteArray &bytes, const QString &links,
                      Counts skipped) {
            QTest::newRow(name) << FileKind::Bytes << bytes << links << skipped << false;
        };

        row("http, blank line, https after blanks, ftp: two rows in file order",
            a + "\n\n   " + b + "\nftp://example.net/c.tar\n", both, {1, 0, 0});
        row("UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + a + "\n" + b, both, {});
        const QString text = http + QStringLiteral("\r\n") + https + QStringLiteral("\r\n");
        row("UTF-16LE with a byte-order mark", "\xFF\xFE" + utf16(text, QSysInfo::LittleEndian),
            both, {});
        row("UTF-16BE with a byte-order mark", "\xFE\xFF" + utf16(text, QSysInfo::BigEndian), both,
            {});
        row("invalid UTF-8 around a good link", "\xC3\x28 x\n" + a + "\n\xFF\xFE\xFD\n", http,
            {0, 2, 0});
        row("CRLF ends a line once", a + "\r\n\r\n" + b + "\r\n", both, {});
        row("CR alone ends a line", a + "\r" + b + "\r", both, {});
        row("scheme in capitals", "HTTPS://EXAMPLE.ORG/C.ISO\n",
            QStringLiteral("HTTPS://EXAMPLE.ORG/C.ISO"), {});
        row("sftp, a scheme alone and a host with a blank are not links",
            "sftp://example.net/d\nhttp://\nHTTPS://\nhttp://a b\n" + a, http, {4, 0, 0});
        row("a repeated link keeps its row, marked", a + "\n" + b + "\n" + a + "\n",
            both + QLatin1Char('|') + http + QStringLiteral(" (repeated)"), {});
        row("NUL bytes in a line", QByteArray("http://exa") + '\0' + "mple.com/z\n" + a, http,
            {0, 1, 0});
        row("binary with good links inside",
            binaryLine() + "\n" + a + "\n" + binaryLine() + "\r\n" + b, both, {0, 2, 0});
        row("a tab inside a line", "http://example.com/a\tb.zip\n", QString(), {0, 1, 0});
        row("a line above 64 KiB",
            "http://example.com/" + QByteArray(kLinkLineLimit, 'x') + "\n" + a, http, {0, 0, 1});
        row("no links", "hello\nworld\n\n", QString(), {2, 0, 0});
        // Each address its own row, so no name comes from another link.
        row("two links on a line apart by a blank", a + " " + b + "\n", both, {});
        row("three links apart by runs of blanks", "  " + a + "   " + b + "  " + a + "\n",
            both + QLatin1Char('|') + http + QStringLiteral(" (repeated)"), {});
        row("a word before a link is not a link", "see " + a + "\n", http, {1, 0, 0});
        row("a blank inside a link stays in it", "http://example.com/my file.zip " + b + "\n",
            QStringLiteral("http://example.com/my file.zip|") + https, {});
        row("empty file", QByteArray(), QString(), {});
        QTest::newRow("a FIFO is refused without waiting for a writer")
            << FileKind::Fifo << QByteArray() << QString() << Counts() << true;
        QTest::newRow("a folder is refused")
            << FileKind::Folder << QByteArray() << QString() << Counts() << true;
        QTest::newRow("a file above 64 MiB is refused, not cut")
            << FileKind::AboveTheBound << QByteArray() << QString() << Counts() << true;
    }
    void files() {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, links);
        QFETCH(Counts, skipped);
        QFETCH(bool, refused);
        const LinkList list = readLinkFile(makeFile(kind, bytes));
        QCOMPARE(list.refusal != nullptr, refused);
        QCOMPARE(joinedLinks(list), links);
        QCOMPARE(list.skipped.notLinks, skipped.notLinks);
        QCOMPARE(list.skipped.unreadable, skipped.unreadable);
        QCOMPARE(list.skipped.tooLong, skipped.tooLong);
    }

    void positionsAndLog() {
        const QByteArray bytes = "junk\nhttp://user:secret@example.com/a\n\n\x01\n" +
                                 QByteArray(kLinkLineLimit + 1, 'y') +
                                 "\nhttp://user:secret@example.com/a\n";
        const LinkList list = linksOfText(decodeLinkText(bytes));
        QCOMPARE(list.links.size(), 2);
        QCOMPARE(list.links.at(0).position, 2);
        QCOMPARE(list.links.at(1).position, 6);
        QCOMPARE(list.repeats(), 1);
        QCOMPARE(list.skipped.notLinkNumbers, QList<int>{1});
        QCOMPARE(list.skipped.unreadableNumbers, QList<int>{4});
        QCOMPARE(list.skipped.tooLongNumbers, QList<int>{5});
        const QString summary = linkListSummary(list);
        QCOMPARE(summary,
                 QStringLiteral("2 links, 1 repeated; 1 not links at 1; 1 unreadable at 4; "
                                "1 too long at 5"));
        QVERIFY(!summary.contains(QLatin1String("secret")));

        // Only the first line numbers of a reason are kept.
        QByteArray many;
        for (int i = 0; i < 25; ++i)
            many += "word\n";
        const LinkList words = linksOfText(decodeLinkText(many));
        QCOMPARE(words.skipped.notLinks, 25);
        QCOMPARE(words.skipped.notLinkNumbers.size(), SkippedLines::kNumbersKept);
        QVERIFY(linkListSummary(words).endsWith(QLatin1String("9, 10 and 15 more")));
    }

    void decodesWithTheSystemEncodingWhenNotUtf8() {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        const LinkList list = linksOfText(decodeLinkText("http://example.com/caf\xE9.zip\n"));
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        QCOMPARE(joinedLinks(list), QStringLiteral("http://example.com/caf\u00E9.zip"));
    }

    void browserRecords_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("listed");
        for (const char *link :
             {"http://example.com/a", "HTTPS://example.com/b", "ftp://example.com/c",
              "sftp://example.com/d", "https://bob:p@ss:50%off@example.com/e"})
            QTest::newRow(link) << QString::fromLatin1(link) << true;
        for (const char *link : {"file:///etc/passwd", "data:text/plain,hi", "javascript:alert(1)",
                                 "blob:https://example.com/uuid", "about:blank", "", "ftp://"})
            QTest::newRow(*link ? link : "empty") << QString::fromLatin1(link) << false;
    }
    void browserRecords() {
        QFETCH(QString, link);
        QFETCH(bool, listed);
        const QVariantMap first{{QStringLiteral("link"), QStringLiteral("http://example.com/0")}};
        QVariantMap record{{QStringLiteral("referer"), QStringLiteral("r")}};
        if (!link.isEmpty())
            record.insert(QStringLiteral("link"), link);
        const LinkList list = browserLinks({first, record, first});
        QCOMPARE(list.links.size(), listed ? 3 : 2);
        QCOMPARE(list.skipped.notLinks, listed ? 0 : 1);
        // Each row knows its record by its place in the list.
        QCOMPARE(list.links.last().position, 3);
        QVERIFY(list.links.last().repeated);
        if (listed)
            QCOMPARE(list.links.at(1).position, 2);
        else
            QCOMPARE(list.skipped.notLinkNumbers, QList<int>{2});
    }
};

MARROWVALE_TEST_MAIN(TestLinkFile)
#include "tst_link_file.moc"
