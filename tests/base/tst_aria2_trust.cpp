// SPDX-License-Identifier: GPL-3.0-or-later
#include "download.h"
#include "download_fixture.h"
#include "httptestserver.h"
#include "testmain.h"
#include "useful_tools.h"
#include "xmlrpc_client.h"

#include <QDir>
#include <QProcess>
#include <QTcpSocket>

#include <memory>

// Another program on the RPC port must never be mistaken for our engine,
// nor hear from us.
class TestAria2Trust : public QObject {
    Q_OBJECT

    DbHost m_host;
    // This server sits on the configured RPC port for the whole case and records every request it
    // gets, so each test can show that nothing reached it.
    std::unique_ptr<HttpTestServer> m_impostor;

    // Building the QString in a function-local static creates it once, on first use, and the same
    // object is returned afterwards.
    static const QString &gid() {
        static const QString value = QStringLiteral("00000000000000a1");
        return value;
    }

    // Stores a waiting download under the fixed gid, with a loopback link and a download password
    // placed in its add-link record.
    void addDownload() {
        m_host.addDownload(gid(),
                           {{QStringLiteral("link"), QStringLiteral("http://127.0.0.1:9/x.zip")},
                            {QStringLiteral("download_passwd"), QStringLiteral("Secr3tDl")}},
                           QStringLiteral("waiting"));
    }

private slots:
    void initTestCase() {
        // The impostor starts before any test runs, and its port becomes the stored rpc-port
        // setting, so each later startAria reads that port as the configured one.
        m_impostor = std::make_unique<HttpTestServer>();
        // Answers every call as an engine would, whatever the secret.
        HttpResource pretends;
        // This reply has the shape of a real XML-RPC answer and is sent back to any request,
        // whatever secret it carries.
        pretends.body = "<?xml version=\"1.0\"?><methodResponse><params><param><value><struct>"
                        "<member><name>version</name><value>1.36.0</value></member></struct>"
                        "</value></param></params></methodResponse>";
        m_impostor->setResource("/rpc", pretends);
        writeSetting(QStringLiteral("rpc-port"), m_impostor->port());
    }

    // Under a Windows override, startAria returns the "did not respond" string. The override is
    // cleared right after that call, and the checks then show that no process id is left, the
    // error is logged in the Windows config folder and the impostor got no request.
    void windowsWithoutTheExecutableStartsNothing() {
        // The log follows the platform's configuration folder.
        const QString folder = determineConfigFolder(QStringLiteral("Windows"), QDir::homePath());
        QVERIFY(QDir().mkpath(folder));
        overrideOsAndDesktop(QStringLiteral("Windows"), std::nullopt);
        QCOMPARE(startAria(), QVariant(QStringLiteral("did not respond")));
        clearOsAndDesktopOverride();
        QCOMPARE(ariaProcessId(), 0);
        QFile log(folder + QStringLiteral("/marrowvaledm.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("ERROR - Aria2 does not exist in the current path!"));
        QVERIFY(m_impostor->requests().isEmpty());
    }

    // Our engine goes to another port for this run; what answers anything
    // on the configured one is never asked.
    void aServerThatAnswersAnythingHearsNothing() {
        // A successful start returns a map, unlike the string returned in the Windows case.
        QCOMPARE(startAria().type(), QVariant::Map);
        addDownload();
        downloadAria(gid(), &m_host);
        QVERIFY(m_host.download(gid()).value(QStringLiteral("status")).toString() !=
                QLatin1String("error"));
        // An empty request list shows that neither starting the engine nor running the download
        // sent anything to the configured port.
        QVERIFY(m_impostor->requests().isEmpty());
        killAria();
    }

    // The impostor is destroyed first to free its port. A real aria2c with a different secret then
    // takes the port, and --stop-with-process ties that engine's life to this test process.
    void anotherAria2GetsNoDownload() {
        const quint16 port = m_impostor->port();
        m_impostor.reset();
        // An engine this test starts, with a secret of its own.
        QProcess foreign;
        foreign.start(
            QStringLiteral("aria2c"),
            {QStringLiteral("--no-conf"), QStringLiteral("--enable-rpc"),
             QStringLiteral("--rpc-listen-port=%1").arg(port),
             QStringLiteral("--rpc-secret=theirs"), QStringLiteral("--quiet=true"),
             QStringLiteral("--dir=") + QDir::homePath(),
             QStringLiteral("--stop-with-process=%1").arg(QCoreApplication::applicationPid())});
        QVERIFY(foreign.waitForStarted());
        // Polls until the foreign engine accepts connections: up to 100 tries, each a 100 ms
        // connect attempt followed by a 50 ms sleep when it fails, so about 15 seconds at most.
        bool listening = false;
        for (int i = 0; i < 100 && !listening; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            listening = probe.waitForConnected(100);
            if (!listening)
                QThread::msleep(50);
        }
        QVERIFY(listening);

        QCOMPARE(startAria().type(), QVariant::Map);
        addDownload();
        downloadAria(gid(), &m_host);
        killAria();
        // Queries the foreign engine with its own token. Empty stopped (offset 0, up to 100) and
        // active lists show our download was never handed to it.
        const XmlRpcClient theirs(QStringLiteral("localhost"), port, QStringLiteral("/rpc"), 3000);
        {
            const QString method = QStringLiteral("aria2.tellStopped");
            const XmlRpc::Reply reply =
                theirs.call(method, {QStringLiteral("token:theirs"), 0, 100});
            QVERIFY2(reply.ok, qPrintable(reply.error));
            QVERIFY(reply.value.toList().isEmpty());
        }
        const XmlRpc::Reply active =
            theirs.call(QStringLiteral("aria2.tellActive"), {QStringLiteral("token:theirs")});
        QVERIFY(active.ok);
        QVERIFY(active.value.toList().isEmpty());
        // The engine is terminated explicitly; --stop-with-process only covers this test process
        // exiting.
        foreign.terminate();
        QVERIFY(foreign.waitForFinished(5000));
    }
};

MARROWVALE_TEST_MAIN(TestAria2Trust)
#include "tst_aria2_trust.moc"
