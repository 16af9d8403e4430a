// SPDX-License-Identifier: GPL-3.0-or-later
#include "httptestserver.h"
#include "testmain.h"
#include "xmlrpc.h"
#include "xmlrpc_client.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// Wraps one <value> fragment in a complete methodResponse with a single param, so each test states
// only the value part and the rest of the document is always well formed.
QByteArray answer(const QByteArray &value) {
    return "<?xml version=\"1.0\"?><methodResponse><params><param>" + value +
           "</param></params></methodResponse>";
}

} // namespace

// Registers HttpResource with Qt's meta-type system so it can be a QTest data column in
// clientFailsCleanlyOnHostileServers_data and be read back with QFETCH.
Q_DECLARE_METATYPE(HttpResource)

class TestXmlRpc : public QObject {
    Q_OBJECT

private slots:
    // One call carries a string with XML special characters, an array, and a struct holding an
    // int, a string list, a bool, a double and an empty QVariant; each check is a substring test,
    // so only the presence of each fragment is fixed, not their order.
    void encodesEveryType() {
        const QByteArray body = XmlRpc::encodeCall(
            QStringLiteral("aria2.addUri"),
            {QStringLiteral("token:s<&>"), QVariantList{QStringLiteral("http://h/a b")},
             QVariantMap{{QStringLiteral("timeout"), 60},
                         {QStringLiteral("header"), QStringList{QStringLiteral("X-A:1")}},
                         {QStringLiteral("on"), true},
                         {QStringLiteral("ratio"), 1.5},
                         {QStringLiteral("none"), QVariant()}}});
        QVERIFY(body.contains("<methodName>aria2.addUri</methodName>"));
        // The string's <, & and > must arrive as entities; left raw they would make the request
        // body invalid XML.
        QVERIFY(body.contains("<value><string>token:s&lt;&amp;&gt;</string></value>"));
        QVERIFY(body.contains("<array><data><value><string>http://h/a b</string></value></data>"
                              "</array>"));
        QVERIFY(body.contains("<member><name>timeout</name><value><int>60</int></value></member>"));
        // A QStringList inside a map is expected to be encoded as an array of strings, just like a
        // QVariantList.
        QVERIFY(body.contains("<name>header</name><value><array><data><value><string>X-A:1"));
        QVERIFY(body.contains("<value><boolean>1</boolean></value>"));
        QVERIFY(body.contains("<value><double>1.5</double></value>"));
        // An invalid QVariant, here the "none" member, is expected to be sent as <nil/>.
        QVERIFY(body.contains("<value><nil/></value>"));
    }

    void decodesWhatWasEncoded() {
        // A call's params read back through the answer reader give the same values.
        const QVariantMap nested{
            {QStringLiteral("files"),
             QVariantList{QVariantMap{{QStringLiteral("path"), QStringLiteral("/t/ä b.zip")}}}},
            {QStringLiteral("n"), 7LL},
            {QStringLiteral("empty"), QString()}};
        QByteArray body = XmlRpc::encodeCall(QStringLiteral("m"), {nested});
        // Swapping the methodCall root and methodName for a methodResponse root keeps the <params>
        // block untouched, so the decoder reads exactly what the encoder wrote.
        body.replace("<methodCall><methodName>m</methodName>", "<methodResponse>");
        body.replace("</methodCall>", "</methodResponse>");
        const XmlRpc::Reply reply = XmlRpc::decodeResponse(body);
        QVERIFY2(reply.ok, qPrintable(reply.error));
        // The whole map is compared at once, covering the list of structs, the non-ASCII path, the
        // 64-bit integer and the null string in one round trip.
        QCOMPARE(reply.value.toMap(), nested);
    }

