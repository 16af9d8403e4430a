// SPDX-License-Identifier: GPL-3.0-or-later
// Queues with the real engine, the loopback server and a real main database:
// the order of work, retries, start and end times on a steered clock, the
// speed limit, stopping and closing; and creating and removing queues.
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "logger.h"
#include "mainwindow.h"
#include "queue.h"
#include "stubs.h"
#include "testhome.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableWidget>

#include <atomic>
#include <memory>
#include <optional>

namespace {

// The category names exactly as the tree model and the category table hold them; show() finds a
// tree row by this text, so a name that differs in any character fails its QVERIFY.
const QString kAll = QStringLiteral("All Downloads");
const QString kSingle = QStringLiteral("Single Downloads");
const QString kScheduled = QStringLiteral("Scheduled Downloads");
const QString kNight = QStringLiteral("Night queue");

// A queue's whole run on the loopback server ends well within this.
constexpr int kQueueBoundMs = 60000;
// Still downloading when the test acts on it.
constexpr qint64 kLongFile = 4 * 1024 * 1024;

// One download of a test queue: its path on the server and stored status.
struct Item {
    // The path the server is asked for, and through gidOf the download's gid as well; two Items
    // with the same path are the same download.
    QByteArray path;
    // Brace-initialising with a path alone, as in {"/a.bin"} or gidOf({path}), leaves the status
    // "stopped", so only entries such as {"/done.bin", "complete"} are stored with another status.
    QString status = QStringLiteral("stopped");
};

// The schedules' clock, started at a chosen time and moved on by hand.
class SteeredClock {
public:
    // Takes over every schedule decision for its lifetime by installing now() as the schedule
    // clock; the test keeps it on the stack so the destructor removes it at the end of the case.
    explicit SteeredClock(const QDateTime &start)
        : m_start(start) {
        // The clock keeps running from start in real time, so waits and timeouts in the test still
        // move it forward.
        m_elapsed.start();
        setScheduleClock([this] { return now(); });
    }
    // Restores the default clock; without this the lambda would keep pointing into a destroyed
    // object.
    ~SteeredClock() { setScheduleClock({}); }
    // Real elapsed time plus every jump so far: started at 10:00:57, after 2.5 s with no jump this
    // reads 10:00:59.5.
    QDateTime now() const { return m_start.addMSecs(m_elapsed.elapsed() + m_jump.load()); }
    // Adds the gap between now and moment to the offset, so now() reads moment at once and then
    // runs on; at 10:01:03 a jumpTo(10:02:00.300) adds 57300 ms.
    void jumpTo(const QDateTime &moment) { m_jump += now().msecsTo(moment); }

private:
    QDateTime m_start;
    QElapsedTimer m_elapsed;
    // Atomic because the offset is written by the test thread while now() may be read through the
    // installed schedule clock from elsewhere.
    std::atomic<qint64> m_jump{0};
};

// Records the tray balloons in the order the window thread shows them.
class BalloonWindow : public MainWindow {
public:
    // Each entry is {title, body}, appended in the order showTrayMessage is called.
    QList<QStringList> balloons;
    // Records the balloon first and then calls the base, so the window's own behaviour is
    // unchanged.
    void showTrayMessage(const QString &title, const QString &body, int timeMs) override {
        balloons.append({title, body});
        MainWindow::showTrayMessage(title, body, timeMs);
    }
};

// The whole log as text; when the file cannot be opened readAll gives nothing, so a contains()
// check fails instead of throwing.
QString logText() {
    QFile file(logFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// One fixed day for every clock time, so the schedule tests compare exact QDateTimes and
// addDays(1) is always the next day.
QDateTime at(int hour, int minute, int second) {
    return QDateTime(QDate(2026, 12, 15), QTime(hour, minute, second));
}

} // namespace

// Each case opens a window on the real engine through WindowTest; init() empties the server's
// request log so requested() sees only that case, and cleanup() ends the case.
class TestMainWindowQueue : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    std::unique_ptr<QTimer> m_firstAnswer;
    // The answerers live as members because they must outlast answerModals until the modal opens;
    // cleanup resets both so none is left to answer a modal in the next case.
    std::unique_ptr<QTimer> m_secondAnswer;

    // A file of size bytes at path, at bytesPerSecond (0: as fast as possible).
    void serve(const QByteArray &path, qint64 size, qint64 bytesPerSecond = 0) {
        // setResource replaces any resource at the same path, which is how a 404 is later turned
        // into a real file.
        HttpResource file;
        file.size = size;
        file.bytesPerSecond = bytesPerSecond;
        m_server.setResource(path, file);
    }

    // Stores the downloads of category, oldest first: the last one is the top row.
    void storeQueue(const QString &category, const QList<Item> &items) {
        // A separate connection to the main database, written before the window opens so the
        // window loads these rows at start.
        MarrowvaleDB db;
        QVERIFY(db.createTables());
        // The category is inserted only when missing, so the default queue can be stored into as
        // well as a new one like kNight.
        if (!db.searchCategoryInCategoryTable(category))
            QVERIFY(db.insertInCategoryTable(DbFixtures::category(category)));
        for (int n = 0; n < items.size(); ++n) {
            // Each item gets its own loopback URL, stored in both the add-link and the download
            // row so the two agree.
            const QString link = m_server.url(QString::fromLatin1(items.at(n).path));
            DbRecord addLink = DbFixtures::addLink(gidOf(items.at(n)));
            addLink.insert(QStringLiteral("link"), link);
            // One connection per download, keeping each download to a single transfer on the
            // server.
            addLink.insert(QStringLiteral("connections"), QStringLiteral("1"));
            addLink.insert(QStringLiteral("download_path"), WindowFixture::downloadFolder());
            // A complete download stays complete when the window opens.
            DbRecord download =
                DbFixtures::download(gidOf(items.at(n)), category, items.at(n).status);
            // Items are inserted in list order, so the first item is the oldest and, as the
            // comment above says, the last is the top row.
            download.insert(QStringLiteral("link"), link);
            QVERIFY(db.insertInDownloadTable({download}));
            QVERIFY(db.insertInAddLinkTable({addLink}));
        }
    }

    // Each path is its own download; its gid is made of the path's length
    // and first letters, so that the tests can name it by its path.
    static QString gidOf(const Item &item) {
        // Up to eight bytes after the leading slash, hex-encoded and padded with '0' to 16
        // characters: "/one.bin" gives 7 bytes, 14 hex digits and two '0'; paths that agree in
        // their first eight characters after the slash share a gid.
        return QString::fromLatin1(item.path.mid(1, 8).toHex()).leftJustified(16, QLatin1Char('0'));
    }

    QString shownCategory() const {
        // The category of the tree index the window currently marks as selected.
        return m_window->current_category_tree_index.data().toString();
    }

    void show(const QString &category) {
        const QList<QStandardItem *> items = m_window->category_tree_model->findItems(category);
        QVERIFY(!items.isEmpty());
        // Calls the selection handler directly rather than clicking, so the panel is loaded for
        // category as a user selection would.
        m_window->categoryTreeSelected(items.first()->index());
        QTRY_COMPARE(shownCategory(), category);
        // Also waits until checking_flag reads 0 before returning, so the panel's widgets hold the
        // shown queue's values when the test acts on them.
        QTRY_COMPARE(m_window->checking_flag.load(), 0);
    }

    // The paths asked for with GET, in order.
    QList<QByteArray> requested() const {
        // Only GET counts, so other requests the engine sends do not enter the order; repeats stay
        // in, which is how a retried download appears twice.
        QList<QByteArray> paths;
        for (const RecordedRequest &request : m_server.requests()) {
            if (request.method == "GET")
                paths.append(request.path);
        }
        return paths;
    }

    QString status(const QByteArray &path) const {
        // An empty string when the gid has no download row, through the empty record from
        // value_or.
        return m_window->marrowvale_db->searchGidInDownloadTable(gidOf({path}))
            .value_or(DbRecord())
            .value(QStringLiteral("status"))
            .toString();
    }

    QString shutdownRow(const QString &category) const {
        // The shutdown field of the queue's row in the window's temporary database; the tests see
        // it go through "wait", "canceled" and "shutdown".
        return m_window->temp_db->returnCategory(category)
            .value_or(DbRecord())
            .value(QStringLiteral("shutdown"))
            .toString();
    }

    // aria2's limit for the download of path, in bytes per second.
    static QString engineLimit(const QByteArray &path) {
        // aria2 answers with the limit as a string of bytes per second: 32 KiB/s reads "32768", no
        // limit "0"; a failed call gives an empty string.
        const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.getOption"), {gidOf({path})});
        return reply.ok ? reply.value.toMap().value(QStringLiteral("max-download-limit")).toString()
                        : QString();
    }

    static QString engineStatus(const QByteArray &path) {
        // Asks only for the status key; the value is read from the reply without checking ok.
        const XmlRpc::Reply reply =
            aria2Call(QStringLiteral("aria2.tellStatus"),
                      {gidOf({path}), QVariantList{QStringLiteral("status")}});
        return reply.value.toMap().value(QStringLiteral("status")).toString();
    }

    QList<QStringList> notifications() const { return WindowFixture::notifications(*m_stubs); }

    // The index of the first notification whose body equals body, or -1; the tests use >= 0 for
    // shown and -1 for never shown.
    int notified(const QString &body) const {
        const QList<QStringList> shown = notifications();
        for (int n = 0; n < shown.size(); ++n) {
            if (shown.at(n).last() == body)
                return n;
        }
        return -1;
    }

    void startShownQueue() {
        // Start must be enabled first; afterwards the window must hold a Queue for the shown
        // category and offer stop.
        QVERIFY(m_window->startQueueAction->isEnabled());
        m_window->startQueueAction->trigger();
        QVERIFY(m_window->queueOf(shownCategory()));
        QVERIFY(m_window->stopQueueAction->isEnabled());
    }

    // Both times of the panel, as the user ticks and sets them.
    void setTimes(const QTime &start, const QTime &end) {
        // Each time is ticked and then set, the order the panel's controls are used by hand.
        m_window->start_checkBox->setChecked(true);
        m_window->start_time_qDataTimeEdit->setTime(start);
        m_window->end_checkBox->setChecked(true);
        m_window->end_time_qDateTimeEdit->setTime(end);
    }

    // Answers the first modal window with first and the one after it with second.
    void answerModals(const std::function<void(QWidget *)> &first,
                      const std::function<void(QWidget *)> &second = {}) {
        // The second answerer is armed only once the first modal has arrived, so it waits for the
        // next modal instead of competing for the first.
        m_firstAnswer = WindowFixture::answerModal([this, first, second](QWidget *modal) {
            if (second)
                m_secondAnswer = WindowFixture::answerModal(second);
            // The first answer runs after the second is armed, because accepting the first modal
            // may open the second at once.
            first(modal);
        });
    }

    // Fails the test when modal is no QMessageBox, then clicks the requested standard button.
    static void clickButton(QWidget *modal, QMessageBox::StandardButton which) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        box->button(which)->click();
    }

private slots:
    // The program folders are made once; every case uses the same ones.
    void initTestCase() { WindowFixture::makeProgramFolders(); }

