// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "customized_widgets.h"
#include "data_base.h"
#include "db_fixtures.h"
#include "download.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "progress.h"
#include "stubs.h"
#include "useful_tools.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelection>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

#include "testhome.h"

/// What the main-window tests share.
namespace WindowFixture {

/// The configuration and temporary folders that the first start makes.
inline void makeProgramFolders() {
    QDir().mkpath(determineConfigFolder());
    QDir().mkpath(marrowvaleTmpFolder());
}

/// The download folder of a window test.
inline QString downloadFolder() {
    return QDir::homePath() + QStringLiteral("/Downloads/Marrowvale");
}

/// A cleared settings store for a window with its own engine port, no
/// sound, the test's download folders and the after-download dialog as asked.
inline void prepareStore(QSettings &store, const QString &afterDialog) {
    store.clear();
    store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
    store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
    store.setValue(QStringLiteral("settings/after-dialog"), afterDialog);
    store.setValue(QStringLiteral("settings/download_path"), downloadFolder());
    store.setValue(QStringLiteral("settings/download_path_temp"),
                   QString(QDir::homePath() + QStringLiteral("/.marrowvale")));
    store.sync();
}

/// Whether the window's engine answered within 20 s.
inline bool engineAnswered(const MainWindow &window) {
    return QTest::qWaitFor([&window] { return window.aria_startup_answer.load(); }, 20000);
}

/// Ends a window test: the window with its workers, then the engine it
/// started, the stub programs and the OS override.
inline void tearDown(std::unique_ptr<MainWindow> &window, std::unique_ptr<StubPrograms> &stubs) {
    QThreadPool::globalInstance()->waitForDone(10000);
    window.reset();
    killAria();
    stubs.reset();
    clearOsAndDesktopOverride();
}

/// Answers the next modal box or dialog with answer, from the event loop
/// that shows it, while the returned timer lives.
inline std::unique_ptr<QTimer> answerModal(const std::function<void(QWidget *)> &answer) {
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->stop();
            answer(modal);
        }
    });
    timer->start(20);
    return poll;
}

/// Title and body of each notify-send call so far.
inline QList<QStringList> notifications(const StubPrograms &stubs) {
    QList<QStringList> shown;
    for (const QStringList &call : stubs.calls()) {
        if (call.first() == QLatin1String("notify-send"))
            shown.append(call.mid(call.size() - 2));
    }
    return shown;
}

/// The engine's status word of gid; "unknown" when it does not know it.
inline QString engineStatus(const QString &gid) {
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.tellStatus"),
                                          {gid, QVariantList{QStringLiteral("status")}});
    return reply.ok ? reply.value.toMap().value(QStringLiteral("status")).toString()
                    : QStringLiteral("unknown");
}

/// The engine's speed limit of gid in bytes per second; "unknown" when it
/// does not know it.
inline QString engineLimit(const QString &gid) {
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.getOption"), {gid});
    return reply.ok ? reply.value.toMap().value(QStringLiteral("max-download-limit")).toString()
                    : QStringLiteral("unknown");
}

/// The bytes the engine holds of gid; -1 when it does not know it.
inline qint64 engineCompleted(const QString &gid) {
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.tellStatus"),
                                          {gid, QVariantList{QStringLiteral("completedLength")}});
    return reply.ok ? reply.value.toMap().value(QStringLiteral("completedLength")).toLongLong()
                    : -1;
}

/// The rate at which gid arrives over seconds, in bytes per second, once
/// the first second (the engine's burst) has passed.
inline double measuredRate(const QString &gid, int seconds) {
    QTest::qWait(1000);
    const qint64 before = engineCompleted(gid);
    QTest::qWait(seconds * 1000);
    return double(engineCompleted(gid) - before) / seconds;
}

