// SPDX-License-Identifier: GPL-3.0-or-later
#include "shutdown.h"

#include "data_base.h"
#include "external_process.h"
#include "logger.h"
#include "useful_tools.h"

namespace {

// Interval between reads of the job's shutdown request while it is still "wait".
constexpr int kPollMs = 5000;
// Time left between the log line and running the command.
constexpr int kGraceMs = 20000;
constexpr int kSudoTimeoutMs = 20000;

// What sudo reads: the password and a line end; the input is closed after it.
QByteArray sudoInput(const std::optional<QString> &password) {
    // No password gives empty input, so sudo reads end-of-input at once.
    return password ? password->toUtf8() + '\n' : QByteArray();
}

QString request(TempDB &tempDb, const ShutdownJob &job) {
    const std::optional<DbRecord> row =
        job.gid.isEmpty() ? tempDb.returnCategory(job.category) : tempDb.returnGid(job.gid);
    return row ? row->value(QStringLiteral("shutdown")).toString() : QString();
}

} // namespace

void setShutdownRequest(TempDB &tempDb, const ShutdownJob &job, const QString &value) {
    const QString shutdown = QStringLiteral("shutdown");
    // Same split as request(): the queue table is keyed by category, the single-download table by
    // gid.
    if (job.gid.isEmpty())
        tempDb.updateQueueTable({{QStringLiteral("category"), job.category}, {shutdown, value}});
    else
        tempDb.updateSingleTable({{QStringLiteral("gid"), job.gid}, {shutdown, value}});
}

ShutdownCommand shutdownCommand(const QString &osName) {
    const QString sudo = QStringLiteral("sudo");
    const QString stdinPassword = QStringLiteral("-S");
    if (osName == QLatin1String("Windows"))
        return {QStringLiteral("shutdown"), {QStringLiteral("-S")}, false};
    if (osName == QLatin1String("Darwin"))
        return {sudo,
                {stdinPassword, QStringLiteral("shutdown"), QStringLiteral("-h"),
                 QStringLiteral("now")}};
    if (osName == QLatin1String("FreeBSD") || osName == QLatin1String("OpenBSD"))
        return {sudo,
                {stdinPassword, QStringLiteral("shutdown"), QStringLiteral("-p"),
                 QStringLiteral("now")}};
    // Every other name, Linux included, uses poweroff.
    return {sudo, {stdinPassword, QStringLiteral("poweroff")}};
}

bool administratorPasswordAccepted(const QString &password) {
    QByteArray input = sudoInput(password);
    // -k: a success sudo still remembers would let any password pass.
    const bool accepted = ExternalProcess::run(QStringLiteral("sudo"),
                                               {QStringLiteral("-k"), QStringLiteral("-S"),
                                                QStringLiteral("echo"), QStringLiteral("hello")},
                                               kSudoTimeoutMs, input)
                              .succeeded();
    // Overwrites this copy of the password before it is freed.
    input.fill('\0');
    return accepted;
}

void shutDown(TempDB &tempDb, const std::function<bool(int ms)> &sleepUnlessClosing,
              const ShutdownJob &job, const std::optional<QString> &password) {
    // The request is armed before the loop so that the job's end can overwrite it. Each pass
    // sleeps first and then reads.
    setShutdownRequest(tempDb, job, QStringLiteral("wait"));
    QString value = QStringLiteral("wait");
    while (value == QLatin1String("wait")) {
        if (!sleepUnlessClosing(kPollMs))
            return;
        value = request(tempDb, job);
    }
    // "canceled", an empty value from a missing row, or any other text returns without switching
    // off.
    if (value != QLatin1String("shutdown"))
        return;
    sendToLog(QStringLiteral("Shutting down in 20 seconds"), QStringLiteral("INFO"));
    if (!sleepUnlessClosing(kGraceMs))
        return;
    const ShutdownCommand command = shutdownCommand(osAndDesktopEnvironment().first);
    // The Windows command gets no input; every sudo command gets the password, or nothing when
    // none was given.
    QByteArray input = command.needsPassword ? sudoInput(password) : QByteArray();
    // The answer is not looked at: the system is going down, or it refused.
    ExternalProcess::run(command.program, command.arguments, kSudoTimeoutMs, input);
    input.fill('\0');
}
