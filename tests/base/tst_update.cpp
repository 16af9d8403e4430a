// SPDX-License-Identifier: GPL-3.0-or-later
#include "httptestserver.h"
#include "testmain.h"
#include "update.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

using OptionalNumber = std::optional<double>;
Q_DECLARE_METATYPE(OptionalNumber)

namespace {

// Expected download addresses per platform key. answer() puts all three into its default record,
// and the decision rows compare decided.address with them, so both sides must use these same
// constants.
const QString kWin64 = QStringLiteral("https://marrowvale.org/dl/win64.exe");
const QString kWin32 = QStringLiteral("https://marrowvale.org/dl/win32.exe");
const QString kMac = QStringLiteral("https://marrowvale.org/dl/mac.dmg");

// Builds a VersionAnswer whose version field and record "version" entry carry the same number, on
// top of the given address map. The default map holds the win64dlurl, win32dlurl and macdlurl
// keys. An empty map yields a record holding only the version, which the "Windows, no address" row
// relies on.
VersionAnswer answer(double version,
                     const QVariantMap &addresses = {{QStringLiteral("win64dlurl"), kWin64},
                                                     {QStringLiteral("win32dlurl"), kWin32},
                                                     {QStringLiteral("macdlurl"), kMac}}) {
    QVariantMap record = addresses;
    // insert replaces any "version" key already in the map, so a map taken from an earlier
    // answer() call (as "all" in decision_data is) gets this call's version.
    record.insert(QStringLiteral("version"), version);
    return {version, record};
}

// A JSON answer padded with blanks to exactly size bytes.
QByteArray paddedAnswer(qint64 size) {
    // The body is 18 bytes, the count the TLS server also sends as Content-Length. Blanks go in
    // after the opening brace, where JSON allows whitespace, so the padded body still parses: for
    // size 100, 82 blanks give exactly 100 bytes. size must be at least 18 and fit in an int.
    QByteArray body = R"({"version": "3.3"})";
    body.insert(1, QByteArray(int(size - body.size()), ' '));
    return body;
}

// A loopback HTTPS server with a certificate of its own, which no client
// trusts; it answers every request with a valid version record.
class UntrustedTlsServer : public QTcpServer {
public:
    bool start() {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), m_folder.filePath(QStringLiteral("key.pem")),
                       QStringLiteral("-out"), m_folder.filePath(QStringLiteral("cert.pem")),
                       QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        // waitForFinished also returns false when the program never starts, so a missing openssl
        // ends here too.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return false;
        m_certificates = QSslCertificate::fromPath(m_folder.filePath(QStringLiteral("cert.pem")));
        QFile key(m_folder.filePath(QStringLiteral("key.pem")));
        if (m_certificates.isEmpty() || !key.open(QIODevice::ReadOnly))
            return false;
        // -nodes wrote the key unencrypted, so it loads without a passphrase; the format defaults
        // to PEM, which is what openssl wrote.
        m_key = QSslKey(&key, QSsl::Rsa);
        return listen(QHostAddress::LocalHost);
    }

    // serverPort() is 0 until listen() has succeeded, so this address is usable only after start()
    // returned true.
    QUrl url() const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/version").arg(serverPort()));
    }

protected:
    // Each accepted connection becomes a QSslSocket parented to the server, so it lives until the
    // server is destroyed. Certificate and key must be set before startServerEncryption(), which
    // begins the handshake.
    void incomingConnection(qintptr descriptor) override {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificates.first());
        socket->setPrivateKey(m_key);
        connect(socket, &QSslSocket::readyRead, socket, [socket] {
            // Decrypted bytes may arrive over several readyRead signals, so the request so far is
            // kept in a dynamic property of the socket. The answer is written only once the blank
            // line ending the headers has arrived.
            QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            socket->setProperty("request", request);
            if (request.contains("\r\n\r\n"))
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 18\r\nConnection: close\r\n\r\n"
                              "{\"version\": \"3.3\"}");
        });
        socket->startServerEncryption();
    }

