// SPDX-License-Identifier: GPL-3.0-or-later
#include "download.h"
#include "download_fixture.h"
#include "external_process.h"
#include "httptestserver.h"
#include "testmain.h"
#include "useful_tools.h"
#include "xmlrpc_client.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <csignal>
#include <memory>

namespace {

// Formats n as sixteen lowercase hex digits with leading zeros, so 1 gives "0000000000000001" and
// 255 gives "00000000000000ff". That is the same shape as the literal gid that
// engineIsStartedSafely uses in its rejected call.
QString gidFor(int n) {
    return QStringLiteral("%1").arg(n, 16, 16, QLatin1Char('0'));
}

// Builds the row for one download. Its defaults are four connections, no speed limit and the
// default download folder, which is the same path that downloadFolder returns. Keys in extra
// replace these defaults, because insert overwrites a key that is already there. For example,
// passing download_path as own moves the file out of the default folder, and so also out of its
// type subfolders.
QVariantMap linkRecord(const QString &link, const QVariantMap &extra = {}) {
    QVariantMap record{{QStringLiteral("link"), link},
                       {QStringLiteral("connections"), QStringLiteral("4")},
                       {QStringLiteral("limit_value"), QStringLiteral("0")},
                       {QStringLiteral("download_path"),
                        QString(QDir::homePath() + QStringLiteral("/Downloads/Marrowvale"))}};
    // Merged one key at a time so that any key in extra, known or not, reaches the stored row
    // unchanged.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// Asks the engine for the options it holds for gid. If the reply value is not a map, toMap yields
// an empty map, and engineReceivesTheOptions checks for that before comparing.
QVariantMap engineOptions(const QString &gid) {
    return aria2Call(QStringLiteral("aria2.getOption"), {gid}).value.toMap();
}

// A worker like the window's single-download worker.
std::unique_ptr<QThread> startDownload(const QString &gid, DbHost *host) {
    // The lambda captures gid by value and host as a pointer, so host must outlive the thread. The
    // caller owns the returned thread and waits on it. A QThread must not be destroyed while it is
    // still running.
    std::unique_ptr<QThread> thread(QThread::create([gid, host] { downloadAria(gid, host); }));
    thread->start();
    return thread;
}

} // namespace

// The private slots run in the order they are declared. All of them share one engine process, one
// store and one gid counter. aKilledEngineAnswersDidNotRespond kills the engine, so it must stay
// the last engine test. The pure conversion tests after it do not need the engine.
class TestDownload : public QObject {
    Q_OBJECT

    HttpTestServer m_server;
    // The store that every test adds its downloads to. Tests read a download's status, add-link
    // row, notifications and watch state back from it to check what the code under test wrote.
    DbHost m_host;
    // Never reset, so every test gets gids that no earlier test has used, in this engine run or in
    // the store.
    int m_nextGid = 1;
    // Atomic because the test thread writes it while worker threads from startDownload may read it
    // through the schedule clock. A value of 600 means 10:00:30 on today's date.
    std::atomic<int> m_minuteOfDay{-1}; // steered clock; -1 is the real one

    // Post-increment: the first call returns gidFor(1), and each later call returns the next
    // number.
    QString newGid() { return gidFor(m_nextGid++); }

    // Must match the default path in linkRecord and the download_path setting written in
    // initTestCase. Only this folder gets type subfolders such as Compressed or Audios.
    QString downloadFolder() const {
        return QDir::homePath() + QStringLiteral("/Downloads/Marrowvale");
    }

    // Runs the download to its end through tellStatus, as the monitoring loop does.
    std::optional<QVariantMap> runToEnd(const QString &gid) {
        // Hands the download to the engine on the calling thread, then polls. A missing record
        // gives an empty status and keeps the loop going, so a download the engine does not know
        // yet is not taken as finished.
        downloadAria(gid, &m_host);
        QElapsedTimer timer;
        timer.start();
        // Polls every 100 ms for at most 30 s. It returns the first record whose status is
        // complete or error, and nullopt if the time runs out.
        while (timer.elapsed() < 30000) {
            const std::optional<QVariantMap> record = tellStatus(gid, &m_host);
            const QString status =
                record ? record->value(QStringLiteral("status")).toString() : QString();
            if (status == QLatin1String("complete") || status == QLatin1String("error"))
                return record;
            QThread::msleep(100);
        }
        return std::nullopt;
    }

    // Uses /slow.bin: 50 MiB at 20 KiB/s takes 2560 s, about 43 minutes. The download is still
    // running for the whole test, and each test that uses it must stop it itself. Returns once
    // downloadAria has returned.
    QString startThrottled(const QVariantMap &extra = {}) {
        const QString gid = newGid();
        m_host.addDownload(gid, linkRecord(m_server.url(QStringLiteral("/slow.bin")), extra),
                           QStringLiteral("waiting"));
        downloadAria(gid, &m_host);
        return gid;
    }

    // Checks the condition before the first sleep, so a condition that already holds returns true
    // at once. A false result comes only after timeoutMs has passed, and the last check can run up
    // to about 50 ms after that.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

private slots:
    // Writes the port and folders before startAria so that the engine starts with them. It then
    // sets up the server resources and the steered clock, which every later test uses.
    void initTestCase() {
        writeSetting(QStringLiteral("rpc-port"), TestHome::freePort());
        writeSetting(QStringLiteral("download_path"), downloadFolder());
        writeSetting(QStringLiteral("download_path_temp"),
                     QString(QDir::homePath() + QStringLiteral("/.marrowvale")));
        HttpResource slow;
        // 50 MiB served at 20 KiB/s. That is slow enough that pause, limit, stop and schedule
        // tests always find the download still active.
        slow.size = 50 * 1024 * 1024;
        slow.bytesPerSecond = 20 * 1024;
        m_server.setResource("/slow.bin", slow);
        HttpResource zip;
        // 300 * 1024 = 307200 bytes. This is the "300 KiB" and the 300 * 1024 file size that
        // finishedFilesLandInTypeFoldersUnderFreeNames expects. The same resource serves
        // /media/song.
        zip.size = 300 * 1024;
        m_server.setResource("/files/a.zip", zip);
        m_server.setResource("/media/song", zip);
        HttpResource missing;
        // A 404 resource, so aFailedDownloadReportsItsErrorOnce gets an engine-side error.
        missing.status = 404;
        m_server.setResource("/missing.bin", missing);
        // A negative minute gives the real time. Otherwise the clock keeps today's date and sets
        // the time to minute / 60, minute % 60 and 30 seconds. For example, 485 gives 8:05:30, and
        // the seconds show as ":30" in the nowDate check.
        setScheduleClock([this] {
            const int minute = m_minuteOfDay.load();
            QDateTime now = QDateTime::currentDateTime();
            if (minute >= 0)
                now.setTime(QTime(minute / 60, minute % 60, 30));
            return now;
        });

        const QVariant version = startAria();
        // QVERIFY2 prints the value as text on failure, so a start that returned an error string
        // shows that string instead of a bare type mismatch.
        QVERIFY2(version.type() == QVariant::Map, qPrintable(version.toString()));
        QVERIFY(!version.toMap().value(QStringLiteral("version")).toString().isEmpty());
    }

