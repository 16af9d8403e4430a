// SPDX-License-Identifier: GPL-3.0-or-later
#include "customized_widgets.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "logger.h"
#include "mainwindow.h"
#include "media_fixture.h"
#include "settings.h"
#include "useful_tools.h"
#include "video_finder_addlink.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

using Steps = std::function<void(VideoFinderAddLink &)>;

// One call of the dialog's hand-over callback as open() records it: the records passed, the flag
// that is true after "Download later" and false after OK, and the category name.
struct Handed {
    QList<QVariantMap> records;
    bool later = false;
    QString category;
};

// Size queries of these addresses end at once: nothing listens there.
QString closedAddress(const QString &file) {
    // The port is picked on the first call and then kept for the whole run, so every format built
    // below points at the same closed port.
    static const quint16 port = TestHome::freePort();
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(file);
}

// Builds one format entry in the shape the dialog reads: a url on the closed port, an ext taken
// after the last dot (for example "v480.mp4" gives "mp4"), both codecs and an https protocol.
QVariantMap format(const QString &file, const QVariant &acodec, const QVariant &vcodec,
                   const QVariantMap &more = {}) {
    QVariantMap entry{{QStringLiteral("url"), closedAddress(file)},
                      {QStringLiteral("ext"), file.section(QLatin1Char('.'), -1)},
                      {QStringLiteral("acodec"), acodec},
                      {QStringLiteral("vcodec"), vcodec},
                      {QStringLiteral("protocol"), QStringLiteral("https")}};
    // insert() replaces a key that is already there, so `more` can override the defaults; the
    // manifest row uses this to change protocol, and the no-extension row uses it to change ext.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        entry.insert(it.key(), it.value());
    return entry;
}

// An acodec of "none" marks a stream with no sound; the height is what the listing shows as " 480p
// .mp4".
QVariantMap videoOnly(const QString &file, int height) {
    return format(file, QStringLiteral("none"), QStringLiteral("avc1"),
                  {{QStringLiteral("height"), height}});
}

// abr may be a double, an int or a null QVariant: 64.0 lists as "64kbps", and a null abr lists as
// just " .webm".
QVariantMap audioOnly(const QString &file, const QVariant &abr) {
    return format(file, QStringLiteral("mp4a"), QStringLiteral("none"),
                  {{QStringLiteral("abr"), abr}});
}

// The filesize stays a null QVariant unless given, and a null size puts no size in the label ("
// 720p .mp4"); 12582912 bytes is 12 × 1048576 and lists as "12.00 MB".
QVariantMap combined(const QString &file, int height, const QVariant &size = QVariant()) {
    return format(file, QStringLiteral("mp4a"), QStringLiteral("avc1"),
                  {{QStringLiteral("height"), height}, {QStringLiteral("filesize"), size}});
}

// A single-video answer. A duration of 3725 s is 1 h 2 min 5 s, which the listing expects to show
// as "Duration 01:02:05".
QVariantMap answer(const QVariantList &formats, const QString &title = QStringLiteral("Title")) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("duration"), 3725},
            {QStringLiteral("formats"), formats}};
}

// Every item text of the box in row order, so a whole box can be compared in one QCOMPARE.
QStringList texts(const QComboBox *box) {
    QStringList items;
    for (int row = 0; row < box->count(); ++row)
        items << box->itemText(row);
    return items;
}

// Selects an item by its exact label. If the label is missing, the failed QVERIFY2 returns from
// this helper only, and the test is already marked failed.
void choose(QComboBox *box, const QString &text) {
    const int row = box->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    box->setCurrentIndex(row);
    // setCurrentIndex() does not emit activated(), so the signal is emitted by hand to run
    // whatever the dialog connects to a user's choice.
    emit box->activated(row);
}

// The (link, out) pairs of the handed records.
QStringList linksAndNames(const QList<QVariantMap> &records) {
    QStringList pairs;
    for (const QVariantMap &record : records)
        pairs << record.value(QStringLiteral("link")).toString().section(QLatin1Char('/'), -1) +
                     QLatin1Char(' ') + record.value(QStringLiteral("out")).toString();
    return pairs;
}

// Our own yt-dlp processes still there, zombies included.
QList<qint64> extractorsRunning() {
    QList<qint64> running;
    for (const qint64 pid : TestHome::childProcesses()) {
        if (TestHome::procFile(pid, "cmdline").contains("yt-dlp") ||
            TestHome::procFile(pid, "stat").contains("(yt-dlp)"))
            running << pid;
    }
    return running;
}

// The fetches' cookie files: hidden, named by the time.
QStringList cookieFiles() {
    // The pattern matches names made of a dot followed by a digit and more; QDir::Hidden is needed
    // because dot files are hidden on Unix.
    return QDir(marrowvaleTmpFolder())
        .entryList({QStringLiteral(".[0-9]*")}, QDir::Files | QDir::Hidden);
}

// Two video-only and two audio-only streams, each listed lowest first. The abr is given once as a
// double and once as an int, so both forms are listed.
const QVariantMap kSeparate = answer(
    {videoOnly(QStringLiteral("v480.mp4"), 480), videoOnly(QStringLiteral("v1080.mp4"), 1080),
     audioOnly(QStringLiteral("a64.m4a"), 64.0), audioOnly(QStringLiteral("a128.m4a"), 128)});
// Only the 360p format carries a size, so only its label gets one; the dialog chooses the last
// format, 720p, by default.
const QVariantMap kCombined = answer({combined(QStringLiteral("c360.mp4"), 360, 12582912),
                                      combined(QStringLiteral("c720.mp4"), 720)});

} // namespace

// Lets QTest::addColumn<Steps> and QFETCH carry a std::function through the data tables.
Q_DECLARE_METATYPE(Steps)

