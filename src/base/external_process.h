// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;
class QSocketNotifier;

/// The one door to outside programs: a program and its argument list, never a
/// command interpreter, and no console window on Windows.
namespace ExternalProcess {

struct Result {
    bool started = false;
    bool timedOut = false;
    bool overCap = false; ///< an output stream passed Bounds::outputCap (killed if still running)
    bool stopped = false; ///< killed: Bounds::stop asked for it
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    QString errorText; ///< why it did not start or finish; empty otherwise

    bool succeeded() const { return started && !timedOut && !overCap && !stopped && exitCode == 0; }
};

/// When a program that answers untrusted input is killed (by its pid).
struct Bounds {
    int timeoutMs = 30000; ///< from the start to its end
    qint64 outputCap = -1; ///< bytes either stream may reach; -1 is no bound
    /// Asked while the program runs; true kills it (the program is closing).
    std::function<bool()> stop;
};

/// Runs the program to its end (or until the time-out kills it).
Result run(const QString &program, const QStringList &arguments, int timeoutMs = 30000,
           const QByteArray &standardInput = QByteArray());
/// The same within bounds.
Result run(const QString &program, const QStringList &arguments, const Bounds &bounds,
           const QByteArray &standardInput = QByteArray());

/// What a detached program gets besides its arguments (POSIX systems).
struct DetachedInput {
    int standardInput = -1;  ///< its standard input; nowhere when below 0
    QStringList environment; ///< "NAME=VALUE" entries added to this process's
};

/// Starts the program and lets it go; its standard streams lead nowhere
/// (but input's). *pid, when given, receives its process id.
bool startDetached(const QString &program, const QStringList &arguments, qint64 *pid = nullptr,
                   const DetachedInput &input = {});

/// Applies the per-platform start flags to a process the caller drives itself.
void prepare(QProcess &process);

} // namespace ExternalProcess

/// Tells when a process ends without looking by the clock: on Linux the
/// event loop of its thread watches a pidfd. Where the system offers no such
/// notice, valid() is false and nothing is ever told.
class ProcessEndWatch : public QObject {
    Q_OBJECT
public:
    explicit ProcessEndWatch(qint64 pid, QObject *parent = nullptr);
    ~ProcessEndWatch() override;
    ProcessEndWatch(const ProcessEndWatch &) = delete;
    ProcessEndWatch &operator=(const ProcessEndWatch &) = delete;

    bool valid() const { return m_valid; }

signals:
    /// Once, when the process has ended (at once when it was gone already).
    void ended();

private:
    int m_handle = -1;
    bool m_valid = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
