// SPDX-License-Identifier: GPL-3.0-or-later
#include "httptestserver.h"

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// kChunk is both the largest single write and the length of pattern that patternBlock keeps after
// any start index; kMaxQueued stops pump once that many bytes wait in the socket, and bytesWritten
// resumes it; each throttle tick is 50 ms.
constexpr qint64 kChunk = 64 * 1024;
constexpr qint64 kMaxQueued = 256 * 1024;
constexpr int kThrottleTickMs = 50;

const QByteArray &patternBlock() {
    // The block is 251 + kChunk bytes long, so from any start index 0..250 there are kChunk bytes
    // of pattern ahead. It is built once on first use and shared after that.
    static const QByteArray block = [] {
        QByteArray b(251 + kChunk, Qt::Uninitialized);
        for (int i = 0; i < b.size(); ++i)
            b[i] = static_cast<char>(i % 251);
        return b;
    }();
    return block;
}

// Statuses missing from this list get the phrase "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

// Writes the body in pieces of at most kChunk, each copied from the pattern block at offset % 251.
// For offset 250 and length 3 it gives bytes 250, 0, 1.
QByteArray HttpTestServer::generatedContent(qint64 offset, qint64 length) {
    QByteArray out;
    out.reserve(static_cast<int>(length));
    while (length > 0) {
        const qint64 n = std::min(length, kChunk);
        out.append(patternBlock().constData() + offset % 251, static_cast<int>(n));
        offset += n;
        length -= n;
    }
    return out;
}

/// One client connection; lives in the server thread.
class HttpConnection : public QObject {
public:
    // The socket is the parent, so this object is deleted together with the socket.
    HttpConnection(HttpTestServer *owner, QTcpSocket *socket)
        : QObject(socket)
        , m_owner(owner)
        , m_socket(socket) {
        owner->connectionOpened();
        connect(socket, &QTcpSocket::readyRead, this, [this] { readRequests(); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { pump(); });
        // On disconnect, any transfer still running is counted as ended, the connection count
        // drops and the socket, and with it this object, is deleted later.
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            setSending(false);
            m_owner->connectionClosed();
            m_socket->deleteLater();
        });
        m_throttle.setInterval(kThrottleTickMs);
        // Each tick resets the budget to one tick's share rather than adding to it, so unused
        // bytes are lost. At 10000 bytes per second that share is 500 bytes.
        connect(&m_throttle, &QTimer::timeout, this, [this] {
            m_budget = m_bytesPerSecond * kThrottleTickMs / 1000;
            pump();
        });
    }