private:
    // Holds key.pem and cert.pem; the folder and its files go away with the server.
    QTemporaryDir m_folder;
    QList<QSslCertificate> m_certificates;
    QSslKey m_key;
};

} // namespace

// m_server is one loopback HttpTestServer shared by all tests; each network test sets the resource
// it needs before fetching.
class TestUpdate : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

private slots:
    // Accepted texts are ASCII digits with at most one inner dot; "3.20" gives 3.2 because the
    // result is a double. Signs, blanks, exponents, inf, nan, other digit sets or decimal marks, a
    // trailing dot, and 400 nines (above the largest double) must all give no value.
    void versionNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalNumber>("number");
        const OptionalNumber none;
        QTest::newRow("3.2") << "3.2" << OptionalNumber(3.2);
        QTest::newRow("3.20 is 3.2") << "3.20" << OptionalNumber(3.2);
        QTest::newRow("whole") << "4" << OptionalNumber(4);
        QTest::newRow("leading zero") << "03.3" << OptionalNumber(3.3);
        QTest::newRow("two dots") << "3.2.1" << none;
        QTest::newRow("inf") << "inf" << none;
        QTest::newRow("nan") << "nan" << none;
        QTest::newRow("exponent") << "1e999" << none;
        QTest::newRow("decimal comma") << "3,3" << none;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0663.\u0663") << none;
        QTest::newRow("Arabic decimal separator") << QStringLiteral("3\u066b3") << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blank around") << " 3.2" << none;
        QTest::newRow("negative") << "-3.2" << none;
        QTest::newRow("dot last") << "3." << none;
        QTest::newRow("too large for a double") << QString(400, QLatin1Char('9')) << none;
    }
    void versionNumber() {
        QFETCH(QString, text);
        QFETCH(OptionalNumber, number);
        QCOMPARE(::versionNumber(text), number);
    }

    // 3.2 is also the current version decision() passes to decideUpdate.
    void ownVersionComesFromTheBuild() { QCOMPARE(ownVersionNumber(), 3.2); }

    // The same record as a literal of either quote and as JSON, version as
    // text or number.
    void readsEitherNotation_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<double>("version");
        QTest::newRow("literal, text")
            << QByteArray("{'version': '3.3', 'macdlurl': 'https://m/a'}") << 3.3;
        QTest::newRow("literal, number, trailing comma")
            << QByteArray("{\n  \"version\": 3.20,\n  \"macdlurl\": \"https://m/a\",\n}") << 3.2;
        QTest::newRow("JSON, number")
            << QByteArray(R"({"version": 3.1, "macdlurl": "https:\/\/m/a"})") << 3.1;
        QTest::newRow("JSON, whole number") << QByteArray(R"({"version": 4})") << 4.0;
    }
    // The version must come out the same whether the record holds it as text or as a number, in
    // either quote style, with a trailing comma or escaped slashes.
    void readsEitherNotation() {
        QFETCH(QByteArray, body);
        QFETCH(double, version);
        const std::optional<VersionAnswer> read = readVersionAnswer(body);
        QVERIFY(read);
        QCOMPARE(read->version, version);
    }

    // outcome holds UpdateOutcome cast to int. Windows picks its address by word size, Darwin
    // takes macdlurl, and the Unix-like systems report Newer with no address. An equal version
    // gives Latest and an older one Beta, with no address. On Windows or macOS, a missing,
    // non-string, non-https or host-less address turns Newer into Failed.
    void decision_data() {
        QTest::addColumn<double>("version");
        QTest::addColumn<QVariantMap>("addresses");
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("wordSize");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("address");
        // answer(0) is used only for its default addresses; its "version" entry is replaced when
        // decision() calls answer() again.
        const QVariantMap all = answer(0).record;
        const auto newer = int(UpdateOutcome::Newer);
        const auto failed = int(UpdateOutcome::Failed);
        QTest::newRow("Windows 64-bit") << 3.3 << all << "Windows" << 64 << newer << kWin64;
        QTest::newRow("Windows 32-bit") << 3.3 << all << "Windows" << 32 << newer << kWin32;
        QTest::newRow("macOS") << 3.3 << all << "Darwin" << 64 << newer << kMac;
        for (const char *os : {"Linux", "FreeBSD", "OpenBSD"})
            QTest::newRow(os) << 3.3 << all << os << 64 << newer << QString();
        QTest::newRow("same on Windows")
            << 3.2 << all << "Windows" << 64 << int(UpdateOutcome::Latest) << QString();
        QTest::newRow("older on macOS")
            << 3.1 << all << "Darwin" << 64 << int(UpdateOutcome::Beta) << QString();
        // Addresses that ShellExecuteW or open would run as programs.
        const auto only = [](const char *key, const char *address) {
            return QVariantMap{{QString::fromLatin1(key), QString::fromLatin1(address)}};
        };
        QTest::newRow("Windows, no address")
            << 3.3 << QVariantMap() << "Windows" << 64 << failed << QString();
        QTest::newRow("Windows, file:")
            << 3.3 << only("win64dlurl", "file:///C:/Windows/System32/calc.exe") << "Windows" << 64
            << failed << QString();
        QTest::newRow("Windows, bare path")
            << 3.3 << only("win32dlurl", "C:\\Windows\\System32\\calc.exe") << "Windows" << 32
            << failed << QString();
        QTest::newRow("macOS, bare path")
            << 3.3 << only("macdlurl", "/System/Applications/Calculator.app") << "Darwin" << 64
            << failed << QString();
        QTest::newRow("macOS, http") << 3.3 << only("macdlurl", "http://marrowvale.org/dl/mac.dmg")
                                     << "Darwin" << 64 << failed << QString();
        QTest::newRow("macOS, number") << 3.3 << QVariantMap{{QStringLiteral("macdlurl"), 3}}
                                       << "Darwin" << 64 << failed << QString();
        QTest::newRow("macOS, https without host")
            << 3.3 << only("macdlurl", "https:///a.dmg") << "Darwin" << 64 << failed << QString();
        // What is opened is the address as it was checked.
        QTest::newRow("macOS, upper-case scheme")
            << 3.3 << only("macdlurl", "HTTPS://marrowvale.org/dl/mac.dmg") << "Darwin" << 64
            << newer << kMac;
        // A file: address under a Windows key does not fail a Linux decision, because there the
        // address keys go unread.
        QTest::newRow("Linux opens nothing, so asks nothing")
            << 3.3 << only("win64dlurl", "file:///bin/sh") << "Linux" << 64 << newer << QString();
    }
    void decision() {
        QFETCH(double, version);
        QFETCH(QVariantMap, addresses);
        QFETCH(QString, os);
        QFETCH(int, wordSize);
        QFETCH(int, outcome);
        QFETCH(QString, address);
        const UpdateDecision decided = decideUpdate(answer(version, addresses), os, wordSize, 3.2);
        QCOMPARE(int(decided.outcome), outcome);
        QCOMPARE(decided.address, address);
    }

    // With no answer at all the outcome is Failed with an empty address; the current version is
    // left to its default.
    void noAnswerFails() {
        QCOMPARE(decideUpdate(std::nullopt, QStringLiteral("Windows"), 64),
                 (UpdateDecision{UpdateOutcome::Failed, QString()}));
    }

    // Redirects between http and https are allowed, host changes included, except https to http;
    // every other target scheme is refused.
    void redirects_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http to http") << "http://a/v"
                                      << "http://b/v" << true;
        QTest::newRow("http to https") << "http://a/v"
                                       << "https://a/v" << true;
        QTest::newRow("https to https") << "https://a/v"
                                        << "https://b/v" << true;
        QTest::newRow("https to http") << "https://a/v"
                                       << "http://a/v" << false;
        QTest::newRow("to file:") << "http://a/v"
                                  << "file:///etc/passwd" << false;
        QTest::newRow("to ftp:") << "https://a/v"
                                 << "ftp://a/v" << false;
        QTest::newRow("to data:") << "http://a/v"
                                  << "data:,{\"version\":9}" << false;
    }
    void redirects() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(redirectAllowed(QUrl(from), QUrl(to)), allowed);
    }

    // The body bound holds at its edge, whether the server gives the length
    // or not.
    void bodyBound_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<bool>("read");
        // Rows sit exactly at the default maxBytes and one byte past it.
        const qint64 bound = UpdateBounds().maxBytes;
        QTest::newRow("at the bound") << bound << true << true;
        QTest::newRow("at the bound, no length") << bound << false << true;
        QTest::newRow("one byte over") << bound + 1 << true << false;
        QTest::newRow("one byte over, no length") << bound + 1 << false << false;
    }
    void bodyBound() {
        QFETCH(qint64, size);
        QFETCH(bool, sendLength);
        QFETCH(bool, read);
        HttpResource resource;
        resource.body = paddedAnswer(size);
        // Without a length header the bound can only be met while the body is being read.
        resource.sendContentLength = sendLength;
        m_server.setResource("/version", resource);
        const std::optional<QByteArray> body =
            fetchVersionAnswer(QUrl(m_server.url(QStringLiteral("/version"))));
        QCOMPARE(bool(body), read);
        if (read)
            QCOMPARE(*body, resource.body);
    }

    // A certificate nobody vouches for fails the check; a client that
    // ignores the error reads the same server's answer.
    void tlsErrorFails() {
        // Both the test server and the fetch need a TLS backend; without one the test stops here
        // rather than failing later for another reason.
        QVERIFY(QSslSocket::supportsSsl());
        UntrustedTlsServer server;
        QVERIFY(server.start());
        QVERIFY(!fetchVersionAnswer(server.url()));

        // This second client ignores the certificate errors and reads the expected body from the
        // same server, showing that the refusal above came from the certificate check.
        // QTRY_VERIFY_WITH_TIMEOUT runs the event loop for up to 10 seconds while waiting.
        QNetworkAccessManager careless;
        QNetworkReply *reply = careless.get(QNetworkRequest(server.url()));
        connect(reply, &QNetworkReply::sslErrors, reply, [reply] { reply->ignoreSslErrors(); });
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray(R"({"version": "3.3"})"));
        delete reply;
    }

    // Only web addresses are asked: Qt would answer others from local files.
    void localAddressesAreNotRead() {
        // The local file holds version 9, which would read as newer than 3.2, so a fetch that
        // wrongly read it would not go unnoticed.
        QTemporaryDir folder;
        QFile local(folder.filePath(QStringLiteral("version")));
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write(R"({"version": "9"})");
        local.close();
        QVERIFY(!fetchVersionAnswer(QUrl::fromLocalFile(local.fileName())));
        QVERIFY(!fetchVersionAnswer(QUrl(QStringLiteral("qrc:/translators.txt"))));
    }

    // Quitting the worker's thread ends a request to a silent server at
    // once, long before its deadline: a closed window does not leave it.
    void quittingTheThreadEndsTheRequest() {
        // The silent resource never answers. The 600000 ms deadline is ten minutes, so the thread
        // ending within wait's ten seconds shows quit() ended the fetch, not the deadline.
        HttpResource silent;
        silent.silent = true;
        m_server.setResource("/silent", silent);
        m_server.clearRequests();
        // The outer optional is set only once the fetch has returned; the inner one is the fetched
        // body and must be empty.
        std::optional<std::optional<QByteArray>> got;
        const QUrl endpoint(m_server.url(QStringLiteral("/silent")));
        // got and endpoint are captured by reference, which holds because wait() returns before
        // either leaves scope.
        QThread *worker = QThread::create([&] {
            UpdateBounds bounds;
            bounds.deadlineMs = 600000;
            got = fetchVersionAnswer(endpoint, bounds);
        });
        worker->start();
        // Waiting until the server has recorded the request makes quit() arrive while the fetch is
        // in flight.
        QTRY_COMPARE(m_server.requests().size(), 1);
        worker->quit();
        QVERIFY(worker->wait(10000));
        delete worker;
        QVERIFY(got && !*got);
    }
};

MARROWVALE_TEST_MAIN(TestUpdate)
#include "tst_update.moc"