    void init() {
        // Without arguments here, unlike the monitor tests, which pass "yes".
        startCase();
        m_server.clearRequests();
    }

    // The modal answerers go before endCase so none of them can act on a modal raised while the
    // case is torn down.
    void cleanup() {
        m_firstAnswer.reset();
        m_secondAnswer.reset();
        endCase();
    }

    // Trace for "top row first": four is the top row; flaky gets a 404; one follows; done is
    // complete and never asked for; the next pass tries flaky again.
    void queueDownloadsOneAtATime_data() {
        QTest::addColumn<bool>("bottomFirst");
        QTest::addColumn<QList<QByteArray>>("order");
        // Stored oldest first: one, done (complete), flaky (404 at first), four on top.
        QTest::newRow("top row first")
            << false << QList<QByteArray>{"/four.bin", "/flaky.bin", "/one.bin", "/flaky.bin"};
        QTest::newRow("bottom row first")
            << true << QList<QByteArray>{"/one.bin", "/flaky.bin", "/four.bin", "/flaky.bin"};
    }

    // Each pass goes down the order once; a failed download is tried again
    // in the next pass, a complete one never.
    void queueDownloadsOneAtATime() {
        QFETCH(bool, bottomFirst);
        QFETCH(QList<QByteArray>, order);
        // 96 KiB at 128 KiB/s, about 0.75 s each, so the downloads overlap if the queue ever
        // starts two at once.
        for (const char *path : {"/one.bin", "/done.bin", "/four.bin"})
            serve(path, 96 * 1024, 128 * 1024);
        // flaky.bin answers 404 until it is replaced below, so its first attempt fails.
        HttpResource missing;
        missing.status = 404;
        m_server.setResource("/flaky.bin", missing);
        const QList<Item> items{
            {"/one.bin"}, {"/done.bin", QStringLiteral("complete")}, {"/flaky.bin"}, {"/four.bin"}};
        storeQueue(kScheduled, items);
        openReadyWindow();

        show(kScheduled);
        // Set before starting, as the queue takes its order when it starts.
        m_window->reverse_checkBox->setChecked(bottomFirst);
        startShownQueue();
        // The server finds the file once the queue has gone on.
        QTRY_VERIFY_WITH_TIMEOUT(requested().contains("/flaky.bin"), kQueueBoundMs);
        // Swapped only after the first request, so the first attempt has already failed and only
        // the retry in the next pass can succeed.
        serve("/flaky.bin", 96 * 1024, 128 * 1024);

        QTRY_VERIFY_WITH_TIMEOUT(notified(QStringLiteral("Queue completed!")) >= 0, kQueueBoundMs);
        // The exact GET sequence must match the row's order, including the second flaky.bin.
        QCOMPARE(requested(), order);
        // One at a time: never two files sent at once (the engine may keep a
        // connection open, and each start asks for the file's headers).
        QCOMPARE(m_server.peakTransfers(), 1);
        // Every item, including the one stored complete, ends complete.
        for (const Item &item : items)
            QCOMPARE(status(item.path), QStringLiteral("complete"));
        QCOMPARE(notified(QStringLiteral("Queue Stopped!")), -1);
        // The ended queue lets itself be started again.
        QTRY_VERIFY(m_window->startQueueAction->isEnabled());
        // Stop is disabled once the queue has ended.
        QVERIFY(!m_window->stopQueueAction->isEnabled());
    }

