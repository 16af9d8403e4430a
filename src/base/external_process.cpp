// SPDX-License-Identifier: GPL-3.0-or-later
#include "external_process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/syscall.h>
#endif

namespace ExternalProcess {

// On Windows a console program started through this gets the CREATE_NO_WINDOW flag, so it opens no
// console window; elsewhere the process is left as it is.
void prepare(QProcess &process) {
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *args) { args->flags |= CREATE_NO_WINDOW; });
#else
    Q_UNUSED(process)
#endif
}

// A Bounds with only the time-out set has no output cap and no stop function, so the loop below
// waits the whole remaining time instead of looking every 50 ms.
Result run(const QString &program, const QStringList &arguments, int timeoutMs,
           const QByteArray &standardInput) {
    Bounds bounds;
    bounds.timeoutMs = timeoutMs;
    return run(program, arguments, bounds, standardInput);
}

Result run(const QString &program, const QStringList &arguments, const Bounds &bounds,
           const QByteArray &standardInput) {
    // How often a stop request or the output size is looked at.
    constexpr int kLookMs = 50;
    Result result;
    QProcess process;
    prepare(process);
    // The deadline starts before the program does, so the time it takes to start counts against
    // the same time-out.
    QDeadlineTimer deadline(bounds.timeoutMs);
    process.start(program, arguments);
    // A program that does not start leaves started false and exitCode at -1, with the reason in
    // errorText.
    if (!process.waitForStarted(bounds.timeoutMs)) {
        result.errorText = process.errorString();
        return result;
    }
    result.started = true;
    if (!standardInput.isEmpty())
        process.write(standardInput);
    // Closing the write channel gives the program the end of its input, so one that reads standard
    // input until its end does not wait for ever.
    process.closeWriteChannel();
    const bool looks = bounds.stop || bounds.outputCap >= 0;
    auto overCap = [&] {
        return bounds.outputCap >= 0 && (result.standardOutput.size() > bounds.outputCap ||
                                         result.standardError.size() > bounds.outputCap);
    };
    // Worked example with a cap or stop function set: 2000 ms left waits 50, 30 ms left waits 30.
    // Without a time-out, remainingTime is -1, which becomes 50 with looks or stays -1 (wait
    // without end) without.
    auto wait = [&] {
        const qint64 left = deadline.remainingTime();
        return looks && (left < 0 || left > kLookMs) ? kLookMs : left;
    };
    // Both streams are drained after every wait, so the cap is judged on everything read so far.
    // waitForFinished also answers false for a process no longer running, and the state check
    // stops the loop from spinning then.
    while (!process.waitForFinished(static_cast<int>(wait()))) {
        result.standardOutput += process.readAllStandardOutput();
        result.standardError += process.readAllStandardError();
        if (process.state() == QProcess::NotRunning)
            break;
        result.timedOut = deadline.hasExpired();
        result.overCap = overCap();
        result.stopped = bounds.stop && bounds.stop();
        // The error text is taken before the kill. The second wait gives the killed process up to
        // a second to be reaped before its last output is read.
        if (result.timedOut || result.overCap || result.stopped) {
            result.errorText = process.errorString();
            process.kill();
            process.waitForFinished(1000);
            break;
        }
    }
    result.standardOutput += process.readAllStandardOutput();
    result.standardError += process.readAllStandardError();
    // Whether the program was killed is kept before overCap is judged again. A program that passed
    // the cap but ended by itself still gets its exit code, while overCap makes succeeded() false.
    const bool killed = result.timedOut || result.overCap || result.stopped;
    // A program may pass the cap and end within one look: its output is refused all the same.
    result.overCap = overCap();
    // Only a normal exit records the exit code; a crash leaves -1 and an error text.
    if (!killed) {
        if (process.exitStatus() == QProcess::CrashExit)
            result.errorText = process.errorString();
        else
            result.exitCode = process.exitCode();
    }
    return result;
}

#ifdef Q_OS_WIN
bool startDetached(const QString &program, const QStringList &arguments, qint64 *pid,
                   const DetachedInput &) {
    QProcess process;
    prepare(process);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached(pid);
}
#else
namespace {

// Texts and the pointer array execve takes, all made before the fork.
struct CStrings {
    // The pointers point into the texts' own buffers, so the texts must not change after array();
    // the closing null is the end marker execve needs.
    std::vector<QByteArray> texts;
    std::vector<char *> pointers;

