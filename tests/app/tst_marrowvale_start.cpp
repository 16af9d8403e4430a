// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program at start: refusal, hand-off to a running instance, the
// browser exchange and the maintenance options, each run of the real binary
// as an ordinary user in this test's own HOME.
#include "data_base.h"
#include "httptestserver.h"
#include "instance_lock.h"
#include "native_messaging.h"
#include "settings.h"
#include "testhome.h"
#include "testmain.h"
#include "unprivileged.h"
#include "virtualdisplay.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <sqlite3.h>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QString configFolder() {
    return QDir::homePath() + QStringLiteral("/.config/marrowvale_download_manager");
}

QString tmpPath(const QString &name) {
    return configFolder() + QStringLiteral("/marrowvale_tmp/") + name;
}

uint programUid() {
    const passwd *user = Unprivileged::dropsRoot() ? getpwnam("marrowvale-test") : nullptr;
    return user ? user->pw_uid : getuid();
}

// The lock of this HOME's instance, in its configuration folder (tests run
// without a runtime folder).
QString instanceFolder() {
    return configFolder() + QStringLiteral("/instance");
}

QString lockPath() {
    return lockFilePath(instanceFolder());
}

QByteArray framed(const QByteArray &body, std::optional<quint32> declared = std::nullopt) {
    const quint32 length = declared.value_or(static_cast<quint32>(body.size()));
    return QByteArray(reinterpret_cast<const char *>(&length), sizeof length) + body;
}

// What another instance looks like from outside: the lock file of this HOME,
// owned by the program's user and locked by this process.
class HeldLock {
public:
    HeldLock() {
        QDir().mkpath(instanceFolder());
        ::chmod(QFile::encodeName(instanceFolder()).constData(), 0700);
        Unprivileged::giveFolder(QDir::homePath());
        const QByteArray path = QFile::encodeName(lockPath());
        m_fd = open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0)
            m_fd = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0 && Unprivileged::dropsRoot())
            fchown(m_fd, programUid(), static_cast<gid_t>(-1));
        m_locked = m_fd >= 0 && lockf(m_fd, F_TLOCK, 0) == 0;
    }
    ~HeldLock() {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool locked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

// Whether some other process holds the lock of this HOME.
bool lockHeldElsewhere() {
    const int fd = open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = lockf(fd, F_TEST, 0) != 0;
    close(fd);
    return held;
}

// The process that holds the lock of this HOME, or 0.
pid_t lockHolder() {
    return static_cast<pid_t>(TestHome::lockHolder(lockPath()));
}

// The session a process runs in.
QString sessionOf(qint64 pid) {
    const QByteArray stat = TestHome::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The fields after the name, which ends with the last ')'.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 3 ? QString::fromLatin1(fields.at(3)) : QString();
}

// The mailbox as the running instance will find it, read with SQLite itself.
QList<QStringList> mailbox() {
    QList<QStringList> rows;
    if (!QFile::exists(tmpPath(QStringLiteral("plugins.db"))))
        return rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(tmpPath(QStringLiteral("plugins.db"))).constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {{QStringLiteral("<cannot open>")}};
    }
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT link, referer, load_cookies, user_agent, header, out, status "
                           "FROM plugins_db_table ORDER BY ID",
                           -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int column = 0; column < 7; ++column) {
                const auto *text = sqlite3_column_text(statement, column);
                row.append(text ? QString::fromUtf8(reinterpret_cast<const char *>(text))
                                : QStringLiteral("<null>"));
            }
            rows.append(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

QStringList linkRow(const QString &link) {
    const QString none = QStringLiteral("<null>");
    return {link, none, none, none, none, none, QStringLiteral("new")};
}

QString browserArgument() {
    return QStringLiteral("chrome-extension://mkcjhdfbgapnolieakbnhmpeofdgclbj/");
}

void setBrowserMarrowvale(const QString &value) {
    const std::unique_ptr<QSettings> store = Settings::openStore();
    // Stored at the current layout version, so the start keeps it and the
    // instance's own engine port.
    store->setValue(QStringLiteral("version/version"), 3.2);
    store->setValue(QStringLiteral("settings/browser-marrowvale"), value);
    store->setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
    store->sync();
}

} // namespace

class TestMarrowvaleStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(Unprivileged::ensureUser());
        // What a start leaves behind, detached or not, becomes this test's.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        // The instances that stay need a display; this one is always there.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // A desktop with a window manager and a tray, where a start in the
        // tray leaves the window hidden.
        m_screen = std::make_unique<VirtualDisplay>();
        m_display = m_screen->name();
        if (m_display.isEmpty()) {
            qWarning("Xvfb did not start; the window cases are skipped");
        } else {
            m_screen->run(QStringLiteral("openbox"));
            m_screen->run(QStringLiteral("trayer"),
                          {QStringLiteral("--SetDockType"), QStringLiteral("true")});
        }
        m_displayPrograms = TestHome::childProcesses();
    }

    // Each case starts from an empty HOME that the program's user owns.
    void init() {
        QDir(QDir::homePath()).removeRecursively();
        QVERIFY(QDir().mkpath(QDir::homePath()));
        QFile::remove(lockPath());
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
    }

    void cleanup() {
        // An instance a browser start left apart: ours, found by the lock of
        // this test's HOME; it closes as at a logout.
        if (m_apart > 0 && lockHolder() == m_apart) {
            ::kill(m_apart, SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(lockHolder() != m_apart, 20000);
        }
        m_apart = 0;
        for (const std::unique_ptr<QProcess> &process : m_running) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                process->waitForFinished(10000);
            }
        }
        m_running.clear();
        endLeftBehind();
    }

    void cleanupTestCase() {
        QFile::remove(lockPath());
        m_screen.reset();
    }

    void administratorIsRefusedEvenForVersion() {
        if (getuid() != 0)
            QSKIP("needs root");
        QProcess process;
        process.start(QStringLiteral(MARROWVALE_BINARY), {QStringLiteral("--version")});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("Do not run marrowvale as root.\n"));
        QVERIFY(!QFile::exists(configFolder()));
        QVERIFY(!QFile::exists(lockPath()));
    }

    void versionAndHelp() {
        QProcess &version = run({QStringLiteral("--version")});
        QCOMPARE(version.exitCode(), 0);
        QCOMPARE(version.readAllStandardOutput(),
                 QByteArray("Marrowvale Download Manager 3.2.0\n"));
        QProcess &help = run({QStringLiteral("--help")});
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.readAllStandardOutput().contains("Download link.(Use \"\" for links)"));
    }

    void bareSecondStartAsksToShowTheWindow() {
        HeldLock lock;
        QVERIFY(lock.locked());
        QProcess &process = run({});
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QFile::exists(tmpPath(QStringLiteral("show-window"))));
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("marrowvale-plugin-ready"))));
        QVERIFY(mailbox().isEmpty());
    }

    void secondStartWithLinkHandsItOver() {
        HeldLock lock;
        QVERIFY(lock.locked());
        const QString link = QStringLiteral("https://example.org/a file.zip?x=1&y=2");
        QProcess &process = run({QStringLiteral("--link"), link});
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(mailbox(), QList<QStringList>{linkRow(link)});
        QVERIFY(QFile::exists(tmpPath(QStringLiteral("marrowvale-plugin-ready"))));
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("show-window"))));
    }

    // An instance that takes no password (none listens) and no credential
    // store: the link waits without it, and the start says so.
    void passwordThatCannotBeHandedOver() {
        HeldLock lock;
        QVERIFY(lock.locked());
        QProcess &process =
            run({QStringLiteral("--link"), QStringLiteral("https://bob:s3cret-pw@example.org/f")});
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
                 QStringLiteral("Marrowvale could not hand the password of a link over to the "
                                "running instance; the link waits there without it.\n"));
        QCOMPARE(mailbox(),
                 QList<QStringList>{linkRow(QStringLiteral("https://bob@example.org/f"))});
        const QByteArray log =
            TestHome::readFile(configFolder() + QStringLiteral("/marrowvaledm.log"));
        QVERIFY(log.contains("WARNING - The passwords of the handed-over links could not reach"));
        QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), "s3cret-pw"));
    }

    void companionsWithoutLinkStoreNothing() {
        HeldLock lock;
        QVERIFY(lock.locked());
        QProcess &process =
            run({QStringLiteral("--referer"), QStringLiteral("https://example.org/"),
                 QStringLiteral("--name"), QStringLiteral("x.zip")});
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(mailbox().isEmpty());
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("marrowvale-plugin-ready"))));
    }

    // A link the engine cannot fetch, or longer than the link field holds, is
    // refused with its reason before anything is stored. (An argument is at
    // most 128 KiB; the browser's test below sends 2 MB.)
    void unfitLinkOnTheCommandLineIsRefused_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("reason");
        const QString scheme = QStringLiteral("it is no http, https, ftp or sftp link");
        QTest::newRow("javascript") << "javascript:alert(1)" << scheme;
        QTest::newRow("file") << "file:///etc/passwd" << scheme;
        QTest::newRow("data") << "data:text/plain,hi" << scheme;
        QTest::newRow("an option") << "-oProxy=http://evil.example" << scheme;
        QTest::newRow("40,000 characters")
            << QString(QStringLiteral("https://example.org/") + QString(40000, QLatin1Char('a')))
            << QStringLiteral("it is longer than the link field holds");
    }
    void unfitLinkOnTheCommandLineIsRefused() {
        QFETCH(QString, link);
        QFETCH(QString, reason);
        HeldLock lock;
        QVERIFY(lock.locked());
        // "--link=" takes a value that starts with "-" too.
        QProcess &process = run({QString(QStringLiteral("--link=") + link)});
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QString(QStringLiteral("Marrowvale refused the link: ") + reason +
                         QStringLiteral(".\n")));
        QVERIFY(mailbox().isEmpty());
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("marrowvale-plugin-ready"))));
    }

    void unfitLinksFromTheBrowserAreRefused() {
        HeldLock lock;
        QVERIFY(lock.locked());
        // A start without the lock logs into the folder an instance made.
        QVERIFY(QDir().mkpath(configFolder()));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        QProcess &process = start({browserArgument()});
        const QByteArray longLink = "https://example.org/" + QByteArray(2 * 1024 * 1024, 'a');
        process.write(framed("{\"url_links\": [{\"url\": \"javascript:alert(1)\"},"
                             " {\"url\": \"https://example.org/kept\"}, {\"url\": \"" +
                             longLink + "\"}]}"));
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(mailbox(),
                 QList<QStringList>{linkRow(QStringLiteral("https://example.org/kept"))});
        const QByteArray log =
            TestHome::readFile(configFolder() + QStringLiteral("/marrowvaledm.log"));
        QVERIFY(
            log.contains("refused the browser's link 1: it is no http, https, ftp or sftp link"));
        QVERIFY(
            log.contains("refused the browser's link 3: it is longer than the link field holds"));
        QVERIFY(!log.contains("javascript"));
    }

    // The greeting comes before the program reads anything: it is waited for
    // before the message is written.
    void browserGreetsFirstAndHandsOverItsLink() {
        HeldLock lock;
        QVERIFY(lock.locked());
        QProcess &process = start({browserArgument()});
        QByteArray answer;
        while (answer.size() < 39 && process.waitForReadyRead(10000))
            answer += process.readAllStandardOutput();
        QCOMPARE(answer, NativeMessaging::greeting());

        process.write(framed("{\"url_links\": [{\"url\": \"https://example.org/c.zip\","
                             "            \"filename\": \"/a/b/c.zip\", \"cookies\": \"\"}]}"));
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());

        QStringList row = linkRow(QStringLiteral("https://example.org/c.zip"));
        row[5] = QStringLiteral("c.zip");
        QCOMPARE(mailbox(), QList<QStringList>{row});
        QVERIFY(QFile::exists(tmpPath(QStringLiteral("marrowvale-plugin-ready"))));
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("show-window"))));
    }

    // A browser that went away before the greeting must not end the start
    // with a signal: the links still reach the mailbox.
    void browserGoneBeforeTheGreeting() {
        HeldLock lock;
        QVERIFY(lock.locked());
        QProcess gone;
        QProcess &host = *m_running.emplace_back(std::make_unique<QProcess>());
        host.setStandardOutputProcess(&gone);
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForFinished(10000));
        Unprivileged::configure(host, QStringLiteral(MARROWVALE_BINARY), {browserArgument()});
        host.start();
        host.write(framed("{\"url_links\": [{\"url\": \"https://example.org/late\"}]}"));
        host.closeWriteChannel();
        QVERIFY(host.waitForFinished(20000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
        QCOMPARE(mailbox(),
                 QList<QStringList>{linkRow(QStringLiteral("https://example.org/late"))});
    }

    // A first start, seen on a display of its own: whether it stays as the
    // instance, and whether its main window shows or waits in the tray.
    void firstStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("browserMarrowvale");
        QTest::addColumn<QString>("window"); // "none", "hidden" or "shown"
        const QStringList browser{browserArgument()};
        const QByteArray noLinks = framed("{\"version\": \"1.0\"}");
        // A browser's host starts the program only for a link it can take,
        // whatever "browser-marrowvale" says.
        QTest::newRow("browser without url_links, browser-marrowvale no")
            << browser << noLinks << "no"
            << "none";
        QTest::newRow("browser without url_links, browser-marrowvale yes")
            << browser << noLinks << "yes"
            << "none";
        QTest::newRow("browser with an empty message, browser-marrowvale yes")
            << browser << framed({}) << "yes"
            << "none";
        QTest::newRow("browser with only a refused link")
            << browser << framed("{\"url_links\": [{\"url\": \"javascript:alert(1)\"}]}") << "yes"
            << "none";
        QTest::newRow("browser with a link")
            << browser << framed("{\"url_links\": [{\"url\": \"https://example.org/\"}]}") << "no"
            << "hidden";
        QTest::newRow("plain start") << QStringList() << QByteArray() << "yes"
                                     << "shown";
        QTest::newRow("--tray") << QStringList{QStringLiteral("--tray")} << QByteArray() << "yes"
                                << "hidden";
        QTest::newRow("--link") << QStringList{QStringLiteral("--link"),
                                               QStringLiteral("https://example.org/file.bin")}
                                << QByteArray() << "no"
                                << "hidden";
    }

    void firstStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        QFETCH(QString, browserMarrowvale);
        QFETCH(QString, window);
        if (m_display.isEmpty())
            QSKIP("Xvfb could not be started");
        setBrowserMarrowvale(browserMarrowvale);
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));

        QProcess &process = start(arguments, displayEnvironment());
        process.write(message);
        process.closeWriteChannel();
        const bool browser = !arguments.isEmpty() && arguments.constFirst() == browserArgument();
        if (window == QLatin1String("none")) {
            QVERIFY(!isRunningAsInstance(process));
            QCOMPARE(process.exitCode(), 0);
            // Nothing was left apart from the host either.
            QVERIFY2(nothingLeftBehind(), qPrintable(m_left.join(QStringLiteral("; "))));
        } else if (browser) {
            QVERIFY(runsApart(process));
            QCOMPARE(mainWindowShown(), window == QLatin1String("shown"));
        } else {
            QVERIFY(isRunningAsInstance(process));
            QCOMPARE(mainWindowShown(), window == QLatin1String("shown"));
        }
        if (browser)
            QCOMPARE(process.readAllStandardOutput(), NativeMessaging::greeting());
    }

    // A link given to a second start reaches the running instance through
    // the mailbox and the flag file, and its add-link dialog opens with it:
    // the dialog's window is mapped and it asks the link's server for the
    // file's name and size.
    void linkGivenToASecondStartOpensTheAddLinkDialog() {
        if (m_display.isEmpty())
            QSKIP("Xvfb could not be started");
        HttpTestServer server;
        HttpResource file;
        file.size = 4096;
        server.setResource("/handed-over.bin", file);
        setBrowserMarrowvale(QStringLiteral("no"));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        QProcess &instance = start({}, environment);
        QVERIFY(isRunningAsInstance(instance));
        QVERIFY(!windowShown("Enter Your Link"));

        const QString link = server.url(QStringLiteral("/handed-over.bin"));
        QProcess &second = run({QStringLiteral("--link"), link});
        QCOMPARE(second.exitCode(), 0);
        const auto asked = [&server] {
            for (const RecordedRequest &request : server.requests()) {
                if (request.method == "HEAD" && request.path == "/handed-over.bin")
                    return true;
            }
            return false;
        };
        // The watcher looks once the instance's engine has answered.
        QTRY_VERIFY_WITH_TIMEOUT(asked(), 30000);
        QVERIFY(windowShown("Enter Your Link"));
        // The flag was taken and the link marked as read.
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("marrowvale-plugin-ready"))));
        QCOMPARE(mailbox().value(0).value(6), QStringLiteral("old"));
        QVERIFY(instance.state() == QProcess::Running);
    }

    // A password written into a handed-over link reaches the server, which
    // refuses "bob:", on each way a link is handed over: --link and the
    // browser's host, to a running instance (over its socket) or to none
    // (kept by the start itself, or piped to the copy it starts apart). No
    // file under the home and no command line of what runs keeps it. This
    // machine's program has no Secret Service (the test's is another
    // user's), so nothing but the hand-off can bring the password.
    void handedOverPasswordReachesTheServer_data() {
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("instanceRunning");
        QTest::newRow("--link, to the running instance") << false << true;
        QTest::newRow("--link, as the instance") << false << false;
        QTest::newRow("browser, to the running instance") << true << true;
        QTest::newRow("browser, to the copy started apart") << true << false;
    }
    void handedOverPasswordReachesTheServer() {
        QFETCH(bool, browser);
        QFETCH(bool, instanceRunning);
        if (m_display.isEmpty())
            QSKIP("Xvfb could not be started");
        const QByteArray password = "p@ss:50%off";
        HttpTestServer server;
        HttpResource file;
        file.size = 300 * 1024;
        file.basicAuthUser = "bob";
        file.basicAuthPassword = password;
        server.setResource("/auth/file.bin", file);
        QString link = server.url(QStringLiteral("/auth/file.bin"));
        link.insert(
            link.indexOf(QLatin1String("://")) + 3,
            QStringLiteral("bob:") +
                QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(password))) +
                QLatin1Char('@'));
        setBrowserMarrowvale(QStringLiteral("no"));
        TestHome::setSetting(QStringLiteral("settings/after-dialog"), QStringLiteral("no"));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        if (instanceRunning)
            QVERIFY(isRunningAsInstance(start({}, displayEnvironment())));

        QProcess &handOff = start(browser ? QStringList{browserArgument()}
                                          : QStringList{QStringLiteral("--link"), link},
                                  displayEnvironment());
        if (browser)
            handOff.write(framed("{\"url_links\": [{\"url\": \"" + link.toUtf8() + "\"}]}"));
        handOff.closeWriteChannel();
        if (browser && !instanceRunning) {
            QVERIFY(runsApart(handOff));
        } else if (instanceRunning) {
            QVERIFY(handOff.waitForFinished(20000));
            QCOMPARE(handOff.exitCode(), 0);
        }

        // The dialog opens with the link; OK has the focus.
        QVERIFY(QTest::qWaitFor(
            [this] { return m_screen->windowShown(QStringLiteral("Enter Your Link")); }, 30000));
        QVERIFY(m_screen->xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                   QStringLiteral("--name"), QStringLiteral("^Enter Your Link$"),
                                   QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                   QStringLiteral("key"), QStringLiteral("space")}));
        const QByteArray content = HttpTestServer::generatedContent(0, file.size);
        QVERIFY(QTest::qWaitFor(
            [&] {
                QDirIterator found(QDir::homePath(), {QStringLiteral("file.bin")}, QDir::Files,
                                   QDirIterator::Subdirectories);
                return found.hasNext() && TestHome::readFile(found.next()) == content;
            },
            30000));

        // Nothing to say: the password went where the link went.
        if (handOff.state() == QProcess::NotRunning)
            QCOMPARE(handOff.readAllStandardError(), QByteArray());
        const QByteArray encoded = QUrl::toPercentEncoding(QString::fromLatin1(password));
        const QByteArray basic = QByteArray("bob:" + password).toBase64();
        for (const QByteArray &secret : {password, encoded, basic})
            QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), secret));
        for (const qint64 pid : TestHome::childProcesses() + QList<qint64>{m_apart}) {
            const QByteArray commandLine = TestHome::procFile(pid, "cmdline");
            for (const QByteArray &secret : {password, encoded, basic})
                QVERIFY2(!commandLine.contains(secret), commandLine.constData());
        }
    }

    // Malformed input from a browser: a defined end, nothing after the
    // greeting, nothing stored, as a second start and as the first one.
    void malformedMessages_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("three length bytes") << QByteArray("\x10\x00\x00", 3);
        QTest::newRow("length 0xFFFFFFFF with ten bytes") << framed("0123456789", 0xFFFFFFFFu);
        QTest::newRow("body shorter than announced")
            << framed("{\"url_links\": [{\"url\": \"https://example.org/\"}]}", 4096);
        QTest::newRow("invalid utf-8")
            << framed("{\"url_links\": [{\"url\": \"https://example.org/\xff\"}]}");
        QTest::newRow("invalid json") << framed("{\"url_links\": [{\"url\": \"https://e");
        QTest::newRow("json that is no object")
            << framed("[{\"url_links\": [{\"url\": \"https://example.org/\"}]}]");
        QTest::newRow("url_links that is no array")
            << framed("{\"url_links\": {\"url\": \"https://example.org/\"}}");
        QTest::newRow("entries that are no objects")
            << framed("{\"url_links\": [\"https://example.org/\", 1, null]}");
        QTest::newRow("url values that are no text")
            << framed("{\"url_links\": [{\"url\": 1}, {\"url\": [\"https://example.org/\"]}]}");
        QTest::newRow("deep nesting") << framed(QByteArray(50000, '[') + QByteArray(50000, ']'));
    }

    void malformedMessages() {
        QFETCH(QByteArray, input);
        {
            HeldLock lock;
            QVERIFY(lock.locked());
            QProcess &second = start({browserArgument()});
            second.write(input);
            second.closeWriteChannel();
            QVERIFY(second.waitForFinished(20000));
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            QCOMPARE(second.readAllStandardOutput(), NativeMessaging::greeting());
        }
        setBrowserMarrowvale(QStringLiteral("yes"));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        QProcess &first = start({browserArgument()});
        first.write(input);
        first.closeWriteChannel();
        // Even with "browser-marrowvale" "yes" (the default) nothing starts.
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(first.readAllStandardOutput(), NativeMessaging::greeting());
        QVERIFY2(nothingLeftBehind(), qPrintable(m_left.join(QStringLiteral("; "))));

        QVERIFY(mailbox().isEmpty());
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("marrowvale-plugin-ready"))));
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("show-window"))));
    }

    void clearWhileAnotherInstanceRuns() {
        QVERIFY(QDir().mkpath(configFolder()));
        {
            MarrowvaleDB dataBase(configFolder() + QStringLiteral("/marrowvale.db"));
            QVERIFY(dataBase.createTables());
            DbRecord queue;
            queue[QStringLiteral("category")] = QStringLiteral("Night queue");
            QVERIFY(dataBase.insertInCategoryTable(queue));
            dataBase.closeConnections();
        }
        setBrowserMarrowvale(QStringLiteral("no"));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));

        QProcess &instance = start({});
        QVERIFY(isRunningAsInstance(instance));

        QProcess &clear = run({QStringLiteral("--clear")});
        QCOMPARE(clear.exitCode(), 0);
        QCOMPARE(clear.readAllStandardOutput(), QByteArray());
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("show-window"))));

        MarrowvaleDB dataBase(configFolder() + QStringLiteral("/marrowvale.db"));
        QVERIFY(!dataBase.categoriesList().contains(QStringLiteral("Night queue")));
        QVERIFY(Settings::openStore()->childGroups().isEmpty());
        QVERIFY(instance.state() == QProcess::Running);
    }

    void defaultRestoresTheSettings() {
        setBrowserMarrowvale(QStringLiteral("no"));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        HeldLock lock;
        QVERIFY(lock.locked());
        QProcess &process = run({QStringLiteral("--default")});
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("Marrowvale restored default\n"));
        QVERIFY(Settings::openStore()->allKeys().isEmpty());
    }

    void concurrentSecondStartsDeliverEachLinkOnce() {
        HeldLock lock;
        QVERIFY(lock.locked());
        QList<QProcess *> starts;
        QList<QStringList> expected;
        for (int i = 0; i < 4; ++i) {
            const QString link = QStringLiteral("https://example.org/file%1.bin").arg(i);
            starts.append(&start({QStringLiteral("--link"), link}));
            expected.append(linkRow(link));
        }
        for (QProcess *process : starts) {
            QVERIFY(process->waitForFinished(20000));
            QCOMPARE(process->exitCode(), 0);
        }
        QList<QStringList> rows = mailbox();
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, expected);
        QVERIFY(QFile::exists(tmpPath(QStringLiteral("marrowvale-plugin-ready"))));
    }

    // With no session bus, nothing the program starts outlives it: Qt's
    // tray icon, accessibility bridge and theme, and the credential store,
    // would have libdbus launch a bus through dbus-launch, which stays. This
    // test is the subreaper of everything the program leaves behind.
    void noSessionBusIsLaunched() {
        if (m_display.isEmpty())
            QSKIP("Xvfb could not be started");
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
            QSKIP("dbus-launch is not installed: no bus could be launched");
        setBrowserMarrowvale(QStringLiteral("no"));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        QProcessEnvironment environment = displayEnvironment();
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        QProcess &program = start({}, environment);
        QVERIFY(isRunningAsInstance(program));
        QVERIFY(mainWindowShown());
        // Closed as at a logout.
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(30000));
        // The engine ends with the program, within a second or two.
        const bool gone = QTest::qWaitFor(
            [this] {
                m_left = leftBehind();
                return m_left.isEmpty();
            },
            10000);
        endLeftBehind();
        QVERIFY2(gone, qPrintable(m_left.join(QStringLiteral("; "))));
        // The credential store is simply unavailable, and says so.
        QVERIFY(TestHome::readFile(configFolder() + QStringLiteral("/marrowvaledm.log"))
                    .contains("No credential store answered (there is no session bus)"));
    }

    // A link planted at the lock name is not written through; the start
    // says why it cannot go on, in the log too, and ends with a failure.
    // --clear and --default need no lock.
    void lockThatCannotBeTaken() {
        const QString victim = QDir::homePath() + QStringLiteral("/victim");
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
        file.close();
        QVERIFY(QDir().mkpath(instanceFolder()));
        QVERIFY(QFile::link(victim, lockPath()));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));

        for (const QStringList &arguments :
             {QStringList(),
              QStringList{QStringLiteral("--link"), QStringLiteral("https://e.org/")},
              QStringList{browserArgument()}}) {
            QProcess &process = run(arguments);
            QCOMPARE(process.exitCode(), 1);
            QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
                     QStringLiteral("Marrowvale cannot take its instance lock: ") + lockPath() +
                         QStringLiteral(" cannot be opened: Too many levels of symbolic links.\n"));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
        QVERIFY(!QFile::exists(tmpPath(QStringLiteral("show-window"))));
        QVERIFY(mailbox().isEmpty());
        QVERIFY(TestHome::readFile(configFolder() + QStringLiteral("/marrowvaledm.log"))
                    .contains("ERROR - Marrowvale cannot take its instance lock: "));
        QCOMPARE(run({QStringLiteral("--default")}).exitCode(), 0);
        QCOMPARE(run({QStringLiteral("--clear")}).exitCode(), 0);
    }

    // The lock belongs to the configuration the instance keeps: a file at
    // the name an earlier version used, made and held by another user,
    // does not keep the program from starting; nor does an instance of a
    // home with the same last name. A home written relative to the working
    // folder is the same home: no second instance of it starts.
    void lockOfThisConfigurationOnly() {
        if (m_display.isEmpty())
            QSKIP("Xvfb could not be started");
        const QList<QByteArray> homePath = QFile::encodeName(QDir::homePath()).split('/');
        const QByteArray oldName = "/tmp/marrowvale_exec_" + homePath.value(2) + ".lock";
        const int foreign = ::open(oldName.constData(), O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
        QVERIFY(foreign >= 0);
        const auto removed = qScopeGuard([&] {
            ::close(foreign);
            ::unlink(oldName.constData());
        });
        QVERIFY(lockf(foreign, F_TLOCK, 0) == 0);

        const QString sameName =
            QDir::homePath() + QStringLiteral("/other/") + QFileInfo(QDir::homePath()).fileName();
        QVERIFY(QDir().mkpath(sameName));
        setBrowserMarrowvale(QStringLiteral("no"));
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        QProcessEnvironment environment = displayEnvironment();
        QProcess &first = start({}, environment);
        QVERIFY(isRunningAsInstance(first));

        environment.insert(QStringLiteral("HOME"), sameName);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           sameName + QStringLiteral("/.config"));
        QProcess &second = start({}, environment);
        QVERIFY(!second.waitForFinished(5000));

        QProcessEnvironment relative = displayEnvironment();
        relative.insert(QStringLiteral("HOME"), QFileInfo(QDir::homePath()).fileName());
        relative.remove(QStringLiteral("XDG_CONFIG_HOME"));
        QProcess &third = *m_running.emplace_back(std::make_unique<QProcess>());
        third.setProcessEnvironment(relative);
        third.setWorkingDirectory(QFileInfo(QDir::homePath()).path());
        Unprivileged::configure(third, QStringLiteral(MARROWVALE_BINARY), {});
        third.start();
        // It asked the first to show its window and ended.
        QVERIFY(third.waitForFinished(20000));
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(lockHolder(), static_cast<pid_t>(first.processId()));
    }

