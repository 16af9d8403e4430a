// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildconfig.h"
#include "checkupdate.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "stubs.h"
#include "useful_tools.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

// Lets HttpResource be a column type in malformed_data.
Q_DECLARE_METATYPE(HttpResource)

namespace {

// The texts below must match the window's texts exactly, since they are compared with QCOMPARE.
const QString kChecking = QStringLiteral("Checking...");
const QString kCheck = QStringLiteral("Check for new update");
const QString kError = QStringLiteral("An error occured while checking for updates.");

// Only body and status are set; every other field keeps its default, so the answer is sent whole
// at full speed.
HttpResource page(const QByteArray &body, int status = 200) {
    HttpResource resource;
    resource.body = body;
    resource.status = status;
    return resource;
}

// A valid answer that only the deadline can stop: 200 bytes at 20 a second.
HttpResource trickled() {
    // The body is 18 bytes, so 182 spaces go in after the opening brace; JSON ignores them, and
    // 200 bytes at 20 a second take 10 s, far past the 2 s deadline.
    HttpResource resource = page("{\"version\": \"3.3\"}");
    resource.body.insert(1, QByteArray(200 - resource.body.size(), ' '));
    resource.bytesPerSecond = 20;
    return resource;
}

} // namespace

// The window asks the loopback server as production asks the project's
// endpoint; only the address and the deadline differ.
class TestCheckUpdate : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    // Loopback server whose answer for each path the cases set just before checking.
    HttpTestServer m_server;
    // Created once for the whole class and cleared in init, so each case sees only its own
    // launches.
    std::unique_ptr<StubPrograms> m_stubs;

    // A 2 s deadline keeps the silent and trickled cases short; every other bound keeps its
    // default.
    UpdateBounds shortDeadline() const {
        UpdateBounds bounds;
        bounds.deadlineMs = 2000;
        return bounds;
    }

    // The status text of the last check, read before its window closes.
    QString m_status;

    // A window on endpoint, checked once: the button reads "Checking..."
    // and is off until the answer, then back; m_status keeps the status text.
    void check(const QString &endpoint) {
        m_status.clear();
        // The window may be deleted once it closes, so only a QPointer holds it.
        QPointer<checkupdate> window = new checkupdate(&m_store, QUrl(endpoint), shortDeadline());
        window->show();
        QTest::mouseClick(window->check_pushButton, Qt::LeftButton);
        // The button must already be off right after the click, before any answer arrives.
        QVERIFY(!window->check_pushButton->isEnabled());
        QCOMPARE(window->check_pushButton->text(), kChecking);
        // Ten seconds leaves room past the 2 s deadline for the answer or the timeout to come
        // back.
        QTRY_VERIFY_WITH_TIMEOUT(window->check_pushButton->isEnabled(), 10000);
        QCOMPARE(window->check_pushButton->text(), kCheck);
        m_status = window->status_label->text();
        window->close();
    }

    // Serves resource at /version and runs one check against it.
    void checkResource(const HttpResource &resource) {
        m_server.setResource("/version", resource);
        check(m_server.url(QStringLiteral("/version")));
    }

    // Expects no program to have been started, neither on Linux nor with the answer's addresses.
    void verifyNothingOpened() {
        QTest::qWait(100); // xdg-open would be started detached
        QCOMPARE(m_stubs->calls(), QList<QStringList>());
    }

