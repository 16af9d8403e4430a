// SPDX-License-Identifier: GPL-3.0-or-later
#include "termination_signals.h"

#include "logger.h"

#include <QObject>

#ifndef Q_OS_WIN
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One pair for the whole process: the handler writes into end 1 and the notifier watches end 0;
// both stay -1 until socketpair succeeds.
int signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: one write to the pipe.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

// When socketpair fails, no handler is installed, so the three signals keep their default action
// and end the process without onTermination.
void closeOnTerminationSignals(QObject *context, const std::function<void()> &onTermination) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        sendToLog(QStringLiteral("Termination signals cannot be caught"),
                  QStringLiteral("WARNING"));
        return;
    }
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier, onTermination] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        // Disabled after the first byte, so onTermination runs once however many signals follow.
        notifier->setEnabled(false);
        sendToLog(QStringLiteral("Asked to end: closing"), QStringLiteral("INFO"));
        onTermination();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets calls that the handler interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    // Installed last, once the pair exists, so the handler never writes to descriptor -1.
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}
#else
void closeOnTerminationSignals(QObject *, const std::function<void()> &) {}
#endif
