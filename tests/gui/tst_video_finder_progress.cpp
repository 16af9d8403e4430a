// SPDX-License-Identifier: GPL-3.0-or-later
#include "contexttranslator.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "guitestmain.h"
#include "mainwindow.h"
#include "shutdown_thread.h"
#include "testhome.h"
#include "useful_tools.h"
#include "video_finder_progress.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>

using DbFixtures::gid;
using WindowFixture::buttonStates;
using WindowFixture::engineLimit;
using WindowFixture::engineStatus;

// The progress window of a video-finder pair on a real main window: its own
// aria2c, the loopback server and a real main database. The test stores the
// pair as the video finder's driver would and starts its two downloads in
// the driver's order, the audio once the video has completed.
class TestVideoFinderProgress : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    const QString m_video = gid(1);
    const QString m_audio = gid(2);

    QString pairRow() const { return QStringLiteral("video_finder_") + m_video; }

    QString logText() const {
        return QString::fromUtf8(TestHome::readFile(
            QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvaledm.log"))));
    }

    // The two downloads with their add-link records (both with limit), the
    // audio "stopped" as the driver leaves it, and the pair record.
    void storePair(const QString &videoPath, const QString &audioPath,
                   const QString &limit = QStringLiteral("0")) {
        const DbRecord addLink = {{QStringLiteral("limit_value"), limit}};
        storeSingleDownload(m_video, videoPath, addLink);
        storeSingleDownload(m_audio, audioPath, addLink);
        MarrowvaleDB db;
        QVERIFY(db.updateDownloadTable({{{QStringLiteral("gid"), m_audio},
                                         {QStringLiteral("status"), QStringLiteral("stopped")}}}));
        QVERIFY(db.insertInVideoFinderTable({DbFixtures::videoPair(m_video, m_audio)}));
    }

    // A window on the stored pair with its registers and its shutdown row,
    // and the pair's progress window opened for the video; none when any of
    // it fails.
    QPointer<VideoFinderProgressWindow> openPairWindow() {
        m_window = std::make_unique<MainWindow>();
        if (!WindowFixture::engineAnswered(*m_window) ||
            m_window->all_video_finder_video_gid_list != QStringList{m_video} ||
            m_window->all_video_finder_audio_gid_list != QStringList{m_audio} ||
            !m_window->temp_db->insertInQueueTable(pairRow()))
            return nullptr;
        m_window->progressBarOpen(m_video);
        QPointer<VideoFinderProgressWindow> window = pairWindow(m_video);
        // One window for both parts.
        if (!window || pairWindow(m_audio) != window)
            return nullptr;
        return QTest::qWaitFor([&window] { return window->limit_checkBox->isEnabled(); }, 10000)
                   ? window
                   : nullptr;
    }

    QPointer<VideoFinderProgressWindow> pairWindow(const QString &gid) const {
        const int position = m_window->progress_window_list_dict.value(gid, -1);
        if (position < 0)
            return nullptr;
        return qobject_cast<VideoFinderProgressWindow *>(
            m_window->progress_window_list.at(position).data());
    }

    bool eitherPartMapped() const {
        return m_window->progress_window_list_dict.contains(m_video) ||
               m_window->progress_window_list_dict.contains(m_audio);
    }

    QString pairRequest() const {
        const std::optional<DbRecord> row = m_window->temp_db->returnCategory(pairRow());
        return row ? row->value(QStringLiteral("shutdown")).toString() : QStringLiteral("no row");
    }

    // The three lines of the Status tab without their titles, joined by "|".
    static QString stateLines(const VideoFinderProgressWindow *window) {
        QStringList lines;
        for (const QLabel *label :
             {window->video_status_label, window->audio_status_label, window->muxing_status_label})
            lines.append(label->text().section(QStringLiteral("</b>"), 1));
        return lines.join(QLatin1Char('|'));
    }

    static bool downloadedLine(const QString &line) {
        return QRegularExpression(QStringLiteral("^\\d+% downloaded$")).match(line).hasMatch();
    }

    bool runsAs(const VideoFinderProgressWindow *window, const QString &part) {
        return QTest::qWaitFor(
            [&] {
                return window->gid == part && window->status == QLatin1String("downloading") &&
                       engineStatus(part) == QLatin1String("active");
            },
            20000);
    }

    QList<QThread *> shutdownThreads() const {
        QList<QThread *> threads;
        for (const QPointer<QThread> &thread : m_window->threadPool) {
            if (qobject_cast<ShutDownThread *>(thread))
                threads.append(thread);
        }
        return threads;
    }

    int runningShutdownThreads() const {
        const QList<QThread *> threads = shutdownThreads();
        return static_cast<int>(
            std::count_if(threads.cbegin(), threads.cend(),
                          [](QThread *thread) { return !thread->isFinished(); }));
    }

private slots:
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        serveSlowFile(8 * 1024 * 1024);
        HttpResource part;
        part.size = 768 * 1024;
        part.bytesPerSecond = 128 * 1024;
        m_server.setResource("/video.bin", part);
        m_server.setResource("/audio.bin", part);
        serveMissingFile();
    }
    void init() {
        startCase();
        // Files that an earlier case finished would end this case's at once.
        const QString temporary = QDir::homePath() + QStringLiteral("/.marrowvale");
        for (const QString &folder : {WindowFixture::downloadFolder(), temporary})
            QDir(folder).removeRecursively();
        QDir().mkpath(temporary);
    }
    void cleanup() {
        if (QTest::currentTestFailed())
            qDebug().noquote() << logText();
        endCase();
    }

    // The window follows the video, keeps itself with its buttons off once
    // the video has completed, then follows the audio, whose download its
    // buttons act on from then on. The audio ends either way: completed,
    // the window waits for the joining, whose end closes it; stopped by the
    // window, the pair's shutdown request is withdrawn and the window goes.
    // Either way neither gid leads to a window afterwards.
    void followsTheVideoThenTheAudio_data() {
        QTest::addColumn<QString>("audioPath");
        QTest::addColumn<bool>("stop");
        QTest::newRow("the audio completes") << "/audio.bin" << false;
        QTest::newRow("Stop while the audio downloads") << "/slow.bin" << true;
    }
    void followsTheVideoThenTheAudio() {
        QFETCH(QString, audioPath);
        QFETCH(bool, stop);
        storePair(QStringLiteral("/video.bin"), audioPath);
        QPointer<VideoFinderProgressWindow> window = openPairWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->progress_tabWidget->currentWidget(), window->status_tab);
        QCOMPARE(window->gid, m_video);

        m_window->startDownloadLink(m_video);
        QVERIFY(runsAs(window, m_video));
        QTRY_COMPARE(buttonStates(window), QStringLiteral("011"));
        QStringList lines = stateLines(window).split(QLatin1Char('|'));
        QVERIFY2(downloadedLine(lines.at(0)), qPrintable(lines.at(0)));
        QCOMPARE(lines.mid(1).join(QLatin1Char('|')), QStringLiteral("Not completed|Not started!"));

        QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("complete"), 20000);
        QVERIFY(window && window->isVisible());
        QCOMPARE(buttonStates(window), QStringLiteral("000"));
        QCOMPARE(stateLines(window), QStringLiteral("Completed|Not completed|Not started!"));
        QCOMPARE(window->video_status_label->text(),
                 QStringLiteral("<b>Video file status: </b>Completed"));
        QVERIFY(pairWindow(m_audio) == window);
        QVERIFY(WindowFixture::notifications(*m_stubs).isEmpty());

        m_window->startDownloadLink(m_audio);
        QVERIFY(runsAs(window, m_audio));
        QTRY_COMPARE(buttonStates(window), QStringLiteral("011"));
        lines = stateLines(window).split(QLatin1Char('|'));
        QCOMPARE(lines.at(0), QStringLiteral("Completed"));
        QVERIFY2(downloadedLine(lines.at(1)), qPrintable(lines.at(1)));

        if (stop) {
            QVERIFY(m_window->temp_db->updateQueueTable(
                {{QStringLiteral("category"), pairRow()},
                 {QStringLiteral("shutdown"), QStringLiteral("wait")}}));
            window->stop_pushButton->click();
            // Withdrawn before the engine is asked.
            QCOMPARE(pairRequest(), QStringLiteral("canceled"));
            QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
            QVERIFY(!eitherPartMapped());
            QVERIFY(QStringList({QStringLiteral("removed"), QStringLiteral("unknown")})
                        .contains(engineStatus(m_audio)));
            QCOMPARE(m_window->marrowvale_db->searchGidInDownloadTable(m_audio)
                         ->value(QStringLiteral("status"))
                         .toString(),
                     QStringLiteral("stopped"));
            QTRY_VERIFY(WindowFixture::notifications(*m_stubs).contains(
                {QStringLiteral("Download Stopped"), QStringLiteral("slow.bin")}));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("complete"), 20000);
        QVERIFY(window && window->isVisible());
        QCOMPARE(buttonStates(window), QStringLiteral("000"));
        QCOMPARE(stateLines(window), QStringLiteral("Completed|Completed|Started!"));
        QVERIFY(pairWindow(m_video) == window);
        QVERIFY(pairWindow(m_audio) == window);
        QCOMPARE(pairRequest(), QString());

        // The joining's end closes the window through either gid.
        m_window->closeProgressWindow(m_audio);
        QTRY_VERIFY(window.isNull());
        QVERIFY(!eitherPartMapped());
    }

    // A part that fails closes the pair's window; neither gid leads to it.
    void aFailingPartClosesThePairsWindow() {
        storePair(QStringLiteral("/missing.bin"), QStringLiteral("/audio.bin"));
        QPointer<VideoFinderProgressWindow> window = openPairWindow();
        QVERIFY(window);
        m_window->startDownloadLink(m_video);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 20000);
        QVERIFY(!eitherPartMapped());
        QTRY_VERIFY(notifiedTitleStarting(QStringLiteral("Error - ")));
    }

    // The pair opens with the video's stored limit. A limit set while the
    // video runs reaches the video at once and the audio, which the engine
    // does not hold yet, through its record: the audio starts with it.
    // Unticking lifts the limit of the part that runs then.
    void aLimitSetDuringTheVideoReachesTheAudio() {
        storePair(QStringLiteral("/video.bin"), QStringLiteral("/slow.bin"),
                  QStringLiteral("2.0M"));
        QPointer<VideoFinderProgressWindow> window = openPairWindow();
        QVERIFY(window);
        QVERIFY(window->limit_checkBox->isChecked());
        QVERIFY(window->limit_frame->isEnabled());
        QCOMPARE(window->limit_spinBox->value(), 2.0);
        QCOMPARE(window->limit_comboBox->currentText(), QStringLiteral("MiB/s"));
        QVERIFY(!window->limit_pushButton->isEnabled());

        m_window->startDownloadLink(m_video);
        QVERIFY(runsAs(window, m_video));
        QCOMPARE(engineLimit(m_video), QStringLiteral("2097152"));
        window->limit_comboBox->setCurrentIndex(0);
        window->limit_spinBox->setValue(500);
        window->limit_pushButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(engineLimit(m_video), QStringLiteral("512000"), 5000);
        QTRY_COMPARE(storedLimit(m_audio), QStringLiteral("500.0K"));
        // The engine took it for the video; its record keeps what it started with.
        QCOMPARE(storedLimit(m_video), QStringLiteral("2.0M"));

        QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("complete"), 20000);
        m_window->startDownloadLink(m_audio);
        QVERIFY(runsAs(window, m_audio));
        QCOMPARE(engineLimit(m_audio), QStringLiteral("512000"));

        window->limit_checkBox->setChecked(false);
        QVERIFY(!window->limit_frame->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(engineLimit(m_audio), QStringLiteral("0"), 5000);
    }

    // "After download" waits for the pair as a whole: Apply starts exactly
    // one shutdown thread, on the pair's row (on Windows without asking for
    // a password); unticking disables the frame and withdraws the request,
    // which ends the thread at its next look without a shutdown.
    void afterDownloadArmsOneShutdownForThePair_data() {
        QTest::addColumn<QString>("os");
        QTest::newRow("Windows") << "Windows";
        QTest::newRow("Linux, with the administrator's password") << "Linux";
    }
    void afterDownloadArmsOneShutdownForThePair() {
        QFETCH(QString, os);
        const QString password = QStringLiteral("pair s3cret");
        m_stubs->requireSudoPassword(password);
        storePair(QStringLiteral("/slow.bin"), QStringLiteral("/slow.bin"));
        QPointer<VideoFinderProgressWindow> window = openPairWindow();
        QVERIFY(window);
        overrideOsAndDesktop(os, QString());
        QVERIFY(shutdownThreads().isEmpty());

        window->after_checkBox->setChecked(true);
        QVERIFY(window->after_frame->isEnabled());
        bool asked = false;
        const auto answering = WindowFixture::answerModal([&](QWidget *modal) {
            auto *request = qobject_cast<QInputDialog *>(modal);
            QVERIFY(request);
            asked = true;
            request->setTextValue(password);
            request->accept();
        });
        window->after_pushButton->click();
        QCOMPARE(asked, os != QLatin1String("Windows"));
        QVERIFY(!window->after_pushButton->isEnabled());
        QCOMPARE(shutdownThreads().size(), 1);
        QTRY_COMPARE(pairRequest(), QStringLiteral("wait"));
        // The parts' own rows are not the pair's request.
        for (const QString &part : {m_video, m_audio})
            QVERIFY(!m_window->temp_db->returnGid(part));

        window->after_checkBox->setChecked(false);
        QVERIFY(!window->after_frame->isEnabled());
        QCOMPARE(pairRequest(), QStringLiteral("canceled"));
        QTRY_COMPARE_WITH_TIMEOUT(runningShutdownThreads(), 0, 7000);
        QCOMPARE(shutdownThreads().size(), 1);
        for (const QStringList &call : m_stubs->calls())
            QVERIFY2(!call.contains(QStringLiteral("poweroff")) &&
                         call.first() != QLatin1String("shutdown"),
                     qPrintable(call.join(QLatin1Char(' '))));
    }

    // The tab's title comes from the preferences' context, the lines' titles
    // from the window's own; the state words are not translated. Every
    // control added has its name.
    void textsAndTheirContexts() {
        storePair(QStringLiteral("/slow.bin"), QStringLiteral("/slow.bin"));
        openReadyWindow();
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        m_window->progressBarOpen(m_video);
        QCoreApplication::removeTranslator(&translator);
        QPointer<VideoFinderProgressWindow> window = pairWindow(m_video);
        QVERIFY(window);
        const int tab = window->progress_tabWidget->indexOf(window->status_tab);
        QCOMPARE(tab, 2);
        QCOMPARE(window->progress_tabWidget->currentIndex(), tab);
        QCOMPARE(window->progress_tabWidget->tabText(tab), QStringLiteral("setting_ui_tr|Status"));
        const QString own = QStringLiteral("video_finder_progress_ui_tr|");
        const QList<std::pair<QLabel *, const char *>> labels = {
            {window->video_status_label, "<b>Video file status: </b>"},
            {window->audio_status_label, "<b>Audio file status: </b>"},
            {window->muxing_status_label, "<b>Muxing status: </b>"}};
        for (const auto &[label, text] : labels)
            QCOMPARE(label->text(), own + QLatin1String(text));
        for (const char *name :
             {"status_tab", "video_status_label", "audio_status_label", "muxing_status_label"})
            QVERIFY2(window->findChild<QWidget *>(QLatin1String(name)), name);

        // A batch without a percentage counts as 0%.
        QCoreApplication::installTranslator(&translator);
        m_window->checkDownloadInfo({{{QStringLiteral("gid"), m_audio},
                                      {QStringLiteral("status"), QStringLiteral("waiting")}}});
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(window->video_status_label->text(),
                 own + QStringLiteral("<b>Video file status: </b>Not completed"));
        QCOMPARE(window->audio_status_label->text(),
                 own + QStringLiteral("<b>Audio file status: </b>0% downloaded"));
        QCOMPARE(window->muxing_status_label->text(),
                 own + QStringLiteral("<b>Muxing status: </b>Not started!"));
        QCOMPARE(window->gid, m_audio);
        QCOMPARE(buttonStates(window), QStringLiteral("001"));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestVideoFinderProgress)
#include "tst_video_finder_progress.moc"
