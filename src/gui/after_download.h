// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "after_download_ui.h"

#include <QVariantMap>

#include <functional>
#include <optional>

/// The add-link record of a gid, or no value (the main database's search).
using AddLinkSearch = std::function<std::optional<QVariantMap>(const QString &gid)>;

/// Tells that a download has completed and offers to open its file or folder.
class AfterDownloadWindow : public AfterDownloadWindow_Ui {
    Q_OBJECT

public:
    AfterDownloadWindow(QWidget *parent, const QVariantMap &dict, QSettings *setting,
                        const AddLinkSearch &searchGidInAddLinkTable);

public slots:
    void openFile();
    void openFolder();
    void okButtonPressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_filePath;
};
