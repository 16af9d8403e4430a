// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_window.h"

#include "log_reader.h"
#include "logger.h"
#include "oscommands.h"
#include "translation_contexts.h"
#include "window_setup.h"

#include "buildconfig.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Both the restore in the constructor and the save in closeEvent use this settings group, so the
// two must name the same one.
const QString geometryGroup = QStringLiteral("LogWindow");

// The heading is one line and ends in a newline, so it fills exactly the document's first block;
// showOlderLines inserts older text at the start of the second block and relies on this.
QString heading() {
    return log_window_ui_tr::tr("Log File:") + QLatin1Char('\n');
}

} // namespace

// The copy button starts disabled and then follows copyAvailable, so it is enabled only while text
// is selected in the view.
LogWindow::LogWindow(QSettings *setting, QWidget *parent)
    : LogWindow_Ui(setting, parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    copy_log_pushButton->setEnabled(false);
    connect(text_edit, &QPlainTextEdit::copyAvailable, copy_log_pushButton,
            &QPushButton::setEnabled);
    connect(clear_log_pushButton, &QPushButton::clicked, this, &LogWindow::clearLogMessages);
    connect(refresh_log_pushButton, &QPushButton::clicked, this, &LogWindow::refreshLogMessages);
    connect(report_pushButton, &QPushButton::clicked, this, &LogWindow::reportIssue);
    connect(copy_log_pushButton, &QPushButton::clicked, this, &LogWindow::copySelected);
    connect(close_pushButton, &QPushButton::clicked, this, &LogWindow::close);
    connect(older_pushButton, &QPushButton::clicked, this, &LogWindow::showOlderLines);

    refreshLogMessages();

    windowSetup::restoreGeometry(this, *setting, geometryGroup, QSize(720, 300), QPoint(300, 300));
    // closeEvent resizes back to this height before saving, so the stored height is the one the
    // window opened with, whatever resizing happened in between; the width is stored as the user
    // left it.
    m_openingHeight = height();
}

// Replaces the whole view and records the block's byte range as the range shown, which
// showOlderLines and offerOlderLines both read.
void LogWindow::showFrom(const LogBlock &block) {
    m_shownStart = block.start;
    m_shownEnd = block.end;
    text_edit->setPlainText(heading() + block.text);
    // The newest lines are the ones looked for.
    text_edit->moveCursor(QTextCursor::End);
    offerOlderLines();
}

void LogWindow::offerOlderLines() {
    // Any byte before the shown start means older lines remain; a block that starts at offset 0
    // hides both the note and the button.
    older_label->setVisible(m_shownStart > 0);
    older_pushButton->setVisible(m_shownStart > 0);
}

void LogWindow::refreshLogMessages() {
    // -1 with kBlockBytes asks for the tail of the file, at most one block.
    showFrom(readLogBlock(logFilePath(), -1, kBlockBytes));
}

void LogWindow::clearLogMessages() {
    if (!clearLog()) {
        sendToLog(QStringLiteral("The log file could not be cleared"), QStringLiteral("WARNING"));
        // On failure the view is reloaded from the file rather than emptied, so it never shows an
        // empty log that the file does not match.
        refreshLogMessages();
        return;
    }
    // An empty block leaves only the heading and takes its offsets as the shown range.
    showFrom(LogBlock());
}

void LogWindow::showOlderLines() {
    // A file cleared or trimmed since is shown afresh: the offsets no
    // longer name the same lines.
    if (QFileInfo(logFilePath()).size() < m_shownEnd) {
        refreshLogMessages();
        return;
    }
    // Reads the block that ends where the shown one starts. For example, with bytes 1048576 to
    // 2097152 shown, this reads 0 to 1048576, the start becomes 0 and the button hides. m_shownEnd
    // stays as it was, because no newer lines are read.
    const LogBlock older = readLogBlock(logFilePath(), m_shownStart, kBlockBytes);
    if (!older.read) {
        refreshLogMessages();
        return;
    }
    m_shownStart = older.start;
    // Below the heading, and the view left where the older lines meet the
    // ones shown before.
    QTextCursor cursor(text_edit->document()->firstBlock().next());
    cursor.insertText(older.text);
    text_edit->setTextCursor(cursor);
    text_edit->ensureCursorVisible();
    offerOlderLines();
}

void LogWindow::copySelected() {
    text_edit->copy();
}

void LogWindow::reportIssue() {
    osCommands::xdgOpen(QStringLiteral(MARROWVALE_ISSUE_URL));
}

void LogWindow::closeEvent(QCloseEvent *event) {
    resize(width(), m_openingHeight);
    windowSetup::saveGeometry(this, *marrowvale_setting, geometryGroup);
    event->accept();
}
