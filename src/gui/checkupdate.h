// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "buildconfig.h"
#include "update.h"

#include <QPointer>
#include <QThread>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QSettings;

/// Asks the version endpoint once and decides, off the window thread.
class UpdateCheckThread : public QThread {
    Q_OBJECT

public:
    UpdateCheckThread(const QUrl &endpoint, const UpdateBounds &bounds);

signals:
    void UPDATERESULTSIGNAL(const UpdateDecision &decision);

protected:
    void run() override;

private:
    const QUrl m_endpoint;
    const UpdateBounds m_bounds;
};

/// Tells which version runs and, on request, whether a newer release exists.
class checkupdate : public QWidget {
    Q_OBJECT

public:
    /// Production asks MARROWVALE_UPDATE_ENDPOINT; tests give their own.
    explicit checkupdate(QSettings *setting,
                         const QUrl &endpoint = QUrl(QStringLiteral(MARROWVALE_UPDATE_ENDPOINT)),
                         const UpdateBounds &bounds = {});
    ~checkupdate() override;

    QSettings *marrowvale_setting;
    QTranslator translator;

    QLabel *release_label;
    QPushButton *check_pushButton;
    QLabel *status_label;

public slots:
    void updateCheck();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showResult(const UpdateDecision &decision);

    const QUrl m_endpoint;
    const UpdateBounds m_bounds;
    QPointer<UpdateCheckThread> m_check;
};
