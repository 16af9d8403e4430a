// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

/// Runs onTermination on the window thread when the process is asked to end
/// (SIGTERM, SIGINT or SIGHUP, as at the end of a desktop session), so that
/// closing saves and stops everything as Exit does. Does nothing on Windows.
void closeOnTerminationSignals(QObject *context, const std::function<void()> &onTermination);
