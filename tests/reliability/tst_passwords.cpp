// SPDX-License-Identifier: GPL-3.0-or-later
// Passwords through every path a download takes (added, changed in its
// properties, queued, resumed by a new engine) with a real aria2c, a real
// Secret Service and the loopback server: a password written into a link
// moves to the download's own fields, and neither it nor its base64
// "user:password" form reaches a file under the home, a command line or the
// environment of any process.
#include "data_base.h"
#include "download.h"
#include "download_fixture.h"
#include "httptestserver.h"
#include "settings.h"
#include "testhome.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace {

const QByteArray kUser = "du";
// The password has a colon in it, so a link must carry it percent-encoded while the user:password
// pair built from it holds two colons.
const QByteArray kPassword = "Secr3t:Dl"; // a colon, percent-encoded in the link
const QByteArray kProxyPassword = "Secr3tPx";

// The base64 "user:password" of a basic authorization.
QByteArray basic(const QByteArray &user, const QByteArray &password) {
    QByteArray pair = user;
    pair += ':';
    pair += password;
    return pair.toBase64();
}

// Every form the secrets could take in a byte stream: the raw download password, its
// percent-encoded form as it sits in a link, the base64 basic credentials of the download, the raw
// proxy password and the base64 credentials of the proxy user "pu".
QList<QByteArray> secrets() {
    return {kPassword, QByteArray("Secr3t%3ADl"), basic(kUser, kPassword), kProxyPassword,
            basic("pu", kProxyPassword)};
}

// The secret a text holds, empty when none.
QByteArray secretIn(const QByteArray &text) {
    // Checks the forms in list order and returns the first one found; the list and its base64
    // values are rebuilt on every call.
    for (const QByteArray &secret : secrets()) {
        if (text.contains(secret))
            return secret;
    }
    return {};
}

// Watches every process's command line and environment until stopped.
class ProcessWatch {
public:
    // m_thread is declared after m_running, m_found and m_passes, so they are already initialized
    // when the thread starts reading them here.
    ProcessWatch()
        : m_thread(QThread::create([this] { watch(); })) {
        m_thread->start();
    }
    // stop() may already have run; waiting again on a finished QThread returns at once, so a
    // second call does nothing harmful.
    ~ProcessWatch() { stop(); }
    void stop() {
        m_running = false;
        m_thread->wait();
    }
    // m_found is a plain QString written by the watch thread; read it only after stop(), whose
    // wait orders that write before this read.
    QString found() const { return m_found; }
    // Counts full sweeps of /proc; a caller checks it is above a minimum so an idle watcher cannot
    // pass without having looked.
    int passes() const { return m_passes; }

private:
    // Sweeps every numeric /proc entry except this test process, reading each process's command
    // line and environment; non-numeric entries such as "self" are skipped.
    void watch() {
        const QString self = QString::number(QCoreApplication::applicationPid());
        while (m_running) {
            for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                if (pid == self || !pid.at(0).isDigit())
                    continue;
                for (const char *part : {"cmdline", "environ"}) {
                    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(part)));
                    // Processes of other users, or ones that ended between the listing and the
                    // open, cannot be read and are skipped.
                    if (!file.open(QIODevice::ReadOnly))
                        continue;
                    const QByteArray secret = secretIn(file.readAll());
                    // Only the first finding is kept; later ones are ignored.
                    if (!secret.isEmpty() && m_found.isEmpty())
                        m_found = QStringLiteral("%1 of process %2").arg(QLatin1String(part), pid);
                }
            }
            ++m_passes;
            // A 1 ms pause keeps the sweep nearly continuous; a process that starts and ends
            // between two sweeps is not seen.
            QThread::msleep(1);
        }
    }

    // Atomic because the main thread clears it while the watch thread reads it.
    std::atomic<bool> m_running{true};
    QString m_found;
    std::atomic<int> m_passes{0};
    std::unique_ptr<QThread> m_thread;
};

} // namespace

class TestPasswords : public QObject {
    Q_OBJECT

    HttpTestServer m_server;
    std::unique_ptr<DbHost> m_host;
    std::unique_ptr<ProcessWatch> m_watch;

