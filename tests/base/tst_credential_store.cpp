// SPDX-License-Identifier: GPL-3.0-or-later
// Runs without any Secret Service: passwords stay in memory for the run.
#include "credential_store.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "logger.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>

using namespace DbFixtures;

// Checks that without a credential store, passwords are kept in memory, read back through the
// database, removed with their download, and never written to the database file or the log.
class TestCredentialStore : public QObject {
    Q_OBJECT

    static QByteArray fileBytes(const QString &path) {
        // A file that cannot be opened reads as empty.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void withoutAStorePasswordsStayInMemory() {
        QDir().mkpath(determineConfigFolder());
        const QString path =
            QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db"));
        // The secret is a distinctive text, so the byte searches cannot match it by accident.
        const QString secret = QStringLiteral("mem-Secret-44d1");
        {
            // The db object lives only inside this block, so it is gone before the file bytes are
            // read.
            MarrowvaleDB db;
            QVERIFY(db.createTables());
            QVERIFY(
                db.insertInDownloadTable({download(gid(1), QStringLiteral("Single Downloads")),
                                          download(gid(2), QStringLiteral("Single Downloads"))}));
            // Both downloads get the same proxy password, so deleting one can be checked against
            // the other.
            for (int n : {1, 2}) {
                DbRecord options = addLink(gid(n));
                options.insert(QStringLiteral("proxy_passwd"), secret);
                QVERIFY(db.insertInAddLinkTable({options}));
            }
            // The fallback is reported only after passwords have been stored.
            QVERIFY(CredentialStore::usingMemoryFallback());
            QCOMPARE(db.searchGidInAddLinkTable(gid(1))->value(QStringLiteral("proxy_passwd")),
                     QVariant(secret));
            QVERIFY(db.deleteItemInDownloadTable(gid(1), QStringLiteral("Single Downloads")));
            // Deleting gid 1 also drops its stored password, while gid 2 keeps its own.
            QVERIFY(!CredentialStore::readPassword(gid(1), QStringLiteral("proxy_passwd")));
            QCOMPARE(db.searchGidInAddLinkTable(gid(2))->value(QStringLiteral("proxy_passwd")),
                     QVariant(secret));
        }
        QVERIFY(!fileBytes(path).contains(secret.toUtf8()));
        const QByteArray log = fileBytes(logFilePath());
        QVERIFY(!log.contains(secret.toUtf8()));
        // Two passwords are stored but exactly one WARNING line appears in the log, and it says
        // the passwords will not survive a restart.
        QCOMPARE(log.count("WARNING"), 1);
        QVERIFY(log.contains("will not survive a restart"));
    }
};

MARROWVALE_TEST_MAIN(TestCredentialStore)
#include "tst_credential_store.moc"
