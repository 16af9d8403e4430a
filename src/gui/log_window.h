// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_window_ui.h"

struct LogBlock;

/// Shows the log file's last lines, older ones on demand, and refreshes,
/// empties and copies it.
class LogWindow : public LogWindow_Ui {
    Q_OBJECT

public:
    /// The most bytes of the log read at once: the tail shown on opening
    /// and on refresh, and each older block.
    static constexpr qint64 kBlockBytes = 1024 * 1024;

    explicit LogWindow(QSettings *setting, QWidget *parent = nullptr);

public slots:
    void refreshLogMessages();
    void clearLogMessages();
    void showOlderLines();
    void copySelected();
    void reportIssue();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    /// Shows the heading and block; the note tells whether older lines are left.
    void showFrom(const LogBlock &block);
    void offerOlderLines();

    int m_openingHeight;
    // The bytes of the file shown now.
    qint64 m_shownStart = 0;
    qint64 m_shownEnd = 0;
};
