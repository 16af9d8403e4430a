// SPDX-License-Identifier: GPL-3.0-or-later
// A main window that cannot be built: the error window instead, with the
// failure's text, nothing of the partial window left running, the reset and
// its outcome, and the end of the process when it closes; in this process
// with builders that fail at each step, and the real program on its own X
// display with a database that cannot be opened.
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "error_window.h"
#include "guitestmain.h"
#include "logger.h"
#include "mainwindow.h"
#include "marrowvale_application.h"
#include "stubs.h"
#include "unprivileged.h"
#include "useful_tools.h"
#include "virtualdisplay.h"

#include "buildconfig.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Builder = std::function<std::unique_ptr<MainWindow>()>;

// Reads the whole log file as UTF-8; if the file cannot be opened, readAll gives an empty text, so
// a later contains() check fails rather than crashing.
QString logText() {
    QFile file(logFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The main database's path in the configuration folder; blockDatabase plants a folder here, and
// the expected text in the "database in the constructor" row is built from it.
QString databasePath() {
    return QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db"));
}

// A folder where the main database belongs: SQLite cannot open it, as any user.
void blockDatabase() {
    // Any database file is removed first, so the folder can be created in its place.
    QFile::remove(databasePath());
    QVERIFY(QDir().mkpath(databasePath()));
}

// The engines this process started that still run.
QStringList ownEngines() {
    // Matches engines by this process's PID, so engines from other runs never count.
    return TestHome::enginesOf(QCoreApplication::applicationPid());
}

} // namespace

// Lets a std::function builder travel through QTest data columns and QFETCH; the type is
// registered in initTestCase.
Q_DECLARE_METATYPE(Builder)

class TestErrorWindow : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};

