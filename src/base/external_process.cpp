// SPDX-License-Identifier: GPL-3.0-or-later
#include "external_process.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ExternalProcess {

void prepare(QProcess &process) {
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *args) { args->flags |= CREATE_NO_WINDOW; });
#else
    Q_UNUSED(process)
#endif
}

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
    QDeadlineTimer deadline(bounds.timeoutMs);
    process.start(program, arguments);
    if (!process.waitForStarted(bounds.timeoutMs)) {
        result.errorText = process.errorString();
        return result;
    }
    result.started = true;
    if (!standardInput.isEmpty())
        process.write(standardInput);
    process.closeWriteChannel();
    const bool looks = bounds.stop || bounds.outputCap >= 0;
    auto overCap = [&] {
        return bounds.outputCap >= 0 && (result.standardOutput.size() > bounds.outputCap ||
                                         result.standardError.size() > bounds.outputCap);
    };
    auto wait = [&] {
        const qint64 left = deadline.remainingTime();
        return looks && (left < 0 || left > kLookMs) ? kLookMs : left;
    };
    while (!process.waitForFinished(static_cast<int>(wait()))) {
        result.standardOutput += process.readAllStandardOutput();
        result.standardError += process.readAllStandardError();
        if (process.state() == QProcess::NotRunning)
            break;
        result.timedOut = deadline.hasExpired();
        result.overCap = overCap();
        result.stopped = bounds.stop && bounds.stop();
        if (result.timedOut || result.overCap || result.stopped) {
            result.errorText = process.errorString();
            process.kill();
            process.waitForFinished(1000);
            break;
        }
    }
    result.standardOutput += process.readAllStandardOutput();
    result.standardError += process.readAllStandardError();
    const bool killed = result.timedOut || result.overCap || result.stopped;
    // A program may pass the cap and end within one look: its output is refused all the same.
    result.overCap = overCap();
    if (!killed) {
        if (process.exitStatus() == QProcess::CrashExit)
            result.errorText = process.errorString();
        else
            result.exitCode = process.exitCode();
    }
    return result;
}

bool startDetached(const QString &program, const QStringList &arguments, qint64 *pid) {
    QProcess process;
    prepare(process);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached(pid);
}

} // namespace ExternalProcess