private:
    void readRequests() {
        m_buffer += m_socket->readAll();
        // No new request is parsed while a body is still going out or after a silent resource.
        // Pipelined requests wait in m_buffer until pump finishes the current body.
        while (!m_sending && !m_silent) {
            const int end = m_buffer.indexOf("\r\n\r\n");
            // Headers are not complete yet; the next readyRead adds more.
            if (end < 0)
                return;
            RecordedRequest request;
            // Lines are split on '\n' and trimmed, which also removes the '\r'; the request line
            // gives the method and path.
            const QList<QByteArray> lines = m_buffer.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                // A line with no colon, or one that starts with a colon, is skipped.
                if (colon <= 0)
                    continue;
                const QByteArray name = lines[i].left(colon).trimmed().toLower();
                const QByteArray value = lines[i].mid(colon + 1).trimmed();
                // A repeated header is joined with ", ", so two Cookie lines "a=1" and "b=2"
                // become "a=1, b=2".
                request.headers[name] =
                    request.headers.contains(name) ? request.headers[name] + ", " + value : value;
            }
            // A missing Content-Length means an empty body. Nothing is consumed until the whole
            // body has arrived.
            const int bodyLength = request.headers.value("content-length").toInt();
            if (m_buffer.size() < end + 4 + bodyLength)
                return;
            request.body = m_buffer.mid(end + 4, bodyLength);
            m_buffer.remove(0, end + 4 + bodyLength);
            if (request.path.startsWith("http://")) {
                request.viaProxy = true;
                const int slash = request.path.indexOf('/', 7);
                request.path = slash < 0 ? QByteArray("/") : request.path.mid(slash);
            }
            // The request is recorded before the answer is chosen, so even 404 and silent requests
            // show up in requests().
            m_owner->recordRequest(request);
            answer(request);
        }
    }

    void sendHead(int status, const QList<QByteArray> &headers, qint64 contentLength) {
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
        for (const QByteArray &h : headers)
            head += h + "\r\n";
        // Without a Content-Length the client can find the body's end only when the connection
        // closes, so closing after the answer is forced.
        if (contentLength >= 0)
            head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
        else
            m_closeAfter = true;
        if (m_closeAfter)
            head += "Connection: close\r\n";
        head += "\r\n";
        m_socket->write(head);
    }

    void sendShort(int status, const QList<QByteArray> &headers = {}) {
        // The body is the reason phrase plus a newline; HEAD still gets its Content-Length, but no
        // body.
        const QByteArray body = reasonPhrase(status) + '\n';
        sendHead(status, headers, body.size());
        if (m_method != "HEAD")
            m_socket->write(body);
        finishIfDone();
    }

    // The checks run in a fixed order: unknown path 404, silent, HEAD refused 405, credentials
    // 401, cookie, referer or user agent 403, redirect 302, a non-200 status without a body, and
    // then the body.
    void answer(const RecordedRequest &request) {
        m_method = request.method;
        m_closeAfter = request.headers.value("connection").toLower() == "close";
        // resource() returns a copy, so changing a resource later does not affect an answer
        // already under way.
        const std::optional<HttpResource> found = m_owner->resource(request.path);
        if (!found) {
            sendShort(404);
            return;
        }
        const HttpResource &r = *found;
        if (r.silent) {
            // From here on readRequests parses nothing on this connection, and the client never
            // receives an answer.
            m_silent = true;
            return;
        }
        if (request.method == "HEAD" && !r.allowHead) {
            sendShort(405);
            return;
        }
        if (!r.basicAuthUser.isEmpty()) {
            // The expected header is "Basic " plus the base64 of "user:password". The comparison
            // is exact.
            const QByteArray expected =
                "Basic " + QByteArray(r.basicAuthUser + ':' + r.basicAuthPassword).toBase64();
            if (request.headers.value("authorization") != expected) {
                sendShort(401, {"WWW-Authenticate: Basic realm=\"marrowvale-test\""});
                return;
            }
        }
        // The cookie only needs to appear somewhere in the Cookie header, while the referer and
        // user agent must match exactly.
        if ((!r.requiredCookie.isEmpty() &&
             !request.headers.value("cookie").contains(r.requiredCookie)) ||
            (!r.requiredReferer.isEmpty() &&
             request.headers.value("referer") != r.requiredReferer) ||
            (!r.requiredUserAgent.isEmpty() &&
             request.headers.value("user-agent") != r.requiredUserAgent)) {
            sendShort(403);
            return;
        }
        if (!r.redirectTo.isEmpty()) {
            sendShort(302, {"Location: " + r.redirectTo});
            return;
        }
        // A page of its own is served as a body under that status.
        if (r.status != 200 && r.body.isEmpty()) {
            sendShort(r.status);
            return;
        }
        startBody(request, r);
    }

    void startBody(const RecordedRequest &request, const HttpResource &r) {
        // A given body sets the total length; otherwise r.size does, and the bytes are generated.
        const qint64 total = r.body.isEmpty() ? r.size : r.body.size();
        qint64 first = 0;
        qint64 last = total - 1;
        int status = r.status;
        QList<QByteArray> headers{"Content-Type: " + r.contentType};
        if (r.acceptRanges)
            headers << "Accept-Ranges: bytes";
        if (!r.contentDisposition.isEmpty())
            headers << "Content-Disposition: " + r.contentDisposition;
        if (!r.etag.isEmpty())
            headers << "ETag: " + r.etag;
        if (!r.lastModified.isEmpty())
            headers << "Last-Modified: " + r.lastModified;

        const QByteArray range = request.headers.value("range");
        // Only a single "bytes=" range on a 200 resource that accepts ranges and does not ignore
        // them is honoured. Anything else gets the whole body with the resource's own status.
        if (status == 200 && r.acceptRanges && !r.ignoreRange && range.startsWith("bytes=") &&
            !range.contains(',')) {
            const QByteArray bounds = range.mid(6);
            const int dash = bounds.indexOf('-');
            const QByteArray from = bounds.left(dash);
            const QByteArray to = bounds.mid(dash + 1);
            // With a total of 1000, "bytes=-300" gives 700..999 and "bytes=-5000" gives 0..999.
            // "bytes=200-" gives 200..999, and "bytes=200-5000" has its end cut down to 999.
            if (from.isEmpty()) {
                first = std::max<qint64>(0, total - to.toLongLong());
            } else {
                first = from.toLongLong();
                if (!to.isEmpty())
                    last = std::min(total - 1, to.toLongLong());
            }
            if (dash < 0 || first >= total || first > last) {
                sendShort(416, {"Content-Range: bytes */" + QByteArray::number(total)});
                return;
            }
            status = 206;
            headers << "Content-Range: bytes " + QByteArray::number(first) + '-' +
                           QByteArray::number(last) + '/' + QByteArray::number(total);
        }
        const qint64 length = last - first + 1;
        // lengthShortBy makes the header understate the length. With sendContentLength false, -1
        // is passed, which leaves the header out and closes the connection after the body.
        sendHead(status, headers, r.sendContentLength ? length - r.lengthShortBy : -1);
        // HEAD sends only the headers and is never counted as a transfer.
        if (request.method == "HEAD") {
            finishIfDone();
            return;
        }
        setSending(true);
        m_path = request.path;
        m_body = r.body;
        m_shift = r.contentShift;
        // [m_offset, m_end) is the part of the file still to send, counted from the file's start,
        // not from the range's.
        m_offset = first;
        m_end = last + 1;
        m_sent = 0;
        m_dropAfter = r.dropAfter;
        m_bytesPerSecond = r.bytesPerSecond;
        if (m_bytesPerSecond > 0) {
            // The first tick's budget is granted at once, so the first bytes go out without
            // waiting 50 ms.
            m_budget = m_bytesPerSecond * kThrottleTickMs / 1000;
            m_throttle.start();
        }
        pump();
    }

    void pump() {
        // pump runs at the start of a body, after each bytesWritten and on each throttle tick.
        // Each pass writes at most kChunk, capped by the remaining budget and by what dropAfter
        // still allows.
        while (m_sending && m_offset < m_end && m_socket->bytesToWrite() < kMaxQueued) {
            qint64 n = std::min(kChunk, m_end - m_offset);
            if (m_bytesPerSecond > 0)
                n = std::min(n, m_budget);
            if (m_dropAfter >= 0)
                n = std::min(n, m_dropAfter - m_sent);
            // Zero means the budget is used up until the next tick, or the drop point has been
            // reached.
            if (n <= 0)
                break;
            // A generated body is offset by m_shift, which yields another file's bytes; a given
            // body is sliced at the same offset.
            m_socket->write(m_body.isEmpty()
                                ? HttpTestServer::generatedContent(m_offset + m_shift, n)
                                : m_body.mid(static_cast<int>(m_offset), static_cast<int>(n)));
            m_offset += n;
            m_sent += n;
            // Bytes are counted when they are handed to the socket, not when the client reads
            // them.
            m_owner->countServed(m_path, n);
            if (m_bytesPerSecond > 0)
                m_budget -= n;
        }
        // abort closes the connection at once, without sending what is still queued. A dropAfter
        // of 0 sends the headers and then cuts the connection.
        if (m_sending && m_dropAfter >= 0 && m_sent >= m_dropAfter) {
            setSending(false);
            m_throttle.stop();
            m_socket->abort();
            return;
        }
        if (m_sending && m_offset >= m_end) {
            setSending(false);
            m_throttle.stop();
            finishIfDone();
            // The bytes still in the buffer were already read, so readyRead will not fire for
            // them; parsing them is queued for the next turn of the event loop.
            if (!m_buffer.isEmpty())
                QTimer::singleShot(0, this, [this] { readRequests(); });
        }
    }

    // A body being sent is a transfer; a connection kept open between
    // requests, or one that asked only for the headers, is none.
    void setSending(bool sending) {
        // The counters move only on a real change, so a disconnect while the connection is idle
        // does not end a transfer twice.
        if (sending == m_sending)
            return;
        m_sending = sending;
        if (sending)
            m_owner->transferStarted();
        else
            m_owner->transferEnded();
    }

    void finishIfDone() {
        // disconnectFromHost waits until queued data is written, so the close does not cut off the
        // body.
        if (m_closeAfter)
            m_socket->disconnectFromHost();
    }

    HttpTestServer *m_owner;
    QTcpSocket *m_socket;
    QByteArray m_buffer;
    QByteArray m_method;
    bool m_sending = false;
    bool m_silent = false;
    bool m_closeAfter = false;
    QByteArray m_path;
    QByteArray m_body;
    qint64 m_shift = 0;
    qint64 m_offset = 0;
    qint64 m_end = 0;
    qint64 m_sent = 0;
    // -1 means the connection is never dropped.
    qint64 m_dropAfter = -1;
    qint64 m_bytesPerSecond = 0;
    // Bytes still allowed before the next throttle tick.
    qint64 m_budget = 0;
    QTimer m_throttle;
};

