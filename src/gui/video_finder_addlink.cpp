// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_finder_addlink.h"

#include "logger.h"
#include "probe_queue.h"
#include "spider.h"
#include "translation_contexts.h"
#include "useful_tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>

#include <atomic>
#include <utility>

namespace {

// The advanced boxes hold these two texts at row 0, and the combined box may end with Best
// quality; later code tells these rows apart by their item text.
const QString kNoVideo = QStringLiteral("No video");
const QString kNoAudio = QStringLiteral("No audio");
const QString kBestQuality = QStringLiteral("Best quality");
// The name of a download whose name field is off or empty.
const QString kDefaultName = QStringLiteral("video_finder_file");
// Size queries running at once for one dialog.
constexpr int kSizeQueries = 4;

// The extractor's version goes to the log once, from a worker.
void logExtractorVersionOnce(const ThreadAdmission &admit) {
    // exchange lets only the first caller in the process go on. If admit refuses the thread, it is
    // deleted and the version is never logged, because the flag is already set.
    static std::atomic_bool logged{false};
    if (logged.exchange(true))
        return;
    QThread *probe = QThread::create([] {
        sendToLog(QStringLiteral("yt-dlp version: ") + extractorVersion(), QStringLiteral("INFO"));
    });
    // The thread deletes itself when it finishes, so nothing else keeps or frees it.
    QObject::connect(probe, &QThread::finished, probe, &QObject::deleteLater);
    if (admit(probe))
        probe->start();
    else
        delete probe;
}

} // namespace

MediaListFetcherThread::MediaListFetcherThread(const QVariantMap &request,
                                               const QString &cookieFolder,
                                               const ExternalProcess::Bounds &bounds,
                                               QObject *parent)
    : QThread(parent)
    , m_request(request)
    , m_cookieFolder(cookieFolder)
    , m_bounds(bounds) {}

// The bounds are copied so that their stop predicate follows this thread's interruption request,
// which the dialog's destructor raises.
void MediaListFetcherThread::run() {
    ExternalProcess::Bounds bounds = m_bounds;
    bounds.stop = [this] { return isInterruptionRequested(); };
    // RESULT crosses to the dialog's thread queued; Qt drops the delivery if the dialog is already
    // gone.
    emit RESULT(fetchMediaInfo(m_request, m_cookieFolder, bounds));
}

FileSizeFetcherThread::FileSizeFetcherThread(const QVariantMap &add_link_dictionary, int thread_key,
                                             QObject *parent)
    : QThread(parent)
    , m_record(add_link_dictionary)
    , m_key(thread_key) {}

// A size that spider does not find becomes an empty string, which findFileSize ignores.
void FileSizeFetcherThread::run() {
    const std::optional<QString> size = spider(m_record).second;
    emit FOUND({{QStringLiteral("thread_key"), m_key},
                {QStringLiteral("file_size"), size.value_or(QString())}});
}

// The base dialog gets an empty callback, because okButtonPressed hands its records to
// m_videoCallback. The base also gets a wrapper that drops admit's answer.
VideoFinderAddLink::VideoFinderAddLink(QWidget *parent, VideoFinderCallBack callback,
                                       QSettings *setting, const QStringList &categories,
                                       const QVariantMap &video_dict, ThreadAdmission admit)
    : AddLinkWindow(parent, AddLinkCallBack(), setting, categories, video_dict,
                    [admit](QThread *thread) { admit(thread); })
    , os_name(osAndDesktopEnvironment().first)
    , m_videoCallback(std::move(callback))
    , m_videoDict(video_dict)
    , m_admit(std::move(admit))
    , m_sizeQueries(new ProbeQueue(m_admit, this, kSizeQueries)) {
    logExtractorVersionOnce(m_admit);
    setupVideoFinderUi(this);
    setWindowTitle(ytaddlink_src_ui_tr::tr("Video Finder"));
    setMinimumSize(650, 480);
    // Sizes are shown inside the combo box items instead of this label.
    size_label->hide();

    // Only the fetch button follows the link from here on; the base dialog
    // inspected the link it was opened with once.
    endLinkInspection();
    url_submit_pushButton->setEnabled(true);
    connect(link_lineEdit, &QLineEdit::textChanged, this, &VideoFinderAddLink::linkLineChangedHere);
    connect(url_submit_pushButton, &QPushButton::clicked, this, &VideoFinderAddLink::submitClicked);
    connect(advanced_format_selection_checkBox, &QCheckBox::toggled, this,
            &VideoFinderAddLink::advancedFormatFrame);
    // activated fires only on a user's choice, not on setCurrentIndex, so fetchedResult calls
    // advancedFormatFrame itself to propose the first name.
    for (QComboBox *box :
         {media_comboBox, video_format_selection_comboBox, audio_format_selection_comboBox}) {
        connect(box, QOverload<int>::of(&QComboBox::activated), this,
                [this, box](int row) { mediaSelectionChanged(box, row); });
    }

    // Naming and both OK buttons stay off until a media list has arrived.
    change_name_lineEdit->setEnabled(false);
    ok_pushButton->setEnabled(false);
    download_later_pushButton->setEnabled(false);
    format_selection_frame->setEnabled(true);
}