/// A progress window's resume, pause and stop as '1' (enabled) and '0'.
inline QString buttonStates(const ProgressWindow *window) {
    QString states;
    for (const QPushButton *button :
         {window->resume_pushButton, window->pause_pushButton, window->stop_pushButton})
        states += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

/// What a window test holds, and how each of its cases starts and ends:
/// a cleared settings store, no main database file, the stub programs first
/// on PATH and Linux with GNOME as the system.
class WindowTest {
protected:
    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    HttpTestServer m_server;
    std::unique_ptr<StubPrograms> m_stubs;
    std::unique_ptr<MainWindow> m_window;

    void startCase(const QString &afterDialog = QStringLiteral("no")) {
        prepareStore(m_store, afterDialog);
        QFile::remove(QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale.db")));
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
    }
    void openReadyWindow() {
        m_window = std::make_unique<MainWindow>();
        QVERIFY(engineAnswered(*m_window));
    }
    void endCase() { tearDown(m_window, m_stubs); }
    /// Stores a download of "Single Downloads" of the loopback server's
    /// path, waiting to be started, on one connection (which keeps a
    /// throttled one going) into the test's download folder; addLinkValues
    /// go into its add-link record as well.
    void storeSingleDownload(const QString &gid, const QString &path,
                             const DbRecord &addLinkValues = {}) {
        MarrowvaleDB db;
        QVERIFY(db.createTables());
        DbRecord addLink = DbFixtures::addLink(gid);
        addLink.insert(QStringLiteral("link"), m_server.url(path));
        addLink.insert(QStringLiteral("download_path"), downloadFolder());
        addLink.insert(QStringLiteral("connections"), QStringLiteral("1"));
        addLink.insert(addLinkValues);
        DbRecord download = DbFixtures::download(gid, QStringLiteral("Single Downloads"));
        download.insert(QStringLiteral("link"), m_server.url(path));
        QVERIFY(db.insertInDownloadTable({download}));
        QVERIFY(db.insertInAddLinkTable({addLink}));
    }
    /// The row of gid in the download table, or -1.
    int tableRow(const QString &gid) const {
        for (int row = 0; row < m_window->download_table->rowCount(); ++row) {
            const QTableWidgetItem *item = m_window->download_table->item(row, 8);
            if (item && item->text() == gid)
                return row;
        }
        return -1;
    }

    /// The text of gid's row in column, or empty without such a row.
    QString tableCell(const QString &gid, int column) const {
        const int row = tableRow(gid);
        const QTableWidgetItem *item =
            row < 0 ? nullptr : m_window->download_table->item(row, column);
        return item ? item->text() : QString();
    }

    /// Selects the rows of gids, as a user does.
    void selectRows(const QStringList &gids) {
        // A user selects in a shown window; the selection ticker follows no other.
        m_window->show();
        QTableWidget *table = m_window->download_table;
        QItemSelection selection;
        for (const QString &each : gids) {
            const int row = tableRow(each);
            QVERIFY(row >= 0);
            selection.select(table->model()->index(row, 0),
                             table->model()->index(row, table->columnCount() - 1));
        }
        table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    /// "/slow.bin" of size bytes at 64 KiB/s: a download that is still
    /// running when the test acts on it.
    void serveSlowFile(qint64 size) {
        HttpResource slow;
        slow.size = size;
        slow.bytesPerSecond = 64 * 1024;
        m_server.setResource("/slow.bin", slow);
    }
    /// "/missing.bin", which the server answers with 404: a download that fails.
    void serveMissingFile() {
        HttpResource missing;
        missing.status = 404;
        m_server.setResource("/missing.bin", missing);
    }
    /// The limit_value of gid's add-link record.
    QString storedLimit(const QString &gid) const {
        return m_window->marrowvale_db->searchGidInAddLinkTable(gid)
            ->value(QStringLiteral("limit_value"))
            .toString();
    }
    /// Whether a notification so far had a title starting with start.
    bool notifiedTitleStarting(const QString &start) const {
        const QList<QStringList> shown = notifications(*m_stubs);
        return std::any_of(shown.cbegin(), shown.cend(), [&start](const QStringList &each) {
            return each.first().startsWith(start);
        });
    }
};

} // namespace WindowFixture
