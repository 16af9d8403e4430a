// SPDX-License-Identifier: GPL-3.0-or-later
// The test server is what every network test stands on: check it against a
// real client and against aria2 with 16 connections.
#include "httptestserver.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>

using Headers = QList<QPair<QByteArray, QByteArray>>;

namespace {

// status stays 0 when no HTTP response arrived. Header names are stored in lowercase, so lookups
// need not match the server's spelling.
struct Reply {
    int status = 0;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// Runs one request synchronously in a local event loop and returns whatever arrived. The default
// NoProxy keeps the machine's proxy settings out of the test.
Reply fetch(const QByteArray &method, const QString &url, const Headers &headers = {},
            const QNetworkProxy &proxy = QNetworkProxy::NoProxy) {
    QNetworkAccessManager manager;
    manager.setProxy(proxy);
    // Redirects are not followed, so a 302 and its Location header reach the caller.
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest request{QUrl(url)};
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    // A custom "HEAD" would make the client wait for a body.
    QNetworkReply *reply =
        method == "HEAD" ? manager.head(request) : manager.sendCustomRequest(request, method);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A request that never finishes ends the loop after 20 seconds, and the reply is then read in
    // whatever state it is in.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    Reply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    result.error = reply->error();
    for (const auto &pair : reply->rawHeaderPairs())
        result.headers[pair.first.toLower()] = pair.second;
    // The reply is deleted here, before the manager that is its parent goes out of scope.
    delete reply;
    return result;
}

} // namespace

class TestHttpTestServer : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

private slots:
    void initTestCase() {
        // Port 0 would mean the server never started listening, which every later test relies on.
        QVERIFY(m_server.port() != 0);
        // With no body set, the resource serves generated content of the given size, as answers()
        // checks: /file gives generatedContent(0, 1000).
        HttpResource file;
        file.size = 1000;
        file.contentDisposition = "attachment; filename=\"report.pdf\"";
        m_server.setResource("/file", file);
        HttpResource noLength = file;
        noLength.sendContentLength = false;
        m_server.setResource("/no-length", noLength);
        HttpResource auth;
        auth.body = "secret";
        auth.basicAuthUser = "user";
        // The password itself holds a colon, so the "user:pa:ss" row checks that the credentials
        // are split at the first colon only.
        auth.basicAuthPassword = "pa:ss";
        m_server.setResource("/auth", auth);
        HttpResource cookie;
        cookie.body = "cookie";
        // The "a=1; session=42" row shows that the required cookie is found among others in one
        // Cookie header.
        cookie.requiredCookie = "session=42";
        cookie.requiredReferer = "http://ref/";
        cookie.requiredUserAgent = "Agent/1";
        m_server.setResource("/guarded", cookie);
        HttpResource redirect;
        redirect.redirectTo = "/file";
        m_server.setResource("/redirect", redirect);
        // Each of these paths only answers with its status; for example, /status503 answers 503
        // with its reason phrase as the body.
        for (int status : {403, 404, 503}) {
            HttpResource r;
            r.status = status;
            m_server.setResource("/status" + QByteArray::number(status), r);
        }
        HttpResource noHead = file;
        noHead.allowHead = false;
        m_server.setResource("/no-head", noHead);
        HttpResource drop;
        drop.size = 100000;
        // The server closes the connection after 5000 of the promised 100000 bytes.
        drop.dropAfter = 5000;
        m_server.setResource("/drop", drop);
        HttpResource throttled;
        throttled.size = 2000;
        // 2000 bytes at 10000 bytes per second take about 0.2 seconds, so the row still finishes
        // well within fetch's limit.
        throttled.bytesPerSecond = 10000;
        m_server.setResource("/slow", throttled);
    }