VideoFinderAddLink::~VideoFinderAddLink() {
    // Nobody waits for the answer any more.
    if (m_fetcher)
        m_fetcher->requestInterruption();
}

void VideoFinderAddLink::linkLineChangedHere(const QString &text) {
    url_submit_pushButton->setEnabled(!text.isEmpty());
}

// Starts from the opening dictionary and overlays the access fields as strings and the proxy port.
// The five keys are added as empty strings when missing; for example, a dictionary without
// "referer" gets referer "".
QVariantMap VideoFinderAddLink::collectMoreOptions() const {
    QVariantMap options = m_videoDict;
    const AccessFields access = accessFields();
    const DbRecord values = accessValues(access);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        options.insert(value.key(), value.value().toString());
    options.insert(QStringLiteral("port"), proxyPortValue(access).toString());
    for (const char *key : {"header", "load_cookies", "user_agent", "referer", "out"}) {
        if (!options.contains(QLatin1String(key)))
            options.insert(QLatin1String(key), QString());
    }
    return options;
}

void VideoFinderAddLink::showStatus(const QString &richText) {
    status_box_textEdit->setHtml(richText);
    status_box_textEdit->show();
}

// Clears every trace of the earlier list before asking for a new one.
void VideoFinderAddLink::submitClicked() {
    for (QComboBox *box :
         {media_comboBox, video_format_selection_comboBox, audio_format_selection_comboBox})
        box->clear();
    m_listing = MediaListing();
    m_mediaTitle.clear();
    change_name_lineEdit->clear();
    extension_label->clear();
    m_sizeTable.clear();
    // Size queries of the earlier list that wait for their turn are dropped.
    delete m_sizeOwner;
    m_sizeOwner = new QObject(this);
    // Raising the generation makes the fetch == m_fetch checks drop answers from earlier fetches
    // and their size queries.
    ++m_fetch;
    change_name_checkBox->setChecked(false);
    format_selection_frame->hide();
    advanced_format_selection_checkBox->hide();
    advanced_format_selection_frame->hide();
    url_submit_pushButton->setEnabled(false);
    ok_pushButton->setEnabled(false);
    download_later_pushButton->setEnabled(false);
    details_pushButton->setChecked(false);
    details_pushButton->hide();
    showStatus(ytaddlink_src_ui_tr::tr("Fetching Media Info..."));

    QVariantMap request = collectMoreOptions();
    request.insert(QStringLiteral("link"), link_lineEdit->text());
    // The app's temporary folder is passed as the cookie folder.
    auto *fetcher = new MediaListFetcherThread(request, marrowvaleTmpFolder(), extractor_bounds);
    connect(fetcher, &MediaListFetcherThread::RESULT, this,
            [this, fetch = m_fetch](const QVariantMap &result) {
                if (fetch == m_fetch)
                    fetchedResult(result);
            });
    connect(fetcher, &QThread::finished, fetcher, &QObject::deleteLater);
    // A thread the admission refuses is never started and is deleted here; m_fetcher is set only
    // for a thread that starts.
    if (!m_admit(fetcher)) {
        delete fetcher;
        return;
    }
    m_fetcher = fetcher;
    fetcher->start();
}

