// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// A stretch of whole lines of the log file, ready to show: each line
/// followed by an empty line, bytes that are not UTF-8 and NUL bytes as
/// U+FFFD.
struct LogBlock {
    QString text;
    qint64 start = 0; ///< byte offset of its first line; 0 when nothing older is left
    qint64 end = 0;   ///< byte offset after its last byte
    bool read = false;
};

/// The last lines before byte end (-1: the file's end) that fit in bound
/// bytes, starting at a line start. A single line longer than bound is shown
/// by its last bound bytes, so every block moves on. A log of any size costs
/// at most bound bytes.
LogBlock readLogBlock(const QString &path, qint64 end, qint64 bound);