    QString guardedLink(const char *path) const {
        QString link = m_server.url(QString::fromLatin1(path));
        const QString userInfo =
            QString::fromLatin1(kUser) + QLatin1Char(':') +
            QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(kPassword))) +
            QLatin1Char('@');
        return link.insert(link.indexOf(QLatin1String("://")) + 3, userInfo);
    }

    // Every download also names the test server's own port as its proxy, with user "pu" and its
    // own password, so each request carries a proxy-authorization header that
    // verifyCredentialsSent checks.
    QVariantMap record(const QString &link) const {
        return {{QStringLiteral("link"), link},
                {QStringLiteral("connections"), QStringLiteral("1")},
                {QStringLiteral("limit_value"), QStringLiteral("0")},
                {QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                {QStringLiteral("port"), QString::number(m_server.port())},
                {QStringLiteral("proxy_user"), QStringLiteral("pu")},
                {QStringLiteral("proxy_passwd"), QString::fromLatin1(kProxyPassword)},
                {QStringLiteral("download_path"),
                 QString(QDir::homePath() + QStringLiteral("/Downloads"))}};
    }

    // Empty when tellStatus gives nothing, so a waitFor on a status keeps polling instead of
    // failing.
    QString statusOf(const QString &gid) {
        const std::optional<QVariantMap> status = tellStatus(gid, m_host.get());
        return status ? status->value(QStringLiteral("status")).toString() : QString();
    }

    // Polls every 100 ms and returns false once timeoutMs has passed; callers wrap it in QVERIFY.
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    // The stored link is clean and the download's own fields hold the credentials.
    void verifyMoved(const QString &gid) {
        const DbRecord addLink = m_host->addLink(gid);
        // Any '@' in the stored link fails the check, not only one in a user-info part.
        QVERIFY(!addLink.value(QStringLiteral("link")).toString().contains(QLatin1Char('@')));
        QCOMPARE(addLink.value(QStringLiteral("download_user")).toByteArray(), kUser);
        QCOMPARE(addLink.value(QStringLiteral("download_passwd")).toByteArray(), kPassword);
        QVERIFY(!m_host->download(gid)
                     .value(QStringLiteral("link"))
                     .toString()
                     .contains(QLatin1Char('@')));
    }

    // The server saw the download's credentials, and the proxy its own.
    void verifyCredentialsSent(const char *path) {
        // Every request for the path must carry both headers, retries included, and at least one
        // such request must exist.
        bool seen = false;
        for (const RecordedRequest &request : m_server.requests()) {
            if (request.path != path)
                continue;
            seen = true;
            QCOMPARE(request.headers.value("authorization"),
                     QByteArray("Basic " + basic(kUser, kPassword)));
            QCOMPARE(request.headers.value("proxy-authorization"),
                     QByteArray("Basic " + basic("pu", kProxyPassword)));
        }
        QVERIFY(seen);
    }

private slots:
    void initTestCase() {
        // Settings are written before startAria so the engine comes up on the chosen free RPC port
        // and folders.
        QDir().mkpath(marrowvaleTmpFolder());
        startLogger();
        writeSetting(QStringLiteral("rpc-port"), TestHome::freePort());
        writeSetting(QStringLiteral("download_path"),
                     QString(QDir::homePath() + QStringLiteral("/Downloads")));
        writeSetting(QStringLiteral("download_path_temp"),
                     QString(QDir::homePath() + QStringLiteral("/.marrowvale")));
        HttpResource guarded;
        guarded.size = 64 * 1024;
        guarded.basicAuthUser = kUser;
        guarded.basicAuthPassword = kPassword;
        m_server.setResource("/added.bin", guarded);
        m_server.setResource("/queued-1.bin", guarded);
        m_server.setResource("/queued-2.bin", guarded);
        m_server.setResource("/changed.bin", guarded);
        // 600 KiB at 150 KiB/s takes about four seconds, so a shutdown 1.5 s into the transfer
        // stops it part way.
        HttpResource slow = guarded;
        slow.size = 600 * 1024;
        slow.bytesPerSecond = 150 * 1024;
        m_server.setResource("/resumed.bin", slow);
        m_host = std::make_unique<DbHost>();
        // The watcher starts before the engine, so every engine process from its first moment is
        // under watch.
        m_watch = std::make_unique<ProcessWatch>();
        QCOMPARE(startAria().type(), QVariant::Map);
    }

    void added() {
        const QString gid = DbFixtures::gid(1);
        // The link is checked right after the write, before the engine is asked to fetch anything.
        m_host->addDownload(gid, record(guardedLink("/added.bin")), QStringLiteral("waiting"));
        verifyMoved(gid);
        downloadAria(gid, m_host.get());
        QVERIFY(waitFor([&] { return statusOf(gid) == QLatin1String("complete"); }));
        verifyCredentialsSent("/added.bin");
    }

    // The properties dialog writes the whole record again, with a link typed anew.
    void changedInItsProperties() {
        const QString gid = DbFixtures::gid(2);
        m_host->addDownload(gid, record(m_server.url(QStringLiteral("/nowhere"))),
                            QStringLiteral("stopped"));
        // The record is written again with the user and password cleared and the credentials only
        // in the new link, so the replace path must move them as insert does.
        DbRecord changed = m_host->addLink(gid);
        changed.insert(QStringLiteral("link"), guardedLink("/changed.bin"));
        changed.insert(QStringLiteral("download_user"), QVariant());
        changed.insert(QStringLiteral("download_passwd"), QVariant());
        QVERIFY(m_host->marrowvaleDB().replaceInAddLinkTable({changed}));
        // The download table's link is updated too, since verifyMoved checks both tables.
        QVERIFY(m_host->marrowvaleDB().updateDownloadTable(
            {{{QStringLiteral("gid"), gid},
              {QStringLiteral("link"), changed.value(QStringLiteral("link"))}}}));
        verifyMoved(gid);
        downloadAria(gid, m_host.get());
        QVERIFY(waitFor([&] { return statusOf(gid) == QLatin1String("complete"); }));
        verifyCredentialsSent("/changed.bin");
    }

    // A queue stores its batch in one write of each table.
    void queued() {
        DbRecordList downloads;
        DbRecordList addLinks;
        for (int i = 1; i <= 2; ++i) {
            const QString gid = DbFixtures::gid(10 + i);
            DbRecord download = DbFixtures::download(gid, QStringLiteral("Single Downloads"),
                                                     QStringLiteral("stopped"));
            const QString link = guardedLink(i == 1 ? "/queued-1.bin" : "/queued-2.bin");
            download.insert(QStringLiteral("link"), link);
            downloads.append(download);
            DbRecord addLink = DbFixtures::addLink(gid);
            // Values from record() override the fixture's for the same keys.
            for (auto [key, value] : record(link).toStdMap())
                addLink.insert(key, value);
            addLink.remove(QStringLiteral("after_download"));
            addLinks.append(addLink);
        }
        // One insert per table for both rows, as a queue stores its batch.
        QVERIFY(m_host->marrowvaleDB().insertInDownloadTable(downloads));
        QVERIFY(m_host->marrowvaleDB().insertInAddLinkTable(addLinks));
        for (const DbRecord &download : downloads) {
            const QString gid = download.value(QStringLiteral("gid")).toString();
            verifyMoved(gid);
            downloadAria(gid, m_host.get());
            QVERIFY(waitFor([&] { return statusOf(gid) == QLatin1String("complete"); }));
        }
        verifyCredentialsSent("/queued-1.bin");
        verifyCredentialsSent("/queued-2.bin");
    }

    // The engine ends mid-download; a new one resumes it with the stored credentials.
    void resumedAfterRestart() {
        const QString gid = DbFixtures::gid(20);
        m_host->addDownload(gid, record(guardedLink("/resumed.bin")), QStringLiteral("waiting"));
        downloadAria(gid, m_host.get());
        QVERIFY(waitFor([&] { return statusOf(gid) == QLatin1String("downloading"); }));
        // A pause after the status turns to downloading lets some bytes and the control file be
        // saved before the shutdown.
        QThread::msleep(1500);
        QVERIFY(shutDown());
        // Cleared so the header and range checks below see only the new engine's requests.
        m_server.clearRequests();
        QCOMPARE(startAria().type(), QVariant::Map);
        downloadAria(gid, m_host.get());
        QVERIFY(waitFor([&] { return statusOf(gid) == QLatin1String("complete"); }));
        verifyCredentialsSent("/resumed.bin");
        // Only a range past the start counts: "bytes=230000-" passes, "bytes=0-" does not.
        bool ranged = false;
        for (const RecordedRequest &request : m_server.requests())
            ranged = ranged || (request.headers.value("range").startsWith("bytes=") &&
                                !request.headers.value("range").startsWith("bytes=0-"));
        QVERIFY(ranged);
    }

    // The mailbox of handed-over links keeps the password out of plugins.db and
    // gives it back with the link.
    void handedOver() {
        const QString link = guardedLink("/added.bin");
        PluginsDB plugins;
        QVERIFY(plugins.createTables());
        QVERIFY(plugins.insertInPluginsTable({{{QStringLiteral("link"), link}}}));
        const DbRecordList read = plugins.returnNewLinks();
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().value(QStringLiteral("link")).toString(), link);
    }

    // Runs last: the engine is shut down and the watcher stopped before the home is searched.
    void noSecretAnywhere() {
        QVERIFY(shutDown());
        m_watch->stop();
        QVERIFY(m_watch->passes() > 10);
        QVERIFY2(m_watch->found().isEmpty(), qPrintable(m_watch->found()));
        // The main database is still open: its -wal is read too.
        QStringList read;
        // Every readable file under the home is searched, hidden and system entries included, for
        // any of the secret forms.
        QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            read << QFileInfo(file).fileName();
            const QByteArray secret = secretIn(file.readAll());
            QVERIFY2(secret.isEmpty(), qPrintable(file.fileName() + QStringLiteral(" holds ") +
                                                  QString::fromLatin1(secret)));
        }
        // The files that could hold one were there to look at.
        for (const char *name :
             {"marrowvale.db", "marrowvaledm.log", "plugins.db", "marrowvale.conf"})
            QVERIFY2(read.contains(QLatin1String(name)), name);
    }
};

MARROWVALE_TEST_MAIN(TestPasswords)
#include "tst_passwords.moc"
