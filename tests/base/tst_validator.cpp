// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a partial part against the server before each hand-over, with
// a real main database file and the loopback server.
#include "data_base.h"
#include "db_fixtures.h"
#include "httptestserver.h"
#include "logger.h"
#include "testmain.h"
#include "validator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace DbFixtures;

namespace {

// One download identity for every row, so each row's validator entry is stored and looked up under
// the same gid.
const QString kGid = gid(0x20);

// A row of validator_db_table as the database answers it; no value when both are empty.
std::optional<DbRecord> validatorRow(const QByteArray &etag, const QByteArray &lastModified) {
    if (etag.isEmpty() && lastModified.isEmpty())
        return std::nullopt;
    const auto text = [](const QByteArray &value) {
        return value.isEmpty() ? QVariant() : QVariant(QString::fromLatin1(value));
    };
    return DbRecord{{QStringLiteral("gid"), kGid},
                    {QStringLiteral("etag"), text(etag)},
                    {QStringLiteral("last_modified"), text(lastModified)}};
}

// QVERIFY inside this void helper returns from the helper only; the failure is still recorded for
// the running test.
void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives an empty text when the log cannot be opened, so a missing log reads as nothing logged.
QString logText() {
    QFile file(logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

using OptionalRecord = std::optional<DbRecord>;
// Registered so data rows can carry an optional stored row and a whole server resource.
Q_DECLARE_METATYPE(OptionalRecord)
Q_DECLARE_METATYPE(HttpResource)

class TestValidator : public QObject {
    Q_OBJECT

    HttpTestServer m_server;
    // Rebuilt in init() over a deleted file, so no row sees another row's validator entry.
    std::unique_ptr<MarrowvaleDB> m_db;

    // Starts from the fixture record for kGid, points its link at the loopback server's path, and
    // lets extra add keys or replace them.
    DbRecord addLink(const QString &path, const DbRecord &extra = {}) const {
        DbRecord record = DbFixtures::addLink(kGid);
        record.insert(QStringLiteral("link"), m_server.url(path));
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            record.insert(it.key(), it.value());
        return record;
    }

private slots:
    // Makes the log file's folder once, so logging during the checks has somewhere to write and
    // logText() something to read.
    void initTestCase() { QVERIFY(QDir().mkpath(QFileInfo(logFilePath()).absolutePath())); }
    void init() {
        // Deleting the file before opening it gives each row fresh tables holding only the one
        // download for kGid.
        QFile::remove(QDir::home().filePath(QStringLiteral("marrowvale.db")));
        m_db =
            std::make_unique<MarrowvaleDB>(QDir::home().filePath(QStringLiteral("marrowvale.db")));
        QVERIFY(m_db->createTables());
        QVERIFY(m_db->insertNewDownloads({download(kGid, QStringLiteral("Single Downloads"))},
                                         {DbFixtures::addLink(kGid)}));
    }
    void cleanup() { m_db.reset(); }

    // An ETag decides when both sides have one, and its weak form matches the strong one.
    // Otherwise Last-Modified decides. A silent server, a 404, no validator or an overlong ETag
    // keep both files and the stored row. Without a stored validator, or without a partial file,
    // nothing is removed and the server's validator is stored. A removal also stores the new
    // validator.
    void checkBeforeHandOver_data() {
        QTest::addColumn<QByteArray>("storedEtag");
        QTest::addColumn<QByteArray>("storedLastModified");
        QTest::addColumn<HttpResource>("server");
        QTest::addColumn<QString>("partial"); // "part and control", "part", "none"
        QTest::addColumn<bool>("removed");
        QTest::addColumn<OptionalRecord>("storedAfter");

        const QByteArray monday = "Mon, 14 Dec 2026 10:00:00 GMT";
        const QByteArray tuesday = "Tue, 15 Dec 2026 10:00:00 GMT";
        HttpResource file;
        file.size = 4096;
        HttpResource a = file;
        a.etag = "\"a\"";
        HttpResource b = file;
        b.etag = "\"b\"";
        HttpResource weakA = file;
        weakA.etag = "W/\"a\"";
        HttpResource aOnTuesday = a;
        aOnTuesday.lastModified = tuesday;
        HttpResource onTuesday = file;
        onTuesday.lastModified = tuesday;
        HttpResource onMonday = file;
        onMonday.lastModified = monday;
        HttpResource silent;
        silent.silent = true;
        HttpResource missing = a;
        missing.status = 404;
        const QString both = QStringLiteral("part and control");

        QTest::newRow("same ETag") << QByteArray("\"a\"") << QByteArray() << a << both << false
                                   << validatorRow("\"a\"", {});
        QTest::newRow("weak form of the same ETag") << QByteArray("\"a\"") << QByteArray() << weakA
                                                    << both << false << validatorRow("\"a\"", {});
        QTest::newRow("changed ETag") << QByteArray("\"a\"") << QByteArray() << b << both << true
                                      << validatorRow("\"b\"", {});
        QTest::newRow("same ETag wins over a changed Last-Modified")
            << QByteArray("\"a\"") << monday << aOnTuesday << both << false
            << validatorRow("\"a\"", monday);
        QTest::newRow("no ETag, changed Last-Modified")
            << QByteArray() << monday << onTuesday << both << true << validatorRow({}, tuesday);
        QTest::newRow("no ETag, same Last-Modified")
            << QByteArray() << monday << onMonday << both << false << validatorRow({}, monday);
        QTest::newRow("ETag on one side only, same Last-Modified")
            << QByteArray("\"a\"") << tuesday << onTuesday << both << false
            << validatorRow("\"a\"", tuesday);
        QTest::newRow("changed ETag, partial file without its control file")
            << QByteArray("\"a\"") << QByteArray() << b << QStringLiteral("part") << true
            << validatorRow("\"b\"", {});
        QTest::newRow("server silent") << QByteArray("\"a\"") << QByteArray() << silent << both
                                       << false << validatorRow("\"a\"", {});
        QTest::newRow("404") << QByteArray("\"a\"") << QByteArray() << missing << both << false
                             << validatorRow("\"a\"", {});
        QTest::newRow("no validator sent") << QByteArray("\"a\"") << QByteArray() << file << both
                                           << false << validatorRow("\"a\"", {});
        HttpResource huge = file;
        huge.etag = '"' + QByteArray(5000, 'x') + '"';
        QTest::newRow("an ETag too long to be one") << QByteArray("\"a\"") << QByteArray() << huge
                                                    << both << false << validatorRow("\"a\"", {});
        QTest::newRow("no stored validator")
            << QByteArray() << QByteArray() << b << both << false << validatorRow("\"b\"", {});
        QTest::newRow("fresh start stores the server's")
            << QByteArray("\"a\"") << QByteArray() << b << QStringLiteral("none") << false
            << validatorRow("\"b\"", {});
        QTest::newRow("fresh start, server silent")
            << QByteArray("\"a\"") << QByteArray() << silent << QStringLiteral("none") << false
            << validatorRow("\"a\"", {});
    }
    void checkBeforeHandOver() {
        QFETCH(QByteArray, storedEtag);
        QFETCH(QByteArray, storedLastModified);
        QFETCH(HttpResource, server);
        QFETCH(QString, partial);
        QFETCH(bool, removed);
        QFETCH(OptionalRecord, storedAfter);
        if (const OptionalRecord before = validatorRow(storedEtag, storedLastModified))
            QVERIFY(m_db->replaceInValidatorTable(*before));
        // Each row gets its own server path from its percent-encoded data tag, so no row is served
        // another row's resource.
        const QByteArray path =
            '/' + QUrl::toPercentEncoding(QString::fromUtf8(QTest::currentDataTag()));
        m_server.setResource(path, server);
        const QString part = QDir::home().filePath(QStringLiteral("file.bin"));
        const QString control = part + QStringLiteral(".aria2");
        // Both files are removed first, so a row starts only with those its partial column names:
        // 1024 bytes of part, plus 64 bytes of control file under the part's name with a suffix.
        QFile::remove(part);
        QFile::remove(control);
        if (partial != QLatin1String("none"))
            writeFile(part, HttpTestServer::generatedContent(0, 1024));
        if (partial == QLatin1String("part and control"))
            writeFile(control, QByteArray(64, '\1'));
        // Only log text written after this point is counted, so warnings from earlier rows do not
        // count.
        const QString logBefore = logText();

        // askServerValidator asks the server for the record's validators; checkPartialPart
        // compares them with the stored row and returns true when it removed the partial files.
        const bool answer = checkPartialPart(
            kGid, askServerValidator(addLink(QString::fromLatin1(path))), part, *m_db);

        QCOMPARE(answer, removed);
        QCOMPARE(QFileInfo::exists(part), partial != QLatin1String("none") && !removed);
        QCOMPARE(QFileInfo::exists(control),
                 partial == QLatin1String("part and control") && !removed);
        QCOMPARE(m_db->searchGidInValidatorTable(kGid), storedAfter);
        const QString logged = logText().mid(logBefore.size());
        // A removal logs exactly one WARNING naming the gid; keeping the files logs none.
        QCOMPARE(logged.count(QStringLiteral("WARNING")), removed ? 1 : 0);
        if (removed)
            QVERIFY(logged.contains(kGid + QStringLiteral(" changed on the server")));
    }

    // The engine goes through the record's proxy with its credentials, and
    // so does the question.
    void asksThroughTheProxyWithCredentials() {
        HttpResource file;
        file.size = 100;
        file.etag = "\"locked\"";
        m_server.setResource("/locked.bin", file);
        m_server.clearRequests();
        // ip and port make the loopback server itself the proxy, and the link's host lies under
        // .invalid, which never resolves, so any answer must have come through the proxy.
        DbRecord record = addLink(QStringLiteral("/locked.bin"),
                                  {{QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                                   {QStringLiteral("port"), QString::number(m_server.port())},
                                   {QStringLiteral("proxy_user"), QStringLiteral("pu")},
                                   {QStringLiteral("proxy_passwd"), QStringLiteral("pp")},
                                   {QStringLiteral("download_user"), QStringLiteral("du")},
                                   {QStringLiteral("download_passwd"), QStringLiteral("dp")}});
        record.insert(QStringLiteral("link"),
                      QStringLiteral("http://marrowvale.invalid/locked.bin"));
        const std::optional<ServerValidator> served = askServerValidator(record);
        QVERIFY(served);
        QCOMPARE(served->etag, QStringLiteral("\"locked\""));
        // The question is a HEAD request carrying Basic credentials for the download as well as
        // for the proxy.
        const RecordedRequest request = m_server.requests().last();
        QVERIFY(request.viaProxy);
        QCOMPARE(request.method, QByteArray("HEAD"));
        QCOMPARE(request.headers.value("authorization"),
                 QByteArray("Basic " + QByteArray("du:dp").toBase64()));
        // The proxy gets its credentials at once, as the engine gives them.
        QCOMPARE(request.headers.value("proxy-authorization"),
                 QByteArray("Basic " + QByteArray("pu:pp").toBase64()));
    }
};

MARROWVALE_TEST_MAIN(TestValidator)
#include "tst_validator.moc"
