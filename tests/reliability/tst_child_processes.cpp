// SPDX-License-Identifier: GPL-3.0-or-later
#include "bubble.h"
#include "external_process.h"
#include "stubs.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <vector>

namespace {

// Reaps every descendant that has ended; answers how many are still running.
// The test is a subreaper, so detached programs come back to it when their
// parent ends.
int reapAndCountChildren() {
    for (;;) {
        const pid_t pid = ::waitpid(-1, nullptr, WNOHANG);
        if (pid > 0)
            continue;
        if (pid < 0 && errno == ECHILD)
            return 0;
        break;
    }
    int running = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self.toLatin1())
            ++running;
    }
    return running;
}

int recordsIn(const QString &log) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Each stub ends its record with one write of "\x1e\n", whole even when
    // other stubs write between its fields.
    return file.readAll().count("\x1e\n");
}

} // namespace

class TestChildProcesses : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        QDir().mkpath(determineConfigFolder());
    }

    // A worker's notification forks while other threads hold Qt's and the C
    // library's locks (the environment changing all the time): a child that
    // took a lock before exec would hang for ever and never run the program.
    void notificationsFromWorkersLeaveNoChild() {
        const QString folder = QDir::homePath() + QStringLiteral("/stub-log");
        QDir().mkpath(folder);
        StubPrograms stubs(folder);
        const QString log = folder + QStringLiteral("/stub-calls.log");

        std::atomic<bool> churning{true};
        std::unique_ptr<QThread> churn(QThread::create([&churning] {
            for (int i = 0; churning; ++i)
                qputenv("MARROWVALE_CHURN", QByteArray::number(i));
        }));
        churn->start();

        constexpr int workers = 8;
        constexpr int perWorker = 125;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int w = 0; w < workers; ++w) {
            threads.emplace_back(QThread::create([w] {
                for (int i = 0; i < perWorker; ++i)
                    notifySend(QStringLiteral("Download Complete"),
                               QStringLiteral("file %1-%2").arg(w).arg(i), 1000, QString(),
                               nullptr);
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(120000));
        churning = false;
        churn->wait();

        const int total = workers * perWorker;
        QDeadlineTimer deadline(60000);
        while (recordsIn(log) < total && !deadline.hasExpired())
            QThread::msleep(50);
        QCOMPARE(recordsIn(log), total);

        QDeadlineTimer settle(10000);
        int running = reapAndCountChildren();
        while (running > 0 && !settle.hasExpired()) {
            QThread::msleep(50);
            running = reapAndCountChildren();
        }
        QCOMPARE(running, 0);
    }

    void detachedStartAnswersTheProgramsPid() {
        qint64 pid = 0;
        QVERIFY(
            ExternalProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("30")}, &pid));
        QVERIFY(pid > 0);
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QVERIFY(cmdline.open(QIODevice::ReadOnly));
        QVERIFY(cmdline.readAll().startsWith("/"));
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        QDeadlineTimer deadline(5000);
        while (reapAndCountChildren() > 0 && !deadline.hasExpired())
            QThread::msleep(20);

        QVERIFY(!ExternalProcess::startDetached(QStringLiteral("marrowvale-no-such-program"), {}));
        QVERIFY(!ExternalProcess::startDetached(QDir::homePath(), {}));
    }
};

MARROWVALE_TEST_MAIN(TestChildProcesses)
#include "tst_child_processes.moc"