private:
    // Whether this test started the process, or its display runs it.
    bool notLeftBehind(qint64 pid) const {
        return m_displayPrograms.contains(pid) ||
               std::any_of(m_running.cbegin(), m_running.cend(),
                           [pid](const std::unique_ptr<QProcess> &process) {
                               return process->processId() == pid;
                           });
    }

    // The processes a start left behind, as this test's children (zombies
    // reaped), less those it started itself.
    QStringList leftBehind() {
        QStringList left;
        for (const qint64 pid : TestHome::childProcesses()) {
            if (notLeftBehind(pid))
                continue;
            const QByteArray stat = TestHome::procFile(pid, "stat");
            if (stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z")
                ::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG);
            else
                left.append(QString::fromLocal8Bit(TestHome::procFile(pid, "cmdline"))
                                .replace(QChar(0), QLatin1Char(' ')));
        }
        return left;
    }

    // True when nothing shows up left behind for two seconds; what did is
    // in m_left, and is ended.
    bool nothingLeftBehind() {
        const bool found = QTest::qWaitFor(
            [this] {
                m_left = leftBehind();
                return !m_left.isEmpty();
            },
            2000);
        endLeftBehind();
        return !found;
    }

    // Ends, by its process, each process left behind.
    void endLeftBehind() {
        for (const qint64 pid : TestHome::childProcesses()) {
            if (notLeftBehind(pid))
                continue;
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            ::waitpid(static_cast<pid_t>(pid), nullptr, 0);
        }
    }

    QProcess &
    start(const QStringList &arguments,
          const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
        m_running.push_back(std::make_unique<QProcess>());
        QProcess &process = *m_running.back();
        process.setProcessEnvironment(environment);
        Unprivileged::configure(process, QStringLiteral(MARROWVALE_BINARY), arguments);
        process.start();
        process.waitForStarted();
        return process;
    }

    QProcess &run(const QStringList &arguments) {
        QProcess &process = start(arguments);
        process.closeWriteChannel();
        if (!process.waitForFinished(20000))
            qWarning("the program did not end");
        return process;
    }

    QProcessEnvironment displayEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        return environment;
    }

    // True when a browser's host ended with 0 and left the instance as a
    // copy of its own in another session, which the browser's ending of
    // its host leaves alone; the copy is ended at cleanup.
    bool runsApart(QProcess &host) {
        if (!host.waitForFinished(20000) || host.exitCode() != 0)
            return false;
        if (!QTest::qWaitFor([] { return lockHolder() > 0; }, 20000))
            return false;
        m_apart = lockHolder();
        return m_apart != host.processId() &&
               sessionOf(m_apart) != sessionOf(QCoreApplication::applicationPid());
    }

    // True when the process took the lock and is still running its event loop
    // a while later; false when it ended.
    static bool isRunningAsInstance(QProcess &process) {
        for (int i = 0; i < 200 && !lockHeldElsewhere(); ++i) {
            if (process.waitForFinished(50))
                return false;
        }
        return !process.waitForFinished(1500);
    }

    bool mainWindowShown() const { return windowShown("Marrowvale Download Manager"); }

    // Whether a window with this title is mapped on the display within 5 s.
    bool windowShown(const char *name) const {
        return QTest::qWaitFor(
            [this, name] { return m_screen->windowShown(QString::fromLatin1(name)); }, 5000);
    }

    std::vector<std::unique_ptr<QProcess>> m_running;
    QList<qint64> m_displayPrograms; ///< the display's own: Xvfb, openbox, trayer
    QStringList m_left;
    pid_t m_apart = 0;
    std::unique_ptr<VirtualDisplay> m_screen;
    QString m_display;
};

MARROWVALE_TEST_MAIN(TestMarrowvaleStart)
#include "tst_marrowvale_start.moc"