    char **array() {
        pointers.clear();
        for (QByteArray &text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers.data();
    }
};

// Retries after EINTR until size bytes are in. It answers false on an error or on end of file
// first, which is how a pipe that closed empty is told from one carrying a number.
bool readWhole(int fd, void *buffer, size_t size) {
    auto *bytes = static_cast<char *>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Gives up silently on an error, since the child that calls it can only exit next.
void writeWhole(int fd, const void *buffer, size_t size) {
    const auto *bytes = static_cast<const char *>(buffer);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
}

// In the forked children of this threaded program only async-signal-safe calls:
// a lock that another thread held at the fork (Qt's environment lock, malloc's)
// stays taken in the child for ever. Qt's own startDetached looks the program up
// on PATH and copies the arguments after its fork, so it is not used here.
[[noreturn]] void runDetachedChild(const char *path, char **argv, char **envp, int devNull,
                                   int input, int pidPipe, int execPipe) {
    ::setsid();
    // The child starts a new session and forks again. Once the child exits, the grandchild is no
    // child of this process, and the parent reaps only the short-lived child.
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
        // Signal dispositions and the blocked mask survive execve, so the grandchild resets every
        // handler to its default and unblocks all signals before running the program.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        for (int sig = 1; sig < NSIG; ++sig)
            ::sigaction(sig, &standard, nullptr);
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Descriptor 0 comes from input when one is given, and 0 to 2 otherwise from /dev/null.
        // When the source already is that descriptor, dup2 would change nothing and leave
        // close-on-exec set, so the flag is cleared instead.
        for (int fd = 0; fd <= 2; ++fd) {
            const int source = fd == 0 && input >= 0 ? input : devNull;
            if (source == fd)
                ::fcntl(fd, F_SETFD, 0);
            else
                ::dup2(source, fd);
        }
        ::execve(path, argv, envp);
        // execve returns only on failure; its error number goes through the exec pipe and the
        // grandchild ends with 127.
        const int error = errno;
        writeWhole(execPipe, &error, sizeof error);
        ::_exit(127);
    }
    // The grandchild's pid is written even when the fork failed (-1), so the parent never blocks
    // waiting for it.
    writeWhole(pidPipe, &grandchild, sizeof grandchild);
    ::_exit(grandchild > 0 ? 0 : 1);
}

} // namespace

bool startDetached(const QString &program, const QStringList &arguments, qint64 *pid,
                   const DetachedInput &input) {
    // A program without a slash is looked up on PATH here, before the fork; none found means
    // false.
    const QString path =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    CStrings argv;
    argv.texts.push_back(QFile::encodeName(path));
    for (const QString &argument : arguments)
        argv.texts.push_back(QFile::encodeName(argument));
    CStrings envp;
    for (const QString &entry :
         QProcessEnvironment::systemEnvironment().toStringList() + input.environment)
        envp.texts.push_back(entry.toLocal8Bit());
    char **argvArray = argv.array();
    char **envpArray = envp.array();

    // Every descriptor is close-on-exec, so the started program inherits none. The exec pipe's
    // write end closing at a successful exec is what marks success.
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int pidPipe[2];
    int execPipe[2];
    if (devNull < 0)
        return false;
    if (::pipe2(pidPipe, O_CLOEXEC) != 0) {
        ::close(devNull);
        return false;
    }
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        ::close(devNull);
        ::close(pidPipe[0]);
        ::close(pidPipe[1]);
        return false;
    }
    // The parent closes its write ends, so its reads see end of file once the child and grandchild
    // have let go of theirs.
    const pid_t child = ::fork();
    if (child == 0)
        runDetachedChild(argvArray[0], argvArray, envpArray, devNull, input.standardInput,
                         pidPipe[1], execPipe[1]);
    ::close(devNull);
    ::close(pidPipe[1]);
    ::close(execPipe[1]);
    pid_t grandchild = -1;
    bool started = child > 0;
    if (started) {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        started = readWhole(pidPipe[0], &grandchild, sizeof grandchild) && grandchild > 0;
    }
    // The exec pipe closes on a successful exec; an error number means it failed.
    int execError = 0;
    // This read blocks until the exec succeeds (the pipe closes empty) or fails (an error number
    // arrives, so started becomes false).
    if (started && readWhole(execPipe[0], &execError, sizeof execError))
        started = false;
    ::close(pidPipe[0]);
    ::close(execPipe[0]);
    if (started && pid)
        *pid = grandchild;
    return started;
}
#endif

} // namespace ExternalProcess

// On Linux a pidfd becomes readable when the process ends, and a notifier in this thread's event
// loop reports it. A process already gone (ESRCH) is reported by a queued call, so connections
// made after construction still receive it. Any other failure leaves valid() false.
ProcessEndWatch::ProcessEndWatch(qint64 pid, QObject *parent)
    : QObject(parent) {
#if defined(Q_OS_LINUX) && defined(SYS_pidfd_open)
    m_handle = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (m_handle < 0) {
        // Gone already; any other failure (an older kernel) offers no notice.
        if (errno == ESRCH) {
            m_valid = true;
            QMetaObject::invokeMethod(this, &ProcessEndWatch::ended, Qt::QueuedConnection);
        }
        return;
    }
    m_valid = true;
    m_notifier = std::make_unique<QSocketNotifier>(m_handle, QSocketNotifier::Read);
    // The notifier is disabled before the signal, since the pidfd stays readable and would
    // otherwise fire again; ended is emitted once.
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        m_notifier->setEnabled(false);
        emit ended();
    });
#else
    Q_UNUSED(pid)
#endif
}

ProcessEndWatch::~ProcessEndWatch() {
#ifndef Q_OS_WIN
    // The notifier is gone before the descriptor closes.
    m_notifier.reset();
    if (m_handle >= 0)
        ::close(m_handle);
#endif
}
