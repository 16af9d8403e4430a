// SPDX-License-Identifier: GPL-3.0-or-later
#include "password_hand_off.h"

#include "logger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace PasswordHandOff {

namespace {

// A peer that takes longer than this to say what it has is dropped.
constexpr int kExchangeMs = 5000;

// One lock for the map below, taken by keep() on the listener's thread and by take() on any other,
// so a password is never read while another thread is still storing it.
QMutex &keptMutex() {
    static QMutex mutex;
    return mutex;
}

// Token to password, for the life of the process; an entry leaves only through take().
QHash<QString, QString> &kept() {
    static QHash<QString, QString> passwords;
    return passwords;
}

// Accepts exactly what newToken() makes: 32 characters, each a digit or a to f, so an uppercase
// hexadecimal token is refused.
bool isToken(const QByteArray &text) {
    return text.size() == 32 && std::all_of(text.cbegin(), text.cend(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

#ifndef Q_OS_WIN

// Reads errno, so it must be called right after the failing call, before anything else can change
// errno.
QString systemError(const QString &what) {
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
}

// Whether the process at the other end runs as this user.
bool peerIsThisUser(int fd) {
#if defined(Q_OS_LINUX)
    // On Linux SO_PEERCRED gives the credentials the peer had when it connected; they are compared
    // with this process's effective user.
    ucred credentials = {};
    socklen_t size = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == geteuid();
#else
    // Elsewhere getpeereid answers; a failed call counts as another user.
    uid_t uid = 0;
    gid_t gid = 0;
    return getpeereid(fd, &uid, &gid) == 0 && uid == geteuid();
#endif
}

bool socketAddress(const QString &path, sockaddr_un *address) {
    const QByteArray name = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    // The whole address was zeroed, so refusing a name as long as sun_path keeps a terminating
    // zero: where sun_path holds 108 bytes, a 107-byte path fits and a 108-byte one is refused.
    if (name.size() >= static_cast<int>(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, name.constData(), static_cast<size_t>(name.size()));
    return true;
}

// Waits for fd to become ready for events until the deadline; false on a
// time-out or an error.
bool waitFor(int fd, short events, const QElapsedTimer &clock) {
    for (;;) {
        // The clock is started once per exchange, so every wait gets only what is left: after 4.2
        // s, poll waits at most 800 ms.
        const qint64 left = kExchangeMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd request = {fd, events, 0};
        const int ready = poll(&request, 1, static_cast<int>(left));
        // An interrupted poll is retried with the time recomputed.
        if (ready < 0 && errno == EINTR)
            continue;
        // Zero is the time-out and a negative count an error; a hang-up also counts as ready, and
        // the following read or send then reports it.
        return ready > 0;
    }
}

// Everything fd gives until its end, within kMaxBytes and the deadline.
std::optional<QByteArray> readToEnd(int fd, const QElapsedTimer &clock, QString *problem) {
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        if (!waitFor(fd, POLLIN, clock)) {
            *problem = QStringLiteral("nothing whole came within %1 s").arg(kExchangeMs / 1000);
            return std::nullopt;
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *problem = systemError(QStringLiteral("reading failed"));
            return std::nullopt;
        }
        // A read of zero means the peer closed its writing side, as send() does with shutdown once
        // its entries are written.
        if (got == 0)
            return bytes;
        // Checked before appending, so bytes never grows beyond kMaxBytes; exactly kMaxBytes is
        // still accepted.
        if (bytes.size() + got > kMaxBytes) {
            *problem = QStringLiteral("more came than a hand-off brings");
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<int>(got));
    }
}

bool writeAll(int fd, const QByteArray &bytes, const QElapsedTimer &clock) {
    qint64 done = 0;
    while (done < bytes.size()) {
        if (!waitFor(fd, POLLOUT, clock))
            return false;
#ifdef MSG_NOSIGNAL
        // MSG_NOSIGNAL makes writing to a peer that has gone fail with EPIPE instead of raising
        // SIGPIPE.
        const ssize_t sent = ::send(fd, bytes.constData() + done,
                                    static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL);
#else
        const ssize_t sent =
            ::send(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), 0);
#endif
        // An interrupted or would-block send goes back to waitFor, still within the same deadline.
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A send of zero bytes is taken as failure so the loop cannot spin without progress.
        if (sent <= 0)
            return false;
        done += sent;
    }
    return true;
}

// The whole answer; send() accepts only these exact bytes.
const QByteArray kAnswer = "kept\n";

// One peer: of this user, whole, and answered once its entries are kept.
void serve(int client) {
    // One clock for reading and answering: the peer has 5 s in all.
    QElapsedTimer clock;
    clock.start();
    QString problem;
    // The peer is checked before a byte of it is read.
    if (!peerIsThisUser(client)) {
        sendToLog(QStringLiteral("A process of another user tried to hand passwords over; "
                                 "refused."),
                  QStringLiteral("WARNING"));
        return;
    }
    const std::optional<QByteArray> bytes = readToEnd(client, clock, &problem);
    // An empty problem with no entries means bytes came whole but decode() refused them, hence the
    // fallback reason below.
    const std::optional<QList<Entry>> entries = bytes ? decode(*bytes) : std::nullopt;
    if (!entries) {
        sendToLog(QStringLiteral("Handed-over passwords were refused: ") +
                      (problem.isEmpty() ? QStringLiteral("they were not in the expected form")
                                         : problem),
                  QStringLiteral("WARNING"));
        return;
    }
    // Kept before answering, so a sender that reads the answer knows the entries are already in
    // memory; a failed answer leaves them kept.
    keep(*entries);
    writeAll(client, kAnswer, clock);
}

#endif

} // namespace

QString newToken() {
    QByteArray bytes(16, Qt::Uninitialized);
    // Sixteen bytes filled as four 32-bit words; toHex doubles them to 32 lowercase digits, the
    // form isToken() checks.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
    return QString::fromLatin1(bytes.toHex());
}

QByteArray encode(const QList<Entry> &entries) {
    QByteArray bytes;
    for (const Entry &entry : entries)
        bytes += entry.token.toLatin1() + ' ' + entry.password.toUtf8().toBase64() + '\n';
    return bytes;
}

std::optional<QList<Entry>> decode(const QByteArray &bytes) {
    // An empty input is valid and gives no entries; any other must end in a newline, so indexOf
    // below always finds one and end is never -1.
    if (bytes.size() > kMaxBytes || (!bytes.isEmpty() && !bytes.endsWith('\n')))
        return std::nullopt;
    QList<Entry> entries;
    int start = 0;
    while (start < bytes.size()) {
        const int end = bytes.indexOf('\n', start);
        const QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        const int blank = line.indexOf(' ');
        const QByteArray token = line.left(blank);
        const QByteArray encoded = line.mid(blank + 1);
        // A line without a blank is caught here; a second blank stays in the encoded part and
        // fails the base64 check.
        if (blank < 0 || !isToken(token))
            return std::nullopt;
        const auto decoded = QByteArray::fromBase64Encoding(
            encoded, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        // Re-encoding must give back the very text, so forms that decode but are not canonical,
        // such as "cGFzcw" without padding, are refused.
        if (!decoded || decoded.decoded.toBase64() != encoded)
            return std::nullopt;
        const QString password = QString::fromUtf8(decoded.decoded);
        // A round trip through QString turns invalid UTF-8 into replacement characters, so a
        // difference means the bytes were not UTF-8.
        if (password.toUtf8() != decoded.decoded)
            return std::nullopt;
        // An empty password is allowed: its base64 is empty.
        entries.append({QString::fromLatin1(token), password});
    }
    return entries;
}

void keep(const QList<Entry> &entries) {
    QMutexLocker locker(&keptMutex());
    // A token already kept gets the newer password.
    for (const Entry &entry : entries)
        kept().insert(entry.token, entry.password);
}

std::optional<QString> take(const QString &token) {
    QMutexLocker locker(&keptMutex());
    const auto found = kept().constFind(token);
    if (found == kept().constEnd())
        return std::nullopt;
    // Copied and erased under the lock, so two callers cannot both get the same password.
    const QString password = *found;
    kept().erase(found);
    return password;
}

bool channelsExist(const QString &osName) {
    return osName != QLatin1String("Windows");
}

QString socketPath(const QString &instanceFolder) {
    return QDir(instanceFolder).filePath(QStringLiteral("passwords.socket"));
}

#ifdef Q_OS_WIN

// Nothing to hold on Windows; problem() is never empty there, so callers see that it does not
// listen.
struct Listener::Private {};

Listener::Listener(const QString &) {}
Listener::~Listener() = default;

QString Listener::problem() const {
    return QStringLiteral("there is no hand-off socket on Windows");
}

bool send(const QString &, const QList<Entry> &, QString *problem) {
    *problem = QStringLiteral("there is no hand-off socket on Windows");
    return false;
}

std::optional<QList<Entry>> receive(int, QString *problem) {
    *problem = QStringLiteral("there is no hand-off pipe on Windows");
    return std::nullopt;
}

#else

struct Listener::Private {
    // The listening socket, or -1 when it was never made; the destructor closes only what is not
    // -1.
    int socket = -1;
    // The destructor writes to wake[1] to end run()'s poll.
    int wake[2] = {-1, -1};
    QString path;
    QString problem;
    std::unique_ptr<QThread> thread;

    // Serves one peer at a time on its own thread, so a slow peer holds the others for up to 5 s.
    void run() {
        for (;;) {
            pollfd requests[2] = {{socket, POLLIN, 0}, {wake[0], POLLIN, 0}};
            if (poll(requests, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // Checked before accept, so a wake ends the loop even with a peer waiting.
            if (requests[1].revents != 0)
                return;
            const int client = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
            // A failed accept is skipped and listening goes on.
            if (client < 0)
                continue;
            serve(client);
            // Closed after serving whatever the outcome.
            close(client);
        }
    }
};

Listener::Listener(const QString &instanceFolder)
    : d(std::make_unique<Private>()) {
    // Kept so the destructor can remove the socket file.
    d->path = socketPath(instanceFolder);
    sockaddr_un address;
    if (!socketAddress(d->path, &address)) {
        d->problem = d->path + QStringLiteral(" is too long for a socket");
        return;
    }
    // SOCK_CLOEXEC keeps programs this one starts from inheriting the socket.
    d->socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (d->socket < 0) {
        d->problem = systemError(QStringLiteral("no socket"));
        return;
    }
    // Left by an instance that ended without removing it: this one holds
    // the lock now.
    unlink(address.sun_path);
    // Any failure leaves no thread; the destructor then closes whatever was opened.
    if (bind(d->socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        chmod(address.sun_path, 0600) != 0 || listen(d->socket, 16) != 0 ||
        pipe2(d->wake, O_CLOEXEC) != 0) {
        d->problem = systemError(d->path);
        return;
    }
    // Started only when everything succeeded; the lambda reaches d through this, and the
    // destructor joins the thread before d goes.
    d->thread.reset(QThread::create([this] { d->run(); }));
    d->thread->setObjectName(QStringLiteral("password hand-off"));
    d->thread->start();
}

Listener::~Listener() {
    if (d->thread) {
        const char wake = 1;
        // One byte suffices; the write is retried when interrupted.
        while (write(d->wake[1], &wake, 1) < 0 && errno == EINTR) {
        }
        // The socket file is removed only by a listener whose thread ran.
        d->thread->wait();
        unlink(QFile::encodeName(d->path).constData());
    }
    for (const int fd : {d->socket, d->wake[0], d->wake[1]}) {
        if (fd >= 0)
            close(fd);
    }
}

QString Listener::problem() const {
    return d->problem;
}

bool send(const QString &instanceFolder, const QList<Entry> &entries, QString *problem) {
    sockaddr_un address;
    if (!socketAddress(socketPath(instanceFolder), &address)) {
        *problem = socketPath(instanceFolder) + QStringLiteral(" is too long for a socket");
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *problem = systemError(QStringLiteral("no socket"));
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    bool handed = false;
    // No instance listening there makes connect fail, and its errno becomes the reason.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        *problem = systemError(socketPath(instanceFolder));
    } else if (!peerIsThisUser(fd)) {
        // Never tell a password to another user's program.
        *problem = QStringLiteral("the program listening there is another user's");
    } else if (!writeAll(fd, encode(entries), clock) || shutdown(fd, SHUT_WR) != 0) {
        *problem = QStringLiteral("the running instance did not take them");
    } else {
        const std::optional<QByteArray> answer = readToEnd(fd, clock, problem);
        // True only for the exact bytes of kAnswer, read within what is left of the same 5 s.
        handed = answer == kAnswer;
        if (answer && !handed)
            *problem = QStringLiteral("the running instance refused them");
    }
    close(fd);
    return handed;
}

std::optional<QList<Entry>> receive(int fd, QString *problem) {
    QElapsedTimer clock;
    clock.start();
    // A pipe has no peer to check; reading and decoding share one clock as with the socket.
    const std::optional<QByteArray> bytes = readToEnd(fd, clock, problem);
    if (!bytes)
        return std::nullopt;
    const std::optional<QList<Entry>> entries = decode(*bytes);
    if (!entries)
        *problem = QStringLiteral("they were not in the expected form");
    return entries;
}

#endif

} // namespace PasswordHandOff
