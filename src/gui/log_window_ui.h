// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSettings;

/// The layout of the window that shows the log file.
class LogWindow_Ui : public QWidget {
    Q_OBJECT

public:
    explicit LogWindow_Ui(QSettings *setting, QWidget *parent = nullptr);

    /// Sets the button icons from an icon theme.
    Q_INVOKABLE void changeIcon(const QString &icons);

    QSettings *marrowvale_setting;
    QTranslator translator;

    // Shown while the text box holds only the log's later lines.
    QLabel *older_label;
    QPushButton *older_pushButton;
    QPlainTextEdit *text_edit;
    QPushButton *clear_log_pushButton;
    QPushButton *refresh_log_pushButton;
    QPushButton *report_pushButton;
    QPushButton *copy_log_pushButton;
    QPushButton *close_pushButton;

protected:
    void showEvent(QShowEvent *event) override;
};
