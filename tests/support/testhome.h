// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

/// A fresh home folder for one test process: HOME and the XDG folders point
/// into it, so the configuration folder, the settings store, the download
/// folders and the lock file are the test's own (no runtime folder: the lock
/// goes into the configuration folder). Create it before any Qt
/// application object (QSettings remembers its folders on first use).
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    QString path() const { return m_dir.path(); }
    /// The program's configuration folder inside this home.
    QString configFolder() const;

    /// The whole content of a file; empty when it cannot be read.
    static QByteArray readFile(const QString &path);
    /// Whether text stands in any file below folder, hidden ones included.
    static bool foundInFilesBelow(const QString &folder, const QByteArray &text);

    /// Copies a fixture folder with everything in it into to (created when missing),
    /// replacing files of the same name.
    static bool copyFolder(const QString &from, const QString &to);

    /// Writes one key of the program's settings store and syncs it, so the
    /// code under test reads it through a store of its own.
    static void setSetting(const QString &key, const QVariant &value);

    /// A TCP port on the loopback interface that nothing listens on right now.
    static quint16 freePort();
    /// The process that holds a record lock on the file at path, or 0.
    static qint64 lockHolder(const QString &path);
    /// /proc/<pid>/<name> (cmdline, environ, stat, ...).
    static QByteArray procFile(qint64 pid, const char *name);
    /// The engines started with --stop-with-process=pid that still run, by process id.
    static QStringList enginesOf(qint64 pid);
    /// Processes whose parent is this test process, zombies included.
    static QList<qint64> childProcesses();

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