    // wait goes into settings/wait-queue as the pause between two downloads of a queue.
    void endTimeEndsTheQueue_data() {
        QTest::addColumn<QList<int>>("wait");
        QTest::addColumn<bool>("secondStarts");
        // The second download runs when the end minute comes, and stops.
        QTest::newRow("end minute during a download") << QList<int>{0, 0} << true;
        // The pause puts the second download's start on the end minute: it
        // is never handed over.
        QTest::newRow("end minute between two downloads") << QList<int>{0, 1} << false;
    }

    // Only the first download waits for the start time; the end time stops
    // the queue and, with the shutdown armed in the panel as a user arms it,
    // the engine ends, the row says "shutdown" and about 20 s later the
    // system is switched off (the stub sudo, with the password on its input).
    void endTimeEndsTheQueue() {
        // Trace: the clock starts at 10:00:57, start 10:01, end 10:02; first.bin finishes in about
        // half a second, so only the pause decides whether second.bin starts before the end.
        QFETCH(QList<int>, wait);
        QFETCH(bool, secondStarts);
        serve("/first.bin", 64 * 1024, 128 * 1024);
        // second.bin at 64 KiB/s takes about a minute, so it is still running when the clock jumps
        // to the end minute.
        serve("/second.bin", kLongFile, 64 * 1024);
        serve("/third.bin", 64 * 1024, 128 * 1024);
        // The top row is the first.
        storeQueue(kNight, {{"/third.bin"}, {"/second.bin"}, {"/first.bin"}});
        // Two values as the queue reads them, hours then minutes as in queueWaitStartTime.
        m_store.setValue(QStringLiteral("settings/wait-queue"),
                         QVariantList{wait.at(0), wait.at(1)});
        // Balloons keep their order, where detached notify-send calls need not.
        m_store.setValue(QStringLiteral("settings/notification"),
                         QStringLiteral("QT notification"));
        // Synced before the window is built, since the window reads the settings then.
        m_store.sync();
        // Built directly instead of through openReadyWindow so the balloons are recorded from the
        // first one.
        auto *window = new BalloonWindow;
        m_window.reset(window);
        QVERIFY(WindowFixture::engineAnswered(*window));
        // Only balloons whose title starts with "Marrowvale", in the order shown, so other
        // balloons do not disturb the comparison.
        const auto queueBalloons = [window] {
            QList<QStringList> shown;
            for (const QStringList &balloon : window->balloons) {
                if (balloon.first().startsWith(QLatin1String("Marrowvale")))
                    shown.append(balloon);
            }
            return shown;
        };

        show(kNight);
        // The clock is installed only after the panel has loaded, and before the times are set and
        // the queue started.
        SteeredClock clock(at(10, 0, 57));
        setTimes(QTime(10, 1), QTime(10, 2));
        startShownQueue();
        const QString password = QStringLiteral("queue's end");
        m_stubs->requireSudoPassword(password);
        // The sudo found on PATH must be the stub, so the poweroff call lands in the stub's call
        // log.
        QVERIFY(QStandardPaths::findExecutable(QStringLiteral("sudo"))
                    .startsWith(StubPrograms::folder()));
        QTest::mouseClick(m_window->after_checkBox, Qt::LeftButton);
        // Armed before the click, since the click opens the password dialog as a modal.
        answerModals([password](QWidget *modal) {
            auto *request = qobject_cast<QInputDialog *>(modal);
            QVERIFY(request);
            request->setTextValue(password);
            request->accept();
        });
        QTest::mouseClick(m_window->after_pushButton, Qt::LeftButton);
        // The queue now carries the shutdown flag, and its temp row waits for the end.
        QVERIFY(m_window->queueOf(kNight)->after.load());
        QTRY_COMPARE(shutdownRow(kNight), QStringLiteral("wait"));

        // 1.5 s after the start of the clock nothing has been requested: the first download waits
        // for 10:01.
        QTRY_VERIFY(clock.now() >= at(10, 0, 59).addMSecs(500));
        QVERIFY(requested().isEmpty());
        // The first download then starts within ten seconds, and only it.
        QTRY_COMPARE_WITH_TIMEOUT(requested(), QList<QByteArray>{"/first.bin"}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(status("/first.bin"), QStringLiteral("complete"), 10000);
        if (secondStarts) {
            // Without waiting for another minute.
            QTRY_VERIFY_WITH_TIMEOUT(requested().contains("/second.bin"), 5000);
            QTRY_COMPARE(status("/second.bin"), QStringLiteral("downloading"));
        } else {
            // With the pause the next start would fall on 10:02, the end minute, so second.bin
            // stays stopped.
            QTest::qWait(3000);
            QCOMPARE(status("/second.bin"), QStringLiteral("stopped"));
        }
        // Puts the clock past the end time so the queue ends; the extra 300 ms moves it clear of
        // the minute boundary.
        clock.jumpTo(at(10, 2, 0).addMSecs(300));

        // The stop comes first, then the shutdown warning, then the completion; this order is why
        // balloons are used instead of notify-send.
        const QList<QStringList> ending{
            {QStringLiteral("Marrowvale"), QStringLiteral("Queue Stopped!")},
            {QStringLiteral("Marrowvale is shutting down"),
             QStringLiteral("your system in 20 seconds")},
            {QStringLiteral("Marrowvale"), QStringLiteral("Queue completed!")}};
        QTRY_COMPARE_WITH_TIMEOUT(queueBalloons(), ending, 15000);
        QCOMPARE(status("/second.bin"), QStringLiteral("stopped"));
        QCOMPARE(shutdownRow(kNight), QStringLiteral("shutdown"));
        // The engine is ended before the shutdown, as the log line shows.
        QVERIFY(logText().contains(QStringLiteral("Aria2 Shutdown : OK")));
        QCOMPARE(requested().contains("/second.bin"), secondStarts);
        QVERIFY(!requested().contains("/third.bin"));
        // The queue's start flag is cleared once it ends.
        QVERIFY(!m_window->queueOf(kNight)->start.load());
        const QStringList poweroff{QStringLiteral("sudo"), QStringLiteral("-S"),
                                   QStringLiteral("poweroff")};
        // The poweroff call comes about 20 s after the warning, hence the 30 s timeout.
        QTRY_VERIFY_WITH_TIMEOUT(m_stubs->calls().contains(poweroff), 30000);
        QTRY_VERIFY(m_stubs->calls().contains(
            QStringList{QStringLiteral("sudo:password"), QStringLiteral("right")}));
        // The password must not have been written to any file below the home folder.
        QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), password.toUtf8()));
    }

    void queueWaitStartTime_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("start");
        // 10:58 plus 5 minutes is 11:03; second 40 is above 30, so 11:04; the minute has no
        // leading zero.
        QTest::newRow("second above 30 adds a minute") << QTime(10, 58, 40) << 0 << 5 << "11:4";
        QTest::newRow("second 30 adds none") << QTime(10, 58, 30) << 0 << 5 << "11:3";
        QTest::newRow("second 31 adds one") << QTime(10, 58, 31) << 0 << 5 << "11:4";
        QTest::newRow("past midnight") << QTime(23, 58, 40) << 0 << 5 << "0:4";
        QTest::newRow("hours and minutes") << QTime(10, 30, 0) << 1 << 59 << "12:29";
        // 23:30 plus 1:59 is 25:29, plus one minute for second 31 is 25:30, which wraps past
        // midnight to 1:30.
        QTest::newRow("both overflow") << QTime(23, 30, 31) << 1 << 59 << "1:30";
    }

    void queueWaitStartTime() {
        QFETCH(QTime, now);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, start);
        QCOMPARE(::queueWaitStartTime(now, hours, minutes), start);
    }

    void nextMinuteOfDay_data() {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QDateTime>("next");
        // The next moment whose hour and minute match time, at second 0, today or tomorrow.
        QTest::newRow("later today") << at(10, 4, 59) << "10:05" << false << at(10, 5, 0);
        // With current true a time equal to from's minute returns from itself; with false it is
        // the same minute the next day.
        QTest::newRow("the current minute counts")
            << at(10, 5, 30) << "10:05" << true << at(10, 5, 30);
        QTest::newRow("the current minute is tomorrow's")
            << at(10, 5, 30) << "10:05" << false << at(10, 5, 0).addDays(1);
        QTest::newRow("earlier is tomorrow")
            << at(23, 59, 10) << "0:00" << true << at(0, 0, 0).addDays(1);
    }

    void nextMinuteOfDay() {
        QFETCH(QDateTime, from);
        QFETCH(QString, time);
        QFETCH(bool, current);
        QFETCH(QDateTime, next);
        QCOMPARE(::nextMinuteOfDay(from, time, current), next);
    }

    // Apply takes the panel's limit for the queue shown; the queue keeps it
    // for its next download while the panel shows another queue; unticking
    // lifts it. A stop ends the download at once and cancels only this
    // queue's shutdown.
    void limitAndStop() {
        // a.bin takes about three seconds at 64 KiB/s, long enough for the limit to be applied
        // while it runs.
        serve("/a.bin", 192 * 1024, 64 * 1024);
        serve("/b.bin", 64 * 1024);
        serve("/c.bin", kLongFile, 64 * 1024);
        storeQueue(kNight, {{"/c.bin"}, {"/b.bin"}, {"/a.bin"}});
        openReadyWindow();
        // Stored after the window opened, which turns every queue's options off.
        const DbRecord otherBefore{{QStringLiteral("category"), kScheduled},
                                   {QStringLiteral("start_time_enable"), QStringLiteral("yes")},
                                   {QStringLiteral("start_time"), QStringLiteral("5:05")},
                                   {QStringLiteral("end_time_enable"), QStringLiteral("no")},
                                   {QStringLiteral("end_time"), QStringLiteral("23:30")},
                                   {QStringLiteral("reverse"), QStringLiteral("yes")},
                                   {QStringLiteral("limit_enable"), QStringLiteral("no")},
                                   {QStringLiteral("limit_value"), QStringLiteral("2.5M")},
                                   {QStringLiteral("after_download"), QStringLiteral("no")},
                                   {QStringLiteral("gid_list"), QStringList()}};
        // Written over the Scheduled record with an empty gid_list, so the panel for that queue
        // shows these values.
        QVERIFY(m_window->marrowvale_db->updateCategoryTable({otherBefore}));
        // A temp queue row for Scheduled waiting to shut down, so the stop below can be seen to
        // leave it alone.
        QVERIFY(m_window->temp_db->insertInQueueTable(kScheduled));
        QVERIFY(m_window->temp_db->updateQueueTable(
            {{QStringLiteral("category"), kScheduled},
             {QStringLiteral("shutdown"), QStringLiteral("wait")}}));

        show(kNight);
        startShownQueue();
        QTRY_COMPARE_WITH_TIMEOUT(status("/a.bin"), QStringLiteral("downloading"), 10000);
        // The limit and shutdown frame shows for a queue that is running.
        QVERIFY(m_window->limit_after_frame->isVisibleTo(m_window.get()));
        m_window->limit_checkBox->setChecked(true);
        m_window->limit_spinBox->setValue(32);
        m_window->limit_comboBox->setCurrentText(QStringLiteral("KiB/s"));
        m_window->limit_pushButton->click();
        // The engine receives the limit for the running download: 32 KiB/s is 32768 bytes per
        // second.
        QTRY_COMPARE(engineLimit("/a.bin"), QStringLiteral("32768"));

        // Another queue's panel is loaded while the next downloads start:
        // they keep this queue's order and limit.
        show(kScheduled);
        // The Scheduled panel shows its own record: reverse ticked, limit off at 2.5.
        QVERIFY(m_window->reverse_checkBox->isChecked());
        QVERIFY(!m_window->limit_checkBox->isChecked());
        QCOMPARE(m_window->limit_spinBox->value(), 2.5);
        QTRY_VERIFY_WITH_TIMEOUT(requested().contains("/c.bin"), 20000);
        QCOMPARE(requested(), (QList<QByteArray>{"/a.bin", "/b.bin", "/c.bin"}));
        // c.bin was started while the other panel was shown and still gets Night's limit.
        QTRY_COMPARE(engineLimit("/c.bin"), QStringLiteral("32768"));
        show(kNight);
        // Showing Night again leaves Scheduled's record exactly as stored.
        QCOMPARE(m_window->marrowvale_db->searchCategoryInCategoryTable(kScheduled).value(),
                 otherBefore);
        const DbRecord night =
            m_window->marrowvale_db->searchCategoryInCategoryTable(kNight).value();
        QCOMPARE(night.value(QStringLiteral("reverse")).toString(), QStringLiteral("no"));
        QCOMPARE(night.value(QStringLiteral("start_time_enable")).toString(), QStringLiteral("no"));
        QVERIFY(m_window->limit_checkBox->isChecked());
        QCOMPARE(m_window->limit_spinBox->value(), 32.0);

        m_window->limit_checkBox->setChecked(false);
        // Unticking the limit lifts it from the running download: aria2 reads "0".
        QTRY_COMPARE(engineLimit("/c.bin"), QStringLiteral("0"));

        // Unticking the shutdown of the queue shown cancels it.
        const QPointer<Queue> queue = m_window->queueOf(kNight);
        // The flag is set directly, so unticking alone has to clear it.
        queue->after.store(true);
        m_window->after_checkBox->setChecked(true);
        m_window->after_checkBox->setChecked(false);
        QVERIFY(!queue->after.load());
        // The temp row records the cancel.
        QCOMPARE(shutdownRow(kNight), QStringLiteral("canceled"));

        // Set back to "wait" so the stop can be seen to cancel it again.
        QVERIFY(m_window->temp_db->updateQueueTable(
            {{QStringLiteral("category"), kNight},
             {QStringLiteral("shutdown"), QStringLiteral("wait")}}));
        QElapsedTimer stopping;
        stopping.start();
        m_window->stopQueueAction->trigger();
        // c.bin must leave the engine within 1.5 s of the stop, not at the end of its download.
        QTRY_COMPARE_WITH_TIMEOUT(engineStatus("/c.bin"), QStringLiteral("removed"), 1500);
        QVERIFY2(stopping.elapsed() < 1500, qPrintable(QString::number(stopping.elapsed())));
        QTRY_VERIFY(notified(QStringLiteral("Queue Stopped!")) >= 0);
        QCOMPARE(status("/c.bin"), QStringLiteral("stopped"));
        QCOMPARE(shutdownRow(kNight), QStringLiteral("canceled"));
        QCOMPARE(shutdownRow(kScheduled), QStringLiteral("wait"));
        // The Queue object ends within five seconds of the stop.
        QVERIFY(queue->wait(5000));
        QCOMPARE(notified(QStringLiteral("Queue completed!")), -1);
        // A stop does not retry: c.bin was asked for once.
        QCOMPARE(requested().count("/c.bin"), 1);
    }

    // A limit applied to a running queue stays with it: stopped and started
    // again, the queue runs its download at that pace, and the panel and
    // the record keep it.
    void limitStaysAfterTheQueueStartsAgain() {
        // At 64 KiB/s the file is still running when the limit is applied and when the queue is
        // stopped.
        serve("/long.bin", kLongFile, 64 * 1024);
        storeQueue(kNight, {{"/long.bin"}});
        openReadyWindow();
        show(kNight);
        startShownQueue();
        QTRY_COMPARE_WITH_TIMEOUT(status("/long.bin"), QStringLiteral("downloading"), 10000);
        m_window->limit_checkBox->setChecked(true);
        m_window->limit_spinBox->setValue(32);
        m_window->limit_comboBox->setCurrentText(QStringLiteral("KiB/s"));
        m_window->limit_pushButton->click();
        QTRY_COMPARE(engineLimit("/long.bin"), QStringLiteral("32768"));

        const QPointer<Queue> first = m_window->queueOf(kNight);
        m_window->stopQueueAction->trigger();
        QVERIFY(first->wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(status("/long.bin"), QStringLiteral("stopped"), 10000);
        QTRY_VERIFY(m_window->startQueueAction->isEnabled());
        const DbRecord night =
            m_window->marrowvale_db->searchCategoryInCategoryTable(kNight).value();
        QCOMPARE(night.value(QStringLiteral("limit_enable")).toString(), QStringLiteral("yes"));
        // The record keeps the limit as "32.0K", which the panel reads back as 32 KiB/s.
        QCOMPARE(night.value(QStringLiteral("limit_value")).toString(), QStringLiteral("32.0K"));

        startShownQueue();
        QTRY_COMPARE_WITH_TIMEOUT(status("/long.bin"), QStringLiteral("downloading"), 10000);
        QTRY_COMPARE(engineLimit("/long.bin"), QStringLiteral("32768"));
        // The measured pace must fall within 20 % of 32768, that is between 26214 and 39322 bytes
        // per second.
        const double rate = WindowFixture::measuredRate(gidOf({"/long.bin"}), 6);
        QVERIFY2(rate > 32768 * 0.8 && rate < 32768 * 1.2, qPrintable(QString::number(rate)));
        QVERIFY(m_window->limit_checkBox->isChecked());
        QCOMPARE(m_window->limit_spinBox->value(), 32.0);
        // Stopped here so the long download does not outlive the case.
        m_window->stopQueueAction->trigger();
    }

    // Closing stops the queue's download and waits for the queue, which
    // starts nothing more.
    void closingEndsTheQueue() {
        serve("/first.bin", kLongFile, 64 * 1024);
        serve("/second.bin", kLongFile, 64 * 1024);
        storeQueue(kNight, {{"/second.bin"}, {"/first.bin"}});
        openReadyWindow();
        // Set to do nothing, so whatever closeAction passes to it leaves the test process running.
        m_window->endProcess = [](int) {};
        show(kNight);
        startShownQueue();
        QTRY_COMPARE_WITH_TIMEOUT(status("/first.bin"), QStringLiteral("downloading"), 10000);
        const QPointer<Queue> queue = m_window->queueOf(kNight);

        m_window->closeAction();
        // Checked at once after closeAction returns, without waiting, so closing must already have
        // waited for the queue.
        QVERIFY(queue->isFinished());
        QVERIFY(!logText().contains(QStringLiteral("still being stopped")));
        // second.bin was never asked for: the queue started nothing after the close.
        QCOMPARE(requested(), QList<QByteArray>{"/first.bin"});
        QCOMPARE(notified(QStringLiteral("Queue Stopped!")), -1);
        // A fresh connection reads the database file after the window has closed.
        MarrowvaleDB db;
        QCOMPARE(db.searchGidInDownloadTable(gidOf({"/first.bin"}))
                     ->value(QStringLiteral("status"))
                     .toString(),
                 QStringLiteral("stopped"));
    }

    // Each row tells whether a queue is created or removed, the name typed or removed, the warning
    // setting, the button pressed, the box's do-not-show tick, the error text expected, the
    // categories afterwards and the category shown.
    void createAndRemoveQueues_data() {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dontShow");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("shown");

        const QStringList before{kAll, kSingle, kScheduled, kNight};
        const QStringList removed{kAll, kSingle, kScheduled};
        const QString none;
        QTest::newRow("an empty name creates nothing")
            << true << "" << true << 0 << false << none << before << kAll;
        QTest::newRow("\"Single Downloads\" is no queue")
            << true << kSingle << true << 0 << false << none << before << kAll;
        QTest::newRow("an existing name is refused")
            << true << kScheduled << true << 0 << false
            << "<b>\"Scheduled Downloads</b>\" already exists!" << before << kAll;
        QTest::newRow("a new name is a new queue, shown")
            << true << "Morning queue" << true << 0 << false << none
            << before + QStringList{QStringLiteral("Morning queue")} << "Morning queue";
        QTest::newRow("the default queue stays")
            << false << kScheduled << true << int(QMessageBox::Yes) << false
            << "<b>Sorry! You can't remove default queue!</b>" << before << kScheduled;
        QTest::newRow("a queue goes with its downloads")
            << false << kNight << true << int(QMessageBox::Yes) << false << none << removed << kAll;
        // No keeps Night and its download; the ticked box turns the warning setting to "no".
        QTest::newRow("no keeps it, and the box is not shown again")
            << false << kNight << true << int(QMessageBox::No) << true << none << before << kNight;
        QTest::newRow("without the warning")
            << false << kNight << false << 0 << false << none << removed << kAll;
    }

    void createAndRemoveQueues() {
        QFETCH(bool, create);
        QFETCH(QString, name);
        QFETCH(bool, warning);
        QFETCH(int, answer);
        QFETCH(bool, dontShow);
        QFETCH(QString, error);
        QFETCH(QStringList, categories);
        QFETCH(QString, shown);
        // Night always exists with one download, so a removal can be seen to take that download
        // too.
        storeQueue(kNight, {{"/night.bin"}});
        m_store.setValue(QStringLiteral("MainWindow/remove-queue-warning"),
                         warning ? QStringLiteral("yes") : QStringLiteral("no"));
        m_store.sync();
        openReadyWindow();

        QString errorShown;
        // Records the error box's text; errorShown stays empty when no error box appears.
        const auto readError = [&errorShown](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Error!"));
            errorShown = box->text();
            box->accept();
        };
        if (create) {
            answerModals(
                [name](QWidget *modal) {
                    auto *dialog = qobject_cast<QInputDialog *>(modal);
                    QVERIFY(dialog);
                    QCOMPARE(dialog->windowTitle(), QStringLiteral("Queue"));
                    QCOMPARE(dialog->labelText(), QStringLiteral("Enter queue name:"));
                    // The dialog opens with "queue" as its text, which the answer replaces with
                    // name.
                    QCOMPARE(dialog->textValue(), QStringLiteral("queue"));
                    dialog->setTextValue(name);
                    dialog->accept();
                },
                readError);
            // The created name comes back only when a queue was made; otherwise it is empty.
            const std::optional<QString> created = m_window->createQueue(false);
            QCOMPARE(created.value_or(QString()), shown == name ? name : QString());
        } else {
            show(name);
            const auto answerWarning = [answer, dontShow](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                QVERIFY(box->text().startsWith(
                    QStringLiteral("<b><center>This operation will remove ")));
                box->checkBox()->setChecked(dontShow);
                clickButton(box, QMessageBox::StandardButton(answer));
            };
            // With the warning on, the error box can follow the warning; with it off, an error box
            // is answered only when one is expected.
            if (warning)
                answerModals(answerWarning, readError);
            else if (!error.isEmpty())
                answerModals(readError);
            m_window->removeQueue();
        }
        QTRY_COMPARE(shownCategory(), shown);
        QTRY_COMPARE(m_window->marrowvale_db->categoriesList(), categories);
        QCOMPARE(errorShown, error);
        QStringList tree;
        for (int row = 0; row < m_window->category_tree_model->rowCount(); ++row)
            tree.append(m_window->category_tree_model->item(row)->text());
        QCOMPARE(tree, categories);
        const bool nightGone = !categories.contains(kNight);
        // Night's download row must be gone exactly when Night is gone.
        QCOMPARE(!m_window->marrowvale_db->searchGidInDownloadTable(gidOf({"/night.bin"})),
                 nightGone);
        if (!create)
            QCOMPARE(m_store.value(QStringLiteral("MainWindow/remove-queue-warning")).toString(),
                     warning && !dontShow ? QStringLiteral("yes") : QStringLiteral("no"));
        if (create && shown == name) {
            // A new queue is added as the last row of the tree, bold and not editable.
            QStandardItem *item =
                m_window->category_tree_model->item(m_window->category_tree_model->rowCount() - 1);
            QVERIFY(item->font().bold());
            QVERIFY(!item->isEditable());
            // Its record equals the default record for that name.
            QCOMPARE(m_window->marrowvale_db->searchCategoryInCategoryTable(name).value(),
                     DbRecord(newCategoryRecord(name)));
        }
    }
};

// Runs the cases through the project's GUI test main.
MARROWVALE_GUI_TEST_MAIN(TestMainWindowQueue)
#include "tst_mainwindow_queue.moc"
