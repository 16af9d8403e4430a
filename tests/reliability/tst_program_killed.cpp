// SPDX-License-Identifier: GPL-3.0-or-later
// The program killed (SIGKILL) at a random moment while ten downloads run
// from a throttled server, and started again with the same home: every
// row comes back with its options, category and order, each download asks
// again from no earlier than its control file held and ends byte for byte
// as served. The killed program's engine ends by itself, and a start that
// meets it still running ends it rather than moving to another port.
#include "guitestmain.h"
#include "httptestserver.h"
#include "reliability_fixture.h"
#include "unprivileged.h"

#include <QRandomGenerator>

class TestProgramKilled : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

private slots:
    void initTestCase() { QVERIFY(Unprivileged::ensureUser()); }

    void killedAndStartedAgain_data() {
        QTest::addColumn<bool>("waitForOrphan");
        QTest::newRow("started again at once") << false;
        QTest::newRow("started after its engine ended by itself") << true;
        QTest::newRow("started again at once, another moment") << false;
    }

    void killedAndStartedAgain() {
        QFETCH(bool, waitForOrphan);
        // MARROWVALE_SEED repeats a run that failed.
        bool given = false;
        const quint32 seed = qEnvironmentVariable("MARROWVALE_SEED").toUInt(&given);
        const quint32 used = given ? seed : QRandomGenerator::global()->generate();
        const Reliability::RunResult result =
            Reliability::programKilled(m_server, used, waitForOrphan);
        QVERIFY2(result.failure.isEmpty(),
                 qPrintable(result.failure + QStringLiteral(" (MARROWVALE_SEED=%1)").arg(used)));
        QCOMPARE(result.rowsLost, 0);
        QCOMPARE(result.mismatches, 0);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestProgramKilled)
#include "tst_program_killed.moc"
