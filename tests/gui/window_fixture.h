// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stubs.h"
#include "useful_tools.h"

#include <QDir>

/// What the main-window tests share.
namespace WindowFixture {

/// The configuration and temporary folders that the first start makes.
inline void makeProgramFolders() {
    QDir().mkpath(determineConfigFolder());
    QDir().mkpath(marrowvaleTmpFolder());
}

/// Title and body of each notify-send call so far.
inline QList<QStringList> notifications(const StubPrograms &stubs) {
    QList<QStringList> shown;
    for (const QStringList &call : stubs.calls()) {
        if (call.first() == QLatin1String("notify-send"))
            shown.append(call.mid(call.size() - 2));
    }
    return shown;
}

} // namespace WindowFixture
