// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_folder.h"
#include "instance_lock.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Tests choosing the lock's folder and taking the instance lock file, using paths inside one
// temporary directory.
class TestInstanceLock : public QObject {
    Q_OBJECT

private slots:
    // Expected candidate folders for each OS and runtime folder; the configuration folder's
    // instance subfolder always comes last, and Windows gets none.
    void candidates_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QStringList>("expected");
        const QString config = QStringLiteral("/home/alice/.config/marrowvale_download_manager");
        const QString inConfig = config + QStringLiteral("/instance");
        // An absolute runtime folder comes first: /run/user/1000 gives /run/user/1000/marrowvale,
        // followed by the config instance folder.
        QTest::newRow("runtime folder first")
            << "Linux"
            << "/run/user/1000"
            << QStringList{QStringLiteral("/run/user/1000/marrowvale"), inConfig};
        QTest::newRow("no runtime folder") << "FreeBSD"
                                           << "" << QStringList{inConfig};
        // A runtime folder that is not absolute is ignored, leaving only the config folder.
        QTest::newRow("a relative runtime folder is none")
            << "Linux"
            << "run/user/1000" << QStringList{inConfig};
        QTest::newRow("macOS") << "Darwin"
                               << "" << QStringList{inConfig};
        QTest::newRow("Windows takes a named mutex") << "Windows"
                                                     << "/run/user/1000" << QStringList();
    }
    void candidates() {
        QFETCH(QString, os);
        QFETCH(QString, runtime);
        QFETCH(QStringList, expected);
        QCOMPARE(
            InstanceFolder::candidates(
                os, runtime, QStringLiteral("/home/alice/.config/marrowvale_download_manager")),
            expected);
    }

    // A folder the lock may live in: made only for this user, or refused with
    // the reason.
    void folderServesOnlyWhenItIsOurs() {
        // The path does not exist yet; an empty problem means it was accepted, and its mode shows
        // it was created as 0700.
        const QString fresh = m_dir.filePath(QStringLiteral("fresh"));
        QCOMPARE(InstanceFolder::problem(fresh), QString());
        QCOMPARE(mode(fresh), mode_t(0700));

        const QString open = m_dir.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkdir(open));
        // A folder open to everyone is still accepted, but its mode is narrowed to 0700.
        QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
        QCOMPARE(InstanceFolder::problem(open), QString());
        QCOMPARE(mode(open), mode_t(0700));

        const QString file = m_dir.filePath(QStringLiteral("file"));
        writeFile(file, "");
        QVERIFY(InstanceFolder::problem(file).endsWith(QLatin1String("is no folder")));

        // A link to an accepted folder is still refused, which shows the check does not follow
        // links.
        const QString link = m_dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(fresh, link));
        QVERIFY(InstanceFolder::problem(link).endsWith(QLatin1String("is no folder")));

        // Handing a folder to uid 1001 needs root, so this part runs only as root.
        if (::geteuid() == 0) {
            const QString foreign = m_dir.filePath(QStringLiteral("foreign"));
            QVERIFY(QDir().mkdir(foreign));
            QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 1001, 1001), 0);
            QVERIFY(InstanceFolder::problem(foreign).endsWith(
                QLatin1String("belongs to another user")));
            // A candidate owned by another user is skipped and the next one is chosen.
            const InstanceFolder::Choice choice = InstanceFolder::choose({foreign, fresh});
            QCOMPARE(choice.path, fresh);
        }
        // When every candidate is refused, the path is empty and the reasons are joined with "; "
        // in candidate order.
        const InstanceFolder::Choice none = InstanceFolder::choose({file, link});
        QVERIFY(none.path.isEmpty());
        QCOMPARE(none.problem,
                 file + QStringLiteral(" is no folder; ") + link + QStringLiteral(" is no folder"));
    }

    // The lock file is created as a regular file readable and writable only by its owner.
    void createsTheFileForItsUserOnly() {
        const QString path = m_dir.filePath(QStringLiteral("fresh.lock"));
        QCOMPARE(takeInstanceLock(path).outcome, InstanceLock::Outcome::Taken);
        struct stat info = {};
        // lstat rather than stat, so a link would show up as a link instead of as its target.
        QCOMPARE(lstat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        // Released so later cases can take locks of their own.
        releaseInstanceLock();
    }

    // Taking the lock leaves an existing file's contents untouched.
    void keepsWhatTheFileHolds() {
        const QString path = m_dir.filePath(QStringLiteral("old.lock"));
        writeFile(path, "left by an older run");
        QCOMPARE(takeInstanceLock(path).outcome, InstanceLock::Outcome::Taken);
        QCOMPARE(readFile(path), QByteArray("left by an older run"));
        releaseInstanceLock();
    }

    // A link planted at the lock name is neither followed nor written
    // through, and the failure says why.
    void neverFollowsALink() {
        // The lock path is a link to another file; taking the lock must fail and leave the
        // target's bytes as they were.
        const QString target = m_dir.filePath(QStringLiteral("victim"));
        writeFile(target, "precious");
        const QString planted = m_dir.filePath(QStringLiteral("planted.lock"));
        QVERIFY(QFile::link(target, planted));
        const InstanceLock lock = takeInstanceLock(planted);
        QCOMPARE(lock.outcome, InstanceLock::Outcome::Failed);
        QVERIFY2(lock.problem.startsWith(planted + QStringLiteral(" cannot be opened: ")),
                 qPrintable(lock.problem));
        QCOMPARE(readFile(target), QByteArray("precious"));

        // A dangling link must not cause its missing target to be created.
        const QString missing = m_dir.filePath(QStringLiteral("not-there"));
        const QString dangling = m_dir.filePath(QStringLiteral("dangling.lock"));
        QVERIFY(QFile::link(missing, dangling));
        QCOMPARE(takeInstanceLock(dangling).outcome, InstanceLock::Outcome::Failed);
        QVERIFY(!QFile::exists(missing));
    }

    // Another process of ours holds it: a hand-off, no failure.
    void heldByAnotherProcess() {
        // The parent takes the lock first, then a forked child tries the same path and exits with
        // 0 only if the result is Held.
        const QString path = m_dir.filePath(QStringLiteral("held.lock"));
        QCOMPARE(takeInstanceLock(path).outcome, InstanceLock::Outcome::Taken);
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(takeInstanceLock(path).outcome == InstanceLock::Outcome::Held ? 0 : 1);
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Released only after the child has ended, so the lock is held for the whole of its
        // attempt.
        releaseInstanceLock();
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

private:
    // Permission bits of the path itself, without following links; a missing path gives 0 because
    // info starts zeroed.
    static mode_t mode(const QString &path) {
        struct stat info = {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 0777;
    }

    static void writeFile(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An unreadable or missing file gives empty bytes, so the comparison fails instead of the test
    // crashing.
    static QByteArray readFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One temporary directory shared by all cases; each case uses its own file names inside it.
    QTemporaryDir m_dir;
};

MARROWVALE_TEST_MAIN(TestInstanceLock)
#include "tst_instance_lock.moc"
