// SPDX-License-Identifier: GPL-3.0-or-later
#include "logger.h"

#include "useful_tools.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

namespace {

QMutex &logMutex() {
    static QMutex mutex;
    return mutex;
}

QString levelName(const QString &type) {
    if (type == QLatin1String("INFO"))
        return QStringLiteral("INFO");
    if (type == QLatin1String("ERROR"))
        return QStringLiteral("ERROR");
    return QStringLiteral("WARNING");
}

} // namespace

QString logFilePath() {
    return QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvaledm.log"));
}

void startLogger() {
    QMutexLocker locker(&logMutex());
    QFile file(logFilePath());
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool clearLog() {
    QMutexLocker locker(&logMutex());
    // Truncating keeps the file: writers append to it by name, with
    // O_APPEND, so none keeps writing past the new end.
    QFile file(logFilePath());
    return !file.exists() || file.resize(0);
}

void sendToLog(const QString &text, const QString &type) {
    const QString record =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz")) +
        QStringLiteral(" - Marrowvale - ") + levelName(type) + QStringLiteral(" - ") + text +
        QLatin1Char('\n');
    const QByteArray bytes = record.toUtf8();

    // One append-mode write per record keeps records whole across threads and
    // across a second process writing the same file; reopening each time keeps
    // working after the start-up trimming rewrote the file.
    QMutexLocker locker(&logMutex());
    QFile file(logFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        file.write(bytes);
}
