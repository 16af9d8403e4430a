// SPDX-License-Identifier: GPL-3.0-or-later
// Another program listens on the configured RPC port, as a plain web server
// would: the built program runs its engine on a free loopback port for this
// run, says so with both ports in the log, downloads as usual and keeps its
// setting; the other program never hears from it.
#include "guitestmain.h"
#include "httptestserver.h"
#include "reliability_fixture.h"
#include "stubs.h"
#include "unprivileged.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>

class TestPortTaken : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

private slots:
    void initTestCase() { QVERIFY(Unprivileged::ensureUser()); }

    void foreignProgramOnThePort() {
        QTcpServer foreign;
        QVERIFY(foreign.listen(QHostAddress::Any, 0));
        const quint16 port = foreign.serverPort();
        int heard = 0;
        connect(&foreign, &QTcpServer::newConnection, this, [&foreign, &heard] {
            while (QTcpSocket *socket = foreign.nextPendingConnection()) {
                ++heard;
                socket->close();
            }
        });
        QVERIFY(Reliability::prepareHome(port));
        Reliability::serveFiles(m_server, Reliability::kFastBytesPerSecond);
        StubPrograms stubs(QDir::homePath());

        Reliability::Program program;
        const QString failure = program.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString name = Reliability::fileNames().constFirst();
        QCOMPARE(program.add(m_server.url(QLatin1Char('/') + name)), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!Reliability::finishedFile(name).isEmpty(), 30000);
        QVERIFY(Reliability::sameAsServed(Reliability::finishedFile(name), Reliability::kFileSize));

        const QRegularExpressionMatch warning =
            QRegularExpression(QStringLiteral("WARNING - RPC port %1 is taken by another "
                                              "program; aria2 listens on port (\\d+) for this run")
                                   .arg(port))
                .match(Reliability::logText());
        QVERIFY2(warning.hasMatch(), qPrintable(Reliability::logText()
                                                    .split(QLatin1Char('\n'))
                                                    .filter(QStringLiteral("port"))
                                                    .join(QLatin1Char('\n'))));
        QVERIFY(warning.captured(1).toUInt() != port);
        program.end(SIGTERM);
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        QCOMPARE(store.value(QStringLiteral("settings/rpc-port")).toUInt(), port);
        QCOMPARE(heard, 0);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestPortTaken)
#include "tst_port_taken.moc"
