// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Whether the program names its process on this OS (Linux and the BSDs).
bool setsProcessTitle(const QString &osName);

/// Names the process "marrowvale" (prctl on Linux, setproctitle on the BSDs);
/// false where the system offers no way.
bool setProcessTitle();