// firstRow is 1 for the advanced boxes, whose row 0 is No video or No audio, and 0 for the
// combined box. For example, the third video-only format lands on row 3. Only formats without a
// known size are queried.
void VideoFinderAddLink::fillBox(QComboBox *box, const QList<MediaFormat> &formats, int firstRow) {
    for (int index = 0; index < formats.size(); ++index) {
        const MediaFormat &format = formats.at(index);
        box->addItem(format.label);
        if (!format.sizeKnown)
            querySize(format, box, firstRow + index);
    }
}

// The translated sentence gets its %1 from the argument and is HTML-escaped before it goes inside
// the red font tag. The details button appears only when there are details.
void VideoFinderAddLink::showProblem(const QString &errorText) {
    const ExtractorProblem problem = extractorProblem(errorText);
    QString sentence = ytaddlink_src_ui_tr::tr(problem.sentence);
    if (!problem.argument.isEmpty())
        sentence = sentence.arg(problem.argument);
    showStatus(QStringLiteral("<font color=\"#f11\">") + sentence.toHtmlEscaped() +
               QStringLiteral("</font>"));
    details_plainTextEdit->setPlainText(problem.details);
    details_pushButton->setVisible(!problem.details.isEmpty());
}

void VideoFinderAddLink::fetchedResult(const QVariantMap &media_dict) {
    // Submit is enabled again on both error paths as well as on success.
    url_submit_pushButton->setEnabled(true);
    const QString errorKey = QStringLiteral("error");
    if (media_dict.contains(errorKey)) {
        showProblem(media_dict.value(errorKey).toString());
        return;
    }
    m_listing = readMediaListing(media_dict);
    if (!m_listing.error.isEmpty()) {
        sendToLog(QStringLiteral("The media list could not be read: ") + m_listing.error,
                  QStringLiteral("ERROR"));
        showProblem(m_listing.error);
        return;
    }
    m_mediaTitle = m_listing.title;

    // These go in before the formats so that they sit at row 0.
    video_format_selection_comboBox->addItem(kNoVideo);
    audio_format_selection_comboBox->addItem(kNoAudio);
    fillBox(video_format_selection_comboBox, m_listing.no_audio_list, 1);
    fillBox(audio_format_selection_comboBox, m_listing.no_video_list, 1);
    fillBox(media_comboBox, m_listing.video_audio_list, 0);

    status_box_textEdit->hide();
    duration_label->setText(m_listing.duration
                                ? ytaddlink_src_ui_tr::tr("Duration ") + *m_listing.duration
                                : QString());
    format_selection_frame->show();
    advanced_format_selection_checkBox->show();
    advanced_format_selection_frame->show();
    ok_pushButton->setEnabled(true);
    download_later_pushButton->setEnabled(true);

    const bool separate = !m_listing.no_audio_list.isEmpty() || !m_listing.no_video_list.isEmpty();
    if (!separate) {
        advanced_format_selection_checkBox->hide();
        advanced_format_selection_frame->hide();
    }
    // Best quality is offered only when both separate lists have formats, and it is then selected.
    // Otherwise the last combined format is selected, when there is one.
    if (!m_listing.no_audio_list.isEmpty() && !m_listing.no_video_list.isEmpty()) {
        media_comboBox->addItem(kBestQuality);
        media_comboBox->setCurrentIndex(media_comboBox->count() - 1);
    } else if (!m_listing.video_audio_list.isEmpty()) {
        media_comboBox->setCurrentIndex(media_comboBox->count() - 1);
    }
    // Index size selects the last row: with three video-only formats the rows run 0 to 3, so row 3
    // is chosen; with none, row 0, No video.
    video_format_selection_comboBox->setCurrentIndex(m_listing.no_audio_list.size());
    audio_format_selection_comboBox->setCurrentIndex(m_listing.no_video_list.size());
    // A page with only video-only or only audio-only formats leaves the
    // combined box empty: its formats are chosen in the advanced area.
    if (media_comboBox->count() == 0)
        advanced_format_selection_checkBox->setChecked(true);
    // The choice of the area in use names the file.
    advancedFormatFrame(advancedInUse());
}

