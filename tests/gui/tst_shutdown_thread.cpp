// SPDX-License-Identifier: GPL-3.0-or-later
// Arming and withdrawing a system shutdown from the window, through the
// recording stubs: sudo and poweroff never really run here.
#include "data_base.h"
#include "db_fixtures.h"
#include "guitestmain.h"
#include "progress.h"
#include "shutdown_thread.h"
#include "testhome.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("c0rrect horse");

} // namespace

Q_DECLARE_METATYPE(QList<std::optional<QString>>)

class TestShutdownThread : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    // The texts each password dialog showed, in order.
    QStringList m_asked;

    // Answers the password dialogs in turn: a text to type, or no value to cancel.
    std::unique_ptr<QTimer> answerPasswords(QList<std::optional<QString>> answers) {
        auto timer = std::make_unique<QTimer>();
        QTimer *poll = timer.get();
        connect(poll, &QTimer::timeout, poll, [this, poll, answers]() mutable {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || answers.isEmpty())
                return;
            m_asked.append(dialog->windowTitle() + QLatin1Char('|') + dialog->labelText());
            const std::optional<QString> answer = answers.takeFirst();
            if (answer) {
                dialog->findChild<QLineEdit *>()->setText(*answer);
                dialog->accept();
            } else {
                dialog->reject();
            }
            if (answers.isEmpty())
                poll->stop();
        });
        poll->start(20);
        return timer;
    }

    QString singleRequest(const QString &gid) {
        const std::optional<DbRecord> row = m_window->temp_db->returnGid(gid);
        return row ? row->value(QStringLiteral("shutdown")).toString() : QString();
    }

