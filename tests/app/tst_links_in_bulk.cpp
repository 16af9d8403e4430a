// SPDX-License-Identifier: GPL-3.0-or-later
// A browser's batch of links, as a browser hands it over: the host it finds
// through the manifest that start-up wrote, run as an ordinary user, writes
// the links into the mailbox; the running instance's browser-links dialog
// lists them, and a queue made from the dialog downloads them through a
// real aria2c from the loopback server.
#include "browser_integration.h"
#include "browser_plugin_queue.h"
#include "credential_store.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "guitestmain.h"
#include "hand_off.h"
#include "httptestserver.h"
#include "instance_lock.h"
#include "logger.h"
#include "mainwindow.h"
#include "testhome.h"
#include "text_queue.h"
#include "unprivileged.h"
#include "useful_tools.h"
#include "virtualdisplay.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr qint64 kFileSize = 300 * 1024;
const QByteArray kReferer = "https://shop.example/downloads";
const QByteArray kCookie = "session=s3cr3t";
const QByteArray kAgent = "ExampleBrowser/1.0";
const QByteArray kPassword = "p@ss:50%off";

QByteArray framed(const QByteArray &body) {
    const quint32 length = static_cast<quint32>(body.size());
    return QByteArray(reinterpret_cast<const char *>(&length), sizeof length) + body;
}