// The entry is keyed by format.position, so a later format with the same position replaces it. The
// thread is built only when the queue starts the task. Deleting m_sizeOwner drops tasks still
// waiting, and the generation captured here filters answers that arrive late.
void VideoFinderAddLink::querySize(const MediaFormat &format, QComboBox *box, int row) {
    m_sizeTable.insert(format.position, {box, row, format.label});
    QVariantMap record = collectMoreOptions();
    record.insert(QStringLiteral("link"), format.url);
    const int key = format.position;
    m_sizeQueries->add(m_sizeOwner, [this, record, key, fetch = m_fetch]() -> QThread * {
        auto *query = new FileSizeFetcherThread(record, key);
        connect(query, &FileSizeFetcherThread::FOUND, this,
                [this, fetch](const QVariantMap &result) {
                    if (fetch == m_fetch)
                        findFileSize(result);
                });
        return query;
    });
}

// A key that is missing from the table is logged and ignored.
void VideoFinderAddLink::findFileSize(const QVariantMap &result) {
    const int key = result.value(QStringLiteral("thread_key")).toInt();
    const auto query = m_sizeTable.constFind(key);
    if (query == m_sizeTable.cend()) {
        sendToLog(QStringLiteral("A size query answered for a format no longer listed"),
                  QStringLiteral("ERROR"));
        return;
    }
    const QString size = result.value(QStringLiteral("file_size")).toString();
    // An empty or "0" size leaves the label unchanged.
    if (size.isEmpty() || size == QLatin1String("0"))
        return;
    // The row is checked against the box's current count before its text becomes "label - size".
    if (query->row < query->box->count())
        query->box->setItemText(query->row, query->label + QStringLiteral(" - ") + size);
}

// An empty extension gives no suffix, so the name has none. Ticking the name box makes
// okButtonPressed use this name.
void VideoFinderAddLink::proposeName(const QString &extension) {
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    change_name_lineEdit->setText(safeMediaName(m_mediaTitle, suffix, os_name));
    extension_label->setText(suffix);
    change_name_checkBox->setChecked(true);
}

QString VideoFinderAddLink::chosenVideoExtension() const {
    const int row = video_format_selection_comboBox->currentIndex();
    // Row 0 is No video, so row - 1 indexes the list; value gives a default MediaFormat with an
    // empty extension for row 0 or any row out of range.
    return m_listing.no_audio_list.value(row - 1).extension;
}

void VideoFinderAddLink::mediaSelectionChanged(QComboBox *box, int row) {
    const int videoRow = video_format_selection_comboBox->currentIndex();
    const int audioRow = audio_format_selection_comboBox->currentIndex();
    const bool videoChosen = videoRow > 0 && videoRow <= m_listing.no_audio_list.size();
    const bool audioChosen = audioRow > 0 && audioRow <= m_listing.no_video_list.size();
    // For No audio, row -1 gives a default format and an empty extension.
    const QString audioExtension = m_listing.no_video_list.value(audioRow - 1).extension;

    if (box == media_comboBox) {
        // Best quality takes its extension from the last video-only format, the one
        // okButtonPressed picks for it.
        if (media_comboBox->itemText(row) == kBestQuality)
            proposeName(m_listing.no_audio_list.isEmpty()
                            ? QString()
                            : m_listing.no_audio_list.last().extension);
        else if (row >= 0 && row < m_listing.video_audio_list.size())
            proposeName(m_listing.video_audio_list.at(row).extension);
        else
            sendToLog(QStringLiteral("No format is chosen"), QStringLiteral("ERROR"));
    } else {
        // Either box of the advanced area: the video names the file when
        // one is chosen, else the audio.
        if (videoChosen)
            proposeName(chosenVideoExtension());
        else if (audioChosen)
            proposeName(audioExtension);
        else
            change_name_checkBox->setChecked(false);
    }
}

bool VideoFinderAddLink::advancedInUse() const {
    // A box left ticked from an earlier list is not offered for one
    // without separate streams.
    const bool offered = !m_listing.no_audio_list.isEmpty() || !m_listing.no_video_list.isEmpty();
    return offered && advanced_format_selection_checkBox->isChecked();
}

