// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's RPC port against whatever else runs on the machine: the
// engine the program starts listens on loopback only, refuses every request
// that lacks its secret (a web page's POST, a JSONP script, a rebound host
// name) and takes nothing from one; the secret stands in no command line or
// environment during the start, nor in any file under the home afterwards.
#include "download.h"
#include "httptestserver.h"
#include "logger.h"
#include "testhome.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

constexpr int kRequests = 1000;
// aria2 answers a request without the secret only after a delay of a second
// or two; this many at once keep the run short.
constexpr int kAtOnce = 100;

// This process and every process below it (the test is a subreaper, so the
// detached engine stays below it).
QList<qint64> processTree() {
    QList<qint64> tree{QCoreApplication::applicationPid()};
    for (int i = 0; i < tree.size(); ++i) {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(tree.at(i));
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile children(tasks + QLatin1Char('/') + task + QStringLiteral("/children"));
            if (!children.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &child : children.readAll().split(' ')) {
                if (!child.trimmed().isEmpty())
                    tree.append(child.trimmed().toLongLong());
            }
        }
    }
    return tree;
}

// Keeps every command line and environment the process tree shows, a pass
// a millisecond, and the secrets of the engine's configuration files, read
// while they exist.
class StartWatch {
public:
    explicit StartWatch(const QString &configFolder)
        : m_folder(configFolder)
        , m_thread(QThread::create([this] { watch(); })) {
        m_thread->start();
    }
    ~StartWatch() { stop(); }
    void stop() {
        m_running = false;
        m_thread->wait();
    }

    QSet<QByteArray> shown; ///< command lines and environments
    QSet<qint64> pids;
    QSet<QByteArray> secrets;
    int passes = 0;

private:
    void watch() {
        while (m_running) {
            for (const qint64 pid : processTree()) {
                pids.insert(pid);
                for (const char *part : {"cmdline", "environ"})
                    shown.insert(TestHome::procFile(pid, part));
            }
            const QDir folder(m_folder);
            for (const QString &name :
                 folder.entryList({QStringLiteral("aria2-*.conf")}, QDir::Files)) {
                const QByteArray text = TestHome::readFile(folder.filePath(name));
                const int at = text.indexOf("rpc-secret=");
                if (at >= 0)
                    secrets.insert(text.mid(at + 11).split('\n').constFirst());
            }
            ++passes;
            QThread::msleep(1);
        }
    }

    QString m_folder;
    std::atomic<bool> m_running{true};
    std::unique_ptr<QThread> m_thread;
};

QByteArray xmlCall(const QByteArray &method, const QByteArray &params) {
    return "<?xml version=\"1.0\"?><methodCall><methodName>" + method + "</methodName><params>" +
           params + "</params></methodCall>";
}

QByteArray xmlLinkArray(const QByteArray &link) {
    return "<param><value><array><data><value><string>" + link +
           "</string></value></data></array></value></param>";
}

QByteArray jsonCall(const QString &method, const QJsonArray &params) {
    const QJsonObject call{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                           {QStringLiteral("id"), QStringLiteral("x")},
                           {QStringLiteral("method"), method},
                           {QStringLiteral("params"), params}};
    return QJsonDocument(call).toJson(QJsonDocument::Compact);
}

