// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addlink.h"
#include "external_process.h"
#include "media_extractor.h"
#include "video_finder_addlink_ui.h"

#include <QHash>
#include <QPointer>
#include <QThread>

#include <functional>

class ProbeQueue;

/// Asks the media-link extractor what one page offers.
class MediaListFetcherThread : public QThread {
    Q_OBJECT

public:
    /// cookieFolder receives the fetch's cookie file; an interruption
    /// request ends the extractor at once.
    MediaListFetcherThread(const QVariantMap &request, const QString &cookieFolder,
                           const ExternalProcess::Bounds &bounds, QObject *parent = nullptr);

signals:
    /// The extractor's answer, or a record whose only key is "error".
    void RESULT(const QVariantMap &result);

protected:
    void run() override;

private:
    const QVariantMap m_request;
    const QString m_cookieFolder;
    const ExternalProcess::Bounds m_bounds;
};

/// Asks a format's server for its size.
class FileSizeFetcherThread : public QThread {
    Q_OBJECT

public:
    FileSizeFetcherThread(const QVariantMap &add_link_dictionary, int thread_key,
                          QObject *parent = nullptr);

signals:
    /// {thread_key, file_size}; file_size is empty when the server told none.
    void FOUND(const QVariantMap &result);

protected:
    void run() override;

private:
    const QVariantMap m_record;
    const int m_key;
};

/// Receives the dialog's one or two records (video first), whether they
/// wait ("Download later") and the chosen category.
using VideoFinderCallBack = std::function<void(const QList<QVariantMap> &records,
                                               bool download_later, const QString &category)>;
/// Registers a worker with the main window before it starts; false once
/// the program is closing, and the worker is not started.
using ThreadAdmission = std::function<bool(QThread *thread)>;

/// The add-link dialog for a video page: the extractor lists the page's
/// formats and the user chooses one, or a video and an audio stream.
class VideoFinderAddLink : public AddLinkWindow, protected VideoFinderAddLink_Ui {
    Q_OBJECT

public:
    /// video_dict is empty or a browser's link record.
    VideoFinderAddLink(QWidget *parent, VideoFinderCallBack callback, QSettings *setting,
                       const QStringList &categories, const QVariantMap &video_dict,
                       ThreadAdmission admit);
    ~VideoFinderAddLink() override;

    /// The extractor's bounds for the next fetch; tests lower them.
    ExternalProcess::Bounds extractor_bounds = extractorBounds();

    /// The extension of the OS rules used for file names; tests walk others.
    QString os_name;

public slots:
    void linkLineChangedHere(const QString &text);
    void submitClicked();
    void fetchedResult(const QVariantMap &media_dict);
    void findFileSize(const QVariantMap &result);
    void mediaSelectionChanged(QComboBox *box, int row);
    void advancedFormatFrame(bool checked);
    void okButtonPressed(bool download_later) override;

private:
    struct SizeQuery {
        QComboBox *box;
        int row;
        QString label;
    };

    /// ip, port, proxy and download users and passwords from the tabs, and
    /// each request key the input record lacks, empty.
    QVariantMap collectMoreOptions() const;
    void showStatus(const QString &richText);
    /// Our sentence for a failure in red, its details behind "Details".
    void showProblem(const QString &errorText);
    void querySize(const MediaFormat &format, QComboBox *box, int row);
    void fillBox(QComboBox *box, const QList<MediaFormat> &formats, int firstRow);
    /// The file name field and extension label for title and a format's extension.
    void proposeName(const QString &extension);
    QString chosenVideoExtension() const;
    /// Whether the formats come from the advanced area.
    bool advancedInUse() const;

    const VideoFinderCallBack m_videoCallback;
    const QVariantMap m_videoDict;
    const ThreadAdmission m_admit;
    ProbeQueue *m_sizeQueries;
    /// Owns the current fetch's waiting size queries; a new fetch drops them.
    QPointer<QObject> m_sizeOwner;
    QPointer<MediaListFetcherThread> m_fetcher;
    /// Counts fetches, so a late answer of an earlier one changes nothing.
    int m_fetch = 0;

    MediaListing m_listing;
    QString m_mediaTitle;
    QHash<int, SizeQuery> m_sizeTable;
};
