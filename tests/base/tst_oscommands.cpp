// SPDX-License-Identifier: GPL-3.0-or-later
#include "oscommands.h"
#include "stubs.h"
#include "testmain.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

using osCommands::OpenCommand;
// Registering OpenCommand as a metatype lets QTest::addColumn<OpenCommand> and QFETCH carry it
// through the data table of openCommandPerPlatform.
Q_DECLARE_METATYPE(OpenCommand)

class TestOsCommands : public QObject {
    Q_OBJECT

    QString m_root;

    // Creates any missing parent folders first, then writes the content; opening for writing
    // replaces what a file already held. The QFile closes when it goes out of scope, so the bytes
    // are on disk before the path is returned, and callers can nest the call inside an expression.
    QString makeFile(const QString &path, const QByteArray &content = "data") {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    // An unreadable or missing file yields an empty array, which then fails the byte comparisons
    // that use it.
    static QByteArray contentOf(const QString &path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    // Runs before every test function: the "work" folder under the home directory is wiped and
    // made again, so each test starts from an empty m_root.
    void init() {
        m_root = QDir::home().filePath(QStringLiteral("work"));
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
    }
    // Runs after every test function and undoes overrideOsAndDesktop from
    // xdgOpenRunsTheDesktopsPrograms, so a forced OS does not leak into the next test.
    void cleanup() { clearOsAndDesktopOverride(); }

    // The second touch must not truncate: the file rewritten with "kept" must keep that content.
    void touchCreatesOnlyWhenMissing() {
        const QString path = m_root + QStringLiteral("/t");
        osCommands::touch(path);
        QVERIFY(QFileInfo(path).isFile());
        makeFile(path, "kept");
        osCommands::touch(path);
        QCOMPARE(contentOf(path), QByteArray("kept"));
    }

    // remove reports one of three strings: "ok" after deleting, "no" when there is no regular file
    // at the path (deleted already, or a folder), and "cant" when the file exists but deletion
    // fails.
    void removeStatuses() {
        const QString file = makeFile(m_root + QStringLiteral("/f"));
        QCOMPARE(osCommands::remove(file), QStringLiteral("ok"));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(osCommands::remove(file), QStringLiteral("no"));
        // A folder is no file: untouched.
        QCOMPARE(osCommands::remove(m_root), QStringLiteral("no"));
        QVERIFY(QFileInfo(m_root).isDir());
        // procfs refuses every deletion, even root's.
        QCOMPARE(osCommands::remove(QStringLiteral("/proc/version")), QStringLiteral("cant"));
    }

    // removeDir deletes a whole tree, here a folder that holds a subfolder and a file, and uses
    // the same three statuses; a regular file counts as "no" and is left in place.
    void removeDirStatuses() {
        makeFile(m_root + QStringLiteral("/d/sub/f"));
        QCOMPARE(osCommands::removeDir(m_root + QStringLiteral("/d")), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/d")));
        QCOMPARE(osCommands::removeDir(m_root + QStringLiteral("/d")), QStringLiteral("no"));
        const QString file = makeFile(m_root + QStringLiteral("/file"));
        QCOMPARE(osCommands::removeDir(file), QStringLiteral("no"));
        QVERIFY(QFile::exists(file));
        QCOMPARE(osCommands::removeDir(QStringLiteral("/proc/self/fdinfo")),
                 QStringLiteral("cant"));
    }

    // A symbolic link to a folder is refused with "cant" rather than followed, so the file inside
    // the linked folder must still exist afterwards.
    void removeDirLeavesTheTargetOfALinkAlone() {
        const QString kept = makeFile(m_root + QStringLiteral("/target/kept"));
        QVERIFY(QFile::link(m_root + QStringLiteral("/target"), m_root + QStringLiteral("/link")));
        QCOMPARE(osCommands::removeDir(m_root + QStringLiteral("/link")), QStringLiteral("cant"));
        QVERIFY(QFile::exists(kept));
    }

    // makeDirs behaves like mkpath: it creates every missing level, returns true again when the
    // folder already exists, and returns false when one level of the path is a regular file.
    void makeDirsCreatesParentsAndAcceptsExisting() {
        const QString path = m_root + QStringLiteral("/a/b/c");
        QVERIFY(osCommands::makeDirs(path));
        QVERIFY(osCommands::makeDirs(path));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(!osCommands::makeDirs(makeFile(m_root + QStringLiteral("/plain")) +
                                      QStringLiteral("/below")));
    }

    // The destination is a folder, so the file keeps its name inside it and the original path must
    // be gone.
    void moveFileIntoAFolder() {
        const QString source = makeFile(m_root + QStringLiteral("/a.zip"), "zip");
        QDir().mkpath(m_root + QStringLiteral("/dest"));
        QVERIFY(osCommands::moveFile(source, m_root + QStringLiteral("/dest")));
        QVERIFY(!QFile::exists(source));
        QCOMPARE(contentOf(m_root + QStringLiteral("/dest/a.zip")), QByteArray("zip"));
    }

    void moveFileRefusals() {
        const QString source = makeFile(m_root + QStringLiteral("/a.zip"), "new");
        const QString existing = makeFile(m_root + QStringLiteral("/dest/a.zip"), "old");
        // A file of that name is already there: nothing changes.
        QVERIFY(!osCommands::moveFile(source, m_root + QStringLiteral("/dest")));
        QCOMPARE(contentOf(source), QByteArray("new"));
        QCOMPARE(contentOf(existing), QByteArray("old"));
        // The target is no folder, the source no file.
        QVERIFY(!osCommands::moveFile(source, m_root + QStringLiteral("/missing")));
        // existing is a regular file, so the destination is not a folder; in the next two calls
        // the source is missing or is a folder.
        QVERIFY(!osCommands::moveFile(source, existing));
        QVERIFY(!osCommands::moveFile(m_root + QStringLiteral("/nothing"), m_root));
        QVERIFY(!osCommands::moveFile(m_root + QStringLiteral("/dest"), m_root));
    }

    // When /dev/shm is a folder on another device than m_root, the move cannot be a rename within
    // one device; the test is skipped when both report the same device.
    void moveFileAcrossFileSystems() {
        const QString otherFs = QStringLiteral("/dev/shm");
        if (!QFileInfo(otherFs).isDir() ||
            QStorageInfo(otherFs).device() == QStorageInfo(m_root).device())
            QSKIP("no second file system here");
        // QTemporaryDir removes this folder and its contents when it goes out of scope, so the
        // moved file does not stay behind.
        QTemporaryDir target(otherFs + QStringLiteral("/marrowvale-move-XXXXXX"));
        // 3 * 1024 * 1024 = 3145728 bytes of 'm', so a short or partial copy shows up in the final
        // comparison.
        const QByteArray content = QByteArray(3 * 1024 * 1024, 'm');
        const QString source = makeFile(m_root + QStringLiteral("/big.bin"), content);
        QVERIFY(osCommands::moveFile(source, target.path()));
        QVERIFY(!QFile::exists(source));
        QCOMPARE(contentOf(target.path() + QStringLiteral("/big.bin")), content);
    }

    // Each row gives the OS name, the default folder handler's desktop id, the target, fType and
    // path, and the command expected from xdgOpenCommand. The rows show that highlighting happens
    // only with fType "folder" and path "file": the file is then selected in a known file manager,
    // while an unknown or empty manager id falls back to xdg-open on the target's folder, "/d/x/".
    void openCommandPerPlatform_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("fileManager");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("fType");
        QTest::addColumn<QString>("path");
        QTest::addColumn<OpenCommand>("expected");
        using K = OpenCommand::Kind;
        const QString f = QStringLiteral("/d/x/a.zip");
        const QString folder = QStringLiteral("/d/x/");
        const QString link = QStringLiteral("https://example.org/page");
        const QString winFile = QStringLiteral("C:\\d\\a.zip");
        // Builds a Kind::Run command; only the Windows address row expects Kind::ShellOpen, with
        // an empty program.
        auto run = [](const char *program, const QStringList &args) {
            return OpenCommand{K::Run, QString::fromLatin1(program), args};
        };
        QTest::newRow("Linux opens a file") << "Linux"
                                            << "" << f << "file"
                                            << "file" << run("xdg-open", {f});
        QTest::newRow("FreeBSD opens an address") << "FreeBSD"
                                                  << "" << link << "file"
                                                  << "file" << run("xdg-open", {link});
        // With path also "folder", the target is opened as it is, even though Dolphin is the
        // handler.
        QTest::newRow("folder and folder is no highlight")
            << "Linux"
            << "org.kde.dolphin.desktop" << f << "folder"
            << "folder" << run("xdg-open", {f});
        QTest::newRow("dolphin selects")
            << "Linux"
            << "org.kde.dolphin.desktop" << f << "folder"
            << "file" << run("dolphin", {QStringLiteral("--select"), f});
        QTest::newRow("deepin shows the item")
            << "OpenBSD"
            << "dde-file-manager.desktop" << f << "folder"
            << "file" << run("dde-file-manager", {QStringLiteral("--show-item"), f});
        QTest::newRow("nautilus") << "Linux"
                                  << "org.gnome.nautilus.desktop" << f << "folder"
                                  << "file" << run("nautilus", {f});
        QTest::newRow("nemo") << "Linux"
                              << "nemo.desktop" << f << "folder"
                              << "file" << run("nemo", {f});
        QTest::newRow("elementary files") << "Linux"
                                          << "io.elementary.files.desktop" << f << "folder"
                                          << "file" << run("io.elementary.files", {f});
        // Ids are compared whole, so "nautilus.desktop" does not count as the recognised
        // "org.gnome.nautilus.desktop" and the folder is opened instead.
        QTest::newRow("nautilus must match exactly") << "Linux"
                                                     << "nautilus.desktop" << f << "folder"
                                                     << "file" << run("xdg-open", {folder});
        QTest::newRow("unknown file manager opens the folder")
            << "FreeBSD"
            << "thunar.desktop" << f << "folder"
            << "file" << run("xdg-open", {folder});
        QTest::newRow("no file manager known") << "Linux"
                                               << "" << f << "folder"
                                               << "file" << run("xdg-open", {folder});
        QTest::newRow("macOS reveals") << "Darwin"
                                       << "" << f << "folder"
                                       << "file" << run("open", {QStringLiteral("-R"), f});
        QTest::newRow("macOS opens") << "Darwin"
                                     << "" << link << "file"
                                     << "file" << run("open", {link});
        QTest::newRow("Windows selects")
            << "Windows"
            << "" << winFile << "folder"
            << "file" << run("explorer.exe", {QStringLiteral("/select,"), winFile});
        QTest::newRow("Windows opens through the shell")
            << "Windows"
            << "" << link << "file"
            << "file" << OpenCommand{K::ShellOpen, QString(), {link}};
    }
    // Program and arguments are compared one by one first, so a failing row names the field that
    // differs; the final == also covers the kind.
    void openCommandPerPlatform() {
        QFETCH(QString, os);
        QFETCH(QString, fileManager);
        QFETCH(QString, target);
        QFETCH(QString, fType);
        QFETCH(QString, path);
        QFETCH(OpenCommand, expected);
        const OpenCommand command =
            osCommands::xdgOpenCommand(os, fileManager, target, fType, path);
        QCOMPARE(command.program, expected.program);
        QCOMPARE(command.arguments, expected.arguments);
        QVERIFY(command == expected);
    }

    // findFileManager runs "xdg-mime query default inode/directory" and trims and lower-cases what
    // it prints, so "  Org.KDE.Dolphin.desktop  " becomes "org.kde.dolphin.desktop". A non-zero
    // exit status gives an empty string.
    void findFileManagerAsksXdgMime() {
        StubPrograms stubs(QDir::homePath());
        stubs.setOutput(QStringLiteral("xdg-mime"), QStringLiteral("  Org.KDE.Dolphin.desktop  "));
        QCOMPARE(osCommands::findFileManager(), QStringLiteral("org.kde.dolphin.desktop"));
        QCOMPARE(stubs.calls().value(0),
                 (QStringList{QStringLiteral("xdg-mime"), QStringLiteral("query"),
                              QStringLiteral("default"), QStringLiteral("inode/directory")}));
        stubs.setExitStatus(QStringLiteral("xdg-mime"), 1);
        QCOMPARE(osCommands::findFileManager(), QString());
        stubs.setExitStatus(QStringLiteral("xdg-mime"), 0);
    }

    // The path contains a blank, so each expected list shows it passed to the program as one
    // argument, not split in two.
    void xdgOpenRunsTheDesktopsPrograms_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("folderHandler");
        QTest::addColumn<QString>("fType");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");
        const QString f = QStringLiteral("/d/x/my file.zip");
        QTest::newRow("KDE highlight")
            << "Linux"
            << "org.kde.dolphin.desktop"
            << "folder"
            << "file" << QStringList{QStringLiteral("dolphin"), QStringLiteral("--select"), f};
        QTest::newRow("GNOME highlight") << "FreeBSD"
                                         << "org.gnome.nautilus.desktop"
                                         << "folder"
                                         << "file" << QStringList{QStringLiteral("nautilus"), f};
        QTest::newRow("plain open") << "Linux"
                                    << ""
                                    << "file"
                                    << "file" << QStringList{QStringLiteral("xdg-open"), f};
        QTest::newRow("macOS") << "Darwin"
                               << ""
                               << "folder"
                               << "file"
                               << QStringList{QStringLiteral("open"), QStringLiteral("-R"), f};
        QTest::newRow("Windows highlight")
            << "Windows"
            << ""
            << "folder"
            << "file" << QStringList{QStringLiteral("explorer.exe"), QStringLiteral("/select,"), f};
    }
    // The last expected argument is the file path, which is passed as the target. The test waits
    // because the calls may be recorded after xdgOpen returns.
    void xdgOpenRunsTheDesktopsPrograms() {
        QFETCH(QString, os);
        QFETCH(QString, folderHandler);
        QFETCH(QString, fType);
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        StubPrograms stubs(QDir::homePath());
        stubs.setOutput(QStringLiteral("xdg-mime"), folderHandler);
        overrideOsAndDesktop(os, std::nullopt);
        osCommands::xdgOpen(expected.last(), fType, path);
        QVERIFY(stubs.waitForCalls(1));
        QList<QStringList> calls = stubs.calls();
        // When a desktop needs the folder handler, xdg-mime is queried first; that query is
        // dropped so that only the opening program is compared.
        if (calls.first().first() == QLatin1String("xdg-mime")) {
            QVERIFY(stubs.waitForCalls(2));
            calls = stubs.calls();
            calls.removeFirst();
        }
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), expected);
    }
};

MARROWVALE_TEST_MAIN(TestOsCommands)
#include "tst_oscommands.moc"
