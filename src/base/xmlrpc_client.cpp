// SPDX-License-Identifier: GPL-3.0-or-later
#include "xmlrpc_client.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThreadStorage>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

namespace {

struct Connection {
    std::unique_ptr<QTcpSocket> socket;
    bool used = false; ///< has answered before: a failure may be a stale keep-alive
};

// The calling thread's connections, one per endpoint; freed when the thread ends.
struct DecodedAnswer {
    QByteArray body;
    XmlRpc::Reply reply;
};

struct ThreadConnections {
    std::map<QString, Connection> byEndpoint;
    /// The last answers decoded on this thread, newest first.
    std::deque<DecodedAnswer> recent;
};

QThreadStorage<ThreadConnections *> &threadConnections() {
    static QThreadStorage<ThreadConnections *> storage;
    return storage;
}

ThreadConnections &thisThread() {
    QThreadStorage<ThreadConnections *> &storage = threadConnections();
    if (!storage.hasLocalData())
        storage.setLocalData(new ThreadConnections);
    return *storage.localData();
}

// Polling asks the same questions again and again, and while nothing changes
// (downloads that wait in the engine's queue) the answers repeat byte for byte;
// decoding is the costly part, so a repeated answer reuses its decoded value.
XmlRpc::Reply decodeRemembered(const QByteArray &body) {
    constexpr int kRemembered = 4;
    constexpr int kLargestRemembered = 1024 * 1024;
    std::deque<DecodedAnswer> &recent = thisThread().recent;
    for (auto it = recent.begin(); it != recent.end(); ++it) {
        if (it->body != body)
            continue;
        // The answer that repeats stays while the changing ones come and go.
        if (it != recent.begin())
            std::rotate(recent.begin(), it, std::next(it));
        return recent.front().reply;
    }
    const XmlRpc::Reply reply = XmlRpc::decodeResponse(body);
    if (body.size() <= kLargestRemembered) {
        recent.push_front({body, reply});
        if (recent.size() > kRemembered)
            recent.pop_back();
    }
    return reply;
}

int remaining(const QDeadlineTimer &deadline) {
    return static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
}

struct Exchange {
    bool ok = false;
    bool gotAnything = false;
    QByteArray body;
    QString error;
};

// Reads one HTTP/1.1 answer; keepAlive is false when the server closes after it.
Exchange readAnswer(QTcpSocket &socket, const QDeadlineTimer &deadline, bool &keepAlive) {
    Exchange ex;
    QByteArray buffer;
    int headerEnd = -1;
    while ((headerEnd = buffer.indexOf("\r\n\r\n")) < 0) {
        if (buffer.size() > 64 * 1024) {
            ex.error = QStringLiteral("answer header too long");
            return ex;
        }
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(remaining(deadline))) {
            ex.error = deadline.hasExpired() ? QStringLiteral("time-out") : socket.errorString();
            return ex;
        }
        buffer += socket.readAll();
        ex.gotAnything = true;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    const int status = statusLine.value(1).toInt();
    qint64 length = -1;
    keepAlive = statusLine.value(0) == "HTTP/1.1";
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed().toLower();
        if (name == "content-length") {
            bool ok = false;
            length = value.toLongLong(&ok);
            if (!ok || length < 0) {
                ex.error = QStringLiteral("bad Content-Length");
                return ex;
            }
        } else if (name == "connection") {
            keepAlive = value != "close";
        } else if (name == "transfer-encoding" && value != "identity") {
            ex.error = QStringLiteral("unsupported transfer encoding");
            return ex;
        }
    }
    if (length > XmlRpcClient::kMaxAnswerBytes) {
        ex.error = QStringLiteral("answer too large");
        return ex;
    }
    ex.body = buffer.mid(headerEnd + 4);
    if (length < 0)
        keepAlive = false; // the body ends with the connection
    while (length < 0 || ex.body.size() < length) {
        if (ex.body.size() > XmlRpcClient::kMaxAnswerBytes) {
            ex.error = QStringLiteral("answer too large");
            return ex;
        }
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(remaining(deadline))) {
            if (length < 0 && socket.state() != QAbstractSocket::ConnectedState)
                break;
            ex.error = deadline.hasExpired() ? QStringLiteral("time-out") : socket.errorString();
            return ex;
        }
        ex.body += socket.readAll();
    }
    if (length >= 0)
        ex.body.truncate(static_cast<int>(length));
    // aria2 answers errors such as a wrong secret with 400 and a fault body.
    if (status != 200 && !ex.body.contains("<methodResponse")) {
        ex.error = QStringLiteral("HTTP status ") + QString::number(status);
        return ex;
    }
    ex.ok = true;
    return ex;
}

} // namespace

XmlRpcClient::XmlRpcClient(const QString &host, quint16 port, const QString &path, int timeoutMs)
    : m_host(host)
    , m_port(port)
    , m_path(path)
    , m_timeoutMs(timeoutMs) {}

XmlRpc::Reply XmlRpcClient::call(const QString &method, const QVariantList &params) const {
    const QByteArray body = XmlRpc::encodeCall(method, params);
    const QByteArray request =
        "POST " + m_path.toUtf8() + " HTTP/1.1\r\nHost: " + m_host.toUtf8() + ':' +
        QByteArray::number(m_port) +
        "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\n\r\n" + body;
    const QDeadlineTimer deadline(m_timeoutMs);
    Connection &connection =
        thisThread().byEndpoint[m_host + QLatin1Char(':') + QString::number(m_port) + m_path];
    XmlRpc::Reply reply;

    // A kept connection may have been closed by the server meanwhile; then
    // the request is sent once more on a fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool reused =
            connection.socket && connection.socket->state() == QAbstractSocket::ConnectedState;
        if (!reused) {
            connection.socket = std::make_unique<QTcpSocket>();
            connection.used = false;
            // Loopback only: the name is never looked up elsewhere.
            const QHostAddress address = m_host == QLatin1String("localhost")
                                             ? QHostAddress(QHostAddress::LocalHost)
                                             : QHostAddress(m_host);
            connection.socket->connectToHost(address, m_port);
            if (!connection.socket->waitForConnected(remaining(deadline))) {
                reply.error = connection.socket->errorString();
                connection.socket.reset();
                return reply;
            }
        }
        QTcpSocket &socket = *connection.socket;
        socket.write(request);
        // Usually the whole request fits the socket at once; wait only for a rest.
        socket.flush();
        bool written = true;
        while (written && socket.bytesToWrite() > 0)
            written = socket.waitForBytesWritten(remaining(deadline));
        bool keepAlive = false;
        Exchange ex;
        if (written)
            ex = readAnswer(socket, deadline, keepAlive);
        else
            ex.error = socket.errorString();
        if (ex.ok) {
            connection.used = true;
            if (!keepAlive)
                connection.socket.reset();
            return decodeRemembered(ex.body);
        }
        const bool retry = reused && connection.used && !ex.gotAnything && !deadline.hasExpired();
        connection.socket.reset();
        reply.error = ex.error;
        if (!retry)
            break;
    }
    return reply;
}