    void answers_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        using H = Headers;
        // The expected bodies are slices of the same 1000 generated bytes. "bytes=10-19" is
        // inclusive and gives the 10 bytes at offsets 10 to 19, "bytes=990-" gives the last 10,
        // and "bytes=-5" gives the last 5.
        const QByteArray all = HttpTestServer::generatedContent(0, 1000);
        QTest::newRow("GET") << QByteArray("GET") << "/file" << H{} << 200 << all;
        QTest::newRow("HEAD") << QByteArray("HEAD") << "/file" << H{} << 200 << QByteArray();
        QTest::newRow("range") << QByteArray("GET") << "/file" << H{{"Range", "bytes=10-19"}} << 206
                               << all.mid(10, 10);
        QTest::newRow("open range")
            << QByteArray("GET") << "/file" << H{{"Range", "bytes=990-"}} << 206 << all.mid(990);
        QTest::newRow("suffix range")
            << QByteArray("GET") << "/file" << H{{"Range", "bytes=-5"}} << 206 << all.right(5);
        // Offset 5000 lies past the 1000-byte file, so no part of it can be served.
        QTest::newRow("range past the end")
            << QByteArray("GET") << "/file" << H{{"Range", "bytes=5000-"}} << 416
            << QByteArray("Range Not Satisfiable\n");
        QTest::newRow("body without length")
            << QByteArray("GET") << "/no-length" << H{} << 200 << all;
        QTest::newRow("auth missing")
            << QByteArray("GET") << "/auth" << H{} << 401 << QByteArray("Unauthorized\n");
        // A lenient server would hide a password that got lost on the way.
        QTest::newRow("auth without its password")
            << QByteArray("GET") << "/auth"
            << H{{"Authorization", "Basic " + QByteArray("user:").toBase64()}} << 401
            << QByteArray("Unauthorized\n");
        QTest::newRow("auth given")
            << QByteArray("GET") << "/auth"
            << H{{"Authorization", "Basic " + QByteArray("user:pa:ss").toBase64()}} << 200
            << QByteArray("secret");
        QTest::newRow("cookie, referer and agent") << QByteArray("GET") << "/guarded"
                                                   << H{{"Cookie", "a=1; session=42"},
                                                        {"Referer", "http://ref/"},
                                                        {"User-Agent", "Agent/1"}}
                                                   << 200 << QByteArray("cookie");
        // Cookie and agent are right, so the missing referer alone must cause the 403.
        QTest::newRow("referer missing") << QByteArray("GET") << "/guarded"
                                         << H{{"Cookie", "session=42"}, {"User-Agent", "Agent/1"}}
                                         << 403 << QByteArray("Forbidden\n");
        QTest::newRow("redirect") << QByteArray("HEAD") << "/redirect" << H{} << 302
                                  << QByteArray();
        QTest::newRow("403") << QByteArray("GET") << "/status403" << H{} << 403
                             << QByteArray("Forbidden\n");
        QTest::newRow("404 configured")
            << QByteArray("GET") << "/status404" << H{} << 404 << QByteArray("Not Found\n");
        QTest::newRow("404 unknown")
            << QByteArray("GET") << "/nothing" << H{} << 404 << QByteArray("Not Found\n");
        QTest::newRow("503") << QByteArray("GET") << "/status503" << H{} << 503
                             << QByteArray("Service Unavailable\n");
        // An answer to HEAD carries no body, so the 405 is checked against an empty one.
        QTest::newRow("HEAD refused")
            << QByteArray("HEAD") << "/no-head" << H{} << 405 << QByteArray();
        QTest::newRow("throttled") << QByteArray("GET") << "/slow" << H{} << 200
                                   << HttpTestServer::generatedContent(0, 2000);
    }
    void answers() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(Headers, headers);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const Reply reply = fetch(method, m_server.url(path), headers);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
    }

    // Checks the headers a download client reads before it starts: the length, the suggested name
    // and range support.
    void headersOfAFile() {
        const Reply reply = fetch("HEAD", m_server.url(QStringLiteral("/file")));
        QCOMPARE(reply.headers.value("content-length"), QByteArray("1000"));
        QCOMPARE(reply.headers.value("content-disposition"),
                 QByteArray("attachment; filename=\"report.pdf\""));
        QCOMPARE(reply.headers.value("accept-ranges"), QByteArray("bytes"));
        // The Location is expected exactly as configured, still relative.
        QCOMPARE(fetch("HEAD", m_server.url(QStringLiteral("/redirect"))).headers.value("location"),
                 QByteArray("/file"));
    }

    // The promised length is never reached, so the client must report an error, and at most the
    // 5000 bytes sent before the drop may arrive.
    void dropsTheConnectionMidBody() {
        const Reply reply = fetch("GET", m_server.url(QStringLiteral("/drop")));
        QVERIFY(reply.error != QNetworkReply::NoError);
        QVERIFY(reply.body.size() <= 5000);
    }

    void recordsRequestsAndServesAsAProxy() {
        // Clearing first makes the one request below the only one recorded.
        m_server.clearRequests();
        const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                  m_server.port());
        // The ".invalid" domain is reserved and never resolves, so the reply can only come through
        // the proxy. The server must record the path alone from the absolute URL the client sends.
        const Reply reply =
            fetch("GET", QStringLiteral("http://downloads.invalid/file"), {{"X-A", "1"}}, proxy);
        QCOMPARE(reply.status, 200);
        const QList<RecordedRequest> requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().viaProxy);
        QCOMPARE(requests.first().path, QByteArray("/file"));
        // Recorded header names are lowercase, so "X-A" is looked up as "x-a".
        QCOMPARE(requests.first().headers.value("x-a"), QByteArray("1"));
    }

    void holdsSixteenConnectionsFromAria2() {
        // A 64 MiB file with --split=16 and --min-split-size=1M gives aria2 enough pieces to open
        // 16 ranged connections.
        const qint64 size = 64 * 1024 * 1024;
        HttpResource big;
        big.size = size;
        big.bytesPerSecond = 8 * 1024 * 1024; // slow enough for all 16 to open
        m_server.setResource("/big.bin", big);
        // QDir::home() follows HOME, so the output lands in the temporary home that
        // MARROWVALE_TEST_MAIN sets up.
        const QString folder = QDir::home().filePath(QStringLiteral("aria2-out"));
        QProcess aria2;
        // --no-conf keeps any aria2 configuration of the user out of the run, and
        // --allow-overwrite lets an existing big.bin be replaced. The last two options keep
        // aria2's output short.
        aria2.start(
            QStringLiteral("aria2c"),
            {QStringLiteral("--no-conf"), QStringLiteral("--dir=") + folder,
             QStringLiteral("--out=big.bin"), QStringLiteral("--max-connection-per-server=16"),
             QStringLiteral("--split=16"), QStringLiteral("--min-split-size=1M"),
             QStringLiteral("--allow-overwrite=true"), QStringLiteral("--console-log-level=warn"),
             QStringLiteral("--summary-interval=0"), m_server.url(QStringLiteral("/big.bin"))});
        // aria2 gets two minutes, and a timeout fails the test before the exit code is read.
        QVERIFY(aria2.waitForFinished(120000));
        QCOMPARE(aria2.exitCode(), 0);
        QFile file(folder + QStringLiteral("/big.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), size);
        QCryptographicHash expected(QCryptographicHash::Sha256);
        // The expected digest is built from 64 generated chunks of 1 MiB, each taken at its own
        // offset. The file's digest matches only if every connection's range landed at the right
        // place.
        for (qint64 offset = 0; offset < size; offset += 1024 * 1024)
            expected.addData(HttpTestServer::generatedContent(offset, 1024 * 1024));
        QCryptographicHash actual(QCryptographicHash::Sha256);
        // addData with the opened file reads it from its start to its end.
        actual.addData(&file);
        QCOMPARE(actual.result(), expected.result());
        // On failure, the message shows the peak that was actually reached.
        QVERIFY2(m_server.peakConnections() >= 16,
                 qPrintable(QString::number(m_server.peakConnections())));
    }
};

// TestHome is created before the application object, so HOME and the XDG folders already point
// into the temporary home when the tests run.
MARROWVALE_TEST_MAIN(TestHttpTestServer)
#include "tst_httptestserver.moc"
