// SPDX-License-Identifier: GPL-3.0-or-later
// Servers that lie about what they send, met through the window and a real
// aria2c: a resume that gets 200, a file that changed its size or ETag
// between two requests, a Content-Length shorter than the body, a web page
// with status 200 for a file link. Each ends in a clear error or is
// fetched again whole; never a wrong file marked complete.
#include "data_base.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "reliability_fixture.h"
#include "stubs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

constexpr qint64 kSize = 4 * 1024 * 1024;
const QString kGid = QStringLiteral("1e000000000000f1");
const QByteArray kPath = "/lie.bin";
const QByteArray kPage = "<!DOCTYPE html>\n<html><head><title>Not here</title></head>"
                         "<body><p>The file you asked for is gone.</p></body></html>\n";

bool holds(const QString &path, const QByteArray &content) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result() == QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

} // namespace

Q_DECLARE_METATYPE(HttpResource)

class TestLyingServers : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

private slots:
    void cleanup() { killAria(); }

    void lies_data() {
        QTest::addColumn<bool>("interrupted"); // a first part came honestly before the lie
        QTest::addColumn<HttpResource>("lie");
        // What a download that completes may hold; empty: it must fail.
        QTest::addColumn<QByteArray>("rightFile");
        // The program saw the lie and started the file again itself.
        QTest::addColumn<bool>("restarted");

        HttpResource honest;
        honest.size = kSize;
        honest.etag = "\"first\"";
        const QByteArray whole = HttpTestServer::generatedContent(0, kSize);

        HttpResource noRanges = honest;
        noRanges.ignoreRange = true;
        QTest::newRow("200 instead of 206 on resume") << true << noRanges << whole << false;

        HttpResource grown = honest;
        grown.size = kSize + kSize / 2;
        QTest::newRow("size changed between requests")
            << true << grown << HttpTestServer::generatedContent(0, grown.size) << false;

        HttpResource replaced = honest;
        replaced.etag = "\"second\"";
        replaced.contentShift = 7;
        QTest::newRow("ETag and file changed between requests")
            << true << replaced << HttpTestServer::generatedContent(7, kSize) << true;

        HttpResource shortLength = honest;
        shortLength.lengthShortBy = 1000;
        QTest::newRow("Content-Length shorter than the body, on resume")
            << true << shortLength << whole << false;
        // Every header names the shorter length: that is the file as far as
        // any client can tell.
        QTest::newRow("Content-Length shorter than the body")
            << false << shortLength << whole.left(kSize - 1000) << false;

        HttpResource page;
        page.body = kPage;
        page.contentType = "text/html; charset=utf-8";
        QTest::newRow("web page with 200 for a file link")
            << false << page << QByteArray() << false;
    }

    void lies() {
        QFETCH(bool, interrupted);
        QFETCH(HttpResource, lie);
        QFETCH(QByteArray, rightFile);
        QFETCH(bool, restarted);
        QVERIFY(Reliability::prepareHome(Reliability::rpcPort()));
        m_server.clearRequests();
        QVERIFY(Reliability::storeSingleDownload(kGid, m_server.url(QString::fromLatin1(kPath))));
        StubPrograms stubs(QDir::homePath());
        std::unique_ptr<MainWindow> window = Reliability::readyWindow();
        QVERIFY(window);

        if (interrupted) {
            HttpResource honest;
            honest.size = kSize;
            honest.etag = "\"first\"";
            honest.bytesPerSecond = 512 * 1024;
            m_server.setResource(kPath, honest);
            QVERIFY(Reliability::pressOnRow(*window, kGid, &MainWindow::resumeButtonPressed));
            const QString control =
                QDir(Reliability::tempFolder()).filePath(QStringLiteral("lie.bin.aria2"));
            // A piece is saved: the next start resumes past the beginning.
            QTRY_VERIFY_WITH_TIMEOUT(Reliability::savedBytes(control) > 0, 30000);
            QVERIFY(Reliability::pressOnRow(*window, kGid, &MainWindow::stopButtonPressed));
            QTRY_COMPARE_WITH_TIMEOUT(Reliability::tableStatus(*window, kGid),
                                      QStringLiteral("stopped"), 10000);
            QVERIFY(m_server.servedBytes(kPath) < kSize);
        }
        m_server.setResource(kPath, lie);
        QVERIFY(Reliability::pressOnRow(*window, kGid, &MainWindow::resumeButtonPressed));
        QTRY_VERIFY_WITH_TIMEOUT(
            Reliability::tableStatus(*window, kGid) == QLatin1String("error") ||
                Reliability::tableStatus(*window, kGid) == QLatin1String("complete"),
            60000);
        const QString status = Reliability::tableStatus(*window, kGid);
        const QString finished = Reliability::finishedFile(QStringLiteral("lie.bin"));
        qInfo() << "ended as" << status
                << Reliability::logText()
                       .split(QLatin1Char('\n'))
                       .filter(kGid + QStringLiteral("- Message"));
        if (status == QLatin1String("complete")) {
            QVERIFY2(!rightFile.isEmpty(), "a web page was taken as the file");
            QVERIFY2(holds(finished, rightFile), qPrintable(finished));
        } else {
            QVERIFY(finished.isEmpty());
            QVERIFY(
                Reliability::logText().contains(QStringLiteral("Download failed - GID : ") + kGid));
        }
        QCOMPARE(Reliability::logText().contains(kGid + QStringLiteral(" changed on the server")),
                 restarted);
        Reliability::closeWindow(window);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestLyingServers)
#include "tst_lying_servers.moc"