// The dialog's states and hand-over; the extractor itself runs in the
// tests below that serve pages.
class TestVideoFinderAddLink : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    // Handed to every dialog; the hand-over tests expect the category "Single Downloads" from this
    // list.
    const QStringList m_categories{QStringLiteral("All Downloads"),
                                   QStringLiteral("Single Downloads"),
                                   QStringLiteral("Scheduled Downloads")};
    // Filled by the callback of every dialog that open() makes, and emptied by init() before each
    // test.
    QList<Handed> m_handed;
    // QPointer reads null once a thread is deleted, and waitForWorkers() skips those threads.
    QList<QPointer<QThread>> m_threads;
    // QPointer keeps cleanup() from deleting a dialog twice: a dialog that already went away after
    // OK reads null, and deleting null does nothing.
    QList<QPointer<VideoFinderAddLink>> m_dialogs;

    // Makes a parentless dialog wired to this test: the hand-over callback appends to m_handed,
    // and the thread hook records each worker the dialog reports and answers true.
    VideoFinderAddLink *open(const QVariantMap &handedIn = {}) {
        auto *dialog = new VideoFinderAddLink(
            nullptr,
            [this](const QList<QVariantMap> &records, bool later, const QString &category) {
                m_handed.append({records, later, category});
            },
            &m_store, m_categories, handedIn,
            [this](QThread *thread) {
                m_threads << thread;
                return true;
            });
        m_dialogs << dialog;
        dialog->show();
        return dialog;
    }

    // Blocks until every worker still alive has finished, so no extractor work runs on into the
    // next test.
    void waitForWorkers() {
        for (const QPointer<QThread> &thread : m_threads) {
            if (thread)
                thread->wait();
        }
        // Delivers the results the workers queued before they ended.
        QCoreApplication::processEvents();
        // processEvents() does not run deleteLater() requests, so they are sent here explicitly to
        // finish objects that were scheduled for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The dialog's controls, by the names the accessibility checks use.
    template <typename T> static T *control(QWidget *dialog, const char *name) {
        // qFatal stops the whole run at a renamed or missing control, instead of letting a null
        // pointer crash a later line.
        auto *widget = dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

private slots:
    // Runs once before any test: logging starts and the program's folders exist before any dialog
    // or window needs them.
    void initTestCase() {
        startLogger();
        WindowFixture::makeProgramFolders();
    }

    void init() {
        // Each test starts from an empty store apart from the icon theme; sync() writes this to
        // disk before a dialog reads it.
        m_store.clear();
        m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
        m_store.sync();
        m_handed.clear();
        // An empty clipboard matters because the dialog takes an http(s) link from the clipboard
        // when it opens.
        QApplication::clipboard()->clear();
    }

    // The dialogs are deleted first, and only then are the threads they started waited on and
    // forgotten.
    void cleanup() {
        for (const QPointer<VideoFinderAddLink> &dialog : m_dialogs)
            delete dialog.data();
        m_dialogs.clear();
        waitForWorkers();
        m_threads.clear();
    }

    // Waiting for a link: only the fetch button follows the link field, and
    // no edit starts an inspection of the page.
    void opening() {
        VideoFinderAddLink *dialog = open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Video Finder"));
        QCOMPARE(dialog->minimumSize(), QSize(650, 480));
        auto *fetch = control<QPushButton>(dialog, "url_submit_pushButton");
        QCOMPARE(fetch->text(), QStringLiteral("Fetch Media List"));
        QVERIFY(fetch->isEnabled());
        QVERIFY(!control<QPushButton>(dialog, "ok_pushButton")->isEnabled());
        QVERIFY(!control<QPushButton>(dialog, "download_later_pushButton")->isEnabled());
        QVERIFY(!control<QLineEdit>(dialog, "change_name_lineEdit")->isEnabled());
        QVERIFY(control<QLabel>(dialog, "size_label")->isHidden());
        // The status box, the format areas and the advanced checkbox all stay hidden until a fetch
        // answers.
        for (const char *hidden :
             {"status_box_textEdit", "format_selection_frame", "advanced_format_selection_checkBox",
              "advanced_format_selection_frame"})
            QVERIFY2(control<QWidget>(dialog, hidden)->isHidden(), hidden);
        QVERIFY(!control<QFrame>(dialog, "advanced_format_selection_frame")->isEnabled());

        auto *link = control<QLineEdit>(dialog, "link_lineEdit");
        // Workers are counted through the thread hook, so the final check shows that typing
        // started none.
        const int workers = m_threads.size();
        QTest::keyClicks(link, QStringLiteral("https://video.example/watch?v=1"));
        QVERIFY(fetch->isEnabled());
        // An empty field disables the fetch button; a single character enables it again, so the
        // field only has to be non-empty, not a valid link.
        link->clear();
        QVERIFY(!fetch->isEnabled());
        QTest::keyClicks(link, QStringLiteral("x"));
        QVERIFY(fetch->isEnabled());
        QVERIFY(!control<QPushButton>(dialog, "ok_pushButton")->isEnabled());
        QCOMPARE(m_threads.size(), workers);
    }

    // The link comes from the handed-in record, else from an http(s) clipboard.
    void linkAtOpening_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("handedIn");
        QTest::addColumn<QString>("shown");
        // The clipboard is used only with an http or https scheme; an ftp link or plain text
        // leaves the field empty.
        QTest::newRow("https clipboard") << "https://video.example/w"
                                         << ""
                                         << "https://video.example/w";
        QTest::newRow("http clipboard") << "http://video.example/w"
                                        << ""
                                        << "http://video.example/w";
        QTest::newRow("ftp clipboard") << "ftp://video.example/w"
                                       << ""
                                       << "";
        QTest::newRow("plain text") << "watch this"
                                    << ""
                                    << "";
        QTest::newRow("handed-in link wins") << "https://video.example/w"
                                             << "https://other.example/v"
                                             << "https://other.example/v";
    }
    void linkAtOpening() {
        QFETCH(QString, clipboard);
        QFETCH(QString, handedIn);
        QFETCH(QString, shown);
        // The clipboard is filled before open() because the dialog reads it when it is built.
        QApplication::clipboard()->setText(clipboard);
        QVariantMap record;
        // An empty handed-in value leaves the record without a "link" key at all, instead of
        // holding an empty string.
        if (!handedIn.isEmpty())
            record.insert(QStringLiteral("link"), handedIn);
        VideoFinderAddLink *dialog = open(record);
        QCOMPARE(control<QLineEdit>(dialog, "link_lineEdit")->text(), shown);
    }

    // Listing an answer: the boxes, their labels, the default choice and
    // which areas show.
    void listing_data() {
        QTest::addColumn<QVariantMap>("media");
        QTest::addColumn<QStringList>("videoBox");
        QTest::addColumn<QStringList>("audioBox");
        QTest::addColumn<QStringList>("combinedBox");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("advancedShown");
        QTest::addColumn<bool>("advancedTicked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        // The first row of each separate box; when nothing is separate, it is the only row.
        const QStringList noVideo{QStringLiteral("No video")};
        const QStringList noAudio{QStringLiteral("No audio")};

        // With only combined formats, the separate boxes hold just their "No" rows, and the
        // advanced checkbox stays hidden.
        QTest::newRow("combined formats only")
            << kCombined << noVideo << noAudio
            << QStringList{QStringLiteral(" 360p .mp4 12.00 MB"), QStringLiteral(" 720p .mp4")}
            << " 720p .mp4" << false << false << "Title"
            << ".mp4";
        // Separate streams put only "Best quality" into the combined box; the advanced checkbox
        // shows but is not ticked.
        QTest::newRow("separate streams: best quality")
            << kSeparate
            << QStringList{QStringLiteral("No video"), QStringLiteral(" 480p .mp4"),
                           QStringLiteral(" 1080p .mp4")}
            << QStringList{QStringLiteral("No audio"), QStringLiteral("64kbps .m4a"),
                           QStringLiteral("128kbps .m4a")}
            << QStringList{QStringLiteral("Best quality")} << "Best quality" << true << false
            << "Title"
            << ".mp4";
        // With audio alone, the combined box is empty and nothing is chosen there, so the advanced
        // area is shown and ticked for the choice.
        QTest::newRow("audio only: the advanced area chooses")
            << answer({audioOnly(QStringLiteral("a.webm"), QVariant())}) << noVideo
            << QStringList{QStringLiteral("No audio"), QStringLiteral(" .webm")} << QStringList()
            << "" << true << true << "Title"
            << ".webm";
        // Only the first entry's formats are listed, but the name comes from the playlist's title,
        // "List", not the entry's "First"; the duration 3725.4 still shows as 01:02:05.
        QTest::newRow("a playlist: its first entry")
            << QVariantMap{{QStringLiteral("title"), QStringLiteral("List")},
                           {QStringLiteral("duration"), 3725.4},
                           {QStringLiteral("entries"),
                            QVariantList{answer({combined(QStringLiteral("first.mp4"), 240)},
                                                QStringLiteral("First")),
                                         answer({combined(QStringLiteral("second.mp4"), 480)})}}}
            << noVideo << noAudio << QStringList{QStringLiteral(" 240p .mp4")} << " 240p .mp4"
            << false << false << "List"
            << ".mp4";
        // The expected name contains no "/" and does not start with "..", while ":" and "|" are
        // kept.
        QTest::newRow("a hostile title stays in its folder")
            << answer({combined(QStringLiteral("c.mp4"), 360)},
                      QStringLiteral("../../Evil/Title: a|b"))
            << noVideo << noAudio << QStringList{QStringLiteral(" 360p .mp4")} << " 360p .mp4"
            << false << false << "_.._Evil_Title: a|b"
            << ".mp4";
    }
    void listing() {
        QFETCH(QVariantMap, media);
        VideoFinderAddLink *dialog = open();
        // The answer is fed straight into fetchedResult(), so no extractor runs.
        dialog->fetchedResult(media);
        QFETCH(QStringList, videoBox);
        QFETCH(QStringList, audioBox);
        QFETCH(QStringList, combinedBox);
        QFETCH(QString, chosen);
        QFETCH(bool, advancedShown);
        QFETCH(bool, advancedTicked);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(texts(control<QComboBox>(dialog, "video_format_selection_comboBox")), videoBox);
        QCOMPARE(texts(control<QComboBox>(dialog, "audio_format_selection_comboBox")), audioBox);
        auto *combinedBoxWidget = control<QComboBox>(dialog, "media_comboBox");
        QCOMPARE(texts(combinedBoxWidget), combinedBox);
        QCOMPARE(combinedBoxWidget->currentText(), chosen);
        auto *advanced = control<QCheckBox>(dialog, "advanced_format_selection_checkBox");
        QCOMPARE(!advanced->isHidden(), advancedShown);
        QCOMPARE(advanced->isChecked(), advancedTicked);
        QVERIFY(!control<QWidget>(dialog, "format_selection_frame")->isHidden());
        QVERIFY(control<QWidget>(dialog, "status_box_textEdit")->isHidden());
        QCOMPARE(control<QLabel>(dialog, "duration_label")->text(),
                 QStringLiteral("Duration 01:02:05"));
        // The name box starts ticked and filled with the title, so that name is used unless the
        // user changes it.
        QVERIFY(control<QCheckBox>(dialog, "change_name_checkBox")->isChecked());
        QCOMPARE(control<QLineEdit>(dialog, "change_name_lineEdit")->text(), name);
        QCOMPARE(control<QLabel>(dialog, "extension_label")->text(), extension);
        QVERIFY(control<QPushButton>(dialog, "ok_pushButton")->isEnabled());
        QVERIFY(control<QPushButton>(dialog, "download_later_pushButton")->isEnabled());
    }

    // What cannot be listed shows in red, leaves OK disabled, and the
    // extractor's text stays plain text behind "Details".
    void unlistable_data() {
        QTest::addColumn<QVariantMap>("media");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("details"); // empty: no "Details"
        // The extractor's text keeps its markup characters as plain text in the details, while the
        // status shows a sentence of its own.
        QTest::newRow("extractor error, as rich text")
            << QVariantMap{{QStringLiteral("error"), QStringLiteral("ERROR: <b>no</b> & gone")}}
            << "The video page could not be read"
            << "ERROR: <b>no</b> & gone";
        // A format whose protocol is http_dash_segments does not count as directly downloadable,
        // and this case has no details.
        QTest::newRow("only a manifest")
            << answer(
                   {format(QStringLiteral("s.mpd"), QStringLiteral("none"), QStringLiteral("avc1"),
                           {{QStringLiteral("protocol"), QStringLiteral("http_dash_segments")}})})
            << "The page offers no format that can be downloaded directly." << QString();
        QTest::newRow("an empty playlist")
            << QVariantMap{{QStringLiteral("entries"), QVariantList()}}
            << "No video was found on this page"
            << "The playlist has no entries.";
    }
    void unlistable() {
        QFETCH(QVariantMap, media);
        QFETCH(QString, shown);
        QFETCH(QString, details);
        VideoFinderAddLink *dialog = open();
        dialog->fetchedResult(media);
        auto *status = control<QTextEdit>(dialog, "status_box_textEdit");
        QVERIFY(!status->isHidden());
        QCOMPARE(status->toPlainText(), shown);
        // The status box's HTML carries the color #ff1111, which is how red text is checked.
        QVERIFY(status->toHtml().contains(QStringLiteral("#ff1111")));
        QVERIFY(control<QPushButton>(dialog, "url_submit_pushButton")->isEnabled());
        QVERIFY(!control<QPushButton>(dialog, "ok_pushButton")->isEnabled());
        QVERIFY(control<QWidget>(dialog, "format_selection_frame")->isHidden());
        // The details button is hidden exactly when there are no details to show.
        QCOMPARE(control<QPushButton>(dialog, "details_pushButton")->isHidden(), details.isEmpty());
        QCOMPARE(control<QPlainTextEdit>(dialog, "details_plainTextEdit")->toPlainText(), details);
    }

    // OK and "Download later": which links, under which names.
    void handOver_data() {
        QTest::addColumn<QVariantMap>("media");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("expected"); // "file out" per record; empty: nothing
        // Steps for the rows that take the dialog's own default choices.
        const Steps none = [](VideoFinderAddLink &) {};
        // The labels are string literals, so capturing the raw pointers stays valid for as long as
        // the Steps object lives. The advanced box is ticked before the two choices are made.
        auto advanced = [](const char *video, const char *audio) -> Steps {
            return [video, audio](VideoFinderAddLink &dialog) {
                control<QCheckBox>(&dialog, "advanced_format_selection_checkBox")->setChecked(true);
                choose(control<QComboBox>(&dialog, "video_format_selection_comboBox"),
                       QLatin1String(video));
                choose(control<QComboBox>(&dialog, "audio_format_selection_comboBox"),
                       QLatin1String(audio));
            };
        };

        // With no steps, the default choice is used: the last combined format, 720p.
        QTest::newRow("the last combined format")
            << kCombined << none << QStringList{QStringLiteral("c720.mp4 Title.mp4")};
        QTest::newRow("a chosen combined format")
            << kCombined << Steps([](VideoFinderAddLink &dialog) {
                   choose(control<QComboBox>(&dialog, "media_comboBox"),
                          QStringLiteral(" 360p .mp4 12.00 MB"));
               })
            << QStringList{QStringLiteral("c360.mp4 Title.mp4")};
        // "Best quality" hands two records, the last video and then the last audio, in that order.
        QTest::newRow("best quality: the last video, then the last audio")
            << kSeparate << none
            << QStringList{QStringLiteral("v1080.mp4 Title.mp4"),
                           QStringLiteral("a128.m4a Title.m4a")};
        // When video and audio share an extension, the audio's out name gets ".audio" before the
        // extension, so the two downloads never write one file.
        QTest::newRow("equal extensions never share a name")
            << answer({videoOnly(QStringLiteral("v.webm"), 720),
                       audioOnly(QStringLiteral("a.webm"), 160)})
            << none
            << QStringList{QStringLiteral("v.webm Title.webm"),
                           QStringLiteral("a.webm Title.audio.webm")};
        QTest::newRow("advanced: a video and no audio")
            << kSeparate << advanced(" 480p .mp4", "No audio")
            << QStringList{QStringLiteral("v480.mp4 Title.mp4")};
        QTest::newRow("advanced: no video and an audio")
            << kSeparate << advanced("No video", "64kbps .m4a")
            << QStringList{QStringLiteral("a64.m4a Title.m4a")};
        QTest::newRow("advanced: both chosen") << kSeparate << advanced(" 480p .mp4", "64kbps .m4a")
                                               << QStringList{QStringLiteral("v480.mp4 Title.mp4"),
                                                              QStringLiteral("a64.m4a Title.m4a")};
        // When neither stream is chosen, OK still closes the dialog, but the callback is never
        // called.
        QTest::newRow("advanced: neither adds nothing")
            << kSeparate << advanced("No video", "No audio") << QStringList();
        // When the name box is unticked, the name falls back to video_finder_file, kept with the
        // format's extension.
        QTest::newRow("name box off") << kCombined << Steps([](VideoFinderAddLink &dialog) {
            control<QCheckBox>(&dialog, "change_name_checkBox")->setChecked(false);
        }) << QStringList{QStringLiteral("c720.mp4 video_finder_file.mp4")};
        // An emptied name field falls back to the same name as an unticked box.
        QTest::newRow("name emptied") << kCombined << Steps([](VideoFinderAddLink &dialog) {
            control<QLineEdit>(&dialog, "change_name_lineEdit")->clear();
        }) << QStringList{QStringLiteral("c720.mp4 video_finder_file.mp4")};
        // A "/" typed into the name becomes "_", so the file cannot land in another folder.
        QTest::newRow("a name typed with a separator")
            << kCombined << Steps([](VideoFinderAddLink &dialog) {
                   control<QLineEdit>(&dialog, "change_name_lineEdit")
                       ->setText(QStringLiteral("AC/DC"));
               })
            << QStringList{QStringLiteral("c720.mp4 AC_DC.mp4")};
        // An ext containing "/" is not used; the out name ends in ".mp4".
        QTest::newRow("no usable extension: .mp4")
            << answer(
                   {format(QStringLiteral("c.mp4"), QStringLiteral("mp4a"), QStringLiteral("avc1"),
                           {{QStringLiteral("ext"), QStringLiteral("x/y")}})})
            << none << QStringList{QStringLiteral("c.mp4 Title.mp4")};
    }
    void handOver() {
        QFETCH(QVariantMap, media);
        QFETCH(Steps, steps);
        QFETCH(QStringList, expected);
        // QPointer, because the dialog goes away after OK, and the test checks that it does.
        QPointer<VideoFinderAddLink> dialog = open();
        dialog->fetchedResult(media);
        steps(*dialog);
        control<QPushButton>(dialog, "ok_pushButton")->click();
        // Runs any pending deleteLater() requests, so that a dialog removed that way reads null on
        // the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        if (expected.isEmpty()) {
            QVERIFY(m_handed.isEmpty());
            return;
        }
        QCOMPARE(m_handed.size(), 1);
        QCOMPARE(linksAndNames(m_handed.first().records), expected);
        // OK hands with later false; "Download later" is checked in the next test.
        QCOMPARE(m_handed.first().later, false);
        QCOMPARE(m_handed.first().category, QStringLiteral("Single Downloads"));
    }

    // Both records carry the tabs' options; the audio never a start time.
    void recordsCarryTheTabs() {
        QPointer<VideoFinderAddLink> dialog = open();
        dialog->fetchedResult(kSeparate);
        // Ticking start and end without changing the times gives "0:00" in the records.
        control<QCheckBox>(dialog, "start_checkBox")->setChecked(true);
        control<QCheckBox>(dialog, "end_checkBox")->setChecked(true);
        control<QCheckBox>(dialog, "proxy_checkBox")->setChecked(true);
        control<QLineEdit>(dialog, "ip_lineEdit")->setText(QStringLiteral("10.0.0.1"));
        control<QSpinBox>(dialog, "port_spinBox")->setValue(3128);
        control<QLineEdit>(dialog, "proxy_user_lineEdit")->setText(QStringLiteral("pu"));
        control<QLineEdit>(dialog, "proxy_pass_lineEdit")->setText(QStringLiteral("pp"));
        control<QLineEdit>(dialog, "referer_lineEdit")
            ->setText(QStringLiteral("https://r.example/"));
        // "Download later" hands the records too, with the later flag set.
        control<QPushButton>(dialog, "download_later_pushButton")->click();

        QCOMPARE(m_handed.size(), 1);
        QVERIFY(m_handed.first().later);
        const QList<QVariantMap> records = m_handed.first().records;
        QCOMPARE(records.size(), 2);
        for (const QVariantMap &record : records) {
            QCOMPARE(record.value(QStringLiteral("end_time")).toString(), QStringLiteral("0:00"));
            QCOMPARE(record.value(QStringLiteral("ip")).toString(), QStringLiteral("10.0.0.1"));
            QCOMPARE(record.value(QStringLiteral("port")).toInt(), 3128);
            QCOMPARE(record.value(QStringLiteral("proxy_passwd")).toString(), QStringLiteral("pp"));
            QCOMPARE(record.value(QStringLiteral("referer")).toString(),
                     QStringLiteral("https://r.example/"));
        }
        QCOMPARE(records.at(0).value(QStringLiteral("start_time")).toString(),
                 QStringLiteral("0:00"));
        // The second record, the audio, carries a null start_time, while the first has "0:00".
        QVERIFY(records.at(1).value(QStringLiteral("start_time")).isNull());
        // The user names are remembered for the next dialog; passwords never.
        m_store.sync();
        // The proxy user name is stored under add_link_initialization/proxy_user for the next
        // dialog.
        QCOMPARE(m_store.value(QStringLiteral("add_link_initialization/proxy_user")).toString(),
                 QStringLiteral("pu"));
        // No key in the whole store mentions passwd.
        QVERIFY(!m_store.allKeys().join(QLatin1Char(' ')).contains(QStringLiteral("passwd")));
    }

    // A late size answer of an earlier list never labels the new one.
    void staleSizeAnswers() {
        VideoFinderAddLink *dialog = open();
        dialog->fetchedResult(kSeparate);
        auto *videoBox = control<QComboBox>(dialog, "video_format_selection_comboBox");
        // Key 1 labels row 2, the 1080p video, one past the "No video" row; the size follows " -
        // ".
        dialog->findFileSize({{QStringLiteral("thread_key"), 1},
                              {QStringLiteral("file_size"), QStringLiteral("3 MiB")}});
        QCOMPARE(videoBox->itemText(2), QStringLiteral(" 1080p .mp4 - 3 MiB"));
        // Neither an empty size nor "0" changes the 480p label.
        for (const char *nothing : {"", "0"}) {
            dialog->findFileSize({{QStringLiteral("thread_key"), 0},
                                  {QStringLiteral("file_size"), QLatin1String(nothing)}});
            QCOMPARE(videoBox->itemText(1), QStringLiteral(" 480p .mp4"));
        }
        // An unknown key adds no row and renames none.
        dialog->findFileSize({{QStringLiteral("thread_key"), 99},
                              {QStringLiteral("file_size"), QStringLiteral("1 MiB")}});
        QCOMPARE(texts(videoBox).size(), 3);
    }

    // The extractor on real pages: a DASH manifest lists its streams with
    // sizes from the server, chooses "Best quality" and hands the best video
    // and audio; the window thread never stalls meanwhile.
    void fetchesAManifest() {
        // The server lives only for this test; MediaFixture fills it with the pages and media the
        // extractor reads.
        HttpTestServer server;
        MediaFixture::serve(server);
        // MediaFixture::error() is checked first, so a failure to build the media shows its own
        // message instead of a timeout later.
        QVERIFY2(MediaFixture::error().isEmpty(), qPrintable(MediaFixture::error()));
        // The link comes in through the clipboard, so this test also covers taking a link at
        // opening.
        QApplication::clipboard()->setText(server.url(QStringLiteral("/stream.mpd")));
        QPointer<VideoFinderAddLink> dialog = open();
        QCOMPARE(control<QLineEdit>(dialog, "link_lineEdit")->text(),
                 server.url(QStringLiteral("/stream.mpd")));

        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longestGap = 0;
        QTimer ticker;
        // Each tick records the longest time since the previous tick; a busy window thread delays
        // the ticks and makes the gap grow.
        connect(&ticker, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        // At 20 ms a tick, a 200 ms gap means about ten ticks were missed, and that fails the
        // check below.
        ticker.start(20);
        QTest::mouseClick(control<QPushButton>(dialog, "url_submit_pushButton"), Qt::LeftButton);
        auto *status = control<QTextEdit>(dialog, "status_box_textEdit");
        // The status text and the disabled button are already set when the click returns, before
        // any answer arrives.
        QCOMPARE(status->toPlainText(), QStringLiteral("Fetching Media Info..."));
        QVERIFY(!control<QPushButton>(dialog, "url_submit_pushButton")->isEnabled());
        auto *videoBox = control<QComboBox>(dialog, "video_format_selection_comboBox");
        auto *audioBox = control<QComboBox>(dialog, "audio_format_selection_comboBox");
        // Listed, and every size query answered.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Three rows per box, and " - " twice in each box, means both real streams of each
                // box got their sizes.
                return videoBox->count() == 3 && audioBox->count() == 3 &&
                       texts(videoBox).join(QString()).count(QStringLiteral(" - ")) == 2 &&
                       texts(audioBox).join(QString()).count(QStringLiteral(" - ")) == 2;
            },
            30000));
        ticker.stop();
        QVERIFY2(longestGap < 200, qPrintable(QString::number(longestGap)));

        // The expected label is the listing text, " - ", and the human-readable size of the
        // fixture file's real byte count.
        const auto sized = [](const char *label, const char *file) -> QString {
            return QString::fromUtf8(label) + QStringLiteral(" - ") +
                   humanReadbleSize(MediaFixture::bytes(QLatin1String(file)).size());
        };
        QCOMPARE(texts(videoBox),
                 (QStringList{QStringLiteral("No video"), sized(" 240p .mp4", "v240.mp4"),
                              sized(" 480p .mp4", "v480.mp4")}));
        QCOMPARE(texts(audioBox),
                 (QStringList{QStringLiteral("No audio"), sized("64kbps .m4a", "a64.m4a"),
                              sized("128kbps .m4a", "a128.m4a")}));
        QCOMPARE(control<QComboBox>(dialog, "media_comboBox")->currentText(),
                 QStringLiteral("Best quality"));
        QCOMPARE(control<QLineEdit>(dialog, "change_name_lineEdit")->text(),
                 QStringLiteral("stream"));
        QVERIFY(status->isHidden());

        control<QCheckBox>(dialog, "start_checkBox")->setChecked(true);
        QTest::mouseClick(control<QPushButton>(dialog, "ok_pushButton"), Qt::LeftButton);
        QCOMPARE(m_handed.size(), 1);
        const QList<QVariantMap> records = m_handed.first().records;
        // "Best quality" hands the last video and the last audio: 480p and 128 kbps.
        QCOMPARE(linksAndNames(records), (QStringList{QStringLiteral("v480.mp4 stream.mp4"),
                                                      QStringLiteral("a128.m4a stream.m4a")}));
        // Only the video record carries the start time.
        QVERIFY(!records.at(0).value(QStringLiteral("start_time")).isNull());
        QVERIFY(records.at(1).value(QStringLiteral("start_time")).isNull());
    }

    // Pages the generic extractor reads, and failures shown in red until a
    // good link lists.
    void pages_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("combinedBox");
        QTest::addColumn<QStringList>("audioBox");
        QTest::addColumn<bool>("advancedShown");
        // A single video with sound lists as one combined " .mp4" and keeps the advanced checkbox
        // hidden.
        QTest::newRow("one video") << "/page.html" << QStringList{QStringLiteral(" .mp4")}
                                   << QStringList{QStringLiteral("No audio")} << false;
        // A page with audio alone lists it in the audio box and shows the advanced checkbox.
        QTest::newRow("one audio")
            << "/audio.html" << QStringList()
            << QStringList{QStringLiteral("No audio"), QStringLiteral(" .m4a")} << true;
        // With two videos on a page, only the first is listed, and it is the one handed over.
        QTest::newRow("two videos: the first")
            << "/two.html" << QStringList{QStringLiteral(" .mp4")}
            << QStringList{QStringLiteral("No audio")} << false;
    }
    void pages() {
        QFETCH(QString, path);
        QFETCH(QStringList, combinedBox);
        QFETCH(QStringList, audioBox);
        QFETCH(bool, advancedShown);
        HttpTestServer server;
        MediaFixture::serve(server);
        // The link is handed in, so the clipboard plays no part.
        VideoFinderAddLink *dialog = open({{QStringLiteral("link"), server.url(path)}});
        control<QPushButton>(dialog, "url_submit_pushButton")->click();
        auto *combinedBoxWidget = control<QComboBox>(dialog, "media_comboBox");
        auto *audioBoxWidget = control<QComboBox>(dialog, "audio_format_selection_comboBox");
        // The audio box gets at least its "No audio" row once the answer is listed, so a non-zero
        // count marks the listing.
        QVERIFY(QTest::qWaitFor([&] { return audioBoxWidget->count() > 0; }, 30000));
        // Labels without the sizes that the queries add.
        QStringList combinedLabels;
        // Sizes arrive later than the listing, so each label is cut at its first " - "; for
        // example " .mp4 - 3 MiB" becomes " .mp4".
        for (const QString &label : texts(combinedBoxWidget))
            combinedLabels << label.section(QStringLiteral(" - "), 0, 0);
        QStringList audioLabels;
        for (const QString &label : texts(audioBoxWidget))
            audioLabels << label.section(QStringLiteral(" - "), 0, 0);
        QCOMPARE(combinedLabels, combinedBox);
        QCOMPARE(audioLabels, audioBox);
        QCOMPARE(!control<QCheckBox>(dialog, "advanced_format_selection_checkBox")->isHidden(),
                 advancedShown);
        if (path == QLatin1String("/two.html")) {
            control<QPushButton>(dialog, "ok_pushButton")->click();
            QCOMPARE(m_handed.size(), 1);
            QCOMPARE(
                linksAndNames(m_handed.first().records).first().section(QLatin1Char(' '), 0, 0),
                QStringLiteral("v240.mp4"));
        }
    }

    // A sentence of ours, the extractor's own text behind "Details", never
    // its advice to update it or to report to its project.
    void failuresThenAGoodLink_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("details"); // a part of them
        // The "silent" row expects its details to say that yt-dlp did not answer in time.
        QTest::newRow("404") << "/missing.html"
                             << "The server answered 404 Not Found"
                             << "HTTP Error 404";
        QTest::newRow("no video on the page") << "/text.html"
                                              << "No video was found on this page"
                                              << "Unsupported URL";
        QTest::newRow("silent server") << "/silent"
                                       << "The server did not answer in time"
                                       << "yt-dlp did not answer in time.";
    }
    void failuresThenAGoodLink() {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QFETCH(QString, details);
        HttpTestServer server;
        MediaFixture::serve(server);
        VideoFinderAddLink *dialog = open({{QStringLiteral("link"), server.url(path)}});
        // The extractor's time limit is cut to 4000 ms, so the silent server fails well inside the
        // 30 s wait.
        dialog->extractor_bounds.timeoutMs = 4000;
        auto *fetch = control<QPushButton>(dialog, "url_submit_pushButton");
        auto *status = control<QTextEdit>(dialog, "status_box_textEdit");
        fetch->click();
        // The fetch button is disabled while a fetch runs, so its return marks that the fetch has
        // ended.
        QVERIFY(QTest::qWaitFor([&] { return fetch->isEnabled(); }, 30000));
        QCOMPARE(status->toPlainText(), shown);
        QVERIFY(status->toHtml().contains(QStringLiteral("#ff1111")));
        QVERIFY(!control<QPushButton>(dialog, "ok_pushButton")->isEnabled());
        auto *detailsButton = control<QPushButton>(dialog, "details_pushButton");
        auto *detailsText = control<QPlainTextEdit>(dialog, "details_plainTextEdit");
        QVERIFY(!detailsButton->isHidden());
        // The details stay hidden until the button is clicked.
        QVERIFY(detailsText->isHidden());
        QTest::mouseClick(detailsButton, Qt::LeftButton);
        QVERIFY(!detailsText->isHidden());
        const QString own = detailsText->toPlainText();
        QVERIFY2(own.contains(details), qPrintable(own));
        // "-U" is the extractor's update option, so neither its advice to update nor its advice to
        // report reaches the details.
        QVERIFY2(!own.contains(QLatin1String("report")) && !own.contains(QLatin1String("-U")),
                 qPrintable(own));

        auto *link = control<QLineEdit>(dialog, "link_lineEdit");
        // A second fetch in the same dialog has to clear the whole failure: status, button and
        // details.
        link->setText(server.url(QStringLiteral("/page.html")));
        fetch->click();
        QVERIFY(QTest::qWaitFor([&] { return fetch->isEnabled(); }, 30000));
        QVERIFY(status->isHidden());
        QVERIFY(detailsButton->isHidden());
        QVERIFY(detailsText->isHidden());
        QCOMPARE(control<QComboBox>(dialog, "media_comboBox")->count(), 1);
        QVERIFY(control<QPushButton>(dialog, "ok_pushButton")->isEnabled());
    }

    // The fetch asks with the handed-in cookies, referrer and user agent, and
    // through the Proxy tab's proxy; its password reaches no file.
    void fetchCarriesTheRequest() {
        HttpTestServer server;
        MediaFixture::serve(server);
        VideoFinderAddLink *dialog =
            open({{QStringLiteral("link"), server.url(QStringLiteral("/page.html"))},
                  {QStringLiteral("load_cookies"), QStringLiteral("a=1; b=2")},
                  {QStringLiteral("referer"), QStringLiteral("https://from.example/")},
                  {QStringLiteral("user_agent"), QStringLiteral("Marrowvale-Test/1")}});
        // The proxy is the test server itself, so the server sees the extractor's request as a
        // proxied one.
        control<QCheckBox>(dialog, "proxy_checkBox")->setChecked(true);
        control<QLineEdit>(dialog, "ip_lineEdit")->setText(QStringLiteral("127.0.0.1"));
        control<QSpinBox>(dialog, "port_spinBox")->setValue(server.port());
        control<QLineEdit>(dialog, "proxy_user_lineEdit")->setText(QStringLiteral("us@er"));
        // The user name and password hold "@", ":" and "#", so they must reach the server exactly
        // as typed.
        control<QLineEdit>(dialog, "proxy_pass_lineEdit")->setText(QStringLiteral("p@ss:w#rd"));
        auto *fetch = control<QPushButton>(dialog, "url_submit_pushButton");
        fetch->click();
        QVERIFY(QTest::qWaitFor([&] { return fetch->isEnabled(); }, 30000));
        QCOMPARE(control<QComboBox>(dialog, "media_comboBox")->count(), 1);

        bool seen = false;
        for (const RecordedRequest &request : server.requests()) {
            // The base dialog's own inspection asks directly, with HEAD.
            if (request.path != "/page.html" || request.method != "GET")
                continue;
            seen = true;
            QVERIFY(request.viaProxy);
            // The header is "Basic " followed by base64 of user:password; decoding what follows
            // that prefix gives "us@er:p@ss:w#rd" back.
            QCOMPARE(QByteArray::fromBase64(
                         request.headers.value("proxy-authorization").mid(int(qstrlen("Basic ")))),
                     QByteArray("us@er:p@ss:w#rd"));
            QVERIFY(request.headers.value("cookie").contains("a=1"));
            QVERIFY(request.headers.value("cookie").contains("b=2"));
            QCOMPARE(request.headers.value("referer"), QByteArray("https://from.example/"));
            QCOMPARE(request.headers.value("user-agent"), QByteArray("Marrowvale-Test/1"));
        }
        QVERIFY(seen);
        // OK is clicked so that the hand-over and the store writing happen before the files are
        // searched.
        control<QPushButton>(dialog, "ok_pushButton")->click();
        m_store.sync();
        // Neither the log nor the settings file may contain the password.
        for (const QString &file : {logFilePath(), m_store.fileName()})
            QVERIFY2(!TestHome::readFile(file).contains("p@ss"), qPrintable(file));
        // The fetch's cookie file is gone once the fetch has finished.
        QVERIFY(cookieFiles().isEmpty());
    }

    // A fetch that nobody waits for any more ends its extractor at once and
    // leaves no cookie file: the dialog closed, or the program closing.
    void endsTheExtractor_data() {
        QTest::addColumn<bool>("programCloses");
        QTest::newRow("dialog closed") << false;
        QTest::newRow("program closing") << true;
    }
    void endsTheExtractor() {
        QFETCH(bool, programCloses);
        HttpTestServer server;
        MediaFixture::serve(server);
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        // The window gets its own store, prepared by the fixture, instead of the m_store used by
        // the dialogs.
        WindowFixture::prepareStore(store, QStringLiteral("no"));
        auto window = std::make_unique<MainWindow>(false, &store);
        // /silent never answers, so the extractor is still running when the dialog or the program
        // ends it.
        QApplication::clipboard()->setText(server.url(QStringLiteral("/silent")));
        // The dialog opens through the window's action, and the window keeps it in
        // addlinkwindows_list.
        window->videoFinderAddLinkAction->trigger();
        QCOMPARE(window->addlinkwindows_list.size(), 1);
        QPointer<VideoFinderAddLink> dialog =
            qobject_cast<VideoFinderAddLink *>(window->addlinkwindows_list.first().data());
        QVERIFY(dialog);
        QCOMPARE(control<QLineEdit>(dialog, "link_lineEdit")->text(),
                 server.url(QStringLiteral("/silent")));
        control<QPushButton>(dialog, "url_submit_pushButton")->click();
        // Waits until a yt-dlp child process and a cookie file both exist, so the ending really
        // happens in the middle of a fetch.
        QVERIFY(QTest::qWaitFor([] { return !extractorsRunning().isEmpty(); }, 10000));
        QVERIFY(QTest::qWaitFor([] { return !cookieFiles().isEmpty(); }, 5000));
        QElapsedTimer ending;
        ending.start();
        // The two rows end the fetch in the two ways: the window's closing path, or closing just
        // the dialog.
        if (programCloses)
            window->beginClosing();
        else
            dialog->close();
        QVERIFY(QTest::qWaitFor([] { return extractorsRunning().isEmpty(); }, 5000));
        // The extractor must be gone within 2 s of the ending.
        QVERIFY2(ending.elapsed() < 2000, qPrintable(QString::number(ending.elapsed())));
        // The cookie file is removed too; the list of leftover files is printed if it is not.
        QVERIFY2(QTest::qWaitFor([] { return cookieFiles().isEmpty(); }, 5000),
                 qPrintable(cookieFiles().join(QLatin1Char(' '))));
        // The window is destroyed before killAria().
        window.reset();
        killAria();
    }

    // The main window says which program it lacks instead of opening.
    void missingPrograms_data() {
        QTest::addColumn<bool>("extractor");
        QTest::addColumn<bool>("ffmpeg");
        QTest::addColumn<QString>("text");
        QTest::newRow("both there") << true << true << "";
        // Each missing program gets a line of its own; when only yt-dlp is missing, the text keeps
        // the trailing newline.
        QTest::newRow("no yt-dlp") << false << true << "yt-dlp is not installed!\n";
        QTest::newRow("no ffmpeg") << true << false << "ffmpeg is not installed!";
        QTest::newRow("neither") << false << false
                                 << "yt-dlp is not installed!\nffmpeg is not installed!";
    }
    void missingPrograms() {
        QFETCH(bool, extractor);
        QFETCH(bool, ffmpeg);
        QFETCH(QString, text);
        // videoFinderMissingText() is a plain function, so the text is checked without any window.
        QCOMPARE(videoFinderMissingText(extractor, ffmpeg), text);
    }

    void missingFfmpegBox() {
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        WindowFixture::prepareStore(store, QStringLiteral("no"));
        MainWindow window(false, &store);
        // Only the ffmpeg flag is cleared after the window is built, so ffmpeg is the one program
        // reported missing.
        window.ffmpeg_is_installed.store(false);
        QString title;
        QString shown;
        // The handler is set before the call that shows the box; it keeps the box's title and text
        // and accepts it.
        const auto answer = WindowFixture::answerModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            shown = box->text();
            box->accept();
        });
        window.showVideoFinderAddLinkWindow();
        QCOMPARE(title, QStringLiteral("Error!"));
        QCOMPARE(shown, QStringLiteral("ffmpeg is not installed!"));
        // After the error box, no Video Finder dialog was opened.
        QVERIFY(window.addlinkwindows_list.isEmpty());
        killAria();
    }
};

MARROWVALE_GUI_TEST_MAIN(TestVideoFinderAddLink)
#include "tst_video_finder_addlink.moc"
