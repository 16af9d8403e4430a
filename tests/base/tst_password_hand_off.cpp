// SPDX-License-Identifier: GPL-3.0-or-later
// Passwords on their way to the running instance: the wire form, the socket
// only this user's processes may use, and the pipe to a copy started apart.
#include "logger.h"
#include "password_hand_off.h"
#include "testhome.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using PasswordHandOff::Entry;

// The wireForm data column holds a QList<Entry>, which QTest can store only once it is registered
// as a metatype.
Q_DECLARE_METATYPE(QList<Entry>)

namespace PasswordHandOff {
// Being declared in the PasswordHandOff namespace, this is found by argument-dependent lookup when
// QList<Entry>::operator== compares decoded lists with the expected ones.
bool operator==(const Entry &a, const Entry &b) {
    return a.token == b.token && a.password == b.password;
}
} // namespace PasswordHandOff

namespace {
// 32 lower-case characters that decode accepts; the malformed rows derive a 31-character and an
// upper-case variant from it.
const QString kToken = QStringLiteral("0123456789abcdef0123456789abcdef");
} // namespace

class TestPasswordHandOff : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The socket lives in this temporary folder, at socketPath(folder()).
    QString folder() const { return m_dir.path(); }

private slots:
    // Runs once: the logger must be running for anotherUserIsRefused to find its message in the
    // log, and mode 0700 keeps the socket folder to this user.
    void initTestCase() {
        QVERIFY(QDir().mkpath(QFileInfo(logFilePath()).path()));
        startLogger();
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0700), 0);
    }

    // A new token must be accepted by decode as the token of a well-formed line, and two calls
    // must differ.
    void tokensAreFreshAndWellFormed() {
        const QString one = PasswordHandOff::newToken();
        QVERIFY(PasswordHandOff::decode(one.toLatin1() + " YQ==\n"));
        QVERIFY(one != PasswordHandOff::newToken());
    }

    void wireForm_data() {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::newRow("none") << QList<Entry>();
        QTest::newRow("one") << QList<Entry>{{kToken, QStringLiteral("secret")}};
        QTest::newRow("any characters")
            << QList<Entry>{{kToken, QStringLiteral("p@ss:w%rd \n\t\u00e9\u6f22")},
                            {PasswordHandOff::newToken(), QString()}};
    }
    // encode writes one line per entry, so the "any characters" row, whose password contains a
    // newline, passes only if that newline does not appear raw on the wire; an empty list encodes
    // to no lines and an empty password survives.
    void wireForm() {
        QFETCH(QList<Entry>, entries);
        const QByteArray bytes = PasswordHandOff::encode(entries);
        QCOMPARE(bytes.count('\n'), entries.size());
        const auto decoded = PasswordHandOff::decode(bytes);
        QVERIFY(decoded);
        QVERIFY(*decoded == entries);
    }

    // Anything else is refused whole.
    void malformed_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray token = kToken.toLatin1();
        QTest::newRow("no line end") << token + " YQ==";
        QTest::newRow("no blank") << token + "YQ==\n";
        QTest::newRow("empty line") << QByteArray("\n");
        QTest::newRow("short token") << token.left(31) + " YQ==\n";
        QTest::newRow("upper-case token") << token.toUpper() + " YQ==\n";
        QTest::newRow("no base64") << token + " Y*Q=\n";
        // The base64 field must carry its padding.
        QTest::newRow("base64 not in its own form") << token + " YQ\n";
        QTest::newRow("no UTF-8") << token + " /w==\n";
        QTest::newRow("a second blank") << token + " YQ== YQ==\n";
        // One byte over kMaxBytes is refused, even though the content is nothing but line ends.
        QTest::newRow("too long") << QByteArray(PasswordHandOff::kMaxBytes + 1, '\n');
    }
    void malformed() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!PasswordHandOff::decode(bytes));
    }

    // Kept once: a second take finds nothing.
    void socketHandsOverToThisUser() {
        // An empty problem means the listener is up; it serves only while this object lives.
        PasswordHandOff::Listener listener(folder());
        QCOMPARE(listener.problem(), QString());
        QString problem;
        const QList<Entry> entries{{PasswordHandOff::newToken(), QStringLiteral("first")},
                                   {PasswordHandOff::newToken(), QStringLiteral("second")}};
        QVERIFY2(PasswordHandOff::send(folder(), entries, &problem), qPrintable(problem));
        for (const Entry &entry : entries) {
            // take hands out a password once per token; the second call finds nothing.
            QCOMPARE(PasswordHandOff::take(entry.token), std::optional<QString>(entry.password));
            QVERIFY(!PasswordHandOff::take(entry.token));
        }
        const QString path = PasswordHandOff::socketPath(folder());
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    // No Listener is alive here, so there is no socket to reach and send fails with the system's
    // "No such file" text.
    void noInstanceListening() {
        QString problem;
        QVERIFY(!PasswordHandOff::send(folder(), {{kToken, QStringLiteral("x")}}, &problem));
        QVERIFY2(problem.contains(QLatin1String("No such file")), qPrintable(problem));
    }

    // A process of another user that reaches the socket hands nothing over,
    // and tells nothing: each end checks the other's user.
    void anotherUserIsRefused() {
        if (::geteuid() != 0)
            QSKIP("needs root to run a process as another user");
        PasswordHandOff::Listener listener(folder());
        const QByteArray path = QFile::encodeName(PasswordHandOff::socketPath(folder()));
        // Past the folder's and the socket's modes: only the peer check is left.
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0711), 0);
        QCOMPARE(::chmod(path.constData(), 0666), 0);
        // The child drops to group and then user 65534: the group goes first, because after setuid
        // the process may no longer change it. _exit leaves the parent's cleanup unrun in the
        // child; exit code 2 means the drop failed, 0 means send was refused with the "another
        // user's" message.
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            QString problem;
            const bool handed =
                PasswordHandOff::send(folder(), {{kToken, QStringLiteral("stolen")}}, &problem);
            ::_exit(!handed && problem.contains(QLatin1String("another user's")) ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The folder gets its 0700 mode back before the checks, so a failing check does not leave
        // it open.
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0700), 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(!PasswordHandOff::take(kToken));
        // QTRY_VERIFY retries, because the listener's log line may be written only after the child
        // has exited.
        QTRY_VERIFY(TestHome::readFile(logFilePath())
                        .contains("A process of another user tried to hand passwords over"));
    }

    // Everything is written and the write end closed before receive reads, so receive sees the end
    // of the data; the few bytes fit in the pipe, so the write does not block.
    void pipeToACopy() {
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        const QList<Entry> entries{{kToken, QStringLiteral("piped")}};
        const QByteArray bytes = PasswordHandOff::encode(entries);
        QCOMPARE(::write(ends[1], bytes.constData(), static_cast<size_t>(bytes.size())),
                 ssize_t(bytes.size()));
        ::close(ends[1]);
        QString problem;
        const auto received = PasswordHandOff::receive(ends[0], &problem);
        ::close(ends[0]);
        QVERIFY2(received, qPrintable(problem));
        QVERIFY(*received == entries);
    }
};

MARROWVALE_TEST_MAIN(TestPasswordHandOff)
#include "tst_password_hand_off.moc"