private slots:
    void initTestCase() { m_stubs = std::make_unique<StubPrograms>(QDir::homePath()); }
    void init() {
        m_stubs->clear();
        // Linux with GNOME is the base platform; macOsOpensTheRelease and malformed override it
        // again for their own case.
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
    }
    void cleanupTestCase() { clearOsAndDesktopOverride(); }

    void layout() {
        // Removing the window's settings group makes the default 360×250 at (300, 300) the
        // expected geometry.
        m_store.remove(QStringLiteral("checkupdate"));
        checkupdate window(&m_store);
        QCOMPARE(window.windowTitle(), QStringLiteral("Checking for newer version"));
        QCOMPARE(window.size(), QSize(360, 250));
        QCOMPARE(window.pos(), QPoint(300, 300));
        // The labels are collected in findChildren order; the fourth is expected empty until a
        // check runs.
        QStringList texts;
        for (const QLabel *label : window.findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(
            texts,
            (QStringList{
                QStringLiteral("The newest is the best , We recommend to update Marrowvale"),
                QStringLiteral("This is Marrowvale Download Manager version " MARROWVALE_VERSION),
                QStringLiteral("<a href=\"" MARROWVALE_RELEASE_PAGE "\">Release page</a>"),
                QString()}));
        QCOMPARE(window.check_pushButton->text(), kCheck);
    }

    // The three texts; on Linux nothing is opened, whatever the answer offers.
    void answers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("status");
        const QString newer = QStringLiteral("A newer Marrowvale release is available");
        const QString latest = QStringLiteral("Latest version is installed :)");
        // 3.3 given as a JSON number, with download addresses that Linux must ignore, reads as a
        // newer release.
        QTest::newRow("3.3, JSON number")
            << QByteArray("{\"version\": 3.3, \"win64dlurl\": \"https://marrowvale.org/a.exe\","
                          " \"macdlurl\": \"https://marrowvale.org/a.dmg\"}")
            << newer;
        // A single-quoted literal is read as well as strict JSON.
        QTest::newRow("3.2, literal text") << QByteArray("{'version': '3.2'}") << latest;
        // "3.20" compares like the number 3.2, not as a later version, so it reads as the
        // installed one.
        QTest::newRow("3.20, JSON text") << QByteArray("{\"version\": \"3.20\"}") << latest;
        // A version below the installed one is reported as a beta.
        QTest::newRow("3.1, literal number")
            << QByteArray("{'version': 3.1}") << QStringLiteral("You are using beta version");
    }
    void answers() {
        QFETCH(QByteArray, body);
        QFETCH(QString, status);
        checkResource(page(body));
        QCOMPARE(m_status, status);
        verifyNothingOpened();
    }

    // On macOS the browser gets the answer's macOS address (through the
    // stub "open"); the Windows build's ShellExecuteW is not run here.
    void macOsOpensTheRelease() {
        overrideOsAndDesktop(QStringLiteral("Darwin"), std::nullopt);
        checkResource(
            page("{\"version\": \"3.3\", \"win64dlurl\": \"https://marrowvale.org/a.exe\","
                 " \"macdlurl\": \"https://marrowvale.org/a.dmg\"}"));
        QCOMPARE(m_status, QStringLiteral("A newer Marrowvale release is available"));
        QVERIFY(m_stubs->waitForCalls(1));
        QCOMPARE(m_stubs->calls(),
                 (QList<QStringList>{
                     {QStringLiteral("open"), QStringLiteral("https://marrowvale.org/a.dmg")}}));
    }

    // Whatever goes wrong ends in the one error text, the button restored
    // and nothing opened.
    void malformed_data() {
        QTest::addColumn<HttpResource>("resource");
        QTest::addColumn<QString>("os");
        // Rows run on Linux unless an operating system is named.
        const auto row = [](const char *name, const HttpResource &resource,
                            const char *os = "Linux") { QTest::newRow(name) << resource << os; };
        row("empty body", page(""));
        row("HTML page", page("<!DOCTYPE html><html><body><h1>Marrowvale 3.3</h1></body></html>"));
        row("JSON array", page("[{\"version\": 3.3}]"));
        row("nested map",
            page("{\"version\": 3.3, \"downloads\": {\"win64dlurl\": \"https://a/b\"}}"));
        row("no version", page("{\"win64dlurl\": \"https://marrowvale.org/a.exe\"}"));
        row("version null", page("{\"version\": null}"));
        row("version true", page("{\"version\": true}"));
        row("version True", page("{'version': True}"));
        row("version list", page("{\"version\": [3, 3]}"));
        row("version map", page("{\"version\": {\"major\": 3}}"));
        // An empty version text is expected to end in the same error as a missing one.
        row("version empty", page("{\"version\": \"\"}"));
        row("version 3.2.1", page("{\"version\": \"3.2.1\"}"));
        row("version inf", page("{\"version\": \"inf\"}"));
        row("version 1e999 text", page("{\"version\": \"1e999\"}"));
        row("version 1e999 number", page("{\"version\": 1e999}"));
        row("version 1e999 literal", page("{'version': 1e999}"));
        row("truncated literal", page("{'version': '3.3', 'win64dlurl': 'https://marrowvale.or"));
        row("invalid UTF-8", page("{\"version\": \"3.3\", \"note\": \"\xff\xfe\"}"));
        // The explicit length of 20 keeps the two NUL bytes after the 18-byte object.
        row("NUL bytes", page(QByteArray("{\"version\": \"3.3\"}\0\0", 20)));
        // Ten thousand brackets each way make a valid but very deep document after a valid
        // version.
        row("10,000-deep nesting", page("{\"version\": 3.3, \"deep\": " + QByteArray(10000, '[') +
                                        QByteArray(10000, ']') + "}"));
        HttpResource large;
        // 10 MiB of generated body, first with a Content-Length header and then without one.
        large.size = 10 * 1024 * 1024;
        row("10 MiB body", large);
        large.sendContentLength = false;
        row("10 MiB body without length", large);
        HttpResource huge;
        // Declares 2^40 bytes, about a tebibyte, which the window must refuse to wait for.
        huge.size = qint64(1) << 40;
        row("Content-Length of 2^40", huge);
        row("trickled past the deadline", trickled());
        HttpResource dropped = page("{\"version\": \"3.3\",   \"macdlurl\": \"https://a/b.dmg\"}");
        // The connection closes after 10 bytes, inside the object.
        dropped.dropAfter = 10;
        row("connection dropped mid-body", dropped);
        // A valid body does not count when the status is not 200.
        row("404 with a valid body", page("{\"version\": \"3.3\"}", 404));
        row("500 with a valid body", page("{\"version\": \"3.3\"}", 500));
        HttpResource redirect;
        // Redirects leading off HTTP, to file: and to ftp:, must end in the error.
        redirect.redirectTo = "file:///etc/passwd";
        row("redirect to file:", redirect);
        redirect.redirectTo = "ftp://127.0.0.1/version";
        row("redirect to ftp:", redirect);
        // A newer version whose download address is a file: address or a bare path must open
        // nothing and still report the error.
        row("newer, file: address on Windows",
            page("{\"version\": 3.3, \"win64dlurl\": \"file:///C:/Windows/System32/calc.exe\"}"),
            "Windows");
        row("newer, bare path on macOS",
            page("{\"version\": \"3.3\", \"macdlurl\": \"/System/Applications/Calculator.app\"}"),
            "Darwin");
    }
    void malformed() {
        QFETCH(HttpResource, resource);
        QFETCH(QString, os);
        // Each row sets its own platform; rows without one use Linux.
        overrideOsAndDesktop(os, std::nullopt);
        checkResource(resource);
        QCOMPARE(m_status, kError);
        verifyNothingOpened();
    }

    // The request never runs on the window thread: its timers keep ticking
    // while a silent server is asked, until the deadline ends the check.
    void windowStaysLiveWhileTheServerIsSilent() {
        // A silent resource never answers, so only the deadline ends the check.
        HttpResource silent;
        silent.silent = true;
        m_server.setResource("/silent", silent);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        // At 20 ms a tick, the 2 s deadline holds about a hundred.
        ticker.start(20);
        check(m_server.url(QStringLiteral("/silent")));
        QCOMPARE(m_status, kError);
        // The 2 s deadline holds about a hundred ticks; a blocked thread, one.
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
    }

    // Closed mid-check, the window goes at once; a new one checks as usual.
    void closingMidCheck() {
        HttpResource silent;
        silent.silent = true;
        m_server.setResource("/silent", silent);
        // Starting from zero lets the wait below count this window's request alone.
        m_server.clearRequests();
        QPointer<checkupdate> window =
            new checkupdate(&m_store, QUrl(m_server.url(QStringLiteral("/silent"))));
        window->show();
        // Calling the slot directly starts the check without a click.
        window->updateCheck();
        // Waiting for the request to reach the server makes the close fall in the middle of the
        // check.
        QTRY_COMPARE(m_server.requests().size(), 1);
        window->close();
        QTRY_VERIFY(window.isNull());
        // Gives any work left over from the closed check time to run, so a late result would show
        // up in the next check.
        QTest::qWait(200);
        // A fresh window must still get the normal beta answer after the abandoned check.
        checkResource(page("{'version': 3.1}"));
        QCOMPARE(m_status, QStringLiteral("You are using beta version"));
    }

    // The closed window must have stored its geometry, so a new window on the same store opens at
    // 400×280 at (120, 140).
    void remembersItsPlace() {
        auto *window = new checkupdate(&m_store);
        window->show();
        window->resize(400, 280);
        window->move(120, 140);
        window->close();
        checkupdate again(&m_store);
        QCOMPARE(again.size(), QSize(400, 280));
        QCOMPARE(again.pos(), QPoint(120, 140));
    }
};

// Expands to the test program's main for this class.
MARROWVALE_GUI_TEST_MAIN(TestCheckUpdate)
#include "tst_checkupdate.moc"
