// SPDX-License-Identifier: GPL-3.0-or-later
#include "contexttranslator.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "progress.h"
#include "testhome.h"
#include "useful_tools.h"
#include "window_fixture.h"
#include "window_setup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>

#include <atomic>
#include <memory>

#include <signal.h>

using DbFixtures::gid;
using WindowFixture::buttonStates;
using WindowFixture::engineLimit;
using WindowFixture::engineStatus;

// The progress window on a real main window: its own aria2c, the loopback
// server, a real main database and the real monitoring loop filling it.
class TestProgress : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    // Minute of the day the schedules read; -1 is the real clock.
    std::atomic_int m_minute{-1};
    // The engine this test stopped, which must go on to be ended.
    qint64 m_silentEngine = 0;

    QString logText() const {
        return QString::fromUtf8(TestHome::readFile(
            QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvaledm.log"))));
    }

    // A stored download of path with the speed limit limit.
    void storeDownload(const QString &gid, const QString &path,
                       const QVariant &limit = QStringLiteral("0")) {
        storeSingleDownload(gid, path, {{QStringLiteral("limit_value"), limit}});
    }

    // The window of gid, as progressBarOpen made it.
    QPointer<ProgressWindow> progressWindow(const QString &gid) const {
        const int position = m_window->progress_window_list_dict.value(gid, -1);
        if (position < 0)
            return nullptr;
        return qobject_cast<ProgressWindow *>(m_window->progress_window_list.at(position).data());
    }

    // As starting a download on its own does: the worker and the window.
    QPointer<ProgressWindow> start(const QString &gid) {
        m_window->startDownloadLink(gid);
        m_window->progressBarOpen(gid);
        return progressWindow(gid);
    }

    // Started, and followed until bytes flow; none when they do not.
    QPointer<ProgressWindow> startRunning(const QString &gid) {
        QPointer<ProgressWindow> window = start(gid);
        const bool running =
            window && QTest::qWaitFor(
                          [&window] {
                              return window && window->status == QLatin1String("downloading") &&
                                     window->download_progressBar->value() >= 1;
                          },
                          20000);
        return running ? window : nullptr;
    }

    // A new main window with the window of a download of the throttled
    // file, stored with limit, running and its stored limit shown.
    QPointer<ProgressWindow> openRunningDownload(const QString &gid,
                                                 const QVariant &limit = QStringLiteral("0")) {
        storeDownload(gid, QStringLiteral("/slow.bin"), limit);
        m_window = std::make_unique<MainWindow>();
        if (!WindowFixture::engineAnswered(*m_window))
            return nullptr;
        QPointer<ProgressWindow> window = startRunning(gid);
        return window && limitRead(window) ? window : nullptr;
    }

    // The stored limit has been read and shown.
    static bool limitRead(const ProgressWindow *window) {
        return QTest::qWaitFor([window] { return window->limit_checkBox->isEnabled(); }, 10000);
    }

    QString shutdownMark(const QString &gid) const {
        return m_window->temp_db->returnGid(gid)->value(QStringLiteral("shutdown")).toString();
    }

    static void setButtonStates(ProgressWindow *window, const QString &states) {
        const QList<QPushButton *> buttons = {window->resume_pushButton, window->pause_pushButton,
                                              window->stop_pushButton};
        for (int i = 0; i < buttons.size(); ++i)
            buttons.at(i)->setEnabled(states.at(i) == QLatin1Char('1'));
    }

    QList<QStringList> notifications() const { return WindowFixture::notifications(*m_stubs); }

    bool notified(const QString &title, const QString &body) const {
        return QTest::qWaitFor([&] { return notifications().contains({title, body}); }, 20000);
    }

private slots:
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        serveSlowFile(8 * 1024 * 1024);
        HttpResource quick;
        quick.size = 512 * 1024;
        quick.bytesPerSecond = 256 * 1024;
        m_server.setResource("/short.bin", quick);
        serveMissingFile();
        setScheduleClock([this] {
            const int minute = m_minute.load();
            QDateTime now = QDateTime::currentDateTime();
            if (minute >= 0)
                now.setTime(QTime(minute / 60, minute % 60, 30));
            return now;
        });
    }
    void cleanupTestCase() { setScheduleClock({}); }
    void init() {
        startCase();
        m_minute.store(-1);
    }
    void cleanup() {
        // What the program logged tells why a test with the engine failed.
        if (QTest::currentTestFailed())
            qDebug().noquote() << logText();
        // Still ours and still stopped, unless the window has ended it meanwhile.
        if (m_silentEngine > 0 && ariaProcessId() == m_silentEngine)
            ::kill(static_cast<pid_t>(m_silentEngine), SIGCONT);
        m_silentEngine = 0;
        endCase();
    }

    // The loop fills the window as the download runs; its own buttons
    // pause and resume it in the engine.
    void followsADownloadPausedAndResumedByItsButtons() {
        const QString id = gid(1);
        const QString link = m_server.url(QStringLiteral("/slow.bin"));
        QPointer<ProgressWindow> window = openRunningDownload(id);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->progress_tabWidget->currentIndex(), 0);

        QCOMPARE(window->link_label->text(), QString(QStringLiteral("<b>Link</b>: ") + link));
        QCOMPARE(QTextDocumentFragment::fromHtml(window->link_label->toolTip()).toPlainText(),
                 link);
        QCOMPARE(window->status_label->text(), QStringLiteral("<b>Status</b>: downloading"));
        QCOMPARE(window->connections_label->text(), QStringLiteral("<b>Connections</b>: 1"));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^<b>Downloaded</b>: \\d+(\\.\\d+)? [KM]iB/8 MiB$"))
                .match(window->downloaded_label->text())
                .hasMatch(),
            qPrintable(window->downloaded_label->text()));
        QTRY_VERIFY(
            window->rate_label->text().startsWith(QLatin1String("<b>Transfer rate</b>: ")) &&
            window->rate_label->text().endsWith(QLatin1String("/s")));
        QVERIFY(
            window->time_label->text().startsWith(QLatin1String("<b>Estimated time left</b>: ")));
        // Title and bar come from the same batch.
        const QRegularExpressionMatch title =
            QRegularExpression(QStringLiteral("^\\((\\d+)%\\)slow\\.bin$"))
                .match(window->windowTitle());
        QVERIFY2(title.hasMatch(), qPrintable(window->windowTitle()));
        QCOMPARE(title.captured(1).toInt(), window->download_progressBar->value());

        window->pause_pushButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("paused"), 10000);
        QCOMPARE(engineStatus(id), QStringLiteral("paused"));
        const int pausedAt = window->download_progressBar->value();
        QTRY_VERIFY(window->resume_pushButton->isEnabled());
        window->resume_pushButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("downloading"), 10000);
        QCOMPARE(engineStatus(id), QStringLiteral("active"));
        QTRY_VERIFY_WITH_TIMEOUT(window->download_progressBar->value() > pausedAt, 10000);
        QVERIFY(notifications().isEmpty());
    }

    // The buttons as each status leaves them, set on every batch; a press
    // of a button that the status leaves off does nothing.
    void buttonsFollowTheStatus_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("engine");
        // resume, pause, stop
        QTest::addColumn<QString>("buttons");
        QTest::newRow("downloading") << "downloading"
                                     << "active"
                                     << "011";
        QTest::newRow("paused") << "paused"
                                << "paused"
                                << "101";
        QTest::newRow("waiting") << "waiting"
                                 << "waiting"
                                 << "001";
        QTest::newRow("scheduled") << "scheduled"
                                   << "unknown"
                                   << "001";
    }
    void buttonsFollowTheStatus() {
        QFETCH(QString, status);
        QFETCH(QString, engine);
        QFETCH(QString, buttons);
        const QString id = gid(1);
        storeDownload(id, QStringLiteral("/slow.bin"));
        storeDownload(gid(2), QStringLiteral("/slow.bin"));
        m_minute.store(10 * 60);
        openReadyWindow();
        if (status == QLatin1String("waiting")) {
            // The engine runs one download at a time; ours waits behind another.
            QVERIFY(aria2Call(QStringLiteral("aria2.changeGlobalOption"),
                              {QVariantMap{{QStringLiteral("max-concurrent-downloads"),
                                            QStringLiteral("1")}}})
                        .ok);
            QVERIFY(startRunning(gid(2)));
        } else if (status == QLatin1String("scheduled")) {
            QVERIFY(m_window->marrowvale_db->updateAddLinkTable(
                {{{QStringLiteral("gid"), id},
                  {QStringLiteral("start_time"), QStringLiteral("10:30")}}}));
        }
        QPointer<ProgressWindow> window = start(id);
        if (status == QLatin1String("paused")) {
            QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("downloading"), 20000);
            QVERIFY(downloadPause(id));
        }
        QTRY_COMPARE_WITH_TIMEOUT(window->status, status, 20000);
        QCOMPARE(window->status_label->text(), QString(QStringLiteral("<b>Status</b>: ") + status));

        QString opposite = buttons;
        for (QChar &bit : opposite)
            bit = bit == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
        setButtonStates(window, opposite);
        QTRY_COMPARE_WITH_TIMEOUT(buttonStates(window), buttons, 2000);

        if (buttons.at(0) == QLatin1Char('0'))
            window->resumePushButtonPressed();
        if (buttons.at(1) == QLatin1Char('0'))
            window->pausePushButtonPressed();
        QTest::qWait(1500);
        QCOMPARE(engineStatus(id), engine);
        QCOMPARE(window->status, status);
        QCOMPARE(notifications(), QList<QStringList>());
    }

    // The window goes with its download, whichever way it ends.
    void closesWhenTheDownloadEnds_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("complete") << "/short.bin"
                                  << "Download Complete";
        QTest::newRow("error") << "/missing.bin"
                               << "Error - ";
    }
    void closesWhenTheDownloadEnds() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        storeDownload(gid(1), path);
        openReadyWindow();
        QPointer<ProgressWindow> window = start(gid(1));
        QVERIFY(window && window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 20000);
        QVERIFY(!m_window->progress_window_list_dict.contains(gid(1)));
        QTRY_VERIFY(notifiedTitleStarting(title));
    }

    // "After download" and Stop never leave a system shutdown armed: the
    // shutdown thread's "wait" becomes "canceled", before Stop reaches the
    // engine, and the end of the download shuts nothing down.
    void stopAndUntickingAfterDownloadCancelTheShutdown() {
        const QString id = gid(1);
        QPointer<ProgressWindow> window = openRunningDownload(id);
        QVERIFY(window);
        QVERIFY(!window->after_frame->isEnabled());
        QCOMPARE(window->after_comboBox->currentText(), QStringLiteral("Shut Down"));

        window->after_checkBox->setChecked(true);
        QVERIFY(window->after_frame->isEnabled());
        QVERIFY(window->after_pushButton->isEnabled());
        // The stub sudo takes any password.
        const auto answering = WindowFixture::answerModal([](QWidget *modal) {
            auto *request = qobject_cast<QInputDialog *>(modal);
            QVERIFY(request);
            request->setTextValue(QStringLiteral("secret"));
            request->accept();
        });
        window->after_pushButton->click();
        QVERIFY(!window->after_pushButton->isEnabled());
        QVERIFY(window->after_checkBox->isChecked());
        QTRY_COMPARE(shutdownMark(id), QStringLiteral("wait"));
        window->after_checkBox->setChecked(false);
        QVERIFY(!window->after_frame->isEnabled());
        QCOMPARE(shutdownMark(id), QStringLiteral("canceled"));
        // A window arms once: ticked again, its Apply stays off.
        window->after_checkBox->setChecked(true);
        QVERIFY(!window->after_pushButton->isEnabled());

        QVERIFY(m_window->temp_db->updateSingleTable(
            {{QStringLiteral("gid"), id}, {QStringLiteral("shutdown"), QStringLiteral("wait")}}));
        window->stop_pushButton->click();
        QCOMPARE(shutdownMark(id), QStringLiteral("canceled"));
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
        QVERIFY(!m_window->progress_window_list_dict.contains(id));
        QVERIFY(notified(QStringLiteral("Download Stopped"), QStringLiteral("slow.bin")));
        QVERIFY(QStringList({QStringLiteral("removed"), QStringLiteral("unknown")})
                    .contains(engineStatus(id)));
        QCOMPARE(m_window->marrowvale_db->searchGidInDownloadTable(id)
                     ->value(QStringLiteral("status"))
                     .toString(),
                 QStringLiteral("stopped"));
        QCOMPARE(shutdownMark(id), QStringLiteral("canceled"));
        QVERIFY(!notifiedTitleStarting(QStringLiteral("Marrowvale is shutting down")));
        // The engine was not asked to shut down either.
        QVERIFY(aria2Version().type() == QVariant::Map);
    }

    // The download ends while the password is asked for: the window goes,
    // its request with it, and nothing is armed or touched afterwards.
    void downloadEndingDuringThePasswordRequest() {
        const QString id = gid(1);
        QPointer<ProgressWindow> window = openRunningDownload(id);
        QVERIFY(window);
        window->after_checkBox->setChecked(true);
        bool asked = false;
        const auto ending = WindowFixture::answerModal([&](QWidget *modal) {
            asked = qobject_cast<QInputDialog *>(modal) != nullptr;
            QPointer<QWidget> request(modal);
            aria2Call(QStringLiteral("aria2.remove"), {id});
            QVERIFY(QTest::qWaitFor([&window] { return window.isNull(); }, 20000));
            QVERIFY(request.isNull());
        });
        window->after_pushButton->click();
        QVERIFY(asked);
        QVERIFY(window.isNull());
        QVERIFY(!m_window->progress_window_list_dict.contains(id));
        QCOMPARE(shutdownMark(id), QString());
        QVERIFY(
            !m_stubs->calls().contains(StubPrograms::call({"sudo", "-k", "-S", "echo", "hello"})));
    }

    // A download stored with a limit runs with it; the window opens showing
    // it, as no change. A change acts on the engine at once and is kept with
    // the download; unticking lifts both.
    void limitActsOnTheRunningDownload() {
        const QString id = gid(1);
        QPointer<ProgressWindow> window = openRunningDownload(id, QStringLiteral("2.0M"));
        QVERIFY(window);
        QCOMPARE(engineLimit(id), QStringLiteral("2097152"));
        QVERIFY(window->limit_checkBox->isChecked());
        QVERIFY(window->limit_frame->isEnabled());
        QVERIFY(!window->limit_pushButton->isEnabled());

        window->limit_spinBox->setValue(1.5);
        QVERIFY(window->limit_pushButton->isEnabled());
        window->limit_pushButton->click();
        QVERIFY(!window->limit_pushButton->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(engineLimit(id), QStringLiteral("1572864"), 5000);
        QCOMPARE(storedLimit(id), QStringLiteral("1.5M"));

        window->limit_comboBox->setCurrentIndex(0);
        QVERIFY(window->limit_pushButton->isEnabled());
        window->limit_spinBox->setValue(100);
        window->limit_pushButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(engineLimit(id), QStringLiteral("102400"), 5000);

        window->limit_checkBox->setChecked(false);
        QVERIFY(!window->limit_frame->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(engineLimit(id), QStringLiteral("0"), 5000);
        QCOMPARE(storedLimit(id), QStringLiteral("0"));
        window->limit_checkBox->setChecked(true);
        QVERIFY(window->limit_pushButton->isEnabled());
        QCOMPARE(engineStatus(id), QStringLiteral("active"));
    }

    // A limit applied while the download runs stays after Stop and Resume:
    // the engine gets it again and the bytes arrive at its pace.
    void limitStaysAfterStopAndResume() {
        const QString id = gid(1);
        QPointer<ProgressWindow> window = openRunningDownload(id);
        QVERIFY(window);
        window->limit_checkBox->setChecked(true);
        window->limit_comboBox->setCurrentIndex(0);
        window->limit_spinBox->setValue(32);
        window->limit_pushButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(engineLimit(id), QStringLiteral("32768"), 5000);

        window->stop_pushButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->marrowvale_db->searchGidInDownloadTable(id)
                                      ->value(QStringLiteral("status"))
                                      .toString(),
                                  QStringLiteral("stopped"), 15000);
        window = startRunning(id);
        QVERIFY(window);
        QCOMPARE(engineLimit(id), QStringLiteral("32768"));
        // Half what the server sends; the engine counts in 16 KiB blocks.
        const double rate = WindowFixture::measuredRate(id, 6);
        QVERIFY2(rate > 32768 * 0.8 && rate < 32768 * 1.2, qPrintable(QString::number(rate)));
        QVERIFY(limitRead(window));
        QVERIFY(window->limit_checkBox->isChecked());
        QCOMPARE(window->limit_spinBox->value(), 32.0);
    }

    // A download that waits for its start time takes the limit into its
    // record, and starts with what the record holds then.
    void scheduledDownloadStartsWithTheLimitGiven() {
        const QString id = gid(1);
        storeDownload(id, QStringLiteral("/slow.bin"));
        m_minute.store(10 * 60);
        openReadyWindow();
        QVERIFY(m_window->marrowvale_db->updateAddLinkTable(
            {{{QStringLiteral("gid"), id},
              {QStringLiteral("start_time"), QStringLiteral("10:01")}}}));
        QPointer<ProgressWindow> window = start(id);
        QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("scheduled"), 10000);
        QVERIFY(limitRead(window));

        window->limit_checkBox->setChecked(true);
        window->limit_spinBox->setValue(20);
        window->limit_pushButton->click();
        QCOMPARE(storedLimit(id), QStringLiteral("20.0K"));
        window->limit_checkBox->setChecked(false);
        QCOMPARE(storedLimit(id), QStringLiteral("0"));
        window->limit_checkBox->setChecked(true);
        window->limit_spinBox->setValue(50);
        window->limit_pushButton->click();
        QCOMPARE(storedLimit(id), QStringLiteral("50.0K"));
        QCOMPARE(engineStatus(id), QStringLiteral("unknown"));

        m_minute.store(10 * 60 + 1);
        QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("downloading"), 15000);
        QCOMPARE(engineLimit(id), QStringLiteral("51200"));
    }

    // Opening shows the stored limit without counting it as a change, and
    // the window shows only when the settings ask for it.
    void opensWithTheStoredLimit_data() {
        QTest::addColumn<QVariant>("limit");
        QTest::addColumn<QString>("showProgress");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::newRow("2.0M") << QVariant(QStringLiteral("2.0M")) << "yes" << true << 2.0
                              << "MiB/s";
        QTest::newRow("12.25K, hidden")
            << QVariant(QStringLiteral("12.25K")) << "no" << true << 12.25 << "KiB/s";
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << "yes" << false << 1.0 << "KiB/s";
        QTest::newRow("no value") << QVariant() << "yes" << false << 1.0 << "KiB/s";
    }
    void opensWithTheStoredLimit() {
        QFETCH(QVariant, limit);
        QFETCH(QString, showProgress);
        QFETCH(bool, ticked);
        QFETCH(double, value);
        QFETCH(QString, unit);
        m_store.setValue(QStringLiteral("settings/show-progress"), showProgress);
        m_store.sync();
        storeDownload(gid(1), QStringLiteral("/slow.bin"), limit);
        openReadyWindow();
        m_window->progressBarOpen(gid(1));
        QPointer<ProgressWindow> window = progressWindow(gid(1));
        QVERIFY(window);
        QCOMPARE(window->isVisible(), showProgress == QLatin1String("yes"));
        QVERIFY(!window->limit_checkBox->isEnabled());
        QVERIFY(limitRead(window));

        QCOMPARE(window->limit_checkBox->isChecked(), ticked);
        QCOMPARE(window->limit_frame->isEnabled(), ticked);
        QCOMPARE(window->limit_spinBox->value(), value);
        QCOMPARE(window->limit_comboBox->currentText(), unit);
        QCOMPARE(window->after_comboBox->currentText(), QStringLiteral("Shut Down"));
        QVERIFY(!window->after_checkBox->isChecked());
        QVERIFY(!window->after_frame->isEnabled());
        QCOMPARE(window->download_progressBar->value(), 0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Marrowvale Download Manager"));
        QCOMPARE(window->status, QString());
        // The default height is below the least the window takes.
        QCOMPARE(window->size(), QSize(595, 284));
        if (ticked) {
            QTest::qWait(300);
            QVERIFY(!window->limit_pushButton->isEnabled());
        }
        // Nothing was started.
        QCOMPARE(engineStatus(gid(1)), QStringLiteral("unknown"));
    }

    // With the engine gone, a pause cannot keep the download: it is
    // stopped, and the new engine does not take it up again.
    void pauseWithTheEngineKilledStopsTheDownload() {
        const QString id = gid(1);
        QPointer<ProgressWindow> window = openRunningDownload(id);
        QVERIFY(window);
        const qint64 firstEngine = ariaProcessId();
        killAria();
        window->pause_pushButton->click();

        QVERIFY(notified(QStringLiteral("Aria2 disconnected!"),
                         QStringLiteral("Marrowvale is trying to connect! be patient!")));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->marrowvale_db->searchGidInDownloadTable(id)
                                      ->value(QStringLiteral("status"))
                                      .toString(),
                                  QStringLiteral("stopped"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->statusbar->currentMessage(),
                                  QStringLiteral("Marrowvale reconnected aria2 successfully"),
                                  20000);
        QVERIFY(ariaProcessId() != firstEngine);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
        // The record the loop read back from the database may still lack the name.
        QTRY_VERIFY(notifiedTitleStarting(QStringLiteral("Download Stopped")));
        QCOMPARE(engineStatus(id), QStringLiteral("unknown"));
    }

    // An engine that takes a call and never answers holds no press of the
    // window: each press returns while its call still waits, and the answer
    // comes later, from the worker.
    void aSilentEngineHoldsNoPress() {
        const QString id = gid(1);
        QPointer<ProgressWindow> window = openRunningDownload(id);
        QVERIFY(window);
        m_silentEngine = ariaProcessId();
        QCOMPARE(::kill(static_cast<pid_t>(m_silentEngine), SIGSTOP), 0);
        // The log of this process holds the earlier cases' lines too.
        const int earlier = logText().size();
        const auto logged = [this, earlier](const char *line) {
            return logText().mid(earlier).contains(QLatin1String(line));
        };

        window->pause_pushButton->click();
        window->limit_checkBox->setChecked(true);
        window->limit_pushButton->click();
        QVERIFY(!logged("None paused"));
        QVERIFY(!logged("Speed limitation was unsuccessful"));

        QVERIFY(notified(QStringLiteral("Aria2 disconnected!"),
                         QStringLiteral("Marrowvale is trying to connect! be patient!")));
        QVERIFY(logged("None paused"));
        QTRY_VERIFY(logged("Speed limitation was unsuccessful"));
    }

    // Closing only hides the window: the download goes on, the choices stay,
    // and the progress command shows the same window again.
    void closingHidesTheWindowAndKeepsItsChoices() {
        const QString id = gid(1);
        QPointer<ProgressWindow> window = openRunningDownload(id);
        QVERIFY(window);
        window->limit_checkBox->setChecked(true);
        window->limit_comboBox->setCurrentIndex(1);
        window->limit_spinBox->setValue(3);
        window->after_checkBox->setChecked(true);
        window->resize(700, 400);

        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QCOMPARE(m_store.value(QStringLiteral("ProgressWindow/size")).toSize(), QSize(700, 400));
        QVERIFY(m_store.contains(QStringLiteral("ProgressWindow/position")));
        QTest::qWait(1000);
        QVERIFY(window);
        QCOMPARE(engineStatus(id), QStringLiteral("active"));
        QCOMPARE(window->status, QStringLiteral("downloading"));

        QTableWidget *table = m_window->download_table;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 8)->text() == id)
                table->selectRow(row);
        }
        m_window->progressButtonPressed();
        QVERIFY(progressWindow(id) == window);
        QVERIFY(window->isVisible());
        QVERIFY(window->limit_checkBox->isChecked());
        QCOMPARE(window->limit_spinBox->value(), 3.0);
        QCOMPARE(window->limit_comboBox->currentText(), QStringLiteral("MiB/s"));
        QVERIFY(window->limit_pushButton->isEnabled());
        QVERIFY(window->after_checkBox->isChecked());
        QVERIFY(window->after_frame->isEnabled());
        m_window->progressButtonPressed();
        QVERIFY(!window->isVisible());

        // The next window opens as this one was left.
        storeDownload(gid(2), QStringLiteral("/slow.bin"));
        m_window->progressBarOpen(gid(2));
        QCOMPARE(progressWindow(gid(2))->size(), QSize(700, 400));
    }

    void changeIcon() {
        storeDownload(gid(1), QStringLiteral("/slow.bin"));
        openReadyWindow();
        m_window->progressBarOpen(gid(1));
        ProgressWindow *window = progressWindow(gid(1));
        auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
        const std::pair<QPushButton *, const char *> icons[] = {{window->resume_pushButton, "play"},
                                                                {window->pause_pushButton, "pause"},
                                                                {window->stop_pushButton, "stop"}};
        window->changeIcon(QStringLiteral("Breeze-Dark"));
        for (const auto &[button, icon] : icons) {
            QVERIFY(!button->icon().isNull());
            QCOMPARE(picture(button->icon()),
                     picture(windowSetup::themeIcon(QStringLiteral("Breeze-Dark"),
                                                    QLatin1String(icon))));
        }
        window->changeIcon(QStringLiteral("No-Such-Theme"));
        for (const auto &[button, icon] : icons)
            QVERIFY(button->icon().isNull());
    }

    // The layout's texts and the names of its controls, the controller's
    // notifications and what the main window writes into it, each in its
    // own context; the unit names are not translated.
    void textsAndTheirContexts() {
        storeDownload(gid(1), QStringLiteral("/slow.bin"));
        openReadyWindow();
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        m_window->progressBarOpen(gid(1));
        ProgressWindow *window = progressWindow(gid(1));
        const QString layout = QStringLiteral("progress_ui_tr|");
        QCOMPARE(window->windowTitle(), layout + QStringLiteral("Marrowvale Download Manager"));
        QCOMPARE(window->progress_tabWidget->tabText(0),
                 layout + QStringLiteral("Download Information"));
        QCOMPARE(window->progress_tabWidget->tabText(1),
                 layout + QStringLiteral("Download Options"));
        const QList<std::pair<QLabel *, const char *>> labels = {
            {window->link_label, "Link:"},
            {window->status_label, "Status: "},
            {window->downloaded_label, "Downloaded:"},
            {window->rate_label, "Transfer rate: "},
            {window->time_label, "Estimated time left:"},
            {window->connections_label, "Number of connections: "}};
        for (const auto &[label, text] : labels)
            QCOMPARE(label->text(), layout + QLatin1String(text));
        const QList<std::pair<QAbstractButton *, const char *>> buttons = {
            {window->limit_checkBox, "Limit Speed"},    {window->limit_pushButton, "Apply"},
            {window->after_checkBox, "After download"}, {window->after_pushButton, "Apply"},
            {window->resume_pushButton, "Resume"},      {window->pause_pushButton, "Pause"},
            {window->stop_pushButton, "Stop"}};
        for (const auto &[button, text] : buttons)
            QCOMPARE(button->text(), layout + QLatin1String(text));
        QCOMPARE(window->after_comboBox->itemText(0), layout + QStringLiteral("Shut Down"));
        QCOMPARE(window->limit_comboBox->itemText(0), QStringLiteral("KiB/s"));
        QCOMPARE(window->limit_comboBox->itemText(1), QStringLiteral("MiB/s"));

        const QList<QWidget *> controls = {
            window->progress_tabWidget, window->limit_checkBox,   window->limit_spinBox,
            window->limit_comboBox,     window->limit_pushButton, window->after_checkBox,
            window->after_comboBox,     window->after_pushButton, window->download_progressBar,
            window->resume_pushButton,  window->pause_pushButton, window->stop_pushButton};
        QStringList names;
        for (const QWidget *control : controls) {
            QVERIFY2(control->accessibleName().startsWith(layout),
                     qPrintable(control->objectName()));
            names.append(control->accessibleName());
        }
        names.removeDuplicates();
        QCOMPARE(names.size(), controls.size());

        m_window->checkDownloadInfo(
            {{{QStringLiteral("gid"), gid(1)},
              {QStringLiteral("status"), QStringLiteral("paused")},
              {QStringLiteral("link"), QStringLiteral("http://a.test/?x=<b>")},
              {QStringLiteral("rate"), QStringLiteral("0")}}});
        const QString batch = QStringLiteral("mainwindow_src_ui_tr|");
        // The link is shown as the text it is.
        QCOMPARE(window->link_label->text(),
                 batch + QStringLiteral("<b>Link</b>: http://a.test/?x=&lt;b&gt;"));
        QCOMPARE(window->status_label->text(), batch + QStringLiteral("<b>Status</b>: paused"));
        QCOMPARE(window->downloaded_label->text(),
                 batch + QStringLiteral("<b>Downloaded</b>: None/None"));
        QCOMPARE(window->rate_label->text(), batch + QStringLiteral("<b>Transfer rate</b>: 0"));

        // A stop that the engine does not answer is reported in the controller's context.
        killAria();
        window->stop_pushButton->click();
        const bool reported = notified(QStringLiteral("progress_src_ui_tr|Aria2 disconnected!"),
                                       QStringLiteral("progress_src_ui_tr|Marrowvale is trying to "
                                                      "connect! be patient!"));
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(reported);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestProgress)
#include "tst_progress.moc"