// A request as a web page on another site (or one that rebinds its name to
// the loopback address) can make a browser send it.
QByteArray post(const QByteArray &path, const QByteArray &host, const QByteArray &body) {
    return "POST " + path + " HTTP/1.1\r\nHost: " + host +
           "\r\nOrigin: http://foreign.example\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

struct Attempt {
    QByteArray name;
    QByteArray request;
};

// Each way of reaching the engine without its secret, all asking it to fetch
// link or to change where it writes.
QList<Attempt> attempts(quint16 port, const QString &link) {
    const QByteArray own = "127.0.0.1:" + QByteArray::number(port);
    const QByteArray linkBytes = link.toUtf8();
    const QJsonArray links{QJsonArray{link}};
    const QByteArray add = xmlCall("aria2.addUri", xmlLinkArray(linkBytes));
    const QByteArray multicall =
        xmlCall("system.multicall",
                "<param><value><array><data><value><struct><member><name>methodName</name><value>"
                "<string>aria2.addUri</string></value></member><member><name>params</name><value>"
                "<array><data><value><array><data><value><string>" +
                    linkBytes +
                    "</string></value></data></array></value></data></array></value></member>"
                    "</struct></value></data></array></value></param>");
    const QByteArray jsonAdd = jsonCall(QStringLiteral("aria2.addUri"), links);
    const QByteArray jsonp = "GET /jsonrpc?method=aria2.addUri&id=x&params=" +
                             QJsonDocument(links).toJson(QJsonDocument::Compact).toBase64() +
                             "&jsoncallback=cb HTTP/1.1\r\nHost: " + own +
                             "\r\nReferer: http://foreign.example/\r\nConnection: close\r\n\r\n";
    QJsonArray batch;
    for (int i = 0; i < 3; ++i)
        batch.append(QJsonDocument::fromJson(jsonAdd).object());
    return {
        {"XML-RPC, foreign Origin", post("/rpc", own, add)},
        {"XML-RPC, a guessed secret",
         post("/rpc", own,
              xmlCall("aria2.addUri", "<param><value><string>token:guess</string></value></param>" +
                                          xmlLinkArray(linkBytes)))},
        {"XML-RPC, foreign Host", post("/rpc", "foreign.example:" + QByteArray::number(port), add)},
        {"XML-RPC multicall", post("/rpc", own, multicall)},
        {"JSON-RPC, foreign Origin", post("/jsonrpc", own, jsonAdd)},
        {"JSON-RPC, an empty secret", post("/jsonrpc", own,
                                           jsonCall(QStringLiteral("aria2.addUri"),
                                                    {QStringLiteral("token:"), QJsonArray{link}}))},
        {"JSON-RPC batch", post("/jsonrpc", own, QJsonDocument(batch).toJson())},
        {"JSON-RPC, foreign Host",
         post("/jsonrpc", "foreign.example:" + QByteArray::number(port),
              jsonCall(QStringLiteral("aria2.changeGlobalOption"),
                       {QJsonObject{{QStringLiteral("dir"), QStringLiteral("/tmp/foreign")}}}))},
        {"JSONP GET", jsonp},
    };
}

// Sends every request, kAtOnce at a time, each on its own connection; the
// answers in the same order.
QList<QByteArray> send(quint16 port, const QList<QByteArray> &requests) {
    QList<QByteArray> answers;
    for (int i = 0; i < requests.size(); ++i)
        answers.append(QByteArray());
    int next = 0;
    int open = 0;
    std::function<void()> startNext = [&] {
        if (next >= requests.size())
            return;
        const int index = next++;
        ++open;
        auto *socket = new QTcpSocket;
        QObject::connect(socket, &QTcpSocket::connected, socket,
                         [socket, &requests, index] { socket->write(requests.at(index)); });
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [socket, &answers, index] { answers[index] += socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [&, socket, index] {
            answers[index] += socket->readAll();
            socket->deleteLater();
            --open;
            startNext();
        });
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket,
                         [socket](QAbstractSocket::SocketError error) {
                             if (error != QAbstractSocket::RemoteHostClosedError)
                                 socket->abort();
                         });
        socket->connectToHost(QHostAddress::LocalHost, port);
    };
    for (int i = 0; i < kAtOnce; ++i)
        startNext();
    if (!QTest::qWaitFor([&] { return next >= requests.size() && open == 0; }, 300000))
        qWarning("%d requests still open", open);
    return answers;
}

// What the engine holds: active, waiting and stopped downloads.
int downloadsHeld() {
    int held = 0;
    for (const auto &[method, params] : QList<std::pair<QString, QVariantList>>{
             {QStringLiteral("aria2.tellActive"), {}},
             {QStringLiteral("aria2.tellWaiting"), {0, 1000}},
             {QStringLiteral("aria2.tellStopped"), {0, 1000}}}) {
        const XmlRpc::Reply reply = aria2Call(method, params);
        if (!reply.ok)
            return -1;
        held += reply.value.toList().size();
    }
    return held;
}

QString engineDir() {
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.getGlobalOption"));
    return reply.value.toMap().value(QStringLiteral("dir")).toString();
}

// The inodes of the sockets a process holds open.
QSet<QByteArray> socketInodes(qint64 pid) {
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System)) {
        const QString target = fd.symLinkTarget().section(QLatin1Char('/'), -1);
        if (target.startsWith(QLatin1String("socket:[")))
            inodes.insert(target.mid(8).chopped(1).toLatin1());
    }
    return inodes;
}

// "0100007F" of /proc/net/tcp (or the 32 digits of tcp6), each 32-bit word
// in the machine's order, as an address.
QHostAddress procAddress(const QByteArray &hex) {
    QByteArray bytes = QByteArray::fromHex(hex);
    for (int word = 0; word + 4 <= bytes.size(); word += 4)
        std::reverse(bytes.begin() + word, bytes.begin() + word + 4);
    if (bytes.size() == 4)
        return QHostAddress(qFromBigEndian<quint32>(bytes.constData()));
    return QHostAddress(reinterpret_cast<const quint8 *>(bytes.constData()));
}

struct Listener {
    QHostAddress address;
    quint16 port = 0;
};

// The TCP sockets listening among inodes, from /proc/net/tcp and tcp6.
QList<Listener> listeners(const QSet<QByteArray> &inodes) {
    QList<Listener> found;
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        const QList<QByteArray> lines = TestHome::readFile(QLatin1String(table)).split('\n');
        for (const QByteArray &line : lines.mid(1)) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // sl, local address, remote address, state (0A listens), ..., inode
            if (fields.size() < 10 || fields.at(3) != "0A" || !inodes.contains(fields.at(9)))
                continue;
            const QList<QByteArray> local = fields.at(1).split(':');
            found.append(
                {procAddress(local.at(0)), static_cast<quint16>(local.at(1).toUInt(nullptr, 16))});
        }
    }
    return found;
}

} // namespace

