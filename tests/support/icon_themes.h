// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

/// The icon themes the program carries, each with the same icons.
namespace IconThemes {

// Built once on first call and returned by reference, so every caller shares one list; the five
// names are in alphabetical order.
inline const QStringList &themes() {
    static const QStringList names = {QStringLiteral("Breeze"), QStringLiteral("Breeze-Dark"),
                                      QStringLiteral("Papirus"), QStringLiteral("Papirus-Dark"),
                                      QStringLiteral("Papirus-Light")};
    return names;
}

inline const QStringList &iconNames() {
    // The 32 icon names each theme is expected to have, in alphabetical order; like themes(), the
    // list is built once and then shared.
    static const QStringList names = {
        QStringLiteral("about"),        QStringLiteral("add"),
        QStringLiteral("add_queue"),    QStringLiteral("clipboard"),
        QStringLiteral("down"),         QStringLiteral("exit"),
        QStringLiteral("file"),         QStringLiteral("folder"),
        QStringLiteral("menu"),         QStringLiteral("minimize"),
        QStringLiteral("multi_down"),   QStringLiteral("multi_remove"),
        QStringLiteral("multi_trash"),  QStringLiteral("multi_up"),
        QStringLiteral("ok"),           QStringLiteral("pause"),
        QStringLiteral("pause_queue"),  QStringLiteral("play"),
        QStringLiteral("preferences"),  QStringLiteral("refresh"),
        QStringLiteral("remove"),       QStringLiteral("remove_queue"),
        QStringLiteral("select_all"),   QStringLiteral("setting"),
        QStringLiteral("start_queue"),  QStringLiteral("stop"),
        QStringLiteral("stop_all"),     QStringLiteral("stop_queue"),
        QStringLiteral("trash"),        QStringLiteral("up"),
        QStringLiteral("video_finder"), QStringLiteral("window")};
    return names;
}

} // namespace IconThemes
