// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <optional>

/// What the server answers for one path.
struct HttpResource {
    QByteArray body; ///< served as it is when not empty
    qint64 size = 0; ///< otherwise a generated body of this many bytes
    bool sendContentLength = true;
    QByteArray contentDisposition; ///< whole header value, e.g. attachment; filename="a.zip"
    QByteArray contentType = "application/octet-stream";
    QByteArray basicAuthUser; ///< with basicAuthPassword: 401 without them
    QByteArray basicAuthPassword;
    QByteArray requiredCookie;    ///< must appear in the Cookie header, else 403
    QByteArray requiredReferer;   ///< must equal the Referer header, else 403
    QByteArray requiredUserAgent; ///< must equal the User-Agent header, else 403
    QByteArray redirectTo;        ///< answers 302 with this Location
    int status = 200;             ///< 403, 404, 500, 503: a short body, or body when given
    qint64 bytesPerSecond = 0;    ///< throttled body; 0 is as fast as possible
    qint64 dropAfter = -1;        ///< closes the connection after this many body bytes
    bool acceptRanges = true;     ///< false: Range is ignored and the whole body sent
    bool allowHead = true;        ///< false: HEAD answers 405
    bool silent = false;          ///< reads the request and never answers
    // Lies of a server that misbehaves on resume.
    /// Accept-Ranges is sent, yet a Range gets 200 and the whole body.
    bool ignoreRange = false;
    QByteArray etag;          ///< sent as the ETag header when not empty
    QByteArray lastModified;  ///< sent as the Last-Modified header when not empty
    qint64 contentShift = 0;  ///< the generated body starts this far into the pattern: another file
    qint64 lengthShortBy = 0; ///< Content-Length names this many bytes fewer than the body sent
};

/// One request as the server saw it.
struct RecordedRequest {
    QByteArray method;
    QByteArray path;                      ///< without scheme and host, even when asked as a proxy
    bool viaProxy = false;                ///< the request line named a whole address
    QMap<QByteArray, QByteArray> headers; ///< names in lower case
    QByteArray body;
};

class HttpServerWorker;

/// A loopback HTTP/1.1 server on a free port, running in its own thread so
/// that tests may block while it serves. Serves generated files with HEAD,
/// GET and single Range requests, and answers as each HttpResource says.
/// Also answers requests made to it as an HTTP proxy for its own paths.
class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer &) = delete;
    HttpTestServer &operator=(const HttpTestServer &) = delete;

    quint16 port() const { return m_port; }
    QString url(const QString &path) const;

    void setResource(const QByteArray &path, const HttpResource &resource);
    std::optional<HttpResource> resource(const QByteArray &path) const;

    QList<RecordedRequest> requests() const;
    void recordRequest(const RecordedRequest &request);
    /// Forgets the requests and the bytes served so far.
    void clearRequests();
    /// Body bytes sent for path so far, over every request.
    qint64 servedBytes(const QByteArray &path) const;
    void countServed(const QByteArray &path, qint64 bytes);
    /// Highest number of connections open at the same time so far.
    int peakConnections() const;
    void connectionOpened();
    void connectionClosed();
    /// Highest number of bodies sent at the same time so far.
    int peakTransfers() const;
    void transferStarted();
    void transferEnded();

    /// The generated body: byte i is i mod 251, so ranges never line up with
    /// powers of two.
    static QByteArray generatedContent(qint64 offset, qint64 length);

private:
    mutable QMutex m_mutex;
    QHash<QByteArray, HttpResource> m_resources;
    QList<RecordedRequest> m_requests;
    QHash<QByteArray, qint64> m_served;
    int m_openConnections = 0;
    int m_peakConnections = 0;
    int m_openTransfers = 0;
    int m_peakTransfers = 0;
    QThread m_thread;
    HttpServerWorker *m_worker = nullptr;
    quint16 m_port = 0;
};