/// Owns the listening socket inside the server thread.
class HttpServerWorker : public QObject {
public:
    explicit HttpServerWorker(HttpTestServer *owner)
        : m_owner(owner) {}

    quint16 listen() {
        m_server = new QTcpServer(this);
        m_server->setMaxPendingConnections(64);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                new HttpConnection(m_owner, socket);
        });
        // Port 0 lets the system choose a free port on localhost; 0 is returned when listening
        // fails.
        return m_server->listen(QHostAddress::LocalHost, 0) ? m_server->serverPort() : 0;
    }

private:
    HttpTestServer *m_owner;
    QTcpServer *m_server = nullptr;
};

// The worker is created here and then moved to m_thread; once the thread finishes, the worker is
// deleted.
HttpTestServer::HttpTestServer() {
    m_worker = new HttpServerWorker(this);
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    QSemaphore ready;
    // listen runs in the server thread, and the semaphore holds the constructor until it has run.
    // That keeps the reference to ready valid, and port() and url() are set once construction
    // ends.
    QMetaObject::invokeMethod(m_worker, [this, &ready] {
        m_port = m_worker->listen();
        ready.release();
    });
    ready.acquire();
}

HttpTestServer::~HttpTestServer() {
    // The thread's event loop is stopped and waited on before the members it uses are destroyed.
    m_thread.quit();
    m_thread.wait();
}

