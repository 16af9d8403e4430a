// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTcpServer>

#include <fcntl.h>
#include <unistd.h>

// m_dir is a QTemporaryDir whose XXXXXX is replaced by random characters, and it removes the
// folder when it is destroyed. The old HOME is saved so the destructor can restore it.
TestHome::TestHome()
    : m_dir(QDir::tempPath() + QStringLiteral("/marrowvale-test-XXXXXX"))
    , m_oldHome(qgetenv("HOME")) {
    // Readable by the unprivileged user that runs the binary in some tests.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
    // Every XDG folder is derived from the new home; for a home of /tmp/marrowvale-test-abc123 the
    // configuration goes to /tmp/marrowvale-test-abc123/.config.
    const QByteArray home = QFile::encodeName(m_dir.path());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    // Removing the desktop name keeps the surrounding session's desktop from reaching the code
    // under test.
    qunsetenv("XDG_CURRENT_DESKTOP");
    // The instance lock and its socket would go to the user's runtime folder.
    qunsetenv("XDG_RUNTIME_DIR");
}

// Only HOME is put back here; the temporary folder itself is removed afterwards by m_dir's
// destructor.
TestHome::~TestHome() {
    qputenv("HOME", m_oldHome);
}

QString TestHome::configFolder() const {
    return m_dir.path() + QStringLiteral("/.config/marrowvale_download_manager");
}

QByteArray TestHome::readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Fails when the source is missing or the target cannot be made. It stops at the first entry that
// cannot be copied and leaves what was already copied in place.
bool TestHome::copyFolder(const QString &from, const QString &to) {
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Each entry keeps its place relative to the source: with from "/fx" and to "/home/t",
        // "/fx/a/b.txt" goes to "/home/t/a/b.txt".
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        // The file's folder is made first. An existing file is removed before copying, because
        // QFile::copy does not overwrite.
        const bool copied = it.fileInfo().isDir()
                                ? QDir().mkpath(target)
                                : QDir().mkpath(QFileInfo(target).path()) &&
                                      (!QFileInfo::exists(target) || QFile::remove(target)) &&
                                      QFile::copy(path, target);
        if (!copied)
            return false;
    }
    return true;
}

void TestHome::setSetting(const QString &key, const QVariant &value) {
    // Qt picks the store from the organization and application names; in the native format on
    // Linux that is marrowvale.conf inside configFolder(). sync writes the value to disk now.
    QSettings store(QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale"));
    store.setValue(key, value);
    store.sync();
}

// Port 0 lets the system pick a free port. The server closes when the function returns, so the
// port is free again but not reserved. A result of 0 means listening failed.
quint16 TestHome::freePort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

// Each file is read whole, and an unreadable one counts as empty.
bool TestHome::foundInFilesBelow(const QString &folder, const QByteArray &text) {
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (readFile(files.next()).contains(text))
            return true;
    }
    return false;
}

qint64 TestHome::lockHolder(const QString &path) {
    // O_NOFOLLOW makes a symbolic link at path fail to open. That gives 0, as a missing file does.
    const int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_NOFOLLOW);
    if (fd < 0)
        return 0;
    // F_GETLK asks whether a write lock on the whole file could be set (start 0, length 0 meaning
    // up to the end). When another process's lock conflicts, the call fills l_type and l_pid from
    // it; otherwise l_type becomes F_UNLCK. Locks of this process itself never conflict, so they
    // report 0.
    struct flock query = {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    const bool asked = fcntl(fd, F_GETLK, &query) == 0;
    close(fd);
    return asked && query.l_type != F_UNLCK ? query.l_pid : 0;
}

QStringList TestHome::enginesOf(qint64 pid) {
    QStringList running;
    // The mark must equal a whole argument, because cmdline holds the arguments separated by NUL
    // bytes. So the mark for pid 12 does not match "--stop-with-process=123".
    const QByteArray mark = "--stop-with-process=" + QByteArray::number(pid);
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        QFile cmdline(processes.next() + QStringLiteral("/cmdline"));
        // Entries whose cmdline cannot be opened are skipped. The process id returned is the
        // folder's name.
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(mark))
            running.append(processes.fileInfo().fileName());
    }
    return running;
}

QByteArray TestHome::procFile(qint64 pid, const char *name) {
    return readFile(QStringLiteral("/proc/%1/").arg(pid) + QLatin1String(name));
}

QList<qint64> TestHome::childProcesses() {
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    QList<qint64> children;
    const QStringList entries =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray stat = procFile(pid, "stat");
        // Everything up to the last ")" and the blank after it is cut off, leaving fields[0] as
        // the state and fields[1] as the parent id. For "42 (a (b)) S 7 ..." that leaves "S 7
        // ...", so the parent is 7. A process that vanished gives an empty stat and never matches.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1) == self)
            children << pid;
    }
    return children;
}
