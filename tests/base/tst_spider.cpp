// SPDX-License-Identifier: GPL-3.0-or-later
#include "httptestserver.h"
#include "spider.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>

using OptionalText = std::optional<QString>;
// Registers the optional text type with Qt's meta-type system so it can serve as a QTest data
// column and be fetched with QFETCH.
Q_DECLARE_METATYPE(OptionalText)

namespace {
// Wraps a UTF-8 literal as a present optional, so test rows can tell an expected value apart from
// the empty optional meaning "no answer".
OptionalText some(const char *text) {
    return QString::fromUtf8(text);
}
} // namespace

class TestSpider : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

    // Builds a download record whose "link" points at the test server, then copies each extra
    // option in; an extra "link" key would replace the server URL.
    QVariantMap record(const QString &path, const QVariantMap &extra = {}) const {
        QVariantMap r{{QStringLiteral("link"), m_server.url(path)}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            r.insert(it.key(), it.value());
        return r;
    }

private slots:
    // Registers every fixed resource the table-driven rows ask for; the guarded, locked, silent
    // and redirect resources are added later by the tests that use them.
    void initTestCase() {
        HttpResource report;
        report.size = 1000;
        report.contentDisposition = "attachment; filename=\"report.pdf\"";
        m_server.setResource("/get?id=1", report);
        HttpResource plain;
        // 300 * 1024 = 307200 bytes, which the row for this path expects shown as "300 KiB".
        plain.size = 300 * 1024;
        m_server.setResource("/files/setup.exe?id=3", plain);
        HttpResource noHead = report;
        noHead.allowHead = false;
        m_server.setResource("/nohead/file.iso", noHead);
        HttpResource sneaky = report;
        sneaky.contentDisposition = "attachment; filename=\"../../.bashrc\"";
        m_server.setResource("/sneaky", sneaky);
        HttpResource moved;
        // The redirect target is an absolute URL on the same server, so only the "redirect not
        // followed" row can tell whether it was followed.
        moved.redirectTo = m_server.url(QStringLiteral("/get?id=1")).toUtf8();
        m_server.setResource("/moved/old.bin", moved);
        // Same name header as the report, but without a length, so a name comes back without a
        // size.
        HttpResource noLength = report;
        noLength.sendContentLength = false;
        m_server.setResource("/nolength", noLength);
    }

    void namesAndSizes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("extra");
        QTest::addColumn<QString>("spiderName");
        QTest::addColumn<OptionalText>("size");
        QTest::addColumn<QString>("queueName");
        QTest::addColumn<OptionalText>("addLinkName");
        // The empty optional marks a missing size, or a name that the add-link inspection did not
        // learn from the server.
        const OptionalText none;
        QTest::newRow("name from Content-Disposition")
            << "/get?id=1" << QVariantMap() << "report.pdf" << some("1000 B") << "report.pdf"
            << some("report.pdf");
        // Without Content-Disposition the name is the last path segment with the query kept, and
        // the add-link inspection reports no name at all.
        QTest::newRow("name from the link")
            << "/files/setup.exe?id=3" << QVariantMap() << "setup.exe?id=3" << some("300 KiB")
            << "setup.exe?id=3" << none;
        // An "out" option overrides the name for spider() only; queueSpider and addLinkSpider
        // still report the server's name.
        QTest::newRow("out wins in spider only")
            << "/get?id=1" << QVariantMap{{QStringLiteral("out"), QStringLiteral("mine.pdf")}}
            << "mine.pdf" << some("1000 B") << "report.pdf" << some("report.pdf");
        QTest::newRow("HEAD refused")
            << "/nohead/file.iso" << QVariantMap() << "file.iso" << none << "file.iso" << none;
        QTest::newRow("not found")
            << "/nothing/here.txt" << QVariantMap() << "here.txt" << none << "here.txt" << none;
        // The header asks for "../../.bashrc"; only the last component survives, so the server
        // cannot pick the target folder.
        QTest::newRow("a server never picks the folder")
            << "/sneaky" << QVariantMap() << ".bashrc" << some("1000 B") << ".bashrc"
            << some(".bashrc");
        // The 302 is reported as it is, so the name comes from the link and no size is known.
        QTest::newRow("redirect not followed")
            << "/moved/old.bin" << QVariantMap() << "old.bin" << none << "old.bin" << none;
        QTest::newRow("no Content-Length") << "/nolength" << QVariantMap() << "report.pdf" << none
                                           << "report.pdf" << some("report.pdf");
    }
    // Each row checks all three inspection paths on the same record, and size is shared between
    // spider() and addLinkSpider().
    void namesAndSizes() {
        QFETCH(QString, path);
        QFETCH(QVariantMap, extra);
        QFETCH(QString, spiderName);
        QFETCH(OptionalText, size);
        QFETCH(QString, queueName);
        QFETCH(OptionalText, addLinkName);
        const QVariantMap r = record(path, extra);
        QCOMPARE(spider(r), std::make_pair(spiderName, size));
        QCOMPARE(queueSpider(r), queueName);
        QCOMPARE(addLinkSpider(r), std::make_pair(addLinkName, size));
        // The request log is not cleared between rows, so this checks that every request made so
        // far was a HEAD and no body was ever fetched.
        for (const RecordedRequest &request : m_server.requests())
            QCOMPARE(request.method, QByteArray("HEAD"));
    }

    // The resource answers only when the cookie, referer and user agent match, so a correct name
    // proves all three were sent.
    void sendsCookiesRefererAndAgent() {
        HttpResource guarded;
        guarded.size = 10;
        guarded.contentDisposition = "attachment; filename=\"g.zip\"";
        guarded.requiredCookie = "b=2";
        guarded.requiredReferer = "http://ref.example/page";
        guarded.requiredUserAgent = "Agent/7";
        m_server.setResource("/guarded", guarded);
        // Cleared so that the first logged request below belongs to this test.
        m_server.clearRequests();
        const QVariantMap r =
            record(QStringLiteral("/guarded"),
                   {{QStringLiteral("load_cookies"), QStringLiteral("a=1; b=2")},
                    {QStringLiteral("referer"), QStringLiteral("http://ref.example/page")},
                    {QStringLiteral("user_agent"), QStringLiteral("Agent/7")},
                    {QStringLiteral("header"), QStringLiteral("X-Never=1")}});
        QCOMPARE(spider(r).first, QStringLiteral("g.zip"));
        QCOMPARE(queueSpider(r), QStringLiteral("g.zip"));
        QCOMPARE(addLinkSpider(r).first, some("g.zip"));
        const RecordedRequest request = m_server.requests().first();
        // The whole load_cookies value goes out unchanged as the Cookie header, even though the
        // server needs only "b=2".
        QCOMPARE(request.headers.value("cookie"), QByteArray("a=1; b=2"));
        // A fresh client each time: the server need not keep the connection.
        QCOMPARE(request.headers.value("connection"), QByteArray("close"));
        // The record's "header" option is not forwarded, and header names in the log are
        // lower-case.
        QVERIFY(!request.headers.contains("x-never"));
        // Without them the server refuses, and the name comes from the link.
        QCOMPARE(spider(record(QStringLiteral("/guarded"))).first, QStringLiteral("guarded"));
    }

    // Basic auth with user "du" and password "dp"; 2048 bytes is shown as "2 KiB".
    void usesServerCredentialsInSpiderOnly() {
        HttpResource locked;
        locked.size = 2048;
        locked.contentDisposition = "attachment; filename=\"locked.txt\"";
        locked.basicAuthUser = "du";
        locked.basicAuthPassword = "dp";
        m_server.setResource("/locked", locked);
        const QVariantMap r = record(QStringLiteral("/locked"),
                                     {{QStringLiteral("download_user"), QStringLiteral("du")},
                                      {QStringLiteral("download_passwd"), QStringLiteral("dp")}});
        QCOMPARE(spider(r), std::make_pair(QStringLiteral("locked.txt"), some("2 KiB")));
        // The add-link inspection sends no server credentials, so the locked resource refuses it
        // and neither name nor size is learnt.
        QCOMPARE(addLinkSpider(r), std::make_pair(OptionalText(), OptionalText()));
        QVariantMap wrong = r;
        wrong[QStringLiteral("download_passwd")] = QStringLiteral("nope");
        // With a wrong password the server refuses, so the name falls back to the last path
        // segment and there is no size.
        QCOMPARE(spider(wrong), std::make_pair(QStringLiteral("locked"), OptionalText()));
    }

    // The host name cannot resolve, so the only way to reach the resource is through the proxy
    // given by "ip" and "port".
    void goesThroughTheProxyForHttp() {
        m_server.clearRequests();
        const QVariantMap r{
            {QStringLiteral("link"), QStringLiteral("http://marrowvale.invalid/get?id=1")},
            {QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("port"), QString::number(m_server.port())},
            {QStringLiteral("proxy_user"), QStringLiteral("pu")}};
        QCOMPARE(spider(r), std::make_pair(QStringLiteral("report.pdf"), some("1000 B")));
        // The server records that the request came in proxy form, not as a direct request.
        QVERIFY(m_server.requests().first().viaProxy);
        // The dialogs' inspection ignores the proxy and goes direct.
        QCOMPARE(addLinkSpider(r), std::make_pair(OptionalText(), OptionalText()));
    }

    // The resource accepts the connection but never answers; the name must still come from the
    // link within the 40 s bound checked below.
    void aSilentServerTimesOut() {
        HttpResource silent;
        silent.silent = true;
        m_server.setResource("/silent/name.bin", silent);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(queueSpider(record(QStringLiteral("/silent/name.bin"))),
                 QStringLiteral("name.bin"));
        QVERIFY(timer.elapsed() < 40000);
    }

    // Followed redirects keep the server's credentials where the link points
    // and go nowhere but to web addresses, a bounded number of times.
    void followsRedirectsSafely() {
        // A second server stands in for a different host, so credential forwarding across hosts
        // can be observed.
        HttpTestServer other;
        // Each file carries its own ETag, which shows which server gave the final answer.
        const auto file = [](const QByteArray &etag) {
            HttpResource resource;
            resource.size = 10;
            resource.etag = etag;
            return resource;
        };
        m_server.setResource("/r/locked", file("\"home\""));
        other.setResource("/r/open", file("\"away\""));
        // A relative target such as "/r/locked" resolves against the server that sent the
        // redirect.
        const auto redirect = [this](const QByteArray &path, const QString &to) {
            HttpResource moved;
            moved.redirectTo = to.toUtf8();
            m_server.setResource(path, moved);
        };
        redirect("/r/home", QStringLiteral("/r/locked"));
        redirect("/r/away", other.url(QStringLiteral("/r/open")));
        redirect("/r/file", QStringLiteral("file:///etc/passwd"));
        redirect("/r/loop", QStringLiteral("/r/loop"));
        // Asks as the engine, following redirects, with a 10000 ms limit, and with server
        // credentials in the record.
        const auto ask = [this](const QString &path) {
            return headRequest(
                record(path, {{QStringLiteral("download_user"), QStringLiteral("du")},
                              {QStringLiteral("download_passwd"), QStringLiteral("dp")}}),
                HeadAccess::AsEngine, true, 10000);
        };

        m_server.clearRequests();
        HeadAnswer answer = ask(QStringLiteral("/r/home"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.headers.value("etag"), QByteArray("\"home\""));
        // On a same-host redirect the Basic header is still "Basic " plus the base64 of "du:dp".
        QCOMPARE(m_server.requests().last().headers.value("authorization"),
                 QByteArray("Basic " + QByteArray("du:dp").toBase64()));
        answer = ask(QStringLiteral("/r/away"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.headers.value("etag"), QByteArray("\"away\""));
        // When the redirect leads to another host, the credentials are dropped.
        QVERIFY(!other.requests().first().headers.contains("authorization"));
        // A redirect to a non-web scheme is not followed; status 0 means no usable answer.
        QCOMPARE(ask(QStringLiteral("/r/file")).status, 0);
        m_server.clearRequests();
        QCOMPARE(ask(QStringLiteral("/r/loop")).status, 0);
        // A redirect to itself is followed a bounded number of times: the first request plus 20
        // follows gives 21 requests, then status 0.
        QCOMPARE(m_server.requests().size(), 21);
        // Without following, a redirect is answered as it is.
        QCOMPARE(
            headRequest(record(QStringLiteral("/r/home")), HeadAccess::HttpProxyOnly, false, 10000)
                .status,
            302);
    }

    // Other schemes are never asked: a file: link to a FIFO would block the
    // worker, and qrc: would answer from the program's resources.
    void asksOnlyWebAddresses_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("name");
        // The FIFO lives in the home folder, so each row can point a file: link at it.
        const QString fifo = QDir(QDir::homePath()).filePath(QStringLiteral("links.fifo"));
        QTest::newRow("file: of a FIFO")
            << QUrl::fromLocalFile(fifo).toString() << QStringLiteral("links.fifo");
        QTest::newRow("qrc:") << "qrc:/Breeze-Dark/ok.svg"
                              << "ok.svg";
        // Port 1 on the loopback address; the row expects the name from the path, with no
        // connection attempt.
        QTest::newRow("ftp:") << "ftp://127.0.0.1:1/pub/c.tar"
                              << "c.tar";
    }
    void asksOnlyWebAddresses() {
        QFETCH(QString, link);
        QFETCH(QString, name);
        const QString fifo = QDir(QDir::homePath()).filePath(QStringLiteral("links.fifo"));
        // Removes a FIFO left by an earlier row, since mkfifo fails on an existing path.
        QFile::remove(fifo);
        // The FIFO is made for every row; only the file: row points at it, and opening it for
        // reading would block with no writer.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QVariantMap r{{QStringLiteral("link"), link}};
        // For schemes other than web ones, the name is the last path segment and nothing is asked.
        QCOMPARE(queueSpider(r), name);
        QCOMPARE(spider(r).first, name);
        QCOMPARE(addLinkSpider(r), std::make_pair(OptionalText(), OptionalText()));
    }

    void readsContentDisposition_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<OptionalText>("name");
        QTest::newRow("quoted") << "attachment; filename=\"a b.zip\"" << some("a b.zip");
        // When a plain filename appears twice, the later one is used.
        QTest::newRow("last filename wins")
            << "attachment; filename=\"x\"; filename=\"y.txt\"" << some("y.txt");
        // Backslashes count as separators too, so only "e.exe" is left.
        QTest::newRow("windows path") << "attachment; filename=\"C:\\t\\e.exe\"" << some("e.exe");
        // A trailing separator leaves an empty last component, which gives no name.
        QTest::newRow("only a folder") << "attachment; filename=\"dir/\"" << OptionalText();
        QTest::newRow("no filename") << "inline" << OptionalText();
        QTest::newRow("unquoted, more parameters")
            << "attachment; filename=report.pdf; size=3" << some("report.pdf");
        // A semicolon inside quotes belongs to the name and does not end the parameter.
        QTest::newRow("quoted, more parameters")
            << "attachment; filename=\"a;b.pdf\"; size=3" << some("a;b.pdf");
        // Inside quotes, a backslash escapes the next character, so the result holds a literal
        // quote.
        QTest::newRow("escaped quote") << "attachment; filename=\"a\\\"b.pdf\"" << some("a\"b.pdf");
        QTest::newRow("encoded UTF-8")
            << "attachment; filename*=UTF-8''%E2%82%AC%20rates.pdf" << some("\u20ac rates.pdf");
        // The encoded filename* form wins over the plain form, whichever comes first.
        QTest::newRow("encoded wins, after the plain one")
            << "attachment; filename=\"plain.pdf\"; filename*=UTF-8''fancy.pdf"
            << some("fancy.pdf");
        QTest::newRow("encoded wins, before the plain one")
            << "attachment; filename*=UTF-8''fancy.pdf; filename=\"plain.pdf\""
            << some("fancy.pdf");
        // The language between the two apostrophes is skipped, and the charset name is matched
        // without regard to case.
        QTest::newRow("ISO-8859-1 with a language")
            << "attachment; filename*=iso-8859-1'en'%A3%20rates.txt" << some("\u00a3 rates.txt");
        QTest::newRow("names and charset in any case")
            << "attachment; FileName*=utf-8''na%C3%AFve.txt" << some("na\u00efve.txt");
        QTest::newRow("ends at the next parameter")
            << "attachment; filename*=UTF-8''a.txt; size=3" << some("a.txt");
        // For a charset other than UTF-8 or ISO-8859-1, the encoded form is ignored and the plain
        // form is used.
        QTest::newRow("other charset: the plain one")
            << "attachment; filename=\"plain.txt\"; filename*=KOI8-R''%F0%D2" << some("plain.txt");
        // Percent-decoded bytes that are not valid UTF-8 make the encoded form unusable.
        QTest::newRow("not UTF-8: the plain one")
            << "attachment; filename=\"plain.txt\"; filename*=UTF-8''%C3%28" << some("plain.txt");
        QTest::newRow("overlong UTF-8: the plain one")
            << "attachment; filename=\"plain.txt\"; filename*=UTF-8''%C0%AE%C0%AE"
            << some("plain.txt");
        // A percent sign not followed by two hex digits rejects the whole encoded value.
        QTest::newRow("broken escape: the plain one")
            << "attachment; filename*=UTF-8''50%Zd.txt; filename=\"plain.txt\""
            << some("plain.txt");
        // A cut escape with no plain form to fall back on gives no name.
        QTest::newRow("cut escape, nothing else")
            << "attachment; filename*=UTF-8''a%4" << OptionalText();
        // Without the charset''value layout, the encoded form is rejected.
        QTest::newRow("no charset") << "attachment; filename*=a.txt" << OptionalText();
        // A raw blank is not allowed in the encoded value.
        QTest::newRow("raw blank inside")
            << "attachment; filename*=UTF-8''a b.txt" << OptionalText();
        // Separators are stripped after decoding, so encoded slashes cannot climb folders either.
        QTest::newRow("encoded slashes")
            << "attachment; filename*=UTF-8''..%2F..%2F.bashrc" << some(".bashrc");
        QTest::newRow("encoded backslashes")
            << "attachment; filename*=UTF-8''C%3A%5Ct%5Ce.exe" << some("e.exe");
        // An encoded value that decodes to a folder only is discarded for the plain form.
        QTest::newRow("encoded folder only: the plain one")
            << "attachment; filename*=UTF-8''dir%2F; filename=\"p.txt\"" << some("p.txt");
    }
    void readsContentDisposition() {
        QFETCH(QString, header);
        QFETCH(OptionalText, name);
        QCOMPARE(nameFromContentDisposition(header), name);
    }
};

MARROWVALE_TEST_MAIN(TestSpider)
#include "tst_spider.moc"
