// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "external_process.h"
#include "logger.h"
#include "useful_tools.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>

namespace {

// Sleeping workers look at the shutdown flag this often, so that closing
// never waits a whole interval for them.
const int kSliceMs = 50;

QString tmpFile(const QString &name) {
    return QDir(marrowvaleTmpFolder()).filePath(name);
}

} // namespace

// --- Shared waiting -------------------------------------------------------------

bool MainWindow::sleepUnlessClosing(int ms) {
    for (int slept = 0; slept < ms; slept += kSliceMs) {
        if (shutdown_notification.load() != 0)
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min(kSliceMs, ms - slept)));
    }
    return shutdown_notification.load() == 0;
}

bool MainWindow::waitForEngine(int intervalMs) {
    while (!aria_startup_answer.load()) {
        if (!sleepUnlessClosing(intervalMs))
            return false;
    }
    return shutdown_notification.load() == 0;
}

// --- Table pause handshake --------------------------------------------------------

void MainWindow::holdTableThen(const std::function<void()> &secondHalf) {
    if (checking_flag.load() == 2) {
        secondHalf();
        return;
    }
    auto *waiter = new WaitThread(this);
    connect(waiter, &WaitThread::QTABLEREADY, this, secondHalf);
    registerThread(waiter);
    waiter->start();
}

void MainWindow::holdTableWhilePressing(const std::function<void()> &secondHalf) {
    const bool firstPress = checking_flag.load() == 0;
    ++button_pressed_counter;
    holdTableThen(secondHalf);
    if (firstPress) {
        auto *releaser = new ButtonPressedThread(this);
        registerThread(releaser);
        releaser->start();
    }
}

bool MainWindow::holdLoopIfAsked() {
    int asked = 1;
    if (!checking_flag.compare_exchange_strong(asked, 2))
        return false;
    while (checking_flag.load() != 0 && shutdown_notification.load() == 0)
        QThread::msleep(200);
    return true;
}

WaitThread::WaitThread(MainWindow *window)
    : QThread(window)
    , m_window(window) {}

void WaitThread::run() {
    int free = 0;
    m_window->checking_flag.compare_exchange_strong(free, 1);
    while (m_window->checking_flag.load() != 2) {
        // A loop that has ended grants nothing any more.
        if (m_window->shutdown_notification.load() != 0)
            return;
        msleep(50);
    }
    emit QTABLEREADY();
}

ButtonPressedThread::ButtonPressedThread(MainWindow *window)
    : QThread(window)
    , m_window(window) {}

void ButtonPressedThread::run() {
    int lastSeen = m_window->button_pressed_counter.load() + 1;
    while (lastSeen != m_window->button_pressed_counter.load()) {
        lastSeen = m_window->button_pressed_counter.load();
        QThread::sleep(2);
    }
    m_window->checking_flag.store(0);
}

// --- Watchers ---------------------------------------------------------------------

CheckSelectedRowThread::CheckSelectedRowThread(MainWindow *window)
    : QThread(window)
    , m_window(window) {}

void CheckSelectedRowThread::run() {
    if (!m_window->waitForEngine(1000))
        return;
    while (m_window->sleepUnlessClosing(200))
        emit CHECKSELECTEDROWSIGNAL();
}

CheckingThread::CheckingThread(MainWindow *window)
    : QThread(window)
    , m_window(window) {}

void CheckingThread::run() {
    if (!m_window->waitForEngine(2000))
        return;
    const QString showWindowFile = tmpFile(QStringLiteral("show-window"));
    const QString pluginReady = tmpFile(QStringLiteral("marrowvale-plugin-ready"));
    while (m_window->sleepUnlessClosing(200)) {
        if (QFile::exists(showWindowFile)) {
            QFile::remove(showWindowFile);
            emit SHOWMAINWINDOWSIGNAL();
        }
        if (QFile::exists(pluginReady)) {
            QFile::remove(pluginReady);
            m_window->plugin_links_checked.store(false);
            emit CHECKPLUGINDBSIGNAL();
            while (!m_window->plugin_links_checked.load()) {
                if (!m_window->sleepUnlessClosing(500))
                    return;
            }
        }
    }
}

