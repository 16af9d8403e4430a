// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_lock.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

class TestInstanceLock : public QObject {
    Q_OBJECT

private slots:
    void names_data() {
        QTest::addColumn<QString>("home");
        QTest::addColumn<uint>("uid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("linux home") << "/home/alice" << 1000u << "/tmp/marrowvale_exec_alice.lock";
        QTest::newRow("macos home") << "/Users/alice" << 501u << "/tmp/marrowvale_exec_alice.lock";
        QTest::newRow("deeper home")
            << "/home/alice/x" << 1000u << "/tmp/marrowvale_exec_alice.lock";
        QTest::newRow("root's home") << "/root" << 0u << "/tmp/marrowvale_exec_uid0.lock";
        QTest::newRow("the file-system root")
            << "/" << 1001u << "/tmp/marrowvale_exec_uid1001.lock";
        QTest::newRow("no home") << "" << 1002u << "/tmp/marrowvale_exec_uid1002.lock";
        QTest::newRow("empty third component")
            << "/home/" << 1003u << "/tmp/marrowvale_exec_uid1003.lock";
    }

    void names() {
        QFETCH(QString, home);
        QFETCH(uint, uid);
        QFETCH(QString, expected);
        QCOMPARE(lockFileName(home, uid), expected);
    }

    void createsTheFileForItsUserOnly() {
        const QString path = m_dir.filePath(QStringLiteral("fresh.lock"));
        QVERIFY(takeInstanceLock(path));
        struct stat info = {};
        QCOMPARE(lstat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    void keepsWhatTheFileHolds() {
        const QString path = m_dir.filePath(QStringLiteral("old.lock"));
        writeFile(path, "left by an older run");
        QVERIFY(takeInstanceLock(path));
        QCOMPARE(readFile(path), QByteArray("left by an older run"));
    }

    // A link planted at the lock name is neither followed nor written through.
    void neverFollowsALink() {
        const QString target = m_dir.filePath(QStringLiteral("victim"));
        writeFile(target, "precious");
        const QString planted = m_dir.filePath(QStringLiteral("planted.lock"));
        QVERIFY(QFile::link(target, planted));
        QVERIFY(!takeInstanceLock(planted));
        QCOMPARE(readFile(target), QByteArray("precious"));

        const QString missing = m_dir.filePath(QStringLiteral("not-there"));
        const QString dangling = m_dir.filePath(QStringLiteral("dangling.lock"));
        QVERIFY(QFile::link(missing, dangling));
        QVERIFY(!takeInstanceLock(dangling));
        QVERIFY(!QFile::exists(missing));
    }

private:
    static void writeFile(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray readFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

MARROWVALE_TEST_MAIN(TestInstanceLock)
#include "tst_instance_lock.moc"
