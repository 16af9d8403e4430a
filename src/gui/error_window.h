// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

/// Shown instead of the main window when building it failed: the failure's
/// text, a way to report it and a reset of the download list and settings.
/// Not translated: it shows what went wrong, whatever else does.
class ErrorWindow : public QWidget {
    Q_OBJECT

public:
    explicit ErrorWindow(const QString &errorMessage, QWidget *parent = nullptr);

    /// Ends the process once the window closes; tests replace it. Nothing
    /// else is left to run, and a process without a window would keep the
    /// instance lock, taking every later start's links.
    std::function<void(int exitCode)> endProcess;

    QPlainTextEdit *text_edit;
    QLabel *label;
    /// Tells how the reset went.
    QLabel *reset_label;
    QPushButton *report_pushButton;
    QPushButton *reset_pushButton;
    QPushButton *close_pushButton;

public slots:
    void reportPushButtonPressed();
    void resetPushButtonPressed();

protected:
    void closeEvent(QCloseEvent *event) override;
};
