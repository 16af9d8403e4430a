// SPDX-License-Identifier: GPL-3.0-or-later
#include "literal_reader.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>

class TestLiteralReader : public QObject {
    Q_OBJECT

    QString writeFile(const QByteArray &content) {
        const QString path = QDir::home().filePath(QStringLiteral("record"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

private slots:
    void readsValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("single quotes") << "'a b'" << QVariant(QStringLiteral("a b"));
        QTest::newRow("double quotes") << "\"it's\"" << QVariant(QStringLiteral("it's"));
        QTest::newRow("escaped quote") << "'it\\'s'" << QVariant(QStringLiteral("it's"));
        QTest::newRow("line escapes") << "'a\\nb\\tc\\\\'" << QVariant(QStringLiteral("a\nb\tc\\"));
        QTest::newRow("hex and unicode escapes")
            << "'\\x41\\u00e9\\U0001F600'" << QVariant(QStringLiteral("A\u00e9\U0001F600"));
        QTest::newRow("octal escape") << "'\\101'" << QVariant(QStringLiteral("A"));
        QTest::newRow("unknown escape keeps backslash")
            << "'C:\\dir'" << QVariant(QStringLiteral("C:\\dir"));
        QTest::newRow("non-ASCII text")
            << "'\u0645\u0627\u0631'" << QVariant(QStringLiteral("\u0645\u0627\u0631"));
        QTest::newRow("whole number") << "42" << QVariant(qlonglong(42));
        QTest::newRow("negative") << "-7" << QVariant(qlonglong(-7));
        QTest::newRow("decimal") << "2.5" << QVariant(2.5);
        QTest::newRow("exponent") << "1e3" << QVariant(1000.0);
        QTest::newRow("huge integer becomes decimal")
            << "123456789012345678901234567890" << QVariant(1.2345678901234568e29);
        QTest::newRow("None") << "None" << QVariant();
        QTest::newRow("True") << "True" << QVariant(true);
        QTest::newRow("empty list") << "[ ]" << QVariant(QVariantList());
        QTest::newRow("list with trailing comma")
            << "[1, 'a', None,]"
            << QVariant(QVariantList{qlonglong(1), QStringLiteral("a"), QVariant()});
        QTest::newRow("map") << "{'k': [1], \"j\" : {}}"
                             << QVariant(
                                    QVariantMap{{QStringLiteral("k"), QVariantList{qlonglong(1)}},
                                                {QStringLiteral("j"), QVariantMap()}});
    }
    void readsValues() {
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        const LiteralResult result = parseLiteral(text);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.value, expected);
    }

    void refusesMalformedAndHostileInput_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("unbalanced list") << "[1, 2";
        QTest::newRow("unbalanced map") << "{'a': 1";
        QTest::newRow("closing bracket alone") << "]";
        QTest::newRow("truncated text") << "{'list': ['abc";
        QTest::newRow("truncated escape") << "'abc\\";
        QTest::newRow("truncated hex escape") << "'\\x4'";
        QTest::newRow("escape outside unicode") << "'\\U00110000'";
        QTest::newRow("lone surrogate") << "'\\ud800'";
        QTest::newRow("missing comma") << "[1 2]";
        QTest::newRow("key without quotes") << "{a: 1}";
        QTest::newRow("number key") << "{1: 1}";
        QTest::newRow("missing colon") << "{'a' 1}";
        QTest::newRow("call") << "__import__('os').system('rm -rf /')";
        QTest::newRow("name") << "os";
        QTest::newRow("expression") << "1 + 1";
        QTest::newRow("trailing text") << "[1] [2]";
        QTest::newRow("NoneType prefix word") << "Nonesuch";
        QTest::newRow("bare sign") << "-";
        QTest::newRow("exponent without digits") << "1e";
        QTest::newRow("huge nesting") << QString(100000, QLatin1Char('['));
        QTest::newRow("deep but closed nesting")
            << QString(1000, QLatin1Char('[')) + QString(1000, QLatin1Char(']'));
    }
    void refusesMalformedAndHostileInput() {
        QFETCH(QString, text);
        const LiteralResult result = parseLiteral(text);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }

    void readListAnswersTheListOfTheFirstLine() {
        const QString path =
            writeFile("{'list': ['a.zip', 'complete', '1 MiB', None, '100%', '16', '0', '0', "
                      "'7a1b2c3d4e5f6a7b', {'link': 'http://x/a.zip', 'ip': None}, "
                      "'2020/01/01 , 10:00:00', '2020/01/01 , 10:05:00', 'Single Downloads']}\n"
                      "second line is not read [\n");
        QString error;
        const std::optional<QVariantList> list = readList(path, &error);
        QVERIFY2(list.has_value(), qPrintable(error));
        QCOMPARE(list->size(), 13);
        QCOMPARE(list->at(0).toString(), QStringLiteral("a.zip"));
        QVERIFY(list->at(3).isNull());
        QCOMPARE(list->at(9).toMap().value(QStringLiteral("link")).toString(),
                 QStringLiteral("http://x/a.zip"));
    }

    void readListFailsClearly_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("no map") << QByteArray("['list']\n");
        QTest::newRow("no key list") << QByteArray("{'other': []}\n");
        QTest::newRow("list is no list") << QByteArray("{'list': 'text'}\n");
        QTest::newRow("truncated") << QByteArray("{'list': ['a', 'b'");
        // Counted by the compiler: the text holds a NUL.
        static const char binary[] = "{'list': ['\xff\xfe\x00\x01']}\n";
        QTest::newRow("binary bytes") << QByteArray(binary, sizeof binary - 1);
        QTest::newRow("random binary") << QByteArray::fromHex("00ff13a7c2e1b900417f8081");
    }
    void readListFailsClearly() {
        QFETCH(QByteArray, content);
        QString error;
        QVERIFY(!readList(writeFile(content), &error).has_value());
        QVERIFY(!error.isEmpty());
    }

    void readListOfAMissingFileFails() {
        QString error;
        QVERIFY(!readList(QDir::home().filePath(QStringLiteral("missing")), &error));
        QVERIFY(error.contains(QStringLiteral("missing")));
    }

    void readListOfAHugeLineFailsWithoutReadingItAll() {
        // 17 MiB of '[' on one line: refused by its length, not by recursion.
        QString error;
        QVERIFY(!readList(writeFile(QByteArray(17 * 1024 * 1024, '[')), &error));
        QVERIFY(error.contains(QStringLiteral("too long")));
    }
};

MARROWVALE_TEST_MAIN(TestLiteralReader)
#include "tst_literal_reader.moc"