    // Each row pairs a <value> fragment with the QVariant the decoder must give; decodesValues
    // wraps the fragment with answer().
    void decodesValues_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("untyped text is a string")
            << QByteArray("<value>abc</value>") << QVariant(QStringLiteral("abc"));
        QTest::newRow("empty string")
            << QByteArray("<value><string/></value>") << QVariant(QString());
        // The spaces around -12 must be trimmed, and an i4 is expected as a 64-bit integer, the
        // same type as i8.
        QTest::newRow("i4") << QByteArray("<value><i4> -12 </i4></value>") << QVariant(-12LL);
        QTest::newRow("i8") << QByteArray("<value><i8>8589934592</i8></value>")
                            << QVariant(8589934592LL);
        QTest::newRow("boolean") << QByteArray("<value><boolean>0</boolean></value>")
                                 << QVariant(false);
        QTest::newRow("double") << QByteArray("<value><double>2.25</double></value>")
                                << QVariant(2.25);
        QTest::newRow("nil") << QByteArray("<value><nil/></value>") << QVariant();
        QTest::newRow("base64") << QByteArray("<value><base64>aGk=</base64></value>")
                                << QVariant(QByteArray("hi"));
        QTest::newRow("empty array")
            << QByteArray("<value><array><data/></array></value>") << QVariant(QVariantList());
        // Whitespace between the elements of a struct must be skipped, not read as untyped text.
        QTest::newRow("struct with whitespace")
            << QByteArray("<value>\n <struct>\n  <member>\n   <name>gid</name>\n   "
                          "<value><string>2089b05ecca3d829</string></value>\n  </member>\n "
                          "</struct>\n</value>")
            << QVariant(QVariantMap{{QStringLiteral("gid"), QStringLiteral("2089b05ecca3d829")}});
        QTest::newRow("entities") << QByteArray("<value>a&amp;b&lt;</value>")
                                  << QVariant(QStringLiteral("a&b<"));
    }
    void decodesValues() {
        QFETCH(QByteArray, value);
        QFETCH(QVariant, expected);
        const XmlRpc::Reply reply = XmlRpc::decodeResponse(answer(value));
        QVERIFY2(reply.ok, qPrintable(reply.error));
        QCOMPARE(reply.value, expected);
    }

    // Every row must be refused; the fault column tells whether the refusal is a server fault
    // rather than a malformed answer.
    void refusesMalformedAnswers_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("fault");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not xml") << QByteArray("HTTP garbage {json: 1}") << false;
        QTest::newRow("other root") << QByteArray("<html><body>hi</body></html>") << false;
        // left(70) ends the document inside the value, so the parser meets end of input before any
        // closing tag.
        QTest::newRow("truncated")
            << answer("<value><string>abc</string></value>").left(70) << false;
        // chopped(20) cuts into the closing tags after a complete value, so a decoder that stopped
        // once it had a value would wrongly accept it.
        QTest::newRow("truncated after the value")
            << answer("<value>x</value>").chopped(20) << false;
        QTest::newRow("no params") << QByteArray("<methodResponse/>") << false;
        QTest::newRow("bad int") << answer("<value><int>12a</int></value>") << false;
        QTest::newRow("bad boolean") << answer("<value><boolean>yes</boolean></value>") << false;
        QTest::newRow("unknown type") << answer("<value><float>1</float></value>") << false;
        QTest::newRow("array without data")
            << answer("<value><array><value>1</value></array></value>") << false;
        QTest::newRow("member without value")
            << answer("<value><struct><member><name>a</name></member></struct></value>") << false;
        QTest::newRow("member without name")
            << answer("<value><struct><member><value>1</value></member></struct></value>") << false;
        // Two typed children in one value must be refused rather than taking the first.
        QTest::newRow("two types in one value")
            << answer("<value><int>1</int><int>2</int></value>") << false;
        // 5000 nested arrays must be refused with an error instead of being followed to any depth.
        QTest::newRow("nested too deep")
            << answer(QByteArray("<value><array><data>").repeated(5000) + "<value>1</value>" +
                      QByteArray("</data></array></value>").repeated(5000))
            << false;
        // A well-formed fault is still not ok, but it sets fault and its faultString must appear
        // in error, as checked below.
        QTest::newRow("fault")
            << QByteArray("<methodResponse><fault><value><struct><member><name>faultCode</name>"
                          "<value><int>1</int></value></member><member><name>faultString</name>"
                          "<value><string>Unauthorized</string></value></member></struct>"
                          "</value></fault></methodResponse>")
            << true;
    }
    void refusesMalformedAnswers() {
        QFETCH(QByteArray, xml);
        QFETCH(bool, fault);
        const XmlRpc::Reply reply = XmlRpc::decodeResponse(xml);
        // Every refusal leaves ok false and a non-empty error, so a caller can always show the
        // error text.
        QVERIFY(!reply.ok);
        QVERIFY(!reply.error.isEmpty());
        QCOMPARE(reply.fault, fault);
        if (fault)
            QVERIFY(reply.error.contains(QStringLiteral("Unauthorized")));
    }

    // Five calls in a row from the test's thread must reuse one kept connection, so the server's
    // peak stays at 1.
    void clientKeepsOneConnectionPerThread() {
        HttpTestServer server;
        HttpResource ok;
        ok.body = answer("<value>pong</value>");
        server.setResource("/rpc", ok);
        const XmlRpcClient client(QStringLiteral("localhost"), server.port(),
                                  QStringLiteral("/rpc"), 3000);
        for (int i = 0; i < 5; ++i) {
            const XmlRpc::Reply reply = client.call(QStringLiteral("ping"), {i});
            QVERIFY2(reply.ok, qPrintable(reply.error));
            QCOMPARE(reply.value.toString(), QStringLiteral("pong"));
        }
        QCOMPARE(server.requests().size(), 5);
        QCOMPARE(server.peakConnections(), 1);
        QCOMPARE(server.requests().first().method, QByteArray("POST"));
        // The last of the five calls carries its loop index 4, encoded as an int.
        QVERIFY(server.requests().last().body.contains("<int>4</int>"));

        // Repeated answers are remembered decoded; a changed one is never
        // mistaken for one remembered, however alike.
        for (const char *text : {"pang", "pong", "pang", "<int>7</int>"}) {
            // The answers alternate "pang" and "pong", which differ by one letter, and then end
            // with a typed int, so each reply must match the current body and never a remembered
            // one.
            HttpResource changed;
            changed.body = answer(QByteArray("<value>") + text + "</value>");
            server.setResource("/rpc", changed);
            const XmlRpc::Reply reply = client.call(QStringLiteral("ping"), {});
            QVERIFY2(reply.ok, qPrintable(reply.error));
            // Only the typed entry starts with '<'; it must decode to qlonglong 7, the others to
            // their own text.
            QCOMPARE(reply.value,
                     text[0] == '<' ? QVariant(qlonglong(7)) : QVariant(QString::fromLatin1(text)));
        }
        // The first answer is restored before the threaded part.
        server.setResource("/rpc", ok);

        // Two other threads calling at once each use their own connection.
        QList<QThread *> threads;
        // Atomic because both worker threads add to it at the same time.
        std::atomic<int> answered{0};
        for (int t = 0; t < 2; ++t) {
            // Both threads call the same const client by reference, so call() must be usable from
            // several threads at once.
            threads << QThread::create([&] {
                for (int i = 0; i < 20; ++i)
                    answered += client.call(QStringLiteral("ping"), {}).ok ? 1 : 0;
            });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            // The 10-second wait makes a hang fail the test; each thread is deleted only after it
            // has finished.
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        // 2 threads × 20 calls = 40, and every call must succeed.
        QCOMPARE(answered.load(), 40);
        // The main thread's kept connection plus one for each worker gives at most 3 at a time.
        QVERIFY(server.peakConnections() <= 3);
    }

    void clientFailsCleanlyOnHostileServers_data() {
        QTest::addColumn<HttpResource>("resource");
        HttpResource huge;
        // One byte over the client's answer cap, announced up front through Content-Length.
        huge.size = XmlRpcClient::kMaxAnswerBytes + 1;
        QTest::newRow("answer larger than the limit") << huge;
        HttpResource unbounded = huge;
        // The same oversized answer without a length, so only the client's own cap can stop the
        // read.
        unbounded.sendContentLength = false;
        QTest::newRow("endless answer without length") << unbounded;
        HttpResource dropped;
        dropped.body = answer("<value>" + QByteArray(4000, 'x') + "</value>");
        // The connection closes after 100 bytes of an answer of about 4000, leaving the body
        // incomplete.
        dropped.dropAfter = 100;
        QTest::newRow("connection dropped mid-body") << dropped;
        HttpResource notFound;
        notFound.status = 404;
        QTest::newRow("not found") << notFound;
        HttpResource garbage;
        garbage.body = "{\"jsonrpc\": \"2.0\"}";
        QTest::newRow("a JSON server") << garbage;
        HttpResource silent;
        silent.silent = true;
        QTest::newRow("silent server") << silent;
    }
    void clientFailsCleanlyOnHostileServers() {
        QFETCH(HttpResource, resource);
        HttpTestServer server;
        server.setResource("/rpc", resource);
        // The 1500 ms time-out is what the elapsed-time bound below is measured against.
        const XmlRpcClient client(QStringLiteral("localhost"), server.port(),
                                  QStringLiteral("/rpc"), 1500);
        QElapsedTimer timer;
        timer.start();
        const XmlRpc::Reply reply = client.call(QStringLiteral("aria2.getVersion"), {});
        QVERIFY(!reply.ok);
        QVERIFY(!reply.error.isEmpty());
        // Bounded by the time-out, not by the server. An endless answer is
        // read up to the cap (64 MiB), several seconds under the sanitizers;
        // its server never ends, so any bound shows the stop.
        QVERIFY(timer.elapsed() < (resource.sendContentLength ? 5000 : 30000));
    }

    void clientFailsAtOnceWhenNobodyListens() {
        // freePort() gives a port with no listener, so the connection is refused and the reply
        // must carry an error.
        const XmlRpcClient client(QStringLiteral("localhost"), TestHome::freePort(),
                                  QStringLiteral("/rpc"), 3000);
        const XmlRpc::Reply reply = client.call(QStringLiteral("aria2.getVersion"), {});
        QVERIFY(!reply.ok);
        QVERIFY(!reply.error.isEmpty());
    }
};

MARROWVALE_TEST_MAIN(TestXmlRpc)
#include "tst_xmlrpc.moc"
