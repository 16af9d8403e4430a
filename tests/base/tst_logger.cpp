// SPDX-License-Identifier: GPL-3.0-or-later
#include "logger.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <memory>
#include <vector>

class TestLogger : public QObject {
    Q_OBJECT

    static QStringList logLines() {
        QFile file(logFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void init() {
        QDir().mkpath(determineConfigFolder());
        QFile::remove(logFilePath());
    }

    void startLoggerCreatesTheFile() {
        QVERIFY(!QFile::exists(logFilePath()));
        startLogger();
        QVERIFY(QFile::exists(logFilePath()));
        QCOMPARE(logFilePath(), determineConfigFolder() + QStringLiteral("/marrowvaledm.log"));
    }

    void recordFormatAndLevels_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("level");
        QTest::newRow("INFO") << "INFO"
                              << "INFO";
        QTest::newRow("ERROR") << "ERROR"
                               << "ERROR";
        QTest::newRow("WARNING") << "WARNING"
                                 << "WARNING";
        QTest::newRow("anything else is a warning") << "DEBUG"
                                                    << "WARNING";
        QTest::newRow("lower-case info is a warning") << "info"
                                                      << "WARNING";
    }
    void recordFormatAndLevels() {
        QFETCH(QString, type);
        QFETCH(QString, level);
        sendToLog(QStringLiteral("hello, log"), type);
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 1);
        static const QRegularExpression pattern(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2},\\d{3} - Marrowvale - "
                           "(\\w+) - hello, log$"));
        const QRegularExpressionMatch match = pattern.match(lines.first());
        QVERIFY2(match.hasMatch(), qPrintable(lines.first()));
        QCOMPARE(match.captured(1), level);
    }

    void defaultsAreAnEmptyInfoRecord() {
        sendToLog();
        QVERIFY(logLines().value(0).endsWith(QStringLiteral(" - Marrowvale - INFO - ")));
    }

    void multiLineMessageSpansLines() {
        sendToLog(QStringLiteral("first\nsecond"), QStringLiteral("ERROR"));
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(QStringLiteral(" - ERROR - first")));
        QCOMPARE(lines[1], QStringLiteral("second"));
    }

    void logAppendsAfterTheFileWasRewritten() {
        sendToLog(QStringLiteral("before"));
        QFile file(logFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("kept\n");
        file.close();
        sendToLog(QStringLiteral("after"));
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("kept"));
        QVERIFY(lines[1].endsWith(QStringLiteral(" - after")));
    }

    void eightThreadsNeverTearARecord() {
        constexpr int kThreads = 8;
        constexpr int kRecords = 400;
        // Long multi-line records make a torn write easy to see.
        const QString filler(300, QLatin1Char('x'));
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([t, &filler] {
                for (int i = 0; i < kRecords; ++i)
                    sendToLog(QStringLiteral("T%1 R%2 %3\nT%1 R%2 end").arg(t).arg(i).arg(filler),
                              QStringLiteral("INFO"));
            }));
        }
        for (auto &thread : threads)
            thread->start();
        for (auto &thread : threads)
            thread->wait();

        const QStringList lines = logLines();
        QCOMPARE(lines.size(), kThreads * kRecords * 2);
        static const QRegularExpression head(
            QStringLiteral("^[\\d -:,]{23} - Marrowvale - INFO - (T\\d+ R\\d+) x{300}$"));
        QSet<QString> seen;
        for (int i = 0; i < lines.size(); i += 2) {
            const QRegularExpressionMatch match = head.match(lines[i]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(lines[i + 1], match.captured(1) + QStringLiteral(" end"));
            seen.insert(match.captured(1));
        }
        QCOMPARE(seen.size(), kThreads * kRecords);
    }
};

MARROWVALE_TEST_MAIN(TestLogger)
#include "tst_logger.moc"
