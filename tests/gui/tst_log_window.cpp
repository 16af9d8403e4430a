// SPDX-License-Identifier: GPL-3.0-or-later
// The log window on real log files: the text it shows, a large log shown by
// its tail and older blocks, clearing in place, the copy button, the stored
// geometry, and the window as the main window opens it.
#include "guitestmain.h"
#include "log_window.h"
#include "logger.h"
#include "stubs.h"
#include "useful_tools.h"
#include "window_fixture.h"
#include "window_setup.h"

#include "buildconfig.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include <sys/stat.h>

#include <memory>

namespace {

// Creates the config folder first, since opening the log file fails when its folder is missing. It
// then truncates the file, so each case starts from exactly these bytes. A failing QVERIFY or
// QCOMPARE here returns only from this helper: the failure is recorded, but the calling test goes
// on.
void writeLog(const QByteArray &bytes) {
    QDir().mkpath(determineConfigFolder());
    QFile file(logFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Gives an empty array when the file cannot be opened, so a log that is gone compares equal to one
// that was emptied.
QByteArray logBytes() {
    QFile file(logFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records as the logger writes them, numbered, about 80 bytes each.
QByteArray records(int first, int count) {
    // Each record number is zero-padded to seven digits, so every record matches the `\d{7}`
    // pattern the large-log test uses. For example, records(1, 2) gives "record 0000001" and then
    // "record 0000002", each ending in a newline.
    QByteArray bytes;
    for (int n = first; n < first + count; ++n)
        bytes += "2026-12-15 10:00:00,000 - Marrowvale - INFO - record " +
                 QByteArray::number(n).rightJustified(7, '0') + " of a download's progress\n";
    return bytes;
}

// The lines of the text box between the heading and the end, without the
// empty lines that follow each.
QStringList shownLines(const LogWindow &window) {
    // How the split and the removals work: "Log File:\none\n\ntwo\n\n" splits into "Log File:",
    // "one", "", "two", "", "". Dropping the first item and every empty string leaves "one" and
    // "two". A log line that was itself empty would be dropped as well.
    QStringList lines = window.text_edit->toPlainText().split(QLatin1Char('\n'));
    lines.removeFirst();
    lines.removeAll(QString());
    return lines;
}

// Gives 0 when stat fails. Comparing inode numbers tells a file truncated in place (same inode)
// from one deleted and created anew (new inode).
ino_t inodeOf(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

// The fixture provides m_store and the main-window helpers (startCase, openReadyWindow, m_window,
// endCase) that the last test uses.
class TestLogWindow : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    std::unique_ptr<LogWindow> m_log;

    // Assigning to m_log destroys any window from earlier in the same test, so reopening reads the
    // geometry that close stored. Delete-on-close is turned off because the unique_ptr owns the
    // window. Otherwise close() would delete it as well, and the pointer would then dangle.
    LogWindow *open() {
        m_log = std::make_unique<LogWindow>(&m_store);
        m_log->setAttribute(Qt::WA_DeleteOnClose, false);
        m_log->show();
        return m_log.get();
    }

private slots:
    // Clearing the store drops any stored geometry, so each case opens at the default size. The
    // icon theme is set so the buttons get icons, which buttonsInOrderWithIcons checks.
    void init() {
        m_store.clear();
        m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
        m_store.sync();
    }
    // Destroys the window between cases so that none outlives its case.
    void cleanup() { m_log.reset(); }

    void showsEachLineFollowedByAnEmptyLine_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("shown");
        // Three lines show as the heading plus each line followed by an empty line, seven lines in
        // all.
        QTest::newRow("three lines give seven")
            << QByteArray("one\ntwo\nthree\n")
            << QStringLiteral("Log File:\none\n\ntwo\n\nthree\n\n");
        // A last line without a final newline still gets its empty line after it.
        QTest::newRow("no line break at the end")
            << QByteArray("one\ntwo") << QStringLiteral("Log File:\none\n\ntwo\n\n");
        QTest::newRow("empty log") << QByteArray() << QStringLiteral("Log File:\n");
        // The length leaves out only the terminator the literal adds; the embedded NUL is kept.
        // Building the array from a bare char pointer would stop at that NUL. The expected text
        // shows each invalid sequence and the NUL replaced by U+FFFD, and no line lost.
        static const char invalid[] = "bad \xff\xfe end\nnul \0 here\n\xc3\n";
        QTest::newRow("invalid UTF-8 and NUL bytes")
            << QByteArray(invalid, sizeof invalid - 1)
            << QStringLiteral("Log File:\nbad \uFFFD\uFFFD end\n\nnul \uFFFD here\n\n\uFFFD\n\n");
        // A record that runs over two lines shows both, and multi-byte UTF-8 is decoded rather
        // than replaced.
        QTest::newRow("a record of several lines and UTF-8 text")
            << QByteArray("2026 - INFO - first\ncontinued \xd9\x85\xd8\xb1\n")
            << QStringLiteral("Log File:\n2026 - INFO - first\n\ncontinued \u0645\u0631\n\n");
    }
    void showsEachLineFollowedByAnEmptyLine() {
        QFETCH(QByteArray, log);
        QFETCH(QString, shown);
        writeLog(log);
        LogWindow *window = open();
        QCOMPARE(window->text_edit->toPlainText(), shown);
        QCOMPARE(window->text_edit->toPlainText().count(QLatin1Char('\n')),
                 shown.count(QLatin1Char('\n')));
        // A log this small fits in one view, so there is no button for older text.
        QVERIFY(!window->older_pushButton->isVisible());
        QVERIFY(window->text_edit->isReadOnly());
    }

    // A log many times the bound: the tail of whole lines, and older blocks
    // that join it without a line lost or shown twice.
    void largeLogShowsTailAndOlderBlocks() {
        // About 3.4 MiB of records, enough that three older blocks must be loaded before the whole
        // log is shown.
        const int count = 40000; // about 3.4 MiB
        const QByteArray log = records(1, count);
        writeLog(log);
        LogWindow *window = open();
        QVERIFY(window->older_label->isVisible());
        QVERIFY(window->older_pushButton->isVisible());
        QStringList lines = shownLines(*window);
        const QRegularExpression record(
            QStringLiteral("^2026-12-15 10:00:00,000 - Marrowvale - INFO - record (\\d{7}) of"));
        // The first shown line is a complete record, so the tail was cut at a line break and not
        // inside a record.
        QVERIFY(record.match(lines.first()).hasMatch());
        // The last record is number 0040000; trimmed() removes its newline so it compares with the
        // split line.
        QCOMPARE(lines.last(), QString::fromLatin1(records(count, 1)).trimmed());
        // The shown text may exceed kBlockBytes of log only by the line breaks added to each line
        // and by the heading.
        QVERIFY(window->text_edit->toPlainText().toUtf8().size() <=
                LogWindow::kBlockBytes + 2 * lines.size() + 100);

        // Refreshing after more records: still a bounded tail, now with them.
        sendToLog(QStringLiteral("a new record"));
        // Refreshing rereads the file; the first line must still be a whole record.
        window->refresh_log_pushButton->click();
        lines = shownLines(*window);
        QVERIFY(lines.last().endsWith(QLatin1String(" - Marrowvale - INFO - a new record")));
        QVERIFY(record.match(lines.first()).hasMatch());

        // The cap of 10 ends the loop if the button never hides. This log needs exactly three
        // blocks.
        int blocks = 0;
        while (window->older_pushButton->isVisible() && blocks < 10) {
            window->older_pushButton->click();
            ++blocks;
        }
        QCOMPARE(blocks, 3);
        QVERIFY(!window->older_label->isVisible());
        // Once every block is in, the text is the heading plus the whole file with each newline
        // doubled. This proves no line was lost or repeated where blocks join.
        QCOMPARE(
            window->text_edit->toPlainText(),
            QStringLiteral("Log File:\n") +
                QString::fromUtf8(logBytes()).replace(QLatin1Char('\n'), QStringLiteral("\n\n")));
    }

    // Emptied in place: a writer that opened the file before still writes
    // at its new start, and the next record starts the file afresh.
    void clearEmptiesTheFileInPlace() {
        // The inode is taken before clearing so the check after it can show that the file was not
        // replaced.
        writeLog(records(1, 3));
        const ino_t inode = inodeOf(logFilePath());
        QFile earlier(logFilePath());
        // Append mode writes at the file's current end, so after truncation these writes land at
        // offset 0. Unbuffered mode makes each write reach the file at once.
        QVERIFY(earlier.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        LogWindow *window = open();
        window->clear_log_pushButton->click();
        QCOMPARE(logBytes(), QByteArray());
        QCOMPARE(window->text_edit->toPlainText(), QStringLiteral("Log File:\n"));
        // Same inode: the clear truncated the file instead of deleting and recreating it.
        QCOMPARE(inodeOf(logFilePath()), inode);

        earlier.write("written meanwhile\n");
        sendToLog(QStringLiteral("after clearing"));
        // The final newline leaves an empty third element, so 3 items mean exactly two lines.
        const QList<QByteArray> lines = logBytes().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QByteArray("written meanwhile"));
        QVERIFY(lines.at(1).endsWith(" - Marrowvale - INFO - after clearing"));
        window->refresh_log_pushButton->click();
        // After refreshing, both lines written since the clear are shown.
        QCOMPARE(shownLines(*window).size(), 2);
    }

    void copyFollowsTheSelection() {
        writeLog("first line\nsecond line\n");
        LogWindow *window = open();
        // Copy stays disabled until something is selected.
        QVERIFY(!window->copy_log_pushButton->isEnabled());
        QTextCursor cursor = window->text_edit->textCursor();
        // Selects from "second" to the end of its block, which is "second line" without its
        // newline.
        cursor.setPosition(window->text_edit->toPlainText().indexOf(QLatin1String("second")));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        window->text_edit->setTextCursor(cursor);
        QVERIFY(window->copy_log_pushButton->isEnabled());
        window->copy_log_pushButton->click();
        // Only the selection is copied, not the whole log.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("second line"));
        cursor.clearSelection();
        window->text_edit->setTextCursor(cursor);
        QVERIFY(!window->copy_log_pushButton->isEnabled());
    }

    // Closing keeps the width and place and goes back to the opening height.
    void reopensWhereItWasClosedAtItsOpeningHeight() {
        writeLog("one\n");
        LogWindow *window = open();
        // The opening size is 720 wide, or the minimum width when that is larger, and 300 high.
        QCOMPARE(window->size(), QSize(qMax(720, window->minimumWidth()), 300));
        QVERIFY(window->minimumWidth() >= 620);
        QCOMPARE(window->minimumHeight(), 300);
        const int width = window->minimumWidth() + 120;
        // Grows the window to 520 high, which the store must not keep.
        window->resize(width, 520);
        window->move(140, 160);
        window->close();
        // Closing stores the new width but the opening height of 300, and the position as it was
        // moved.
        QCOMPARE(m_store.value(QStringLiteral("LogWindow/size")).toSize(), QSize(width, 300));
        QCOMPARE(m_store.value(QStringLiteral("LogWindow/position")).toPoint(), QPoint(140, 160));
        // A new window reads the stored size and place.
        window = open();
        QCOMPARE(window->size(), QSize(width, 300));
        QCOMPARE(window->pos(), QPoint(140, 160));
    }

    void buttonsInOrderWithIcons() {
        LogWindow *window = open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Marrowvale Log"));
        const QList<QPushButton *> buttons = {
            window->clear_log_pushButton, window->refresh_log_pushButton, window->report_pushButton,
            window->copy_log_pushButton, window->close_pushButton};
        // Each button's x must be greater than the one before, which proves they run left to right
        // in this order.
        int previous = -1;
        for (QPushButton *button : buttons) {
            QVERIFY(button->x() > previous);
            previous = button->x();
        }
        QCOMPARE(window->clear_log_pushButton->text(), QStringLiteral("Clear log messages"));
        // The clear button shows text and no icon; every other button has an icon from the theme
        // set in init.
        QVERIFY(window->clear_log_pushButton->icon().isNull());
        for (QPushButton *button : buttons.mid(1))
            QVERIFY(!button->icon().isNull());

        // The stub programs record each call. Linux with GNOME makes the report button open the
        // issue page through xdg-open. The override is cleared right after the click, before the
        // wait.
        StubPrograms stubs(QDir::homePath());
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        window->report_pushButton->click();
        clearOsAndDesktopOverride();
        QVERIFY(stubs.waitForCalls(1));
        QCOMPARE(stubs.calls().first(),
                 (QStringList{QStringLiteral("xdg-open"), QStringLiteral(MARROWVALE_ISSUE_URL)}));
    }

    // The main window opens it and keeps it in its list; the preferences give
    // it a new icon theme through its invokable changeIcon.
    void showLogKeepsItAndChangesItsIcons() {
        // Prepares what the main window needs: program folders, the case start, and the icon theme
        // in the store.
        WindowFixture::makeProgramFolders();
        startCase();
        m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
        m_store.sync();
        openReadyWindow();
        m_window->showLog();
        // showLog adds the new window to the main window's list.
        QCOMPARE(m_window->logwindow_list.size(), 1);
        auto *window = qobject_cast<LogWindow *>(m_window->logwindow_list.first());
        QVERIFY(window && window->isVisible());
        // QIcon has no equality operator, so icons are compared as 24-pixel images.
        const auto image = [](const QIcon &icon) { return icon.pixmap(24).toImage(); };
        QCOMPARE(image(window->refresh_log_pushButton->icon()),
                 image(windowSetup::themeIcon(QStringLiteral("Breeze-Dark"),
                                              QStringLiteral("refresh"))));
        // invokeMethod finds changeIcon by name and returns false if it is not invokable.
        QVERIFY(QMetaObject::invokeMethod(window, "changeIcon",
                                          Q_ARG(QString, QStringLiteral("Papirus"))));
        QCOMPARE(
            image(window->refresh_log_pushButton->icon()),
            image(windowSetup::themeIcon(QStringLiteral("Papirus"), QStringLiteral("refresh"))));
        window->close();
        // The list holds a guarded pointer, which becomes null once the closed window is deleted.
        // QTRY waits because that deletion is deferred.
        QTRY_VERIFY(m_window->logwindow_list.first().isNull());
        endCase();
    }
};

// Creates the application and runs every private slot of TestLogWindow.
MARROWVALE_GUI_TEST_MAIN(TestLogWindow)

#include "tst_log_window.moc"
