// SPDX-License-Identifier: GPL-3.0-or-later
#include "external_process.h"

#include <QProcess>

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
    Result result;
    QProcess process;
    prepare(process);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.errorText = process.errorString();
        return result;
    }
    result.started = true;
    if (!standardInput.isEmpty())
        process.write(standardInput);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        result.timedOut = true;
        result.errorText = process.errorString();
        process.kill();
        process.waitForFinished(1000);
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    if (!result.timedOut) {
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
