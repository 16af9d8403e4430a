// SPDX-License-Identifier: GPL-3.0-or-later
// The harness for tests of the whole program: the binary refuses root and runs
// as the test user in the test's own HOME.
#include "testmain.h"
#include "unprivileged.h"

#include <QDir>
#include <QProcess>

#include <unistd.h>

class TestUnprivilegedRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(Unprivileged::ensureUser());
        QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
    }

    void rootIsRefused() {
        if (getuid() != 0)
            QSKIP("needs root");
        QProcess process;
        process.start(QStringLiteral(MARROWVALE_BINARY), QStringList());
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
    }

    void startsAsTheTestUser() {
        QProcess process;
        Unprivileged::configure(process, QStringLiteral(MARROWVALE_BINARY), {});
        process.start();
        QVERIFY(process.waitForStarted());
        // Still running after a second: it was not refused.
        QVERIFY(!process.waitForFinished(1000));
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
    }
};

MARROWVALE_TEST_MAIN(TestUnprivilegedRun)
#include "tst_unprivileged_run.moc"