private slots:
    void initTestCase() { WindowFixture::makeProgramFolders(); }

    void init() {
        startCase();
        m_stubs->requireSudoPassword(kPassword);
        for (const char *program : {"sudo", "poweroff", "shutdown"})
            QVERIFY(QStandardPaths::findExecutable(QLatin1String(program))
                        .startsWith(StubPrograms::folder()));
        m_asked.clear();
    }

    void cleanup() { endCase(); }

    // The password is asked for until sudo takes it; a cancel at any turn
    // answers nothing. The texts are the program's own.
    void passwordRequest_data() {
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<QStringList>("asked");
        const QString first = QStringLiteral("PassWord|Please enter root password:");
        const QString again = QStringLiteral("PassWord|Wrong Password!\nPlease try again.");
        QTest::newRow("right at once")
            << QList<std::optional<QString>>{kPassword} << true << QStringList{first};
        QTest::newRow("wrong, then right")
            << QList<std::optional<QString>>{QStringLiteral("guess"), kPassword} << true
            << QStringList{first, again};
        QTest::newRow("cancelled")
            << QList<std::optional<QString>>{std::nullopt} << false << QStringList{first};
        QTest::newRow("wrong, then cancelled")
            << QList<std::optional<QString>>{QStringLiteral("guess"), std::nullopt} << false
            << QStringList{first, again};
    }
    void passwordRequest() {
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(bool, armed);
        QFETCH(QStringList, asked);
        openReadyWindow();
        const QString gid = DbFixtures::gid(1);
        QVERIFY(m_window->temp_db->insertInSingleTable(gid));
        const auto answering = answerPasswords(answers);
        QCOMPARE(m_window->armShutdown({gid, QString()}, m_window.get()), armed);
        QCOMPARE(m_asked, asked);
        if (armed) {
            // The thread waits for the download's end.
            QTRY_COMPARE(singleRequest(gid), QStringLiteral("wait"));
            // Withdrawn, it ends within its 5 s poll, and nothing goes down.
            m_window->withdrawShutdown(gid);
            QTest::qWait(5500);
        }
        QVERIFY(!m_stubs->calls().contains(StubPrograms::call({"sudo", "-S", "poweroff"})));
        QCOMPARE(m_stubs->calls().count(StubPrograms::call({"sudo", "-k", "-S", "echo", "hello"})),
                 answers.count(std::nullopt) == 0 ? answers.size() : answers.size() - 1);
    }

    // Armed from a download's progress window as a user does it (Apply, a
    // wrong password, then the right one): the download's end brings the
    // notice and, about 20 s later, poweroff through sudo with the password
    // on its input. Withdrawn in any of the user's ways, nothing goes down.
    // The password is in no argument, no environment and no file here.
    void armedFromTheProgressWindow_data() {
        QTest::addColumn<QString>("withdrawal");
        QTest::newRow("none: the download completes") << QString();
        QTest::newRow("the window's Stop") << "stop";
        QTest::newRow("After download unticked") << "untick";
        QTest::newRow("Stop all") << "stop all";
        QTest::newRow("password request cancelled") << "cancel";
    }
    void armedFromTheProgressWindow() {
        QFETCH(QString, withdrawal);
        HttpResource file;
        file.size = 3 * 1024 * 1024;
        file.bytesPerSecond = 256 * 1024;
        m_server.setResource("/armed.bin", file);
        const QString gid = DbFixtures::gid(3);
        storeSingleDownload(gid, QStringLiteral("/armed.bin"));
        openReadyWindow();
        m_window->startDownloadLink(gid);
        m_window->progressBarOpen(gid);
        const int position = m_window->progress_window_list_dict.value(gid, -1);
        QVERIFY(position >= 0);
        QPointer<ProgressWindow> window =
            qobject_cast<ProgressWindow *>(m_window->progress_window_list.at(position).data());
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(window->status, QStringLiteral("downloading"), 20000);

        QTest::mouseClick(window->after_checkBox, Qt::LeftButton);
        const auto answering = answerPasswords(
            withdrawal == QLatin1String("cancel")
                ? QList<std::optional<QString>>{std::nullopt}
                : QList<std::optional<QString>>{QStringLiteral("guess"), kPassword});
        QTest::mouseClick(window->after_pushButton, Qt::LeftButton);
        QVERIFY(!window->after_pushButton->isEnabled());
        if (withdrawal == QLatin1String("cancel")) {
            QVERIFY(!window->after_checkBox->isChecked());
        } else {
            QVERIFY(window->after_checkBox->isChecked());
            QTRY_COMPARE(singleRequest(gid), QStringLiteral("wait"));
        }
        if (withdrawal == QLatin1String("stop"))
            QTest::mouseClick(window->stop_pushButton, Qt::LeftButton);
        else if (withdrawal == QLatin1String("untick"))
            QTest::mouseClick(window->after_checkBox, Qt::LeftButton);
        else if (withdrawal == QLatin1String("stop all"))
            m_window->stopAllAction->trigger();

        // The download ends: completed, or stopped by the user.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->progress_window_list_dict.contains(gid), 30000);
        const bool shutsDown = withdrawal.isEmpty();
        const auto notified = [this] {
            for (const QStringList &shown : WindowFixture::notifications(*m_stubs))
                if (shown.first() == QLatin1String("Marrowvale is shutting down"))
                    return true;
            return false;
        };
        const auto poweroff = StubPrograms::call({"sudo", "-S", "poweroff"});
        if (shutsDown) {
            QTRY_VERIFY(notified());
            QCOMPARE(singleRequest(gid), QStringLiteral("shutdown"));
            // The stub logs its arguments, then what it read.
            const auto passwordAfterPoweroff = [this, &poweroff] {
                const QList<QStringList> calls = m_stubs->calls();
                const int at = calls.indexOf(poweroff);
                return at >= 0 && at + 1 < calls.size() ? calls.at(at + 1) : QStringList();
            };
            QTRY_COMPARE_WITH_TIMEOUT(passwordAfterPoweroff(),
                                      StubPrograms::call({"sudo:password", "right"}), 30000);
        } else {
            // The waiting thread sees the withdrawal at its next 5 s poll.
            QTest::qWait(6000);
            QCOMPARE(singleRequest(gid), QStringLiteral("canceled"));
            QVERIFY(!notified());
            QVERIFY(!m_stubs->calls().contains(poweroff));
        }
        QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), kPassword.toUtf8()));
        for (const QStringList &call : m_stubs->calls())
            QVERIFY(!call.join(QLatin1Char(' ')).contains(kPassword));
        QVERIFY(!QProcessEnvironment::systemEnvironment()
                     .toStringList()
                     .join(QLatin1Char('\n'))
                     .contains(kPassword));
    }

    // "Stop all" (and closing, which stops all) withdraws the requests of the
    // downloads it stops.
    void stopAllWithdraws() {
        const QString gid = DbFixtures::gid(2);
        {
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            QVERIFY(db.insertInDownloadTable(
                {DbFixtures::download(gid, QStringLiteral("Single Downloads"))}));
            QVERIFY(db.insertInAddLinkTable({DbFixtures::addLink(gid)}));
        }
        openReadyWindow();
        QVERIFY(m_window->temp_db->insertInSingleTable(gid));
        QVERIFY(m_window->marrowvale_db->updateDownloadTable(
            {{{QStringLiteral("gid"), gid},
              {QStringLiteral("status"), QStringLiteral("scheduled")}}}));
        QVERIFY(m_window->temp_db->updateSingleTable(
            {{QStringLiteral("gid"), gid}, {QStringLiteral("shutdown"), QStringLiteral("wait")}}));
        m_window->stopAllDownloads();
        QCOMPARE(singleRequest(gid), QStringLiteral("canceled"));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestShutdownThread)
#include "tst_shutdown_thread.moc"
