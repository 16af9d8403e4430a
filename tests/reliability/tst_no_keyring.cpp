// SPDX-License-Identifier: GPL-3.0-or-later
// No keyring to take passwords: no session bus, a bus without a Secret
// Service, a collection that is locked. Each is a fresh run of the program
// (the store decides once per run), so each runs in a process of its own,
// with a display in its environment as a desktop has: a bus would be
// launched there, an unlock prompt shown and waited for. The first
// password call fails fast and later ones do not wait; the download still
// runs with its password, kept in memory; the window says so once and its
// thread never waits; no file keeps the password.
#include "credential_store.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "reliability_fixture.h"
#include "stubs.h"
#include "testhome.h"
#include "useful_tools.h"
#include "virtualdisplay.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// The store gives up its check after a second; the rest allows a loaded
// machine, far below the 20 s a start once waited.
constexpr qint64 kFirstCallBoundMs = 3000;
// A window thread that waited for the store would stall a second or more.
constexpr qint64 kStallBoundMs = 500;

const char *const kRunVariable = "MARROWVALE_NO_KEYRING_RUN";
const char *const kLockVariable = "MARROWVALE_LOCK_KEYRING";
const QByteArray kUser = "keyring-user";
const QByteArray kPassword = "NoRing-Pw-5e1c";

// Runs dbus-send on this process's session bus; its reply, or empty.
QByteArray busCall(const QStringList &arguments) {
    QProcess call;
    call.start(QStringLiteral("dbus-send"),
               QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                           QStringLiteral("--dest=org.freedesktop.secrets")} +
                   arguments);
    if (!call.waitForFinished(10000) || call.exitCode() != 0)
        return {};
    return call.readAllStandardOutput();
}

// Locks the keyring's login collection as a screen lock or a timeout would.
bool lockKeyring() {
    const QString login = QStringLiteral("/org/freedesktop/secrets/collection/login");
    busCall({QStringLiteral("/org/freedesktop/secrets"),
             QStringLiteral("org.freedesktop.Secret.Service.Lock"),
             QStringLiteral("array:objpath:") + login});
    return busCall({login, QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                    QStringLiteral("string:org.freedesktop.Secret.Collection"),
                    QStringLiteral("string:Locked")})
        .contains("boolean true");
}

// A file under the home that holds the password, or empty.
QString fileWithPassword() {
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (TestHome::readFile(path).contains(kPassword))
            return path;
    }
    return QString();
}

} // namespace

class TestNoKeyring : public QObject {
    Q_OBJECT

private slots:
    void withoutKeyring_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("bus");
        QTest::addColumn<bool>("locked");
        QTest::newRow("no session bus") << QStringList() << false << false;
        QTest::newRow("a bus without a Secret Service")
            << QStringList{QStringLiteral("dbus-run-session"), QStringLiteral("--")} << true
            << false;
        QTest::newRow("a locked collection")
            << QStringList{QStringLiteral(MARROWVALE_WITH_KEYRING)} << true << true;
    }

    void withoutKeyring() {
        QFETCH(QStringList, command);
        QFETCH(bool, bus);
        QFETCH(bool, locked);
        VirtualDisplay display;
        QVERIFY(!display.name().isEmpty());
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kRunVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!bus) {
            environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        }
        if (locked)
            environment.insert(QString::fromLatin1(kLockVariable), QStringLiteral("1"));

        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        command << QCoreApplication::applicationFilePath() << QStringLiteral("oneRun");
        run.start(command.takeFirst(), command);
        QVERIFY(run.waitForStarted());
        const bool ended = run.waitForFinished(240000);
        if (!ended) {
            run.kill();
            run.waitForFinished();
        }
        const QByteArray output = run.readAll();
        QVERIFY2(ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                     output.contains("PASS   : TestNoKeyring::oneRun()"),
                 output.constData());
    }

    // One run of the program without a keyring; only as a child of the above.
    void oneRun() {
        if (qEnvironmentVariableIsEmpty(kRunVariable))
            QSKIP("runs in a process of its own, started by withoutKeyring");
        if (!qEnvironmentVariableIsEmpty(kLockVariable))
            QVERIFY(lockKeyring());
        QVERIFY(Reliability::prepareHome(Reliability::rpcPort()));
        StubPrograms stubs(QDir::homePath());

        // What a start that migrates a stored password does first.
        const QString stored = DbFixtures::gid(0x5701);
        DbRecord addLink = DbFixtures::addLink(stored);
        addLink.insert(QStringLiteral("download_user"), QString::fromLatin1(kUser));
        addLink.insert(QStringLiteral("download_passwd"), QString::fromLatin1(kPassword));
        {
            MarrowvaleDB db;
            QVERIFY(db.insertInDownloadTable({DbFixtures::download(
                stored, QStringLiteral("Single Downloads"), QStringLiteral("stopped"))}));
            QElapsedTimer first;
            first.start();
            QVERIFY(db.insertInAddLinkTable({addLink}));
            QVERIFY2(first.elapsed() <= kFirstCallBoundMs,
                     qPrintable(QString::number(first.elapsed())));
            QVERIFY(CredentialStore::usingMemoryFallback());
            // Each would wait as long as the first if it asked the store again.
            QElapsedTimer later;
            later.start();
            for (int n = 0; n < 20; ++n)
                QCOMPARE(
                    db.searchGidInAddLinkTable(stored)->value(QStringLiteral("download_passwd")),
                    QVariant(QString::fromLatin1(kPassword)));
            QVERIFY2(later.elapsed() <= kFirstCallBoundMs,
                     qPrintable(QString::number(later.elapsed())));
        }

        HttpTestServer server;
        HttpResource file;
        file.size = 256 * 1024;
        file.basicAuthUser = kUser;
        file.basicAuthPassword = kPassword;
        server.setResource("/guarded.bin", file);
        std::unique_ptr<MainWindow> window = Reliability::readyWindow();
        QVERIFY(window);
        QTRY_VERIFY(window->keyring_label->isVisibleTo(window.get()));

        QElapsedTimer sinceTick;
        qint64 longestStall = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this,
                [&] { longestStall = qMax(longestStall, sinceTick.restart()); });
        sinceTick.start();
        ticker.start();
        // The user name and password written into the link, as a browser
        // hands them over.
        const QString link =
            server.url(QStringLiteral("/guarded.bin"))
                .replace(QStringLiteral("://"),
                         QStringLiteral("://%1:%2@")
                             .arg(QString::fromLatin1(kUser), QString::fromLatin1(kPassword)));
        DbRecord record = DbFixtures::addLink(QString());
        record.remove(QStringLiteral("gid"));
        record.insert(QStringLiteral("link"), link);
        record.insert(QStringLiteral("download_path"), Reliability::downloadFolder());
        window->callBack(record, false, QStringLiteral("Single Downloads"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !Reliability::finishedFile(QStringLiteral("guarded.bin")).isEmpty(), 60000);
        ticker.stop();
        QVERIFY(Reliability::sameAsServed(Reliability::finishedFile(QStringLiteral("guarded.bin")),
                                          file.size));
        QVERIFY2(longestStall <= kStallBoundMs, qPrintable(QString::number(longestStall)));
        QVERIFY(window->keyring_label->isVisibleTo(window.get()));
        Reliability::closeWindow(window);

        const QString log = Reliability::logText();
        QCOMPARE(log.count(QStringLiteral("No credential store answered")), 1);
        QVERIFY2(fileWithPassword().isEmpty(), qPrintable(fileWithPassword()));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestNoKeyring)
#include "tst_no_keyring.moc"
