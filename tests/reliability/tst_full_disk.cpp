// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk under the program: a small tmpfs as the temporary folder (in
// the engine's preallocating mode and in its mode that writes as it goes)
// fails the download that does not fit with a clear status naming the
// folder, and resume completes it whole once there is room, also from the
// empty control file a full disk leaves. A full download folder never
// leaves a partial file there while the finished one stays whole.
#include "data_base.h"
#include "download.h"
#include "download_fixture.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "reliability_fixture.h"
#include "stubs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStatusBar>

#include <algorithm>

#include <unistd.h>

namespace {

// A tmpfs of its own, mounted for the test's life and unmounted in every case.
class SmallDisk {
public:
    SmallDisk(const QString &folder, const QString &size)
        : m_folder(folder) {
        QDir().mkpath(folder);
        m_mounted = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                         QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder});
    }
    ~SmallDisk() {
        if (m_mounted && !unmount(false))
            unmount(true);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    bool resize(const QString &size) {
        return run({QStringLiteral("-o"), QStringLiteral("remount,size=") + size, m_folder});
    }

private:
    static bool run(const QStringList &arguments,
                    const QString &program = QStringLiteral("mount")) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
    bool unmount(bool lazy) {
        return run(lazy ? QStringList{QStringLiteral("-l"), m_folder} : QStringList{m_folder},
                   QStringLiteral("umount"));
    }

    QString m_folder;
    bool m_mounted = false;
};

constexpr qint64 kBig = 8 * 1024 * 1024;
constexpr qint64 kSmall = 1024 * 1024;
const QString kBigGid = QStringLiteral("f000000000000b19");
const QString kSmallGid = QStringLiteral("f0000000000005a1");

bool whole(const QString &path, qint64 size) {
    return Reliability::sameAsServed(path, size);
}