private slots:
    // Registered once, before any data function adds a Builder column.
    void initTestCase() { qRegisterMetaType<Builder>(); }

    // Every case starts from an empty configuration folder, so a database folder planted by one
    // row cannot affect the next.
    void init() {
        QDir(determineConfigFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(determineConfigFolder()));
        QVERIFY(QDir().mkpath(marrowvaleTmpFolder()));
        m_store.clear();
        // A free RPC port for each case avoids a clash with an engine another run left listening.
        m_store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
        m_store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        // Written to disk before any window or builder reads the settings.
        m_store.sync();
    }

    // Each row's builder fails at a later stage: at once, with a non-std value, inside the
    // MainWindow constructor once its workers and engine starter run, and after construction once
    // an engine answers.
    void failedBuildShowsTheErrorWindow_data() {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QString>("shown");
        QTest::newRow("exception before anything started")
            << Builder([]() -> std::unique_ptr<MainWindow> {
                   throw std::runtime_error("no display for the window");
               })
            << QStringLiteral("no display for the window");
        // A thrown int is not a std::exception, so the window must show its fixed generic sentence
        // instead of a message.
        QTest::newRow("something else thrown")
            << Builder([]() -> std::unique_ptr<MainWindow> { throw 7; })
            << QStringLiteral("Something that is not an exception was thrown.");
        // The constructor has started its workers and the engine starter
        // when it finds the database closed.
        QTest::newRow("database in the constructor") << Builder([] {
            blockDatabase();
            return std::make_unique<MainWindow>();
        }) << QStringLiteral("The main database could not be opened: ") + databasePath();
        QTest::newRow("after the constructor, with the engine running")
            << Builder([]() -> std::unique_ptr<MainWindow> {
                   auto window = std::make_unique<MainWindow>();
                   // Waits up to 20 s for the engine's startup answer; the early throws carry
                   // other texts, so a missing engine makes the row fail on the shown text rather
                   // than pass.
                   if (!QTest::qWaitFor([&window] { return window->aria_startup_answer.load(); },
                                        20000))
                       throw std::runtime_error("the engine did not answer");
                   // Confirms an engine really runs, so the row tests that the error path stops
                   // it.
                   if (ownEngines().isEmpty())
                       throw std::runtime_error("no engine runs");
                   throw std::runtime_error("failed with the engine running");
               })
            << QStringLiteral("failed with the engine running");
    }
    void failedBuildShowsTheErrorWindow() {
        QFETCH(Builder, build);
        QFETCH(QString, shown);
        // The returned widget must be the ErrorWindow, proving that the builder's failure was
        // caught and replaced.
        const std::unique_ptr<QWidget> window = openFirstWindow(build, false);
        auto *errorWindow = qobject_cast<ErrorWindow *>(window.get());
        QVERIFY(errorWindow);
        QVERIFY(errorWindow->isVisible());
        QCOMPARE(errorWindow->text_edit->toPlainText(), shown);
        // The log entry puts the " - ERROR - " prefix and a newline before the same text the
        // window shows.
        QVERIFY(logText().contains(
            QStringLiteral(" - ERROR - The main window could not be built:\n") + shown));
        // Nothing of the partial window runs on: no engine, no worker (a
        // running one destroyed with its window would have aborted).
        QTRY_VERIFY_WITH_TIMEOUT(ownEngines().isEmpty(), 10000);

        // Starts at -1, so the compare fails if closing never calls endProcess.
        int ended = -1;
        // Replaced so the close button reports its exit code instead of ending the test runner.
        errorWindow->endProcess = [&ended](int exitCode) { ended = exitCode; };
        errorWindow->close_pushButton->click();
        // Closing the error window ends with status 1, a failure.
        QCOMPARE(ended, 1);
    }

    // Checks the label's fixed lines by index, the read-only text box, and that the buttons run
    // left to right: report, reset, close.
    void showsTheTextsAndReportsTheIssue() {
        ErrorWindow window(QStringLiteral("what failed"));
        // A no-op, so that closing the window at the end of the case leaves the runner alive.
        window.endProcess = [](int) {};
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Marrowvale Download Manager"));
        QCOMPARE(window.minimumSize(), QSize(363, 300));
        QVERIFY(window.text_edit->isReadOnly());
        const QStringList lines = window.label->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(1), QStringLiteral("Do not panic!If you add your download links again,"));
        QCOMPARE(
            lines.at(3),
            QStringLiteral("Please copy this error message and press \"Report Issue\" button"));
        QCOMPARE(lines.at(5), QStringLiteral("We answer you as soon as possible. "));
        QVERIFY(window.report_pushButton->x() < window.reset_pushButton->x());
        QVERIFY(window.reset_pushButton->x() < window.close_pushButton->x());

        // Stub programs under the home record each external program the window starts instead of
        // running it.
        StubPrograms stubs(QDir::homePath());
        // Forcing Linux with GNOME makes the report go through xdg-open; the override is cleared
        // straight after the click so later cases see the real values.
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        window.report_pushButton->click();
        clearOsAndDesktopOverride();
        // Waits for the stub's call, since the program may be launched after click() returns.
        QVERIFY(stubs.waitForCalls(1));
        QCOMPARE(stubs.calls().first(),
                 (QStringList{QStringLiteral("xdg-open"), QStringLiteral(MARROWVALE_ISSUE_URL)}));
    }

    void resetSaysWhetherItWorked_data() {
        QTest::addColumn<bool>("databaseOpens");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("database opens")
            << true
            << QStringLiteral("Marrowvale has been reset. Close this window and start it again.");
        QTest::newRow("database cannot be opened")
            << false
            << QStringLiteral("Marrowvale could not be reset: the download list could not be "
                              "emptied (it cannot be opened)");
    }
    // With an openable database a download row is added first so the reset can be seen to remove
    // it; otherwise the database is blocked and the reset must say it failed.
    void resetSaysWhetherItWorked() {
        QFETCH(bool, databaseOpens);
        QFETCH(QString, outcome);
        const QString gid = DbFixtures::gid(1);
        if (databaseOpens) {
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            QVERIFY(db.insertInDownloadTable(
                {DbFixtures::download(gid, QStringLiteral("Single Downloads"))}));
        } else {
            blockDatabase();
        }
        ErrorWindow window(QStringLiteral("what failed"));
        window.endProcess = [](int) {};
        window.show();
        // The outcome label stays hidden until the reset button is pressed.
        QVERIFY(!window.reset_label->isVisible());
        window.reset_pushButton->click();
        QVERIFY(window.reset_label->isVisible());
        QCOMPARE(window.reset_label->text(), outcome);
        // The reset leaves the window open whatever its outcome.
        QVERIFY(window.isVisible());
        // The settings go either way.
        m_store.sync();
        // The settings are re-read from disk; an empty key list shows they were wiped even when
        // the database part failed.
        QVERIFY(m_store.allKeys().isEmpty());
        if (databaseOpens) {
            MarrowvaleDB db;
            QVERIFY(!db.searchGidInDownloadTable(gid));
        }
    }

    // The real program, as an ordinary user, on its own display: its
    // database cannot be opened, so the error window shows; its reset says
    // it failed, and closing it ends the program with a failure status.
    void wholeProgramShowsItAndEndsWhenClosed() {
        // Creates the ordinary user account that the program will run as.
        QVERIFY(Unprivileged::ensureUser());
        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb could not be started");
        // A window manager on the Xvfb display, which xdotool's windowactivate relies on.
        display.run(QStringLiteral("openbox"));
        // Planted before the home is given to the ordinary user, so that user meets the blocked
        // database too.
        blockDatabase();
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The xcb platform and the DISPLAY value send the program's window to the virtual display
        // rather than to offscreen.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        program.setProcessEnvironment(environment);
        Unprivileged::configure(program, QStringLiteral(MARROWVALE_BINARY), {});
        program.start();
        QVERIFY(program.waitForStarted());
        const QString title = QStringLiteral("Marrowvale Download Manager");
        // Waits up to 20 s for a window with this title; the log check that follows shows it is
        // the error window.
        QVERIFY(QTest::qWaitFor([&] { return display.windowShown(title); }, 20000));
        QVERIFY2(logText().contains(QStringLiteral("The main window could not be built:\nThe main "
                                                   "database could not be opened")),
                 qPrintable(logText().right(600)));

        // The text box has the focus; the reset button is two steps on, the
        // close button three.
        const QStringList toWindow = {QStringLiteral("search"),
                                      QStringLiteral("--sync"),
                                      QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"),
                                      QLatin1Char('^') + title + QLatin1Char('$'),
                                      QStringLiteral("windowactivate"),
                                      QStringLiteral("--sync"),
                                      QStringLiteral("key"),
                                      QStringLiteral("--delay"),
                                      QStringLiteral("150")};
        // The search matches the exact title, --sync waits for activation, and keys are 150 ms
        // apart; Tab, Tab and space press the reset button.
        QVERIFY(display.xdotool(toWindow + QStringList{QStringLiteral("Tab"), QStringLiteral("Tab"),
                                                       QStringLiteral("space")}));
        // A failed reset is logged at ERROR level, and the program must still be running
        // afterwards.
        QTRY_VERIFY2_WITH_TIMEOUT(
            logText().contains(QStringLiteral(" - ERROR - Marrowvale could not be reset: ")),
            qPrintable(logText().right(600)), 10000);
        QVERIFY(program.state() == QProcess::Running);

        // Focus now rests on the reset button, so a single Tab reaches the close button.
        QVERIFY(display.xdotool(toWindow +
                                QStringList{QStringLiteral("Tab"), QStringLiteral("space")}));
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 1 is the failure status that closing the error window gives.
        QCOMPARE(program.exitCode(), 1);
    }
};

// Supplies the main function that runs this GUI test class.
MARROWVALE_GUI_TEST_MAIN(TestErrorWindow)

#include "tst_error_window.moc"
