// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "after_download_ui.h"

#include <QVariantMap>

class MarrowvaleDB;

/// Tells that a download has completed and offers to open its file or folder.
class AfterDownloadWindow : public AfterDownloadWindow_Ui {
    Q_OBJECT

public:
    /// The file's path comes from the gid's add-link record in marrowvale_db.
    AfterDownloadWindow(QWidget *parent, const QVariantMap &dict, QSettings *setting,
                        MarrowvaleDB &marrowvale_db);

public slots:
    void openFile();
    void openFolder();
    void okButtonPressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_filePath;
};