bool asked(const HttpTestServer &server, const QByteArray &path) {
    const QList<RecordedRequest> requests = server.requests();
    return std::any_of(requests.cbegin(), requests.cend(),
                       [&path](const RecordedRequest &r) { return r.path == path; });
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

    HttpTestServer m_server;

private slots:
    void initTestCase() {
        if (::geteuid() != 0)
            QSKIP("a small disk is a tmpfs, which only root may mount; CI runs as root");
    }

    void cleanup() { killAria(); }

    void fullTemporaryFolder_data() {
        QTest::addColumn<QString>("allocation");
        QTest::newRow("space reserved before the download") << QStringLiteral("prealloc");
        QTest::newRow("space taken as it is written") << QStringLiteral("none");
    }

    // The big download does not fit: the window says so within 2 s, naming
    // the folder; the small one, slow and under way, is not dropped; with
    // room again each completes whole.
    void fullTemporaryFolder() {
        QFETCH(QString, allocation);
        QVERIFY(Reliability::prepareHome(Reliability::rpcPort()));
        m_server.clearRequests();
        const QString temp = QDir::homePath() + QStringLiteral("/small disk");
        SmallDisk disk(temp, QStringLiteral("4m"));
        QVERIFY(disk.mounted());
        TestHome::setSetting(QStringLiteral("settings/download_path_temp"), temp);
        HttpResource big;
        big.size = kBig;
        m_server.setResource("/big.bin", big);
        HttpResource small;
        small.size = kSmall;
        small.bytesPerSecond = 128 * 1024;
        m_server.setResource("/small.bin", small);
        QVERIFY(Reliability::storeSingleDownload(kSmallGid,
                                                 m_server.url(QStringLiteral("/small.bin"))));
        QVERIFY(
            Reliability::storeSingleDownload(kBigGid, m_server.url(QStringLiteral("/big.bin"))));
        StubPrograms stubs(QDir::homePath());
        std::unique_ptr<MainWindow> window = Reliability::readyWindow();
        QVERIFY(window);
        QVERIFY(aria2Call(QStringLiteral("aria2.changeGlobalOption"),
                          {QVariantMap{{QStringLiteral("file-allocation"), allocation}}})
                    .ok);

        QVERIFY(Reliability::pressOnRow(*window, kSmallGid, &MainWindow::resumeButtonPressed));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.servedBytes("/small.bin") > 0, 20000);
        QVERIFY(Reliability::pressOnRow(*window, kBigGid, &MainWindow::resumeButtonPressed));
        QTRY_VERIFY_WITH_TIMEOUT(asked(m_server, "/big.bin"), 20000);
        // From the big file's request until the window says why it stopped.
        QElapsedTimer told;
        told.start();
        QTRY_VERIFY_WITH_TIMEOUT(window->statusbar->currentMessage().contains(temp) &&
                                     Reliability::tableStatus(*window, kBigGid) ==
                                         QLatin1String("error"),
                                 10000);
        QVERIFY2(told.elapsed() <= 2000, qPrintable(QString::number(told.elapsed())));
        const QString bigControl = QDir(temp).filePath(QStringLiteral("big.bin.aria2"));
        qInfo() << allocation << "control file left:" << QFileInfo(bigControl).exists()
                << QFileInfo(bigControl).size();

        if (allocation == QLatin1String("prealloc")) {
            // Its space was reserved before the big one failed.
            QTRY_COMPARE_WITH_TIMEOUT(Reliability::tableStatus(*window, kSmallGid),
                                      QStringLiteral("complete"), 30000);
        } else {
            // Every writer meets the full disk; the small one ends one way or
            // the other, never left as running.
            QTRY_VERIFY_WITH_TIMEOUT(
                Reliability::tableStatus(*window, kSmallGid) == QLatin1String("complete") ||
                    Reliability::tableStatus(*window, kSmallGid) == QLatin1String("error"),
                30000);
        }

        QVERIFY(disk.resize(QStringLiteral("64m")));
        for (const QString &gid : {kSmallGid, kBigGid}) {
            if (Reliability::tableStatus(*window, gid) != QLatin1String("complete"))
                QVERIFY(Reliability::pressOnRow(*window, gid, &MainWindow::resumeButtonPressed));
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            Reliability::tableStatus(*window, kBigGid) == QLatin1String("complete") &&
                Reliability::tableStatus(*window, kSmallGid) == QLatin1String("complete"),
            60000);
        QVERIFY(whole(Reliability::finishedFile(QStringLiteral("big.bin")), kBig));
        QVERIFY(whole(Reliability::finishedFile(QStringLiteral("small.bin")), kSmall));
        MarrowvaleDB db;
        QCOMPARE(db.returnItemsInDownloadTable(QStringLiteral("Single Downloads")).size(), 2);
        Reliability::closeWindow(window);
    }

    // The empty control file a full disk leaves made the engine answer
    // "Download aborted." for ever; resume starts such a download afresh.
    void emptyControlFileLeftByAFullDisk() {
        QVERIFY(Reliability::prepareHome(Reliability::rpcPort()));
        HttpResource big;
        big.size = kBig;
        m_server.setResource("/big.bin", big);
        QVERIFY(
            Reliability::storeSingleDownload(kBigGid, m_server.url(QStringLiteral("/big.bin"))));
        // What the engine left: part of the file, and a control file it
        // could not write.
        QDir().mkpath(Reliability::tempFolder());
        QFile partial(QDir(Reliability::tempFolder()).filePath(QStringLiteral("big.bin")));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write(QByteArray(3 * 1024 * 1024, '\0'));
        partial.close();
        QFile control(partial.fileName() + QStringLiteral(".aria2"));
        QVERIFY(control.open(QIODevice::WriteOnly));
        control.close();
        MarrowvaleDB().updateDownloadTable(
            {{{QStringLiteral("gid"), kBigGid},
              {QStringLiteral("file_name"), QStringLiteral("big.bin")},
              {QStringLiteral("status"), QStringLiteral("error")}}});
        StubPrograms stubs(QDir::homePath());
        std::unique_ptr<MainWindow> window = Reliability::readyWindow();
        QVERIFY(window);
        QVERIFY(Reliability::pressOnRow(*window, kBigGid, &MainWindow::resumeButtonPressed));
        QTRY_COMPARE_WITH_TIMEOUT(Reliability::tableStatus(*window, kBigGid),
                                  QStringLiteral("complete"), 30000);
        QVERIFY(whole(Reliability::finishedFile(QStringLiteral("big.bin")), kBig));
        Reliability::closeWindow(window);
    }

    void fullDownloadFolder_data() {
        QTest::addColumn<bool>("sizeKnown");
        QTest::addColumn<QString>("room");
        QTest::newRow("size known: refused before the move") << true << QStringLiteral("2m");
        QTest::newRow("size unknown: the copy runs out of room") << false << QStringLiteral("2m");
        QTest::newRow("size unknown: room for all but the last page")
            << false << QStringLiteral("8188k");
    }

    // The finished file stays where it is, whole, and the download folder
    // holds no part of it under any name.
    void fullDownloadFolder() {
        QFETCH(bool, sizeKnown);
        QFETCH(QString, room);
        QDir(QDir::homePath()).removeRecursively();
        const QString target = QDir::homePath() + QStringLiteral("/full target");
        SmallDisk disk(target, room);
        QVERIFY(disk.mounted());
        QDir().mkpath(Reliability::tempFolder());
        const QString source = QDir(Reliability::tempFolder()).filePath(QStringLiteral("big.bin"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(HttpTestServer::generatedContent(0, kBig));
        file.close();

        DbHost host;
        const QString finalPath =
            downloadCompleteAction(&host, source, target, QStringLiteral("big.bin"),
                                   sizeKnown ? std::optional<qint64>(kBig) : std::nullopt);
        QCOMPARE(finalPath, source);
        QVERIFY(whole(source, kBig));
        QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        QVERIFY(disk.resize(QStringLiteral("16m")));
        QCOMPARE(downloadCompleteAction(&host, source, target, QStringLiteral("big.bin"), kBig),
                 QDir(target).filePath(QStringLiteral("big.bin")));
        QVERIFY(whole(QDir(target).filePath(QStringLiteral("big.bin")), kBig));
        QVERIFY(!QFile::exists(source));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
