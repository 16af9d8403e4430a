// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

/// Puts the recording stubs (notify-send, paplay, xdg-open, xdg-mime, the file
/// managers, sudo, poweroff, shutdown, ...) first on PATH for this process and
/// its children, and reads back how they were called.
class StubPrograms {
public:
    /// logFolder receives the call log "stub-calls.log".
    explicit StubPrograms(const QString &logFolder);
    ~StubPrograms();
    StubPrograms(const StubPrograms &) = delete;
    StubPrograms &operator=(const StubPrograms &) = delete;

    static QString folder();
    /// A call as calls() lists it, from plain words.
    static QStringList call(std::initializer_list<const char *> words);

    /// Each call as [program, arguments...]; standard input, when recorded,
    /// is a call named "<program>:stdin" with the text as its one argument.
    QList<QStringList> calls() const;
    /// Waits until at least count calls are logged (detached programs).
    bool waitForCalls(int count, int timeoutMs = 5000) const;
    void clear();

    /// What the stub named program prints and its exit status.
    void setOutput(const QString &program, const QString &text);
    void setExitStatus(const QString &program, int status);
    void recordStandardInput(bool on);
    /// Makes the stub sudo accept only password on its standard input; only
    /// its SHA-256 reaches the environment, and the log says "right" or
    /// "wrong" in a call named "sudo:password".
    void requireSudoPassword(const QString &password);

private:
    QString m_log;
    QByteArray m_oldPath;
};
