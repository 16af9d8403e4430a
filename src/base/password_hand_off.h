// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

/// Passwords of links handed over to the running instance (by the browser's
/// host or the command line): never in the mailbox, on a command line or in
/// a file. Each goes with a random token that its mailbox row carries, so a
/// reused row can never give one link another's password, and the instance
/// keeps it in memory only until it reads that row. They travel over a
/// local socket in the instance folder that only peers of this user may
/// use, or through a pipe to a copy of the program this one starts.
namespace PasswordHandOff {

struct Entry {
    QString token;
    QString password;
};

/// The most a hand-off may bring; more is refused unread.
inline constexpr int kMaxBytes = 4 * 1024 * 1024;

/// 32 lowercase hexadecimal digits from the system's random source.
QString newToken();

/// The wire form: a line per entry, its token, a blank and the password's
/// UTF-8 in base64.
QByteArray encode(const QList<Entry> &entries);
/// The entries of the wire form; no value for anything else (a line of
/// another form, a token that is not 32 lowercase hexadecimal digits, a
/// password that is no UTF-8, more than kMaxBytes).
std::optional<QList<Entry>> decode(const QByteArray &bytes);

/// Keeps entries in this process's memory until take() asks for them.
void keep(const QList<Entry> &entries);
/// The password kept with token, once: it is forgotten as it is taken.
std::optional<QString> take(const QString &token);

/// Whether this OS has the socket and the pipe (not Windows, where the
/// credential store always answers).
bool channelsExist(const QString &osName);

/// The socket in the instance folder.
QString socketPath(const QString &instanceFolder);

/// Listens on the socket of the instance folder, on a thread of its own,
/// while it lives, and keeps what peers of this user hand over; others are
/// refused. It answers once it keeps them.
class Listener {
public:
    explicit Listener(const QString &instanceFolder);
    ~Listener();
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    /// Why it does not listen, or empty when it does.
    QString problem() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/// Hands entries over to the instance that listens in instanceFolder, which
/// must run as this user. True once it keeps them; false with the reason.
bool send(const QString &instanceFolder, const QList<Entry> &entries, QString *problem);

/// Reads the wire form from fd to its end (a pipe from the process that
/// started this one), within kMaxBytes and a few seconds; no value, with
/// the reason, when nothing whole came.
std::optional<QList<Entry>> receive(int fd, QString *problem);

} // namespace PasswordHandOff