QString HttpTestServer::url(const QString &path) const {
    // path is appended as given, so it should begin with '/', as in url("/a").
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_port) + path;
}

// Each accessor takes m_mutex, because tests call them from their own thread while connections
// call them from the server thread.
void HttpTestServer::setResource(const QByteArray &path, const HttpResource &resource) {
    QMutexLocker locker(&m_mutex);
    m_resources.insert(path, resource);
}

std::optional<HttpResource> HttpTestServer::resource(const QByteArray &path) const {
    QMutexLocker locker(&m_mutex);
    const auto found = m_resources.constFind(path);
    if (found == m_resources.constEnd())
        return std::nullopt;
    return *found;
}

QList<RecordedRequest> HttpTestServer::requests() const {
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

void HttpTestServer::recordRequest(const RecordedRequest &request) {
    QMutexLocker locker(&m_mutex);
    m_requests.append(request);
}

void HttpTestServer::clearRequests() {
    QMutexLocker locker(&m_mutex);
    // Peak counts of connections and transfers are kept.
    m_requests.clear();
    m_served.clear();
}

qint64 HttpTestServer::servedBytes(const QByteArray &path) const {
    QMutexLocker locker(&m_mutex);
    return m_served.value(path);
}

void HttpTestServer::countServed(const QByteArray &path, qint64 bytes) {
    QMutexLocker locker(&m_mutex);
    m_served[path] += bytes;
}

int HttpTestServer::peakConnections() const {
    QMutexLocker locker(&m_mutex);
    return m_peakConnections;
}

void HttpTestServer::connectionOpened() {
    QMutexLocker locker(&m_mutex);
    // The open count and the peak are updated under the same lock, so a peak is never missed.
    m_peakConnections = std::max(m_peakConnections, ++m_openConnections);
}

void HttpTestServer::connectionClosed() {
    QMutexLocker locker(&m_mutex);
    --m_openConnections;
}

int HttpTestServer::peakTransfers() const {
    QMutexLocker locker(&m_mutex);
    return m_peakTransfers;
}

void HttpTestServer::transferStarted() {
    QMutexLocker locker(&m_mutex);
    m_peakTransfers = std::max(m_peakTransfers, ++m_openTransfers);
}

void HttpTestServer::transferEnded() {
    QMutexLocker locker(&m_mutex);
    --m_openTransfers;
}
