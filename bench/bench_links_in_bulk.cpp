// SPDX-License-Identifier: GPL-3.0-or-later
// 10,000 loopback links into a queue: from a text file through the
// text-file dialog, with and without download credentials, and from the
// browser through pluginQueue; against plain reading and listing of the same
// links in the same run. See README.md.
#include "browser_plugin_queue.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "testhome.h"
#include "text_queue.h"
#include "useful_tools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kLinks = 10000;
// Every ticked password is a credential-store write over D-Bus.
constexpr int kCredentialLinks = 1000;
const QString kQueue = QStringLiteral("Scheduled Downloads");

QString linkOf(const HttpTestServer &server, int n) {
    return server.url(QStringLiteral("/file%1.bin").arg(n));
}

// The longest time the window thread went without a tick of a 5 ms timer.
class StallWatch {
public:
    StallWatch() {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
    }
    void start() {
        m_longest = 0;
        m_clock.start();
        m_timer.start(5);
    }
    qint64 stop() {
        m_timer.stop();
        return std::max(m_longest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// Milliseconds until done, running the event loop meanwhile.
qint64 until(const std::function<bool()> &done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 600000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return clock.elapsed();
}

// What listing the links costs at the least: the file read and split, and
// a table filled with the same two columns.
qint64 plainListing(const QString &path) {
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QTableWidget table(0, 2);
    table.setUpdatesEnabled(false);
    table.setRowCount(lines.size());
    for (int row = 0; row < lines.size(); ++row) {
        auto *name = new QTableWidgetItem(QStringLiteral("***"));
        name->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        name->setCheckState(Qt::Checked);
        table.setItem(row, 0, name);
        table.setItem(row, 1, new QTableWidgetItem(lines.at(row)));
    }
    table.setUpdatesEnabled(true);
    return clock.elapsed();
}

struct Run {
    qint64 listed = 0; ///< dialog opened until its rows are in
    qint64 stored = 0; ///< OK until stored and shown in the queue's view
    qint64 stall = 0;  ///< the window thread's longest stall over both
};

// Opens the dialog that open makes, waits for its rows, presses OK and
// waits for the downloads in the queue's view.
Run importInto(MainWindow &window, const std::function<LinkListWindow *()> &open, int links,
               bool credentials) {
    const int before = window.download_table->rowCount();
    StallWatch stalls;
    stalls.start();
    QElapsedTimer clock;
    clock.start();
    QPointer<LinkListWindow> dialog = open();
    Run run;
    run.listed = until([&dialog] { return dialog && dialog->rowsShown(); });
    dialog->add_queue_comboBox->setCurrentText(kQueue);
    if (credentials) {
        dialog->download_checkBox->setChecked(true);
        dialog->download_user_lineEdit->setText(QStringLiteral("bench"));
        dialog->download_pass_lineEdit->setText(QStringLiteral("bench password"));
    }
    clock.restart();
    dialog->ok_pushButton->click();
    // The rows are shown once the batch is stored.
    run.stored = until(
        [&window, before, links] { return window.download_table->rowCount() >= before + links; });
    run.stall = stalls.stop();
    return run;
}

void print(const char *what, const Run &run, qint64 baseline) {
    std::printf("  %-34s listed %5lld ms, stored and shown %5lld ms, together %5lld ms "
                "(%.1fx the plain listing), longest stall %lld ms\n",
                what, static_cast<long long>(run.listed), static_cast<long long>(run.stored),
                static_cast<long long>(run.listed + run.stored),
                static_cast<double>(run.listed + run.stored) / std::max<qint64>(1, baseline),
                static_cast<long long>(run.stall));
}

} // namespace

int main(int argc, char *argv[]) {
    TestHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HttpTestServer server;
    HttpResource file;
    file.size = 1024;
    for (int n = 0; n < kLinks; ++n)
        server.setResource(QStringLiteral("/file%1.bin").arg(n).toUtf8(), file);

    QDir().mkpath(determineConfigFolder());
    QDir().mkpath(marrowvaleTmpFolder());
    {
        // What start-up makes before the window: the tables and their categories.
        MarrowvaleDB db;
        db.createTables();
    }
    {
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        store.setValue(QStringLiteral("settings/rpc-port"), TestHome::freePort());
        store.setValue(QStringLiteral("settings/download_path"),
                       QString(QDir::homePath() + QStringLiteral("/Downloads")));
        store.setValue(QStringLiteral("settings/download_path_temp"),
                       QString(QDir::homePath() + QStringLiteral("/.marrowvale")));
        store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("no"));
        store.setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        store.setValue(QStringLiteral("settings/notification"), QStringLiteral("QT notification"));
        store.sync();
    }
    const auto writeList = [&server](const QString &name, int links) {
        const QString path = QDir::home().filePath(name);
        QFile list(path);
        list.open(QIODevice::WriteOnly);
        for (int n = 0; n < links; ++n)
            list.write(linkOf(server, n).toUtf8() + '\n');
        return path;
    };
    const QString path = writeList(QStringLiteral("links.txt"), kLinks);
    const QString shortPath = writeList(QStringLiteral("credentials.txt"), kCredentialLinks);
    QList<QVariantMap> browserLinks;
    for (int n = 0; n < kLinks; ++n)
        browserLinks.append({{QStringLiteral("link"), linkOf(server, n)},
                             {QStringLiteral("referer"), QVariant()},
                             {QStringLiteral("load_cookies"), QVariant()},
                             {QStringLiteral("user_agent"), QVariant()},
                             {QStringLiteral("header"), QVariant()},
                             {QStringLiteral("out"), QVariant()}});

    auto window = std::make_unique<MainWindow>();
    until([&window] { return window->aria_startup_answer.load(); });
    const auto newest = [](const QList<QPointer<QWidget>> &list) {
        return qobject_cast<LinkListWindow *>(list.isEmpty() ? nullptr : list.last().data());
    };

    // Figures as they come: a long run may be cut short.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("loopback links into \"%s\"\n", qPrintable(kQueue));
    const qint64 baseline = plainListing(path);
    std::printf("  %d links, plain read and list:    %5lld ms (baseline)\n", kLinks,
                static_cast<long long>(baseline));
    const auto textFile = [&window, &newest](const QString &list) {
        return [&window, &newest, list] {
            window->openTextQueueWindow(list);
            return newest(window->text_queue_window_list);
        };
    };
    print("10,000 from a text file:", importInto(*window, textFile(path), kLinks, false), baseline);
    print("10,000 from the browser:",
          importInto(
              *window,
              [&] {
                  window->pluginQueue(browserLinks);
                  return newest(window->plugin_queue_window_list);
              },
              kLinks, false),
          baseline);
    const Run credentials = importInto(*window, textFile(shortPath), kCredentialLinks, true);
    print("1,000 with credentials ticked:", credentials, plainListing(shortPath));
    std::printf("  peak connections to the server: %d\n", server.peakConnections());
    window.reset();
    shutDown();
    waitForEngineEnd(10000);
    return 0;
}