// Enables only the frame in use, then proposes a name from it; the video box stands for the whole
// advanced area, since both of its boxes take the same branch.
void VideoFinderAddLink::advancedFormatFrame(bool checked) {
    advanced_format_selection_frame->setEnabled(checked);
    format_selection_frame->setEnabled(!checked);
    if (checked)
        mediaSelectionChanged(video_format_selection_comboBox,
                              video_format_selection_comboBox->currentIndex());
    else
        mediaSelectionChanged(media_comboBox, media_comboBox->currentIndex());
}

void VideoFinderAddLink::okButtonPressed(bool download_later) {
    // The link credentials are settled before anything is read from the dialog.
    settleLinkCredentials();
    const int videoRow = video_format_selection_comboBox->currentIndex();
    const int audioRow = audio_format_selection_comboBox->currentIndex();
    const MediaFormat video = m_listing.no_audio_list.value(videoRow - 1);
    const MediaFormat audio = m_listing.no_video_list.value(audioRow - 1);
    QList<MediaFormat> chosen;
    // Advanced gives the video then the audio, either of which may be absent; Best quality gives
    // the last of each separate list; otherwise the one combined format is used.
    if (advancedInUse()) {
        if (videoRow > 0)
            chosen << video;
        if (audioRow > 0)
            chosen << audio;
    } else if (media_comboBox->currentText() == kBestQuality) {
        chosen << m_listing.no_audio_list.last() << m_listing.no_video_list.last();
    } else if (media_comboBox->currentIndex() >= 0 &&
               media_comboBox->currentIndex() < m_listing.video_audio_list.size()) {
        chosen << m_listing.video_audio_list.at(media_comboBox->currentIndex());
    }
    // With nothing chosen, the dialog closes without calling back.
    if (chosen.isEmpty()) {
        close();
        return;
    }

    rememberAccess(accessFields(), *marrowvale_setting);
    // An empty extension label, when no name was proposed or the format had no extension, falls
    // back to ".mp4".
    const QString extension =
        extension_label->text().isEmpty() ? QStringLiteral(".mp4") : extension_label->text();
    // The audio of a pair never shares the video's name: the engine would
    // resume it on top of the finished video.
    QString audioSuffix;
    // With a video ".mp4": an audio "m4a" gives ".m4a", an audio "mp4" gives ".audio.mp4", and an
    // empty audio extension gives ".audio".
    if (chosen.size() == 2) {
        const QString audioExtension = chosen.last().extension;
        const QString dotted = QStringLiteral(".") + audioExtension;
        audioSuffix = dotted == extension        ? QStringLiteral(".audio") + dotted
                      : audioExtension.isEmpty() ? QStringLiteral(".audio")
                                                 : dotted;
    }
    // safeMediaName is given the longer of the two suffixes, and the name it returns is then used
    // with both.
    const QString longest = audioSuffix.size() > extension.size() ? audioSuffix : extension;
    // An unticked name box starts from an empty name, and kDefaultName is used when nothing is
    // left.
    QString name = change_name_checkBox->isChecked() ? change_name_lineEdit->text() : QString();
    name = safeMediaName(name, longest, os_name);
    if (name.isEmpty())
        name = kDefaultName;

    const DbRecord tabs = addLinkDictionary();
    QList<QVariantMap> records;
    for (int index = 0; index < chosen.size(); ++index) {
        QVariantMap record = tabs;
        record.insert(QStringLiteral("link"), chosen.at(index).url);
        // Index 0 takes the extension and index 1 the audio suffix, so a single audio-only choice
        // in the advanced area is named with the extension, without ".audio".
        record.insert(QStringLiteral("out"),
                      QString(name + (index == 0 ? extension : audioSuffix)));
        // The audio starts once the video is complete.
        if (index == 1)
            record.insert(QStringLiteral("start_time"), QVariant());
        records << record;
    }
    // The records go out with the later flag and the queue's name as shown in the box.
    m_videoCallback(records, download_later, add_queue_comboBox->currentText());
    close();
}
