// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the whole program as a user does, on its own X display with a
// window manager: the real binary as an ordinary user, its real engine, the
// loopback server. What was running comes back, stopped, after a restart,
// and resumes where it stood.
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "logger.h"
#include "mainwindow.h"
#include "settings.h"
#include "stubs.h"
#include "unprivileged.h"
#include "useful_tools.h"
#include "virtualdisplay.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QProcess>
#include <QSettings>
#include <QTableWidget>

#include <csignal>
#include <memory>

namespace {

const QString kNight = QStringLiteral("Night queue");
const QStringList kFiles = {QStringLiteral("one.bin"), QStringLiteral("two.bin"),
                            QStringLiteral("three.bin")};
constexpr qint64 kSize = 4 * 1024 * 1024;
// Closing must end well within this, whatever the engine does.
constexpr int kClosingBoundMs = 40000;

QString logText() {
    QFile file(logFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QString tempFolder() {
    return QDir::homePath() + QStringLiteral("/.marrowvale");
}

QString downloadFolder() {
    return QDir::homePath() + QStringLiteral("/Downloads/Marrowvale");
}

// Where a finished file lands: the download folder or a type folder in it.
QString finishedFile(const QString &name) {
    QDirIterator files(downloadFolder(), {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

} // namespace

class TestMarrowvaleClosing : public QObject {
    Q_OBJECT

    // Each case has a display of its own, so no key state carries over.
    std::unique_ptr<VirtualDisplay> m_display;
    HttpTestServer m_server;
    std::unique_ptr<StubPrograms> m_stubs;
    std::unique_ptr<QProcess> m_program;

    void serveFiles(qint64 bytesPerSecond) {
        HttpResource file;
        file.size = kSize;
        file.bytesPerSecond = bytesPerSecond;
        for (const QString &name : kFiles)
            m_server.setResource(QByteArray("/") + name.toLatin1(), file);
    }

    QProcessEnvironment programEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display->name());
        return environment;
    }

    void startProgram() {
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        m_program = std::make_unique<QProcess>();
        m_program->setProcessEnvironment(programEnvironment());
        Unprivileged::configure(*m_program, QStringLiteral(MARROWVALE_BINARY), {});
        m_program->start();
        QVERIFY(m_program->waitForStarted());
        QVERIFY(windowShown(QStringLiteral("Marrowvale Download Manager")));
        QTRY_VERIFY2_WITH_TIMEOUT(logText().contains(QStringLiteral("Aria2 is running")),
                                  qPrintable(logText().right(600)), 30000);
    }

    // A second start hands the link over; its dialog's OK has the focus,
    // and a space presses it.
    void addThroughTheDialog(const QString &link) {
        QProcess second;
        second.setProcessEnvironment(programEnvironment());
        Unprivileged::configure(second, QStringLiteral(MARROWVALE_BINARY),
                                {QStringLiteral("--link"), link});
        second.start();
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(m_display->xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                    QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                    QStringLiteral("^Enter Your Link$"),
                                    QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                    QStringLiteral("key"), QStringLiteral("space")}));
    }

    // Keys to the main window, as a user types them.
    bool keys(const QStringList &keys) {
        return m_display->xdotool(
            QStringList{QStringLiteral("search"), QStringLiteral("--sync"),
                        QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^Marrowvale Download Manager$"),
                        QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                        QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")} +
            keys);
    }

    bool windowShown(const QString &title) {
        return QTest::qWaitFor([this, &title] { return m_display->windowShown(title); }, 10000);
    }

    // Waits for the program's end; its exit code, or -1 past the bound.
    int programEnd(int boundMs) {
        if (!m_program->waitForFinished(boundMs))
            return -1;
        return m_program->exitStatus() == QProcess::NormalExit ? m_program->exitCode() : -2;
    }

    bool requested(const QString &name, bool resumedOnly) const {
        for (const RecordedRequest &request : m_server.requests()) {
            const QByteArray range = request.headers.value("range");
            if (request.method == "GET" && request.path == "/" + name.toLatin1() &&
                (!resumedOnly || (range.startsWith("bytes=") && !range.startsWith("bytes=0-"))))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase() { QVERIFY(Unprivileged::ensureUser()); }

    void init() {
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(!m_display->name().isEmpty(), "Xvfb could not be started");
        m_display->run(QStringLiteral("openbox"));
        QDir(QDir::homePath()).removeRecursively();
        QVERIFY(QDir().mkpath(QDir::homePath()));
        QVERIFY(QDir().mkpath(determineConfigFolder()));
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
        store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("no"));
        store.setValue(QStringLiteral("settings/browser-marrowvale"), QStringLiteral("no"));
        store.setValue(QStringLiteral("settings/connections"), 1);
        store.setValue(QStringLiteral("settings/download_path"), downloadFolder());
        store.setValue(QStringLiteral("settings/download_path_temp"), tempFolder());
        store.sync();
        MarrowvaleDB db;
        QVERIFY(db.createTables());
        QVERIFY(db.insertInCategoryTable(DbFixtures::category(kNight)));
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
        serveFiles(40 * 1024);
    }

    void cleanup() {
        // The engine of the window started here, when a failed check left it.
        killAria();
        if (m_program && m_program->state() != QProcess::NotRunning) {
            m_program->terminate();
            m_program->waitForFinished(kClosingBoundMs);
        }
        m_program.reset();
        m_stubs.reset();
        m_display.reset();
    }

    // Three downloads run and a queue is shown with an edited start time;
    // Exit. The program ends with code 0 and its engine with it. Started
    // again, every row is there, stopped, beside its partial and control
    // files; resumed, each asks only for the rest and completes whole.
    void exitKeepsRunningDownloadsForTheNextStart() {
        startProgram();
        for (const QString &name : kFiles) {
            addThroughTheDialog(m_server.url(QLatin1Char('/') + name));
            QTRY_VERIFY_WITH_TIMEOUT(requested(name, false), 20000);
        }
        QTest::qWait(3000);

        // The queue, by keyboard: a click into the category list, the fourth
        // category, then its start time.
        QVERIFY(m_display->xdotool(
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QStringLiteral("^Marrowvale Download Manager$"), QStringLiteral("mousemove"),
             QStringLiteral("--window"), QStringLiteral("%1"), QStringLiteral("100"),
             QStringLiteral("300"), QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(keys({QStringLiteral("Home"), QStringLiteral("Down"), QStringLiteral("Down"),
                      QStringLiteral("Down"), QStringLiteral("Return")}));
        QTest::qWait(1500);
        QVERIFY(keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space"),
                      QStringLiteral("Tab")}));
        QVERIFY(m_display->xdotool({QStringLiteral("type"), QStringLiteral("--delay"),
                                    QStringLiteral("150"), QStringLiteral("6:45")}));
        const qint64 pid = m_program->processId();
        QVERIFY(!TestHome::enginesOf(pid).isEmpty());

        QVERIFY(keys({QStringLiteral("ctrl+q")}));
        QCOMPARE(programEnd(kClosingBoundMs), 0);
        QVERIFY(logText().contains(QStringLiteral("INFO - Marrowvale closed!")));
        QTRY_VERIFY_WITH_TIMEOUT(TestHome::enginesOf(pid).isEmpty(), 10000);
        for (const QString &name : kFiles) {
            QVERIFY2(QFileInfo::exists(QDir(tempFolder()).filePath(name)), qPrintable(name));
            QVERIFY2(
                QFileInfo::exists(QDir(tempFolder()).filePath(name + QStringLiteral(".aria2"))),
                qPrintable(name));
        }

        // Started again (here, in this process, with the same home).
        m_server.clearRequests();
        serveFiles(2 * 1024 * 1024);
        MainWindow window;
        window.endProcess = [](int) {};
        QVERIFY(QTest::qWaitFor([&window] { return window.aria_startup_answer.load(); }, 30000));
        QCOMPARE(window.download_table->rowCount(), kFiles.size());
        const DbRecord queue = window.marrowvale_db->searchCategoryInCategoryTable(kNight).value();
        QCOMPARE(queue.value(QStringLiteral("start_time")).toString(), QStringLiteral("6:45"));
        for (int row = 0; row < kFiles.size(); ++row) {
            QCOMPARE(window.download_table->item(row, 1)->text(), QStringLiteral("stopped"));
            window.download_table->selectionModel()->select(
                window.download_table->model()->index(row, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            window.resumeButtonPressed();
        }
        for (const QString &name : kFiles) {
            QTRY_VERIFY_WITH_TIMEOUT(!finishedFile(name).isEmpty(), 60000);
            QVERIFY2(requested(name, true), qPrintable(name));
            QFile file(finishedFile(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == HttpTestServer::generatedContent(0, kSize),
                     qPrintable(name));
        }
        window.closeAction();
        // closeAction ended this process's engine too, so nothing is left
        // running; the window's own ending waits for its workers.
    }

    // A question waits (the link was added before) when the desktop asks
    // the program to end: it closes as Exit does, and the answered question
    // stores nothing.
    void terminationWhileAQuestionWaits() {
        {
            MarrowvaleDB db;
            DbRecord download = DbFixtures::download(
                DbFixtures::gid(1), QStringLiteral("Single Downloads"), QStringLiteral("complete"));
            DbRecord addLink = DbFixtures::addLink(DbFixtures::gid(1));
            addLink.insert(QStringLiteral("link"), m_server.url(QStringLiteral("/one.bin")));
            addLink.remove(QStringLiteral("after_download"));
            QVERIFY(db.insertInDownloadTable({download}));
            QVERIFY(db.insertInAddLinkTable({addLink}));
        }
        startProgram();
        addThroughTheDialog(m_server.url(QStringLiteral("/one.bin")));
        // The question is a window of its own beside the main window.
        QVERIFY(windowShown(QStringLiteral("marrowvale")));

        QCOMPARE(::kill(static_cast<pid_t>(m_program->processId()), SIGTERM), 0);
        QCOMPARE(programEnd(kClosingBoundMs), 0);
        QVERIFY(logText().contains(QStringLiteral("INFO - Marrowvale closed!")));
        MarrowvaleDB db;
        QCOMPARE(db.returnItemsInDownloadTable().size(), 1);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMarrowvaleClosing)
#include "tst_marrowvale_closing.moc"