QJsonObject manifest(const QString &browser) {
    const QString folder =
        nativeMessagingFolder(QStringLiteral("Linux"), QDir::homePath(), browser);
    QFile file(QDir(folder).filePath(QStringLiteral("com.marrowvale.mvdchromewrapper.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    object.insert(QStringLiteral("file"), file.fileName());
    return object;
}

// The lock file of this HOME's instance, in its configuration folder.
QString lockPath() {
    return lockFilePath(determineConfigFolder() + QStringLiteral("/instance"));
}

// The process that holds the lock of this HOME, or 0.
pid_t lockHolder() {
    return static_cast<pid_t>(TestHome::lockHolder(lockPath()));
}

} // namespace

class TestLinksInBulk : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QTemporaryDir m_bin;

    // The message of four links: a named one, one the server serves only
    // with the browser's referrer, cookies and user agent, a plain one, and
    // one a browser page can hold but nothing can download (refused before
    // the window sees it).
    QByteArray message() const {
        QJsonArray links;
        links.append(QJsonObject{{QStringLiteral("url"), m_server.url(QStringLiteral("/named"))},
                                 {QStringLiteral("filename"), QStringLiteral("/tmp/chosen.bin")}});
        links.append(
            QJsonObject{{QStringLiteral("url"), m_server.url(QStringLiteral("/guarded.bin"))},
                        {QStringLiteral("referrer"), QString::fromLatin1(kReferer)},
                        {QStringLiteral("cookies"), QString::fromLatin1(kCookie)},
                        {QStringLiteral("useragent"), QString::fromLatin1(kAgent)}});
        links.append(
            QJsonObject{{QStringLiteral("url"), m_server.url(QStringLiteral("/plain.bin"))}});
        links.append(QJsonObject{{QStringLiteral("url"), QStringLiteral("javascript:void(0)")}});
        return framed(QJsonDocument(QJsonObject{{QStringLiteral("url_links"), links}})
                          .toJson(QJsonDocument::Compact));
    }

    // Runs the host the manifest names as the browser does, with arguments,
    // and hands it the message; its exit code.
    int runHost(const QString &program, const QStringList &arguments) {
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The start script runs "marrowvale" from PATH.
        environment.insert(QStringLiteral("PATH"), m_bin.path() + QLatin1Char(':') +
                                                       environment.value(QStringLiteral("PATH")));
        host.setProcessEnvironment(environment);
        Unprivileged::configure(host, program, arguments);
        host.start();
        host.write(message());
        host.closeWriteChannel();
        if (!host.waitForFinished(30000))
            return -1;
        return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    }

    bool headAsked(const QByteArray &path) const {
        for (const RecordedRequest &request : m_server.requests()) {
            if (request.method == "HEAD" && request.path == path &&
                request.headers.value("referer") == kReferer &&
                request.headers.value("cookie").contains(kCookie) &&
                request.headers.value("user-agent") == kAgent)
                return true;
        }
        return false;
    }

    int headRequests(const QByteArray &path) const {
        int count = 0;
        for (const RecordedRequest &request : m_server.requests())
            count += request.method == "HEAD" && request.path == path ? 1 : 0;
        return count;
    }

    // The queue's downloads, once every one is complete; none before.
    QStringList completedGids(const QString &queue) const {
        const std::optional<DbRecord> listed =
            m_window->marrowvale_db->searchCategoryInCategoryTable(queue);
        const QStringList gids =
            listed ? listed->value(QStringLiteral("gid_list")).toStringList() : QStringList();
        for (const QString &gid : gids) {
            const std::optional<DbRecord> row =
                m_window->marrowvale_db->searchGidInDownloadTable(gid);
            if (!row ||
                row->value(QStringLiteral("status")).toString() != QLatin1String("complete"))
                return {};
        }
        return gids;
    }

    // Starts the queue shown as a user does, then checks that its files
    // came whole into the download folder under names.
    void downloadShownQueue(const QString &queue, QStringList names) {
        QTRY_COMPARE_WITH_TIMEOUT(m_window->download_table->rowCount(), names.size(), 10000);
        QTRY_VERIFY(m_window->startQueueAction->isEnabled());
        m_window->startQueueAction->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(completedGids(queue).size(), names.size(), 60000);
        const QByteArray content = HttpTestServer::generatedContent(0, kFileSize);
        QStringList stored;
        for (const QString &gid : completedGids(queue)) {
            // The add-link record holds where the finished file went.
            const QString path = m_window->marrowvale_db->searchGidInAddLinkTable(gid)
                                     ->value(QStringLiteral("download_path"))
                                     .toString();
            stored.append(QFileInfo(path).fileName());
            QVERIFY2(path.startsWith(WindowFixture::downloadFolder()), qPrintable(path));
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QVERIFY(file.readAll() == content);
        }
        stored.sort();
        names.sort();
        QCOMPARE(stored, names);
    }

private slots:
    void initTestCase() {
        QVERIFY(Unprivileged::ensureUser());
        WindowFixture::makeProgramFolders();
        QVERIFY(m_bin.isValid());
        QVERIFY(QFile::link(QStringLiteral(MARROWVALE_BINARY),
                            QDir(m_bin.path()).filePath(QStringLiteral("marrowvale"))));
        QVERIFY(Unprivileged::giveFolder(m_bin.path()));
        HttpResource file;
        file.size = kFileSize;
        file.bytesPerSecond = 512 * 1024;
        m_server.setResource("/named", file);
        m_server.setResource("/plain.bin", file);
        file.requiredReferer = kReferer;
        file.requiredCookie = kCookie;
        file.requiredUserAgent = kAgent;
        m_server.setResource("/guarded.bin", file);
        HttpResource guarded;
        guarded.size = kFileSize;
        guarded.basicAuthUser = "bob";
        guarded.basicAuthPassword = kPassword;
        m_server.setResource("/auth.bin", guarded);
    }

    void init() {
        startCase();
        m_server.clearRequests();
        // What start-up makes before any window: the tables and their categories.
        {
            MarrowvaleDB db;
            QVERIFY(db.createTables());
        }
        QDir(WindowFixture::downloadFolder()).removeRecursively();
        // The lock's folder left by a case that held it as another user.
        QDir(QFileInfo(lockPath()).path()).removeRecursively();
        // What start-up writes for each browser.
        for (const char *browser : {"chromium", "firefox"})
            QVERIFY(browserIntegration(QLatin1String(browser)).jsonDone);
    }

    void cleanup() { endCase(); }

    // The instance is this test's window; the host hands the links over,
    // called with the arguments each browser family gives.
    void batchIntoAQueue_data() {
        QTest::addColumn<QString>("browser");
        QTest::newRow("Chromium: the extension's origin") << "chromium";
        QTest::newRow("Firefox: the manifest's path and the extension's id") << "firefox";
    }
    void batchIntoAQueue() {
        QFETCH(QString, browser);
        openReadyWindow();
        // The test's window is the running instance.
        QCOMPARE(takeInstanceLock().outcome, InstanceLock::Outcome::Taken);
        const auto released = qScopeGuard([] { releaseInstanceLock(); });
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));

        const QJsonObject found = manifest(browser);
        const QString script = found.value(QStringLiteral("path")).toString();
        QCOMPARE(QFileInfo(script).fileName(), QStringLiteral("marrowvale_run_shell"));
        const QStringList arguments =
            browser == QLatin1String("firefox")
                ? QStringList{found.value(QStringLiteral("file")).toString(),
                              found.value(QStringLiteral("allowed_extensions"))
                                  .toArray()
                                  .first()
                                  .toString()}
                : QStringList{
                      found.value(QStringLiteral("allowed_origins")).toArray().first().toString()};
        QCOMPARE(runHost(script, arguments), 0);

        // The window's watcher finds the links and opens the dialog.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->plugin_queue_window_list.size(), 1, 20000);
        QPointer<BrowserPluginQueue> dialog =
            qobject_cast<BrowserPluginQueue *>(m_window->plugin_queue_window_list.first().data());
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QTableWidget *table = dialog->links_table;
        // The rows come from a worker, in one block.
        QTRY_COMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("chosen.bin"));
        QCOMPARE(table->item(2, 1)->text(), m_server.url(QStringLiteral("/plain.bin")));
        // The link nothing can download was refused at the door, with its reason.
        QVERIFY(QString::fromUtf8(TestHome::readFile(logFilePath()))
                    .contains(QStringLiteral("Marrowvale refused the browser's link 4: ")));
        // Names come from the servers, asked with the browser's own headers.
        QTRY_COMPARE_WITH_TIMEOUT(table->item(1, 0)->text(), QStringLiteral("guarded.bin"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(table->item(2, 0)->text(), QStringLiteral("plain.bin"), 20000);
        QVERIFY(headAsked("/guarded.bin"));
        QCOMPARE(headRequests("/named"), 0);

        // A new queue, made from the dialog's box.
        const QString queue = QStringLiteral("From the browser");
        const auto answering = WindowFixture::answerModal([&queue](QWidget *modal) {
            auto *request = qobject_cast<QInputDialog *>(modal);
            QVERIFY(request);
            request->setTextValue(queue);
            request->accept();
        });
        dialog->add_queue_comboBox->setCurrentIndex(dialog->add_queue_comboBox->count() - 1);
        QCOMPARE(dialog->add_queue_comboBox->currentText(), queue);
        QTest::mouseClick(dialog->ok_pushButton, Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());

        // Shown in the queue's view, and started from it.
        downloadShownQueue(queue, {QStringLiteral("chosen.bin"), QStringLiteral("guarded.bin"),
                                   QStringLiteral("plain.bin")});
        // The download, too, was made with the browser's headers.
        bool fetched = false;
        for (const RecordedRequest &request : m_server.requests())
            fetched = fetched || (request.method == "GET" && request.path == "/guarded.bin" &&
                                  request.headers.value("referer") == kReferer);
        QVERIFY(fetched);
    }

    // A text file as a user brings it: Ctrl+O, the file picked in Qt's own
    // file dialog, its links listed, OK into a queue, the files downloaded.
    void textFileByKeyboard() {
        openReadyWindow();
        const QString path = QDir::home().filePath(QStringLiteral("links.txt"));
        QFile list(path);
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The last one needs a user name and password, written as they are.
        QString guarded = m_server.url(QStringLiteral("/auth.bin"));
        guarded.insert(guarded.indexOf(QLatin1String("://")) + 3,
                       QString::fromLatin1("bob:" + kPassword + '@'));
        list.write((m_server.url(QStringLiteral("/plain.bin")) +
                    QStringLiteral("\r\nnot a link\r\n  ") +
                    m_server.url(QStringLiteral("/named")) + QStringLiteral("\r\n") + guarded)
                       .toUtf8());
        list.close();

        const auto picking = WindowFixture::answerModal([&path](QWidget *modal) {
            auto *chooser = qobject_cast<QFileDialog *>(modal);
            QVERIFY(chooser);
            QCOMPARE(chooser->windowTitle(),
                     QStringLiteral("Select the text file that contains links"));
            chooser->selectFile(path);
            // Qt's own dialog reads the chosen file on its accept.
            static_cast<QDialog *>(chooser)->accept();
        });
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->text_queue_window_list.size(), 1, 10000);
        QPointer<TextQueue> dialog =
            qobject_cast<TextQueue *>(m_window->text_queue_window_list.first().data());
        QVERIFY(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->links_table->rowCount(), 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->links_table->item(1, 0)->text(), QStringLiteral("named"),
                                  20000);
        QVERIFY(dialog->skipped_label->text().contains(QLatin1Char('1')));

        const QString queue = QStringLiteral("Scheduled Downloads");
        dialog->add_queue_comboBox->setCurrentText(queue);
        QCOMPARE(dialog->add_queue_comboBox->currentText(), queue);
        QTest::mouseClick(dialog->ok_pushButton, Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
        downloadShownQueue(queue, {QStringLiteral("auth.bin"), QStringLiteral("named"),
                                   QStringLiteral("plain.bin")});
        // Only the user's own file keeps it.
        QVERIFY(QFile::remove(path));
        QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), kPassword));
    }

    // No instance takes the passwords of a hand-off: a credential store
    // keeps them for it under their tokens; without one they are lost (the
    // caller says so). Nothing keeps them in a file.
    void passwordsWithoutAChannel() {
        bool lost = false;
        const QString nowhere = QDir::home().filePath(QStringLiteral("no-instance"));
        QVERIFY(HandOff::storePluginLinks(
            {{{QStringLiteral("link"),
               QString::fromLatin1("https://bob:" + kPassword + "@e.org/f")}}},
            marrowvaleTmpFolder(), HandOff::toRunningInstance(nowhere, &lost)));
        QCOMPARE(lost, CredentialStore::usingMemoryFallback());
        const DbRecordList read = PluginsDB().returnNewLinks();
        QCOMPARE(read.size(), 1);
        const LinkCredentials split =
            splitLinkCredentials(read.first().value(QStringLiteral("link")).toString());
        QCOMPARE(split.user, std::optional<QString>(QStringLiteral("bob")));
        // This process's memory keeps it when no store does: a real
        // hand-off ends here, and the instance finds nothing.
        QCOMPARE(split.password, std::optional<QString>(QString::fromLatin1(kPassword)));
        QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), kPassword));
    }

    // With no instance running, the browser's host leaves one behind, in a
    // session of its own, which opens the dialog and asks the servers for
    // the names of the links it lists.
    void noInstanceRunning() {
        VirtualDisplay screen;
        if (screen.name().isEmpty())
            QSKIP("Xvfb could not be started");
        screen.run(QStringLiteral("openbox"));
        // Stored at the current layout version, so the start keeps this
        // test's engine port.
        m_store.setValue(QStringLiteral("version/version"), 3.2);
        m_store.sync();
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        qputenv("DISPLAY", screen.name().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        const auto restored = qScopeGuard([] { qputenv("QT_QPA_PLATFORM", "offscreen"); });
        const QJsonObject found = manifest(QStringLiteral("chromium"));
        QCOMPARE(
            runHost(found.value(QStringLiteral("path")).toString(),
                    {found.value(QStringLiteral("allowed_origins")).toArray().first().toString()}),
            0);
        QTRY_VERIFY_WITH_TIMEOUT(lockHolder() > 0, 20000);
        const pid_t instance = lockHolder();
        // Started through the program we ran, in this test's HOME: ended by
        // its PID, as at a logout.
        const auto ended = qScopeGuard([instance] {
            ::kill(instance, SIGTERM);
            if (!QTest::qWaitFor([instance] { return lockHolder() != instance; }, 20000))
                qWarning("the instance the host left did not end");
        });
        QTRY_VERIFY_WITH_TIMEOUT(headAsked("/guarded.bin"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(headRequests("/plain.bin") > 0, 10000);
        QCOMPARE(headRequests("/named"), 0);
        QVERIFY(screen.windowShown(QStringLiteral("Marrowvale Download Manager")));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestLinksInBulk)
#include "tst_links_in_bulk.moc"