KeepAwakeThread::KeepAwakeThread(MainWindow *window)
    : QThread(window)
    , m_window(window) {}

void KeepAwakeThread::run() {
    if (!m_window->waitForEngine(1000))
        return;
    QPoint lastPosition(0, 0);
    bool forward = true;
    while (m_window->sleepUnlessClosing(20000)) {
        const QPoint position = QCursor::pos();
        if (position == lastPosition) {
            emit KEEPSYSTEMAWAKESIGNAL(forward);
            forward = !forward;
        }
        lastPosition = position;
    }
}

void MainWindow::startWatchers() {
    // The monitoring loop joins here, before the selection ticker.
    auto *selectionTicker = new CheckSelectedRowThread(this);
    connect(selectionTicker, &CheckSelectedRowThread::CHECKSELECTEDROWSIGNAL, this,
            &MainWindow::checkSelectedRow);
    registerThread(selectionTicker);
    selectionTicker->start();

    auto *flagWatcher = new CheckingThread(this);
    connect(flagWatcher, &CheckingThread::CHECKPLUGINDBSIGNAL, this, &MainWindow::checkPluginCall);
    connect(flagWatcher, &CheckingThread::SHOWMAINWINDOWSIGNAL, this, &MainWindow::showMainWindow);
    registerThread(flagWatcher);
    flagWatcher->start();

    ongoing_downloads.store(0);

    auto *keepAwakeTicker = new KeepAwakeThread(this);
    connect(keepAwakeTicker, &KeepAwakeThread::KEEPSYSTEMAWAKESIGNAL, this, &MainWindow::keepAwake);
    registerThread(keepAwakeTicker);
    keepAwakeTicker->start();

    auto *versionProbe = new CheckVersionsThread(this);
    registerThread(versionProbe);
    versionProbe->start();
}

// --- Version probe ------------------------------------------------------------------

QString ffmpegProgram(const QString &osName, const QString &appFolder) {
    if (osName == QLatin1String("Darwin"))
        return QDir(appFolder).filePath(QStringLiteral("ffmpeg"));
    if (osName == QLatin1String("Windows"))
        return QDir(appFolder).filePath(QStringLiteral("ffmpeg.exe"));
    return QStringLiteral("ffmpeg");
}

QString reflowText(const QString &text, int width) {
    QStringList lines;
    QString line;
    for (const QString &word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.append(line);
            line.clear();
        }
        // A word longer than a line is cut into pieces of the width.
        QString rest = word;
        while (line.isEmpty() && rest.size() > width) {
            lines.append(rest.left(width));
            rest = rest.mid(width);
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + rest;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

CheckVersionsThread::CheckVersionsThread(MainWindow *window)
    : QThread(window)
    , m_window(window) {}

void CheckVersionsThread::run() {
    const auto [osName, desktop] = osAndDesktopEnvironment();
    const ExternalProcess::Result result =
        ExternalProcess::run(ffmpegProgram(osName, QCoreApplication::applicationDirPath()),
                             {QStringLiteral("-version")});
    const bool installed = result.succeeded();
    m_window->ffmpeg_is_installed.store(installed);
    const QString text = installed ? QString::fromUtf8(result.standardOutput)
                                   : QStringLiteral("ffmpeg is not installed");
    const QString frame = QStringLiteral("\n**********\n");
    sendToLog(frame + reflowText(text, 70) + frame, QStringLiteral("INFO"));

    sendToLog(QStringLiteral("C++ run time: ") + QStringLiteral(__VERSION__),
              QStringLiteral("INFO"));
    sendToLog(QStringLiteral("QT version: ") + QString::fromLatin1(qVersion()),
              QStringLiteral("INFO"));
    sendToLog(QStringLiteral("Qt interface: Qt Widgets ") + QStringLiteral(QT_VERSION_STR),
              QStringLiteral("INFO"));
    sendToLog(QStringLiteral("Operating system: ") + osName, QStringLiteral("INFO"));
    if (desktop)
        sendToLog(QStringLiteral("Desktop env.: ") + *desktop, QStringLiteral("INFO"));
}
