// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_reader.h"

#include <QByteArray>
#include <QFile>

LogBlock readLogBlock(const QString &path, qint64 end, qint64 bound) {
    LogBlock block;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return block;
    const qint64 size = file.size();
    if (end < 0 || end > size)
        end = size;
    const qint64 start = qMax<qint64>(0, end - bound);
    // The byte before start tells whether start begins a line.
    const qint64 from = start > 0 ? start - 1 : 0;
    if (!file.seek(from))
        return block;
    QByteArray bytes = file.read(end - from);
    int first = 0;
    if (start > 0) {
        const int lineEnd = bytes.indexOf('\n');
        first = lineEnd >= 0 && lineEnd < bytes.size() - 1 ? lineEnd + 1 : 1;
    }
    block.start = from + first;
    block.end = from + bytes.size();
    block.read = true;
    bytes.remove(0, first);
    if (bytes.isEmpty())
        return block;

    // QString keeps NUL characters, which the text box would cut the line at.
    bytes.replace('\0', "\xEF\xBF\xBD");
    bytes.replace("\n", "\n\n");
    if (!bytes.endsWith('\n'))
        bytes.append("\n\n");
    block.text = QString::fromUtf8(bytes);
    return block;
}
