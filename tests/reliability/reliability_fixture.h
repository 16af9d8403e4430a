// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptestserver.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class MainWindow;
class VirtualDisplay;

/// Whole-program faults, shared by the reliability tests and the benchmark:
/// ten throttled downloads from the loopback server through a real aria2c
/// (five running, five waiting in its queue), a fault at a random moment,
/// and what came back of them.
namespace Reliability {

constexpr int kDownloads = 10;
constexpr qint64 kFileSize = 8 * 1024 * 1024;
/// Slow enough that no download ends before the fault.
constexpr qint64 kSlowBytesPerSecond = 192 * 1024;
/// Fast enough that a whole piece (1 MiB) is saved a few seconds in.
constexpr qint64 kSteadyBytesPerSecond = 512 * 1024;
/// After the fault the rest comes in seconds.
constexpr qint64 kFastBytesPerSecond = 4 * 1024 * 1024;

/// The RPC port of every run in this process: the engine reads it once per
/// run of the program, and this process is one run.
quint16 rpcPort();
QString tempFolder();
QString downloadFolder();
QString logText();
/// "file-N.bin" for N in 1..kDownloads.
QStringList fileNames();

/// A fresh HOME for the program: settings with its own RPC port, no sound
/// or after-download dialog, one connection per download, and a queue with
/// two stored downloads that carry options.
bool prepareHome(quint16 rpcPort);
/// The engines (process ids) started with --stop-with-process=pid.
QList<qint64> enginesOf(qint64 pid);
/// The bytes from the start of the file that aria2's control file holds as
/// written: whole pieces before the first missing one; 0 when it holds none
/// or cannot be read.
qint64 savedBytes(const QString &controlFile);
/// Where a finished file landed below the download folder, or empty.
QString finishedFile(const QString &name);
/// Files the engine made beside an existing one ("file-1.1.bin").
QStringList renamedDuplicates();
/// Whether the file holds exactly what the server serves (SHA-256).
bool sameAsServed(const QString &path, qint64 size);

/// Stores the files as stopped downloads of "Single Downloads".
bool storeSingleDownloads(const HttpTestServer &server);
/// Stores link as a stopped download of "Single Downloads" under gid.
bool storeSingleDownload(const QString &gid, const QString &link);
/// The status cell of gid's row; empty when it has none.
QString tableStatus(const MainWindow &window, const QString &gid);
/// Selects gid's row and presses press (Resume, Stop) on it; false when it has no row.
bool pressOnRow(MainWindow &window, const QString &gid, void (MainWindow::*press)());
/// A main window of this process whose engine answered; empty when it did not.
std::unique_ptr<MainWindow> readyWindow();
/// Presses Resume on each file's row and waits until the server saw a GET
/// for as many files as the engine runs at once (five; the others wait in
/// its queue); false when they did not come.
bool resumeAll(MainWindow &window, const HttpTestServer &server);
/// Serves every file at this speed from now on.
void serveFiles(HttpTestServer &server, qint64 bytesPerSecond);
/// Waits until the server saw a GET for as many files as the engine runs
/// at once since its requests were last cleared.
bool waitUntilRunning(const HttpTestServer &server);
/// Waits until every file's row is "complete"; false when one is not.
bool waitUntilComplete(const MainWindow &window, const HttpTestServer &server);
/// Waits as waitUntilComplete; the files that are not complete and whole
/// afterwards.
QStringList unfinished(const MainWindow &window, const HttpTestServer &server);
/// Closes the window as Exit does and ends its engine.
void closeWindow(std::unique_ptr<MainWindow> &window);

/// The built program as the test user, on a display of its own with a
/// window manager.
class Program {
public:
    Program();
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    /// Starts it and waits until its engine runs; what went wrong, or empty.
    QString start();
    /// Starts it without waiting for anything; what went wrong, or empty.
    QString launch();
    /// The display it runs on, to drive and look at its windows.
    const VirtualDisplay &display() const { return *m_display; }
    /// Runs xdotool with arguments on its display without waiting for it.
    void driveLater(const QStringList &arguments);
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    /// Hands link over by a second start and presses OK in its dialog;
    /// what went wrong, or empty.
    QString add(const QString &link);
    qint64 pid() const;
    /// Sends signal and waits for the end.
    void end(int signal);

private:
    QProcessEnvironment environment() const;

    std::unique_ptr<VirtualDisplay> m_display;
    QProcess m_process;
};

/// What one run found.
struct RunResult {
    QString failure;        ///< empty when the run passed
    int rowsLost = 0;       ///< rows or stored options that did not come back
    int mismatches = 0;     ///< finished files whose hash differs
    qint64 refetched = 0;   ///< bytes fetched again that the server had sent before the fault
    qint64 partial = 0;     ///< bytes the server had sent before the fault
    qint64 recoveryMs = -1; ///< from the new start (or the fault) until every download ran again
};

/// The program killed: ten downloads started in the built program (as the
/// test user, on its own display, through the add-link dialog), SIGKILL at a
/// random moment, then a new start in this process with the same home that
/// resumes each. waitForOrphan first waits for the killed program's engine
/// to end by itself; otherwise the new start meets it still running.
RunResult programKilled(HttpTestServer &server, quint32 seed, bool waitForOrphan);

/// The engine killed: ten downloads running in a window of this process,
/// its engine SIGKILLed at a random moment; a new engine must take them on.
RunResult engineKilled(HttpTestServer &server, quint32 seed);

} // namespace Reliability
