// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_queue.h"

/// The dialog that lists several links handed over by the browser or the
/// command line, each with its own referrer, cookies, header and agent.
class BrowserPluginQueue : public LinkListWindow {
    Q_OBJECT

public:
    /// links are the link records of the plugin mailbox; only those the
    /// engine can fetch (http, https, ftp, sftp) become rows.
    BrowserPluginQueue(MainWindow *parent, const QList<QVariantMap> &links, QueueCallBack callback,
                       QSettings *setting);

protected:
    QString startName(const ListedLink &link) const override;
    std::optional<QVariantMap> inspectionRecord(const ListedLink &link) const override;
    DbRecord rowValues(const ListedLink &link) const override;

private:
    const QVariantMap &recordOf(const ListedLink &link) const;

    const QList<QVariantMap> m_records;
};