    void cleanupTestCase() {
        // After the killed-engine test, ariaProcessId refers to the engine that test restarted.
        // The wait then checks that this process has left /proc.
        QVERIFY(shutDown());
        const qint64 pid = ariaProcessId();
        QVERIFY(waitFor([pid] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }));
    }

    // Qt runs init before each test function, so every test starts on the real clock unless it
    // sets a minute itself.
    void init() { m_minuteOfDay = -1; }

    void engineIsStartedSafely() {
        const qint64 pid = ariaProcessId();
        QVERIFY(pid > 0);
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QVERIFY(cmdline.open(QIODevice::ReadOnly));
        // /proc/<pid>/cmdline separates arguments with NUL bytes. Splitting on '\0' gives one
        // entry per argument for the contains checks.
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        // This ties the engine to this test process's pid, so the engine ends when the process
        // that started it ends.
        QVERIFY(arguments.contains("--stop-with-process=" +
                                   QByteArray::number(QCoreApplication::applicationPid())));
        QVERIFY(arguments.contains("--enable-rpc"));
        QVERIFY(arguments.contains("--rpc-max-request-size=2M"));
        // A killed engine loses seconds of progress, not a minute.
        QVERIFY(arguments.contains("--auto-save-interval=2"));
        // The joined command line must hold no text "secret", so the RPC secret does not appear in
        // the process's arguments.
        QVERIFY(!arguments.join(' ').contains("secret"));
        // The secret file was read at the start and is gone.
        QCOMPARE(QDir(marrowvaleTmpFolder()).entryList({QStringLiteral("*.conf")}).size(), 0);

        // A page or program without the secret is refused.
        const quint16 port = static_cast<quint16>(
            QSettings(QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale"))
                .value(QStringLiteral("settings/rpc-port"))
                .toUInt());
        // A client with a 3 s timeout and no token. It reads the port from the same settings key
        // that initTestCase wrote through writeSetting.
        const XmlRpcClient stranger(QStringLiteral("localhost"), port, QStringLiteral("/rpc"),
                                    3000);
        const QVariantList uri{m_server.url(QStringLiteral("/files/a.zip"))};
        const QVariantMap options{{QStringLiteral("dir"), QStringLiteral("/tmp")},
                                  {QStringLiteral("gid"), QStringLiteral("00000000000000ff")}};
        // The first call carries no token and the second a wrong one. Both must come back as
        // faults rather than as plain transport failures.
        XmlRpc::Reply reply = stranger.call(QStringLiteral("aria2.addUri"), {uri, options});
        QVERIFY(!reply.ok);
        QVERIFY(reply.fault);
        reply = stranger.call(QStringLiteral("aria2.addUri"),
                              {QStringLiteral("token:guess"), uri, options});
        QVERIFY(reply.fault);
        // The program's own client cannot find gid ...ff, so neither refused addUri created a
        // download.
        QVERIFY(!aria2Call(QStringLiteral("aria2.tellStatus"), {QStringLiteral("00000000000000ff")})
                     .ok);
    }

    void callsKeepOneConnectionPerThread() {
        const quint16 port = static_cast<quint16>(
            QSettings(QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale"))
                .value(QStringLiteral("settings/rpc-port"))
                .toUInt());
        // Established connections from this process's side to the engine.
        const auto openToEngine = [port] {
            // Each line of /proc/net/tcp has rem_address as hex IP:PORT in field 2 and the state
            // in field 3, where "01" is ESTABLISHED. For port 6800 the suffix searched for is
            // ":1A90". Only this side of the connection has the engine port as its remote end.
            QFile table(QStringLiteral("/proc/net/tcp"));
            table.open(QIODevice::ReadOnly);
            int count = 0;
            const QByteArray remote =
                ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
            for (const QByteArray &line : table.readAll().split('\n')) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                if (fields.size() > 3 && fields[2].endsWith(remote) && fields[3] == "01")
                    ++count;
            }
            return count;
        };
        // Twenty calls on this thread must leave exactly one connection, so calls from the same
        // thread reuse it.
        for (int i = 0; i < 20; ++i)
            QVERIFY(tellActive());
        QCOMPARE(openToEngine(), 1);
        // A call from another thread opens a second connection. The wait below expects it to close
        // once that thread has ended.
        std::unique_ptr<QThread> other(QThread::create([] { tellActive(); }));
        other->start();
        QVERIFY(other->wait(5000));
        // The worker's connection went with the worker.
        QVERIFY(waitFor([&] { return openToEngine() == 1; }));
    }

    // Runs a.zip three times into the default folder. Each run lands in Compressed, and a taken
    // name gets _1, then _2, before the extension.
    void finishedFilesLandInTypeFoldersUnderFreeNames() {
        // Three downloads of a.zip: the second and third must not replace the first.
        for (const QString &expected :
             {QStringLiteral("a.zip"), QStringLiteral("a_1.zip"), QStringLiteral("a_2.zip")}) {
            const QString gid = newGid();
            m_host.addDownload(gid, linkRecord(m_server.url(QStringLiteral("/files/a.zip"))),
                               QStringLiteral("waiting"));
            const std::optional<QVariantMap> record = runToEnd(gid);
            QVERIFY(record);
            QCOMPARE(record->value(QStringLiteral("status")).toString(),
                     QStringLiteral("complete"));
            QCOMPARE(record->value(QStringLiteral("percent")).toString(), QStringLiteral("100%"));
            QCOMPARE(record->value(QStringLiteral("size")).toString(), QStringLiteral("300 KiB"));
            const QString path = downloadFolder() + QStringLiteral("/Compressed/") + expected;
            QCOMPARE(m_host.addLink(gid).value(QStringLiteral("download_path")).toString(), path);
            QCOMPARE(QFileInfo(path).size(), 300 * 1024);
            // Asked again, the finished download keeps its place.
            QVERIFY(tellStatus(gid, &m_host));
            QCOMPARE(m_host.addLink(gid).value(QStringLiteral("download_path")).toString(), path);
            // The stored last_try_date must have 21 characters. That is the "yyyy/MM/dd ,
            // HH:mm:ss" shape checked in convertsOptionTexts: 10 + 3 + 8.
            QCOMPARE(m_host.download(gid).value(QStringLiteral("last_try_date")).toString().size(),
                     21);
        }
        // A name with a query part is cleaned and sorted by its extension.
        const QString gid = newGid();
        // The out name carries a query part. The expected file is song.MP3 under Audios, so the
        // part from "?" onward is dropped, and the upper-case extension still picks the audio
        // folder.
        m_host.addDownload(gid,
                           linkRecord(m_server.url(QStringLiteral("/media/song")),
                                      {{QStringLiteral("out"), QStringLiteral("song.MP3?x=1")}}),
                           QStringLiteral("waiting"));
        QVERIFY(runToEnd(gid));
        QVERIFY(QFileInfo::exists(downloadFolder() + QStringLiteral("/Audios/song.MP3")));
        // A folder other than the default one gets no type subfolder.
        const QString gid2 = newGid();
        // A folder that differs from the default gets the file directly, with no type subfolder.
        const QString own = QDir::homePath() + QStringLiteral("/own");
        m_host.addDownload(gid2,
                           linkRecord(m_server.url(QStringLiteral("/files/a.zip")),
                                      {{QStringLiteral("download_path"), own}}),
                           QStringLiteral("waiting"));
        QVERIFY(runToEnd(gid2));
        QVERIFY(QFileInfo::exists(own + QStringLiteral("/a.zip")));
    }

    // An out name of "../../escape.zip" must land inside its own download_path as escape.zip. The
    // second check makes sure nothing was written two levels up, in the home folder.
    void outNeverLeavesTheFolder() {
        const QString gid = newGid();
        m_host.addDownload(gid,
                           linkRecord(m_server.url(QStringLiteral("/files/a.zip")),
                                      {{QStringLiteral("out"), QStringLiteral("../../escape.zip")},
                                       {QStringLiteral("download_path"),
                                        QString(QDir::homePath() + QStringLiteral("/dl"))}}),
                           QStringLiteral("waiting"));
        QVERIFY(runToEnd(gid));
        QVERIFY(QFileInfo::exists(QDir::homePath() + QStringLiteral("/dl/escape.zip")));
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/escape.zip")));
    }

    // A name too long for the file system is shortened before its extension,
    // never the end of the download.
    void aLongNameIsShortened() {
        // The out name is 300 'n' plus ".zip". The expected file keeps 245 'n' plus ".zip", which
        // is 249 characters, and adding the engine's ".aria2" gives 255.
        const QString gid = newGid();
        const QString folder = QDir::homePath() + QStringLiteral("/long");
        m_host.addDownload(
            gid,
            linkRecord(m_server.url(QStringLiteral("/files/a.zip")),
                       {{QStringLiteral("out"),
                         QString(QString(300, QLatin1Char('n')) + QStringLiteral(".zip"))},
                        {QStringLiteral("download_path"), folder}}),
            QStringLiteral("waiting"));
        const std::optional<QVariantMap> record = runToEnd(gid);
        QVERIFY(record);
        QCOMPARE(record->value(QStringLiteral("status")).toString(), QStringLiteral("complete"));
        QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + QString(245, QLatin1Char('n')) +
                                  QStringLiteral(".zip")));
    }

    void videoFinderFilesStayForJoining() {
        const QString gid = newGid();
        m_host.addDownload(gid, linkRecord(m_server.url(QStringLiteral("/media/song"))),
                           QStringLiteral("waiting"));
        // Pairs the download with a second, new gid as a video and audio pair. The finished file
        // must stay in the download_path_temp folder set in initTestCase instead of moving to a
        // type folder.
        m_host.makeVideoOfPair(gid, newGid());
        QVERIFY(runToEnd(gid));
        QCOMPARE(m_host.addLink(gid).value(QStringLiteral("download_path")).toString(),
                 QString(QDir::homePath() + QStringLiteral("/.marrowvale/song")));
    }

    void engineReceivesTheOptions_data() {
        QTest::addColumn<QVariantMap>("extra");
        // Rows list the engine options after the row's extra keys are applied. Limits round halves
        // to the even neighbour: 0.5K gives 0, 1.5K and 2.5K give 2048, and 1.5M gives 1536 * 1024
        // = 1572864. Cookies become one "Cookie:" header line, and "X-A=1" becomes "X-A:1".
        QTest::addColumn<QVariantMap>("expected"); // option -> value; null: must be absent
        QTest::newRow("no cookies, no headers")
            << QVariantMap{}
            << QVariantMap{{QStringLiteral("header"), QVariant()},
                           {QStringLiteral("max-download-limit"), QStringLiteral("0")},
                           {QStringLiteral("max-tries"), QStringLiteral("5")},
                           {QStringLiteral("timeout"), QStringLiteral("60")},
                           {QStringLiteral("split"), QStringLiteral("16")},
                           {QStringLiteral("max-connection-per-server"), QStringLiteral("4")},
                           {QStringLiteral("all-proxy"), QVariant()},
                           {QStringLiteral("referer"), QVariant()}};
        QTest::newRow("cookies and headers")
            << QVariantMap{{QStringLiteral("load_cookies"), QStringLiteral("a=1; b=2")},
                           {QStringLiteral("header"), QStringLiteral("X-A=1; X-B=2")},
                           {QStringLiteral("referer"), QStringLiteral("http://ref/")},
                           {QStringLiteral("user_agent"), QStringLiteral("Agent/1")}}
            << QVariantMap{{QStringLiteral("header"),
                            QStringList{QStringLiteral("Cookie: a=1; b=2"), QStringLiteral("X-A:1"),
                                        QStringLiteral("X-B:2")}},
                           {QStringLiteral("referer"), QStringLiteral("http://ref/")},
                           {QStringLiteral("user-agent"), QStringLiteral("Agent/1")}};
        QTest::newRow("limit 0.5K")
            << QVariantMap{{QStringLiteral("limit_value"), QStringLiteral("0.5K")}}
            << QVariantMap{{QStringLiteral("max-download-limit"), QStringLiteral("0")}};
        QTest::newRow("limit 1.5K")
            << QVariantMap{{QStringLiteral("limit_value"), QStringLiteral("1.5K")}}
            << QVariantMap{{QStringLiteral("max-download-limit"), QStringLiteral("2048")}};
        QTest::newRow("limit 2.5K")
            << QVariantMap{{QStringLiteral("limit_value"), QStringLiteral("2.5K")}}
            << QVariantMap{{QStringLiteral("max-download-limit"), QStringLiteral("2048")}};
        QTest::newRow("limit 1.5M")
            << QVariantMap{{QStringLiteral("limit_value"), QStringLiteral("1.5M")}}
            << QVariantMap{{QStringLiteral("max-download-limit"), QStringLiteral("1572864")}};
        QTest::newRow("proxy and credentials")
            << QVariantMap{{QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                           {QStringLiteral("port"), QStringLiteral("3128")},
                           {QStringLiteral("proxy_user"), QStringLiteral("pu")},
                           {QStringLiteral("download_user"), QStringLiteral("du")}}
            << QVariantMap{{QStringLiteral("all-proxy"), QStringLiteral("http://127.0.0.1:3128/")},
                           {QStringLiteral("all-proxy-user"), QStringLiteral("pu")},
                           {QStringLiteral("http-user"), QStringLiteral("du")}};
    }
    void engineReceivesTheOptions() {
        QFETCH(QVariantMap, extra);
        QFETCH(QVariantMap, expected);
        // Starts the slow download so the engine still holds it and its options when getOption is
        // called.
        const QString gid = startThrottled(extra);
        const QVariantMap options = engineOptions(gid);
        QVERIFY(!options.isEmpty());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // A null expected value means the option must not be set at all. A string list is
            // compared line by line, and anything else is compared as text.
            if (it.value().isNull())
                QVERIFY2(!options.contains(it.key()), qPrintable(it.key()));
            else if (it.value().type() == QVariant::StringList) // aria2 joins header lines
                QCOMPARE(
                    options.value(it.key()).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                    it.value().toStringList());
            else
                QCOMPARE(options.value(it.key()).toString(), it.value().toString());
        }
        downloadStop(gid, &m_host); // the proxy row has failed by now: nothing to remove
    }

    void credentialsAndProxyReachTheServer() {
        // The guarded resource needs basic auth. The link's host ends in .invalid, which never
        // resolves, so the download can complete only if the request goes through the proxy
        // settings to the test server.
        HttpResource guarded;
        guarded.size = 1000;
        guarded.basicAuthUser = "du";
        guarded.basicAuthPassword = "Secr3tDl";
        m_server.setResource("/guarded.txt", guarded);
        m_server.clearRequests();
        const QString gid = newGid();
        // The test server also answers as the proxy.
        m_host.addDownload(
            gid,
            linkRecord(QStringLiteral("http://marrowvale.invalid/guarded.txt"),
                       {{QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                        {QStringLiteral("port"), QString::number(m_server.port())},
                        {QStringLiteral("proxy_user"), QStringLiteral("pu")},
                        {QStringLiteral("proxy_passwd"), QStringLiteral("Secr3tPx")},
                        {QStringLiteral("download_user"), QStringLiteral("du")},
                        {QStringLiteral("download_passwd"), QStringLiteral("Secr3tDl")}}),
            QStringLiteral("waiting"));
        const std::optional<QVariantMap> record = runToEnd(gid);
        QVERIFY(record);
        QCOMPARE(record->value(QStringLiteral("status")).toString(), QStringLiteral("complete"));
        // The last recorded request must have come through the proxy. Its Proxy-Authorization must
        // be "Basic " plus the base64 of the proxy user and password joined by ":".
        const RecordedRequest request = m_server.requests().last();
        QVERIFY(request.viaProxy);
        QCOMPARE(request.headers.value("proxy-authorization"),
                 QByteArray("Basic " + QByteArray("pu:Secr3tPx").toBase64()));
        // The search text is the prefix both test passwords share, so neither password may appear
        // anywhere in the log.
        QVERIFY(!logText().contains(QStringLiteral("Secr3t")));
    }

    void pauseUnpauseLimitAndStop() {
        const QString gid = startThrottled();
        // Pausing returns the gid. The wait then polls until tellStatus reports paused, because
        // the engine may report the change a little later.
        QCOMPARE(downloadPause(gid), std::optional<QString>(gid));
        QVERIFY(waitFor([gid, this] {
            const auto r = tellStatus(gid, &m_host);
            return r && r->value(QStringLiteral("status")) == QStringLiteral("paused");
        }));
        QCOMPARE(downloadUnpause(gid), std::optional<QString>(gid));
        // 300K becomes 300 * 1024 = 307200 bytes per second in the engine's max-download-limit.
        QVERIFY(limitSpeed(gid, QStringLiteral("300K")));
        QCOMPARE(engineOptions(gid).value(QStringLiteral("max-download-limit")).toString(),
                 QStringLiteral("307200"));
        QVERIFY(logText().contains(QStringLiteral("Download speed limit  value is changed")));

        // The status is set to downloading as the monitoring loop would, and an end time is
        // stored, so the stop below can be seen clearing the end time.
        m_host.setStatus(gid, QStringLiteral("downloading"));
        m_host.marrowvaleDB().updateAddLinkTable(
            {{{QStringLiteral("gid"), gid},
              {QStringLiteral("end_time"), QStringLiteral("23:59")}}});
        QCOMPARE(downloadStop(gid, &m_host), gid);
        QCOMPARE(m_host.download(gid).value(QStringLiteral("status")).toString(),
                 QStringLiteral("stopped"));
        QVERIFY(m_host.addLink(gid).value(QStringLiteral("end_time")).isNull());
        // After a stop from the downloading state, the engine's result is removed as well, so the
        // gid is unknown to both tellStatus and limitSpeed.
        QVERIFY(!tellStatus(gid, &m_host)); // its result is forgotten too
        // The engine holds it no more and refuses a limit for it.
        QVERIFY(!limitSpeed(gid, QStringLiteral("300K")));
        QVERIFY(logText().contains(gid + QStringLiteral(" stopped")));
    }

    // Stopped before a batch showed it downloading, its result stays with the
    // engine; starting it again must not be refused for it.
    void aStoppedDownloadStartsAgain() {
        const QString gid = startThrottled();
        // Stopping while the store still says waiting leaves the result with the engine. The wait
        // confirms the engine reports it as stopped before downloadAria runs again for the same
        // gid.
        m_host.setStatus(gid, QStringLiteral("waiting"));
        QCOMPARE(downloadStop(gid, &m_host), gid);
        QVERIFY(waitFor([gid, this] {
            const auto r = tellStatus(gid, &m_host);
            return r && r->value(QStringLiteral("status")) == QStringLiteral("stopped");
        }));
        downloadAria(gid, &m_host);
        QVERIFY(!logText().contains(QStringLiteral("No URI to download")));
        // Watched while the store still said "stopped", a pass of the
        // monitoring loop could end the watch before the engine had it.
        QCOMPARE(m_host.statusWhenWatched(gid), QStringLiteral("waiting"));
        QVERIFY(waitFor([gid, this] {
            const auto r = tellStatus(gid, &m_host);
            return r && r->value(QStringLiteral("status")) == QStringLiteral("downloading");
        }));
        QCOMPARE(downloadStop(gid, &m_host), gid);
    }

    void stoppingAScheduledDownloadCancelsItWithoutACall() {
        // The clock reads 10:00:30 and the start time is 10:05, so the worker waits with the
        // download marked scheduled instead of handing it to the engine.
        m_minuteOfDay = 10 * 60;
        const QString gid = newGid();
        m_host.addDownload(gid,
                           linkRecord(m_server.url(QStringLiteral("/slow.bin")),
                                      {{QStringLiteral("start_time"), QStringLiteral("10:05")}}),
                           QStringLiteral("waiting"));
        const std::unique_ptr<QThread> worker = startDownload(gid, &m_host);
        QVERIFY(waitFor([gid, this] {
            return m_host.download(gid).value(QStringLiteral("status")) ==
                   QStringLiteral("scheduled");
        }));
        // For a download the engine never received, stop returns the literal "stopped" instead of
        // the gid. The worker thread must end within 5 s, and the engine must still not know the
        // gid.
        QCOMPARE(downloadStop(gid, &m_host), QStringLiteral("stopped"));
        QVERIFY(worker->wait(5000));
        QVERIFY(logText().contains(QStringLiteral("Download Canceled")));
        QVERIFY(!logText().contains(gid + QStringLiteral(" stopped")));
        QVERIFY(!aria2Call(QStringLiteral("aria2.tellStatus"), {gid}).ok);
    }

    // Closing wakes the waits for a start or an end time at once: nothing is
    // handed over any more, and the end-time watch leaves the stop to closing.
    void closingEndsTheScheduleWaits() {
        // The clock reads 11:00:30. One download waits for its 11:30 start. The other is handed
        // over at once and watched for its 11:30 end.
        m_minuteOfDay = 11 * 60;
        const QString waiting = newGid();
        m_host.addDownload(waiting,
                           linkRecord(m_server.url(QStringLiteral("/slow.bin")),
                                      {{QStringLiteral("start_time"), QStringLiteral("11:30")}}),
                           QStringLiteral("waiting"));
        const QString watched = newGid();
        m_host.addDownload(watched,
                           linkRecord(m_server.url(QStringLiteral("/slow.bin")),
                                      {{QStringLiteral("end_time"), QStringLiteral("11:30")}}),
                           QStringLiteral("waiting"));
        const std::unique_ptr<QThread> first = startDownload(waiting, &m_host);
        const std::unique_ptr<QThread> second = startDownload(watched, &m_host);
        QVERIFY(waitFor(
            [watched] { return aria2Call(QStringLiteral("aria2.tellStatus"), {watched}).ok; }));
        // Set to downloading as the monitoring loop would, so the end-time watch does not stop on
        // a status that never changed.
        m_host.setStatus(watched, QStringLiteral("downloading"));
        QVERIFY(waitFor([waiting, this] {
            return m_host.download(waiting).value(QStringLiteral("status")) ==
                   QStringLiteral("scheduled");
        }));
        // After 300 ms both workers must still be running. This shows they are inside their waits,
        // not already finished, before closing is set.
        QThread::msleep(300);
        QVERIFY(!first->isFinished() && !second->isFinished());

        // Both workers must return within 1 s once closing is set. Closing is reset at once so
        // later tests are not cut short.
        m_host.setClosing(true);
        QVERIFY(first->wait(1000));
        QVERIFY(second->wait(1000));
        m_host.setClosing(false);
        QVERIFY(!aria2Call(QStringLiteral("aria2.tellStatus"), {waiting}).ok);
        // The end time stays stored and the download stays with the engine, so the stop below
        // still returns its gid.
        QCOMPARE(m_host.addLink(watched).value(QStringLiteral("end_time")).toString(),
                 QStringLiteral("11:30"));
        QCOMPARE(downloadStop(watched, &m_host), watched);
    }

    void aStartTimeOfTheCurrentMinuteStartsAtOnce() {
        // 8 * 60 + 5 = 485, which is 8:05:30. A start time of 8:05 is the current minute, so the
        // download starts at once and its start_time is cleared. The 1M limit reaches the engine
        // as 1048576.
        m_minuteOfDay = 8 * 60 + 5;
        const QString gid = startThrottled({{QStringLiteral("start_time"), QStringLiteral("8:05")},
                                            {QStringLiteral("limit_value"), QStringLiteral("1M")}});
        QVERIFY(m_host.addLink(gid).value(QStringLiteral("start_time")).isNull());
        QCOMPARE(engineOptions(gid).value(QStringLiteral("max-download-limit")).toString(),
                 QStringLiteral("1048576"));
        m_host.setStatus(gid, QStringLiteral("downloading"));
        QCOMPARE(downloadStop(gid, &m_host), gid);
    }

    void anEndTimeStopsTheDownload() {
        // The clock starts at 22:58:30, one minute before the 22:59 end time. Moving it to 22:59
        // below must make the waiting worker stop the download within 8 s.
        m_minuteOfDay = 22 * 60 + 58;
        const QString gid = newGid();
        m_host.addDownload(gid,
                           linkRecord(m_server.url(QStringLiteral("/slow.bin")),
                                      {{QStringLiteral("end_time"), QStringLiteral("22:59")}}),
                           QStringLiteral("waiting"));
        const std::unique_ptr<QThread> worker = startDownload(gid, &m_host);
        QVERIFY(waitFor([gid] { return aria2Call(QStringLiteral("aria2.tellStatus"), {gid}).ok; }));
        // The monitoring loop would write this.
        m_host.setStatus(gid, QStringLiteral("downloading"));
        QThread::msleep(300);
        QVERIFY(!worker->isFinished());
        m_minuteOfDay = 22 * 60 + 59;
        QVERIFY(worker->wait(8000));
        QVERIFY(logText().contains(QStringLiteral("Time is up!")));
        QCOMPARE(m_host.download(gid).value(QStringLiteral("status")).toString(),
                 QStringLiteral("stopped"));
        QVERIFY(m_host.addLink(gid).value(QStringLiteral("end_time")).isNull());
        QVERIFY(ariaProcessId() > 0); // stopped by a call, the engine lives on
        QVERIFY(aria2Version().type() == QVariant::Map);
    }

    void aRefusedDownloadIsAnError() {
        const QString gid = newGid();
        // A link with no scheme is refused by the engine. downloadAria runs on this thread, so the
        // error status is already stored when it returns.
        m_host.addDownload(gid, linkRecord(QStringLiteral("no-scheme-at-all")),
                           QStringLiteral("waiting"));
        downloadAria(gid, &m_host);
        QCOMPARE(m_host.download(gid).value(QStringLiteral("status")).toString(),
                 QStringLiteral("error"));
        const QStringList lines = logText().split(QLatin1Char('\n'));
        // QStringList::lastIndexOf with a regular expression needs the whole line to match, hence
        // the leading ".*". The line after it must also be an ERROR line, and value() gives an
        // empty string when that line is past the end.
        const int at =
            lines.lastIndexOf(QRegularExpression(QStringLiteral(".*Download did not start$")));
        QVERIFY(at >= 0);
        QVERIFY(lines.value(at).contains(QStringLiteral(" - ERROR - ")));
        QVERIFY(lines.value(at + 1).contains(QStringLiteral(" - ERROR - ")));
    }

    void aFailedDownloadReportsItsErrorOnce() {
        const QString gid = newGid();
        m_host.addDownload(gid, linkRecord(m_server.url(QStringLiteral("/missing.bin"))),
                           QStringLiteral("waiting"));
        // The 404 ends as status error with a non-empty error text. A later tellStatus finds
        // nothing, so the error is reported only once.
        const std::optional<QVariantMap> record = runToEnd(gid);
        QVERIFY(record);
        QCOMPARE(record->value(QStringLiteral("status")).toString(), QStringLiteral("error"));
        QVERIFY(!record->value(QStringLiteral("error")).toString().isEmpty());
        QVERIFY(!tellStatus(gid, &m_host)); // aria2 was told to forget it
    }

    void activeAndWaitingListsCarryTheRecords() {
        const QString gid = startThrottled();
        QVariantMap record;
        // tellActive returns a gid list and a record list that share one index. The wait retries
        // until the record carries a file name, since the engine can list the download before it
        // knows the name.
        QVERIFY(waitFor([&] {
            const auto active = tellActive();
            if (!active || !active->first.contains(gid))
                return false;
            record = active->second.at(active->first.indexOf(gid));
            return record.value(QStringLiteral("file_name")).isValid();
        }));
        QCOMPARE(record.value(QStringLiteral("file_name")).toString(), QStringLiteral("slow.bin"));
        QCOMPARE(record.value(QStringLiteral("link")).toString(),
                 m_server.url(QStringLiteral("/slow.bin")));

        // Paused, it leaves the active list for the waiting one, record and all.
        QVERIFY(downloadPause(gid));
        // After the pause, the gid must be gone from the active list and present in the waiting
        // one. The record taken from the waiting list still carries its status and file name.
        QVERIFY(waitFor([&] {
            const auto active = tellActive();
            const auto waiting = tellWaiting(10);
            if (!active || !waiting || active->first.contains(gid) || !waiting->first.contains(gid))
                return false;
            record = waiting->second.at(waiting->first.indexOf(gid));
            return true;
        }));
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("paused"));
        QCOMPARE(record.value(QStringLiteral("file_name")).toString(), QStringLiteral("slow.bin"));
        QCOMPARE(downloadStop(gid, &m_host), gid);
    }

    void lowDiskLeavesTheFileInPlace() {
        const QString path = QDir::homePath() + QStringLiteral("/partial.iso");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Asks for 2^60 bytes of free space, which no test disk has. The file stays at its own
        // path, the answer is that path, and a four-part notification is added.
        const QString answer = downloadCompleteAction(
            &m_host, path, downloadFolder(), QStringLiteral("partial.iso"), qint64(1) << 60);
        QCOMPARE(answer, path);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(m_host.notifications().last(),
                 (QStringList{QStringLiteral("Insufficient disk space!"),
                              QStringLiteral("Please change download folder"),
                              QStringLiteral("10000"), QStringLiteral("fail")}));
        QVERIFY(logText().contains(QStringLiteral("Insufficient disk space in download folder")));
        // A name without a dot takes the counter in front.
        QFile readme(downloadFolder() + QStringLiteral("/README"));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.close();
        // README already exists in the download folder. With no space needed, a name without a dot
        // gets the counter in front, so the result is _1README.
        QCOMPARE(
            downloadCompleteAction(&m_host, path, downloadFolder(), QStringLiteral("README"), 0),
            QString(downloadFolder() + QStringLiteral("/_1README")));
    }

    // Last: the engine is gone, the system tells so, and every call says so
    // without hanging.
    void aKilledEngineAnswersDidNotRespond() {
        // The download is set to downloading so that downloadStop below takes the path that calls
        // the engine.
        const QString gid = startThrottled();
        m_host.setStatus(gid, QStringLiteral("downloading"));
        // Dies on its own, as in a crash: the calls meet a closed port.
        const qint64 pid = ariaProcessId();
        QVERIFY(ourEngineRunning());
        // The watch must report nothing while the process is alive. After SIGKILL it must report
        // the end.
        ProcessEndWatch watch(pid);
        QVERIFY(watch.valid());
        QSignalSpy ended(&watch, &ProcessEndWatch::ended);
        QTest::qWait(100);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        // The end may already have been signalled before wait is called. QSignalSpy::wait only
        // returns true for a new emission, so the count is checked first.
        QVERIFY(ended.count() == 1 || ended.wait(5000));
        QVERIFY(waitFor([pid] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }));
        QVERIFY(!ourEngineRunning());
        // One that is gone already is told at once.
        ProcessEndWatch late(pid);
        QSignalSpy lateEnded(&late, &ProcessEndWatch::ended);
        QVERIFY(late.valid());
        QVERIFY(lateEnded.wait(1000));
        // Every call below must fail fast. Together they must take under 5 s, so none of them
        // waits out a long timeout against the closed port.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(aria2Version(), QVariant(QStringLiteral("did not respond")));
        QVERIFY(!tellActive());
        QVERIFY(!tellWaiting(10));
        QVERIFY(!tellStatus(gid, &m_host));
        QVERIFY(!downloadPause(gid));
        QVERIFY(!downloadUnpause(gid));
        // With the engine gone, stop answers "None", where a stop that reaches the engine returns
        // the gid.
        QCOMPARE(downloadStop(gid, &m_host), QStringLiteral("None"));
        QVERIFY(!shutDown());
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(logText().contains(QStringLiteral("Aria2 didn't respond!")));
        QVERIFY(logText().contains(QStringLiteral("Aria2 Shutdown Error")));

        // A new start on the same port works through this thread's old connection slot.
        QCOMPARE(startAria().type(), QVariant::Map);
        QVERIFY(tellActive());
    }

    void convertsStatusStructs_data() {
        QTest::addColumn<QVariantMap>("status");
        QTest::addColumn<QVariantMap>("expected");
        // The path is percent-encoded. After decoding, "%2F" becomes a slash, so the file name is
        // the last part, x.zip.
        const QVariantList files{
            QVariantMap{{QStringLiteral("path"), QStringLiteral("/t/dir/my%20file%2Fx.zip")},
                        {QStringLiteral("uris"),
                         QVariantList{QVariantMap{
                             {QStringLiteral("uri"), QStringLiteral("http://h/f.zip")}}}}}};
        // 3000000 bytes shows as "3 MiB" (about 2.86 MiB, rounded), and 1000000 bytes as "977
        // KiB". The percent is 1000000 / 3000000 = 33%. The 2000000 bytes left at 1000 B/s take
        // 2000 s, which is 33m20s. The status active becomes downloading.
        QTest::newRow("active with percent-encoded path")
            << QVariantMap{{QStringLiteral("gid"), QStringLiteral("g")},
                           {QStringLiteral("status"), QStringLiteral("active")},
                           {QStringLiteral("totalLength"), QStringLiteral("3000000")},
                           {QStringLiteral("completedLength"), QStringLiteral("1000000")},
                           {QStringLiteral("downloadSpeed"), QStringLiteral("1000")},
                           {QStringLiteral("connections"), QStringLiteral("3")},
                           {QStringLiteral("files"), files}}
            << QVariantMap{{QStringLiteral("gid"), QStringLiteral("g")},
                           {QStringLiteral("file_name"), QStringLiteral("x.zip")},
                           {QStringLiteral("link"), QStringLiteral("http://h/f.zip")},
                           {QStringLiteral("status"), QStringLiteral("downloading")},
                           {QStringLiteral("size"), QStringLiteral("3 MiB")},
                           {QStringLiteral("downloaded_size"), QStringLiteral("977 KiB")},
                           {QStringLiteral("percent"), QStringLiteral("33%")},
                           {QStringLiteral("connections"), QStringLiteral("3")},
                           {QStringLiteral("rate"), QStringLiteral("1000 B/s")},
                           {QStringLiteral("estimate_time_left"), QStringLiteral("33m20s")}};
        // A total of 0 leaves size, percent and estimate null. The rate still shows, and 2048 B/s
        // becomes "2 KiB/s".
        QTest::newRow("total 0 shows the rate only")
            << QVariantMap{{QStringLiteral("status"), QStringLiteral("active")},
                           {QStringLiteral("totalLength"), QStringLiteral("0")},
                           {QStringLiteral("completedLength"), QStringLiteral("512")},
                           {QStringLiteral("downloadSpeed"), QStringLiteral("2048")}}
            << QVariantMap{{QStringLiteral("status"), QStringLiteral("downloading")},
                           {QStringLiteral("size"), QVariant()},
                           {QStringLiteral("percent"), QVariant()},
                           {QStringLiteral("estimate_time_left"), QVariant()},
                           {QStringLiteral("rate"), QStringLiteral("2 KiB/s")}};
        // 512 completed bytes show with one decimal as "512.0 B". The 6812 bytes left at 1 B/s
        // take 6812 s, which is 1h53m32s. The status waiting is kept.
        QTest::newRow("small and slow, hours left")
            << QVariantMap{{QStringLiteral("status"), QStringLiteral("waiting")},
                           {QStringLiteral("totalLength"), QStringLiteral("7324")},
                           {QStringLiteral("completedLength"), QStringLiteral("512")},
                           {QStringLiteral("downloadSpeed"), QStringLiteral("1")}}
            << QVariantMap{{QStringLiteral("status"), QStringLiteral("waiting")},
                           {QStringLiteral("downloaded_size"), QStringLiteral("512.0 B")},
                           {QStringLiteral("estimate_time_left"), QStringLiteral("1h53m32s")},
                           {QStringLiteral("rate"), QStringLiteral("1 B/s")}};
        // removed becomes stopped. Empty lists and empty texts give nulls, an unreadable total
        // gives no size, and a missing speed gives rate "0".
        QTest::newRow("missing files and empty values")
            << QVariantMap{{QStringLiteral("status"), QStringLiteral("removed")},
                           {QStringLiteral("files"), QVariantList()},
                           {QStringLiteral("connections"), QString()},
                           {QStringLiteral("totalLength"), QStringLiteral("x")}}
            << QVariantMap{{QStringLiteral("status"), QStringLiteral("stopped")},
                           {QStringLiteral("file_name"), QVariant()},
                           {QStringLiteral("link"), QVariant()},
                           {QStringLiteral("connections"), QVariant()},
                           {QStringLiteral("size"), QVariant()},
                           {QStringLiteral("rate"), QStringLiteral("0")}};
        // A files value that is not a list, with no status, leaves both status and file_name null
        // instead of failing.
        QTest::newRow("unreadable files")
            << QVariantMap{{QStringLiteral("files"), QStringLiteral("nonsense")}}
            << QVariantMap{{QStringLiteral("status"), QVariant()},
                           {QStringLiteral("file_name"), QVariant()}};
        QTest::newRow("complete")
            << QVariantMap{{QStringLiteral("status"), QStringLiteral("complete")},
                           {QStringLiteral("totalLength"), QStringLiteral("1024")},
                           {QStringLiteral("completedLength"), QStringLiteral("1024")},
                           {QStringLiteral("downloadSpeed"), QStringLiteral("0")}}
            << QVariantMap{{QStringLiteral("status"), QStringLiteral("complete")},
                           {QStringLiteral("percent"), QStringLiteral("100%")},
                           {QStringLiteral("size"), QStringLiteral("1 KiB")},
                           {QStringLiteral("rate"), QStringLiteral("0")},
                           {QStringLiteral("estimate_time_left"), QStringLiteral("0s")}};
        QTest::newRow("error") << QVariantMap{{QStringLiteral("status"), QStringLiteral("error")},
                                              {QStringLiteral("errorMessage"),
                                               QStringLiteral("404")}}
                               << QVariantMap{{QStringLiteral("status"), QStringLiteral("error")}};
    }
    void convertsStatusStructs() {
        QFETCH(QVariantMap, status);
        QFETCH(QVariantMap, expected);
        const QVariantMap record = convertDownloadInformation(status);
        // The record must always hold exactly ten keys. Because value() also returns a null
        // QVariant for a missing key, this count is what makes the null expectations mean present
        // but empty.
        QCOMPARE(record.size(), 10);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(record.value(it.key()), it.value());
    }

    void findsTypeFolders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("expected");
        // Subfolder "no" returns the base folder unchanged. The other rows pick a folder from the
        // extension, ignoring letter case and any query part. x.tar.gz goes by its last extension,
        // videoplayback without an extension goes to Videos, and anything unmatched goes to
        // Others.
        QTest::newRow("off") << "a.mp3"
                             << "no"
                             << "/d";
        QTest::newRow("audio, upper case, query") << "song.MP3?x=1"
                                                  << "yes"
                                                  << "/d/Audios";
        QTest::newRow("m4p is audio first") << "a.m4p"
                                            << "yes"
                                            << "/d/Audios";
        QTest::newRow("video") << "clip.webm"
                               << "yes"
                               << "/d/Videos";
        QTest::newRow("videoplayback") << "videoplayback"
                                       << "yes"
                                       << "/d/Videos";
        QTest::newRow("document") << "notes.md"
                                  << "yes"
                                  << "/d/Documents";
        QTest::newRow("archive") << "x.tar.gz"
                                 << "yes"
                                 << "/d/Compressed";
        QTest::newRow("par2") << "x.par2"
                              << "yes"
                              << "/d/Compressed";
        QTest::newRow("other") << "setup.exe"
                               << "yes"
                               << "/d/Others";
        QTest::newRow("no extension") << "README"
                                      << "yes"
                                      << "/d/Others";
    }
    void findsTypeFolders() {
        QFETCH(QString, name);
        QFETCH(QString, subfolder);
        QFETCH(QString, expected);
        QCOMPARE(findDownloadPath(name, QStringLiteral("/d"), subfolder), expected);
    }

    void convertsOptionTexts() {
        // Halves round to even, so 0.5K gives 0K, and both 1.5K and 2.5K give 2K. A megabyte value
        // is turned into kilobytes: 1.5M is 1536K.
        QCOMPARE(aria2Limit(QStringLiteral("0")), QStringLiteral("0"));
        QCOMPARE(aria2Limit(QStringLiteral("0.5K")), QStringLiteral("0K"));
        QCOMPARE(aria2Limit(QStringLiteral("1.5K")), QStringLiteral("2K"));
        QCOMPARE(aria2Limit(QStringLiteral("2.5K")), QStringLiteral("2K"));
        QCOMPARE(aria2Limit(QStringLiteral("1.5M")), QStringLiteral("1536K"));
        // Empty cookies and headers give no lines. Empty entries between ";" are dropped, "DNT: 1"
        // already has a colon and is kept as it is, and only the first "=" of "T=a=b" becomes ":".
        QCOMPARE(headerLines(QString(), QString()), QStringList());
        QCOMPARE(headerLines(QStringLiteral("a=1; b=2"), QStringLiteral("X-A=1; X-B=2")),
                 (QStringList{QStringLiteral("Cookie: a=1; b=2"), QStringLiteral("X-A:1"),
                              QStringLiteral("X-B:2")}));
        QCOMPARE(headerLines(QString(), QStringLiteral("DNT: 1; ; T=a=b")),
                 (QStringList{QStringLiteral("DNT: 1"), QStringLiteral("T:a=b")}));
        const QString linux = QStringLiteral("Linux");
        // Only the last path part is kept, for "/" and also for "\" on Linux. U+202E, the
        // right-to-left override, becomes "_". A reserved Windows name gets a leading "_". "..",
        // "a/.", a trailing slash and an embedded NUL each give an empty name.
        QCOMPARE(safeOutName(QStringLiteral("../../etc/passwd"), linux), QStringLiteral("passwd"));
        // Too long for the file system: shortened before the extension, with
        // room for the engine's ".aria2".
        QCOMPARE(safeOutName(QString(300, QLatin1Char('a')) + QStringLiteral(".zip"), linux),
                 QString(245, QLatin1Char('a')) + QStringLiteral(".zip"));
        QCOMPARE(safeOutName(QString::fromUtf8("a\u202Egpj.exe"), linux),
                 QStringLiteral("a_gpj.exe"));
        QCOMPARE(safeOutName(QStringLiteral("CON.txt"), QStringLiteral("Windows")),
                 QStringLiteral("_CON.txt"));
        QCOMPARE(safeOutName(QStringLiteral("C:\\x\\y.zip"), linux), QStringLiteral("y.zip"));
        QCOMPARE(safeOutName(QStringLiteral(".."), linux), QString());
        QCOMPARE(safeOutName(QStringLiteral("a/."), linux), QString());
        QCOMPARE(safeOutName(QStringLiteral("dir/"), linux), QString());
        QCOMPARE(safeOutName(QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), linux),
                 QString());
        // Minutes of the day: 8 * 60 + 5 = 485. Text that cannot be read gives -1.
        QCOMPARE(sigmaTime(QStringLiteral("8:05")), 485);
        QCOMPARE(sigmaTime(QStringLiteral("0:0")), 0);
        QCOMPARE(sigmaTime(QStringLiteral("x")), -1);
        // Steers the clock to 23:07:30, so nowTime gives 1387 and nowDate ends with "23:07:30".
        m_minuteOfDay = 23 * 60 + 7;
        QCOMPARE(nowTime(), 23 * 60 + 7);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d , 23:07:30$"))
                    .match(nowDate())
                    .hasMatch());
    }

    void choosesTheExecutablePerSystem() {
        // On Linux and OpenBSD the bare name "aria2c" is returned, even when a path is given.
        // Darwin uses the app folder. Windows uses the given path only if that file exists, which
        // is shown with this test binary's own path, and otherwise uses aria2c.exe in the app
        // folder.
        QCOMPARE(aria2Executable(QStringLiteral("Linux"), QStringLiteral("/x/aria2c"),
                                 QStringLiteral("/app")),
                 QStringLiteral("aria2c"));
        QCOMPARE(aria2Executable(QStringLiteral("OpenBSD"), QString(), QStringLiteral("/app")),
                 QStringLiteral("aria2c"));
        QCOMPARE(aria2Executable(QStringLiteral("Darwin"), QString(), QStringLiteral("/app")),
                 QStringLiteral("/app/aria2c"));
        QCOMPARE(aria2Executable(QStringLiteral("Windows"), QStringLiteral("/missing.exe"),
                                 QStringLiteral("/app")),
                 QStringLiteral("/app/aria2c.exe"));
        const QString existing = QCoreApplication::applicationFilePath();
        QCOMPARE(aria2Executable(QStringLiteral("Windows"), existing, QStringLiteral("/app")),
                 existing);
    }
};

MARROWVALE_TEST_MAIN(TestDownload)
#include "tst_download.moc"