class TestEnginePort : public QObject {
    Q_OBJECT

    HttpTestServer m_server;
    quint16 m_port = TestHome::freePort();
    QByteArray m_secret;

private slots:
    void initTestCase() {
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        QVERIFY(QDir().mkpath(marrowvaleTmpFolder()));
        startLogger();
        TestHome::setSetting(QStringLiteral("settings/rpc-port"), m_port);
        TestHome::setSetting(QStringLiteral("settings/download_path_temp"),
                             QString(QDir::homePath() + QStringLiteral("/.marrowvale")));
        HttpResource bait;
        bait.size = 1024;
        m_server.setResource("/bait.bin", bait);
    }

    // The secret reaches the engine through a file only this user reads,
    // removed once the engine answered; a file a killed start left behind
    // goes at the next start.
    void secretNeverShown() {
        const QByteArray stale = "5ca1ab1e5ca1ab1e5ca1ab1e5ca1ab1e";
        const QString leftOver =
            QDir(marrowvaleTmpFolder()).filePath(QStringLiteral("aria2-0.conf"));
        QFile file(leftOver);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("rpc-secret=" + stale + '\n');
        file.close();

        StartWatch watch(marrowvaleTmpFolder());
        const QVariant started = startAria();
        watch.stop();
        QCOMPARE(started.type(), QVariant::Map);
        watch.secrets.remove(stale);
        QCOMPARE(watch.secrets.size(), 1);
        m_secret = *watch.secrets.cbegin();
        QVERIFY(m_secret.size() >= 32);
        QVERIFY2(watch.pids.contains(ariaProcessId()), "the engine was never seen in the tree");
        qInfo("%d passes over %d processes during the start", watch.passes,
              static_cast<int>(watch.pids.size()));
        QVERIFY(watch.passes > 10);
        for (const QByteArray &text : qAsConst(watch.shown))
            QVERIFY2(!text.contains(m_secret), QByteArray(text).replace('\0', ' ').constData());
        QVERIFY(!QFile::exists(leftOver));
        QVERIFY(QDir(marrowvaleTmpFolder())
                    .entryList({QStringLiteral("aria2-*.conf")}, QDir::Files)
                    .isEmpty());
        // The log among them.
        for (const QByteArray &secret : {m_secret, stale})
            QVERIFY2(!TestHome::foundInFilesBelow(QDir::homePath(), secret), secret.constData());
    }

    void listensOnLoopbackOnly() {
        const QList<Listener> found = listeners(socketInodes(ariaProcessId()));
        QVERIFY(!found.isEmpty());
        bool onPort = false;
        for (const Listener &listener : found) {
            QVERIFY2(listener.address.isLoopback(),
                     qPrintable(listener.address.toString() + QLatin1Char(':') +
                                QString::number(listener.port)));
            onPort = onPort || listener.port == m_port;
        }
        QVERIFY(onPort);
    }

    void requestsWithoutTheSecretFail() {
        const int heldBefore = downloadsHeld();
        QVERIFY(heldBefore >= 0);
        const QString dirBefore = engineDir();
        QVERIFY(!dirBefore.isEmpty());

        const QList<Attempt> kinds = attempts(m_port, m_server.url(QStringLiteral("/bait.bin")));
        QList<QByteArray> requests;
        for (int i = 0; i < kRequests; ++i)
            requests.append(kinds.at(i % kinds.size()).request);
        const QList<QByteArray> answers = send(m_port, requests);
        // A download's gid in an answer means the engine took it.
        static const QRegularExpression gid(QStringLiteral("[0-9a-f]{16}"));
        for (int i = 0; i < kRequests; ++i) {
            const QString answer = QString::fromUtf8(answers.at(i));
            const QByteArray context = kinds.at(i % kinds.size()).name + ": " + answers.at(i);
            QVERIFY2(answer.startsWith(QLatin1String("HTTP/1.1 ")), context.constData());
            QVERIFY2(answer.contains(QLatin1String("Unauthorized")), context.constData());
            QVERIFY2(!gid.match(answer).hasMatch(), context.constData());
            // A page of another site could not even read the answer.
            QVERIFY2(
                !answer.contains(QLatin1String("Access-Control-Allow-Origin"), Qt::CaseInsensitive),
                context.constData());
        }
        QCOMPARE(downloadsHeld(), heldBefore);
        QCOMPARE(engineDir(), dirBefore);
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), m_secret));
    }

    void cleanupTestCase() {
        const qint64 pid = ariaProcessId();
        if (pid <= 0)
            return;
        // The engine is this test's child now: ended, it is reaped here.
        shutDown();
        for (int i = 0; i < 100 && ::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) == 0; ++i)
            QThread::msleep(100);
        if (::kill(static_cast<pid_t>(pid), 0) == 0) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            ::waitpid(static_cast<pid_t>(pid), nullptr, 0);
        }
    }
};

MARROWVALE_TEST_MAIN(TestEnginePort)
#include "tst_engine_port.moc"
