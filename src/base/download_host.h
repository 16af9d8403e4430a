// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

/// What the download operations need of the main window: its shared main
/// database and its notification. Records map column names to texts; a null
/// QVariant (or a missing key) is no value.
class DownloadHost {
public:
    virtual ~DownloadHost() = default;

    virtual std::optional<QVariantMap> searchGidInAddLinkTable(const QString &gid) = 0;
    virtual std::optional<QVariantMap> searchGidInDownloadTable(const QString &gid) = 0;
    virtual std::optional<QVariantMap> searchGidInVideoFinderTable(const QString &gid) = 0;
    virtual void updateDownloadTable(const QList<QVariantMap> &records) = 0;
    virtual void updateAddLinkTable(const QList<QVariantMap> &records) = 0;
    virtual void setDefaultGidInAddlinkTable(const QString &gid, bool startTime, bool endTime,
                                             bool afterDownload) = 0;

    /// A desktop notification, handed to the window thread by the window.
    virtual void notifySend(const QString &title, const QString &message, int timeMs,
                            const QString &kind) = 0;
};
