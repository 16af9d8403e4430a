// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_reader.h"
#include "testmain.h"

#include <QDir>
#include <QFile>

class TestLogReader : public QObject {
    Q_OBJECT

    const QString m_path = QDir::home().filePath(QStringLiteral("reader.log"));

private slots:
    // Where a block starts and what it shows, at the bound's edges.
    void readsWholeLinesWithinTheBound_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QString>("text");
        const QByteArray three("aaa\nbbb\nccc\n");
        QTest::newRow("bound inside a line: from the next line")
            << three << qint64(-1) << qint64(6) << qint64(8) << QStringLiteral("ccc\n\n");
        QTest::newRow("bound on a line start: that line")
            << three << qint64(-1) << qint64(8) << qint64(4) << QStringLiteral("bbb\n\nccc\n\n");
        QTest::newRow("whole file") << three << qint64(-1) << qint64(100) << qint64(0)
                                    << QStringLiteral("aaa\n\nbbb\n\nccc\n\n");
        QTest::newRow("older block, before the lines shown")
            << three << qint64(8) << qint64(100) << qint64(0) << QStringLiteral("aaa\n\nbbb\n\n");
        QTest::newRow("end past the file: the file's end")
            << three << qint64(500) << qint64(4) << qint64(8) << QStringLiteral("ccc\n\n");
        QTest::newRow("one line longer than the bound: its last bytes")
            << QByteArray("aaaaaaaaaa\n") << qint64(-1) << qint64(4) << qint64(7)
            << QStringLiteral("aaa\n\n");
        QTest::newRow("last line still being written")
            << QByteArray("aaa\nbb") << qint64(-1) << qint64(100) << qint64(0)
            << QStringLiteral("aaa\n\nbb\n\n");
    }
    void readsWholeLinesWithinTheBound() {
        QFETCH(QByteArray, file);
        QFETCH(qint64, end);
        QFETCH(qint64, bound);
        QFETCH(qint64, start);
        QFETCH(QString, text);
        QFile log(m_path);
        QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
        log.write(file);
        log.close();
        const LogBlock block = readLogBlock(m_path, end, bound);
        QVERIFY(block.read);
        QCOMPARE(block.start, start);
        QCOMPARE(block.end, qMin(end < 0 ? file.size() : end, qint64(file.size())));
        QCOMPARE(block.text, text);
    }

    void missingFileIsNotRead() {
        QFile::remove(m_path);
        const LogBlock block = readLogBlock(m_path, -1, 100);
        QVERIFY(!block.read);
        QVERIFY(block.text.isEmpty());
    }
};

MARROWVALE_TEST_MAIN(TestLogReader)

#include "tst_log_reader.moc"
