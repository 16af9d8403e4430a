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
Q_DECLARE_METATYPE(OptionalText)

namespace {
OptionalText some(const char *text) {
    return QString::fromUtf8(text);
}
} // namespace

class TestSpider : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

    QVariantMap record(const QString &path, const QVariantMap &extra = {}) const {
        QVariantMap r{{QStringLiteral("link"), m_server.url(path)}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            r.insert(it.key(), it.value());
        return r;
    }

private slots:
    void initTestCase() {
        HttpResource report;
        report.size = 1000;
        report.contentDisposition = "attachment; filename=\"report.pdf\"";
        m_server.setResource("/get?id=1", report);
        HttpResource plain;
        plain.size = 300 * 1024;
        m_server.setResource("/files/setup.exe?id=3", plain);
        HttpResource noHead = report;
        noHead.allowHead = false;
        m_server.setResource("/nohead/file.iso", noHead);
        HttpResource sneaky = report;
        sneaky.contentDisposition = "attachment; filename=\"../../.bashrc\"";
        m_server.setResource("/sneaky", sneaky);
        HttpResource moved;
        moved.redirectTo = m_server.url(QStringLiteral("/get?id=1")).toUtf8();
        m_server.setResource("/moved/old.bin", moved);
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
        const OptionalText none;
        QTest::newRow("name from Content-Disposition")
            << "/get?id=1" << QVariantMap() << "report.pdf" << some("1000 B") << "report.pdf"
            << some("report.pdf");
        QTest::newRow("name from the link")
            << "/files/setup.exe?id=3" << QVariantMap() << "setup.exe?id=3" << some("300 KiB")
            << "setup.exe?id=3" << none;
        QTest::newRow("out wins in spider only")
            << "/get?id=1" << QVariantMap{{QStringLiteral("out"), QStringLiteral("mine.pdf")}}
            << "mine.pdf" << some("1000 B") << "report.pdf" << some("report.pdf");
        QTest::newRow("HEAD refused")
            << "/nohead/file.iso" << QVariantMap() << "file.iso" << none << "file.iso" << none;
        QTest::newRow("not found")
            << "/nothing/here.txt" << QVariantMap() << "here.txt" << none << "here.txt" << none;
        QTest::newRow("a server never picks the folder")
            << "/sneaky" << QVariantMap() << ".bashrc" << some("1000 B") << ".bashrc"
            << some(".bashrc");
        QTest::newRow("redirect not followed")
            << "/moved/old.bin" << QVariantMap() << "old.bin" << none << "old.bin" << none;
        QTest::newRow("no Content-Length") << "/nolength" << QVariantMap() << "report.pdf" << none
                                           << "report.pdf" << some("report.pdf");
    }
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
        for (const RecordedRequest &request : m_server.requests())
            QCOMPARE(request.method, QByteArray("HEAD"));
    }

    void sendsCookiesRefererAndAgent() {
        HttpResource guarded;
        guarded.size = 10;
        guarded.contentDisposition = "attachment; filename=\"g.zip\"";
        guarded.requiredCookie = "b=2";
        guarded.requiredReferer = "http://ref.example/page";
        guarded.requiredUserAgent = "Agent/7";
        m_server.setResource("/guarded", guarded);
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
        QCOMPARE(request.headers.value("cookie"), QByteArray("a=1; b=2"));
        // A fresh client each time: the server need not keep the connection.
        QCOMPARE(request.headers.value("connection"), QByteArray("close"));
        QVERIFY(!request.headers.contains("x-never"));
        // Without them the server refuses, and the name comes from the link.
        QCOMPARE(spider(record(QStringLiteral("/guarded"))).first, QStringLiteral("guarded"));
    }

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
        QCOMPARE(addLinkSpider(r), std::make_pair(OptionalText(), OptionalText()));
        QVariantMap wrong = r;
        wrong[QStringLiteral("download_passwd")] = QStringLiteral("nope");
        QCOMPARE(spider(wrong), std::make_pair(QStringLiteral("locked"), OptionalText()));
    }

    void goesThroughTheProxyForHttp() {
        m_server.clearRequests();
        const QVariantMap r{
            {QStringLiteral("link"), QStringLiteral("http://marrowvale.invalid/get?id=1")},
            {QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("port"), QString::number(m_server.port())},
            {QStringLiteral("proxy_user"), QStringLiteral("pu")}};
        QCOMPARE(spider(r), std::make_pair(QStringLiteral("report.pdf"), some("1000 B")));
        QVERIFY(m_server.requests().first().viaProxy);
        // The dialogs' inspection ignores the proxy and goes direct.
        QCOMPARE(addLinkSpider(r), std::make_pair(OptionalText(), OptionalText()));
    }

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

    // Other schemes are never asked: a file: link to a FIFO would block the
    // worker, and qrc: would answer from the program's resources.
    void asksOnlyWebAddresses_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("name");
        const QString fifo = QDir(QDir::homePath()).filePath(QStringLiteral("links.fifo"));
        QTest::newRow("file: of a FIFO")
            << QUrl::fromLocalFile(fifo).toString() << QStringLiteral("links.fifo");
        QTest::newRow("qrc:") << "qrc:/Breeze-Dark/ok.svg"
                              << "ok.svg";
        QTest::newRow("ftp:") << "ftp://127.0.0.1:1/pub/c.tar"
                              << "c.tar";
    }
    void asksOnlyWebAddresses() {
        QFETCH(QString, link);
        QFETCH(QString, name);
        const QString fifo = QDir(QDir::homePath()).filePath(QStringLiteral("links.fifo"));
        QFile::remove(fifo);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QVariantMap r{{QStringLiteral("link"), link}};
        QCOMPARE(queueSpider(r), name);
        QCOMPARE(spider(r).first, name);
        QCOMPARE(addLinkSpider(r), std::make_pair(OptionalText(), OptionalText()));
    }

    void readsContentDisposition_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<OptionalText>("name");
        QTest::newRow("quoted") << "attachment; filename=\"a b.zip\"" << some("a b.zip");
        QTest::newRow("last filename wins")
            << "attachment; filename=\"x\"; filename=\"y.txt\"" << some("y.txt");
        QTest::newRow("windows path") << "attachment; filename=\"C:\\t\\e.exe\"" << some("e.exe");
        QTest::newRow("only a folder") << "attachment; filename=\"dir/\"" << OptionalText();
        QTest::newRow("no filename") << "inline" << OptionalText();
    }
    void readsContentDisposition() {
        QFETCH(QString, header);
        QFETCH(OptionalText, name);
        QCOMPARE(nameFromContentDisposition(header), name);
    }
};

MARROWVALE_TEST_MAIN(TestSpider)
#include "tst_spider.moc"
