// SPDX-License-Identifier: GPL-3.0-or-later
#include "addlink.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "download.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "stubs.h"
#include "testhome.h"
#include "useful_tools.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>

#include <memory>

// Tests the main window's adding path, where a link on the clipboard, a drop, a browser hand-over
// or a mailbox record opens an add-link dialog, and its OK or Download later button puts a row in
// the download table and the database that the engine then fetches from the loopback server.
// initTestCase runs once: it makes the program folders and serves a 256 KiB /file.bin. Before each
// case, init starts a fresh case, empties the download folder and recreates the tables; cleanup
// ends the case. The helpers pick a category, open a dialog and read table cells the way a user
// would. Some cases call the pure helpers uniqueGid and splitVideoPageLinks directly, and the
// metatype declaration lets QList<quint64> serve as a QFETCH data column.
Q_DECLARE_METATYPE(QList<quint64>)

// A user adds a link through the add-link dialog and the window stores,
// shows and starts it with the real engine and the loopback server.
class TestMainWindowAdding : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    const qint64 m_size = 256 * 1024;

    // As if the user had picked the category in the tree.
    void showCategory(const QString &name) {
        // The first item whose text matches is used. QVERIFY only returns from this helper, so a
        // missing category marks the test failed, but the caller goes on.
        const QList<QStandardItem *> rows = m_window->category_tree_model->findItems(name);
        QVERIFY(!rows.isEmpty());
        // Both the window's remembered index and the view's selection are set, so the two agree on
        // the chosen category.
        m_window->current_category_tree_index = rows.first()->index();
        m_window->category_tree->setCurrentIndex(rows.first()->index());
    }

    // The Add action with link on the clipboard; the dialog once it has
    // shown the server's answer.
    AddLinkWindow *openDialog(const QString &link) {
        QApplication::clipboard()->setText(link);
        // The count is taken before the trigger, so a trigger that opens nothing gives nullptr
        // rather than an older dialog.
        const int before = m_window->addlinkwindows_list.size();
        m_window->addlinkAction->trigger();
        if (m_window->addlinkwindows_list.size() != before + 1)
            return nullptr;
        // The newest dialog is last in the list. qobject_cast gives null if the entry is not an
        // AddLinkWindow.
        auto *dialog = qobject_cast<AddLinkWindow *>(m_window->addlinkwindows_list.last().data());
        // The dialog fills size_label once the server has answered. If that takes more than 10 s,
        // nullptr is returned, so the caller's QVERIFY(dialog) fails.
        if (dialog &&
            !QTest::qWaitFor([&] { return !dialog->size_label->text().isEmpty(); }, 10000))
            return nullptr;
        return dialog;
    }

    QString cell(int row, int column) const {
        // A cell the window never filled has no item; it reads as an empty string.
        const QTableWidgetItem *item = m_window->download_table->item(row, column);
        return item ? item->text() : QString();
    }

    DbRecord stored(const QString &gid) const {
        // An unknown gid gives an empty record, so the callers' value() lookups give invalid
        // variants instead of failing here.
        return m_window->marrowvale_db->searchGidInDownloadTable(gid).value_or(DbRecord());
    }

    // Only GET requests count, because adding a link asks the server for headers alone. A count of
    // 0 therefore means no download was started.
    int getRequests() const {
        int count = 0;
        for (const RecordedRequest &request : m_server.requests())
            count += request.method == "GET";
        return count;
    }

private slots:
    void initTestCase() {
        WindowFixture::makeProgramFolders();
        HttpResource file;
        file.size = m_size;
        // The server generates the 256 KiB body itself; the credentials case checks a download
        // against HttpTestServer::generatedContent(0, m_size).
        m_server.setResource("/file.bin", file);
    }
    void init() {
        startCase();
        // Removing the folder keeps a file left by an earlier case from being taken for this
        // case's result.
        QDir(WindowFixture::downloadFolder()).removeRecursively();
        // As the first start leaves it: the tables and the built-in categories.
        QVERIFY(MarrowvaleDB().createTables());
        // Clearing the log means getRequests counts only this case's traffic.
        m_server.clearRequests();
    }
    void cleanup() { endCase(); }

    void gidDraws_data() {
        QTest::addColumn<QList<quint64>>("draws");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("gid");
        // 2^60 is 1 followed by fifteen zeros in hex, the smallest value that prints as sixteen
        // digits.
        const quint64 lowest = quint64(1) << 60;
        QTest::newRow("lowest") << QList<quint64>{lowest} << QStringList()
                                << QStringLiteral("1000000000000000");
        QTest::newRow("highest") << QList<quint64>{~quint64(0)} << QStringList()
                                 << QStringLiteral("ffffffffffffffff");
        // 0 and 2^60 - 1 print with fewer than sixteen hex digits, so both are rejected and the
        // third draw is taken.
        QTest::newRow("below the range is drawn again")
            << QList<quint64>{0, lowest - 1, 0xABCDEF0123456789} << QStringList()
            << QStringLiteral("abcdef0123456789");
        // The first draw is already taken and the second repeats it, so only the third is
        // accepted, after three draws.
        QTest::newRow("taken is drawn again")
            << QList<quint64>{0x123456789ABCDEF0, 0x123456789ABCDEF0, 0xFEDCBA9876543210}
            << QStringList{QStringLiteral("123456789abcdef0")}
            << QStringLiteral("fedcba9876543210");
    }
    void gidDraws() {
        QFETCH(QList<quint64>, draws);
        QFETCH(QStringList, taken);
        QFETCH(QString, gid);
        int drawn = 0;
        // uniqueGid gets a draw source and a taken-test. Here the source hands out the listed
        // values in order and counts each call.
        const QString result = uniqueGid([&] { return draws.at(drawn++); },
                                         [&](const QString &text) { return taken.contains(text); });
        QCOMPARE(result, gid);
        // Equal counts prove every listed value was used and none was asked for beyond the list.
        QCOMPARE(drawn, draws.size());
    }

    // The system's random source gives well-formed, distinct gids.
    void gidGeneratorGivesNewGidsOfSixteenDigits() {
        // A plain window is enough, since only the generator is exercised.
        m_window = std::make_unique<MainWindow>();
        // A first digit of 1 to f keeps the value at or above 2^60, the same range gidDraws
        // checks.
        const QRegularExpression form(QStringLiteral("^[1-9a-f][0-9a-f]{15}$"));
        QSet<QString> seen;
        for (int i = 0; i < 500; ++i) {
            const QString gid = m_window->gidGenerator();
            QVERIFY2(form.match(gid).hasMatch(), qPrintable(gid));
            seen.insert(gid);
        }
        // 500 distinct gids: any repeat from the random source would shrink the set.
        QCOMPARE(seen.size(), 500);
    }

    void okDownloadsIntoTheDownloadFolder() {
        openReadyWindow();
        showCategory(QStringLiteral("Single Downloads"));
        AddLinkWindow *dialog = openDialog(m_server.url(QStringLiteral("/file.bin")));
        QVERIFY(dialog);
        QCOMPARE(dialog->link_lineEdit->text(), m_server.url(QStringLiteral("/file.bin")));
        // OK adds the link and starts it right away, unlike Download later.
        QTest::mouseClick(dialog->ok_pushButton, Qt::LeftButton);

        QCOMPARE(m_window->download_table->rowCount(), 1);
        // Column 8 holds the gid, column 1 the status, column 12 the category and column 0 the
        // file name.
        const QString gid = cell(0, 8);
        // Straight after OK the row reads "waiting", before the engine reports anything.
        QCOMPARE(cell(0, 1), QStringLiteral("waiting"));
        QCOMPARE(cell(0, 12), QStringLiteral("Single Downloads"));
        const std::optional<DbRecord> single =
            m_window->marrowvale_db->searchCategoryInCategoryTable(
                QStringLiteral("Single Downloads"));
        // The new gid becomes the only entry in the category's stored gid_list.
        QCOMPARE(single->value(QStringLiteral("gid_list")).toStringList(), QStringList{gid});
        // The notification stub records a "Download Starts" title with an empty body.
        QTRY_VERIFY(WindowFixture::notifications(*m_stubs).contains(
            {QStringLiteral("Download Starts"), QString()}));

        // The download gets up to 30 s to finish.
        QTRY_COMPARE_WITH_TIMEOUT(cell(0, 1), QStringLiteral("complete"), 30000);
        QCOMPARE(cell(0, 0), QStringLiteral("file.bin"));
        const QString finished = m_window->marrowvale_db->searchGidInAddLinkTable(gid)
                                     ->value(QStringLiteral("download_path"))
                                     .toString();
        // The trailing slash keeps a sibling folder whose name merely begins the same from
        // passing.
        QVERIFY2(finished.startsWith(WindowFixture::downloadFolder() + QLatin1Char('/')),
                 qPrintable(finished));
        QCOMPARE(QFileInfo(finished).fileName(), QStringLiteral("file.bin"));
        // The file on disk holds all 256 KiB the server sent.
        QCOMPARE(QFileInfo(finished).size(), m_size);
    }

    // Both ways a download waits: "Download later", or OK into a queue.
    void waitingDownloadIsStoppedAndInspected_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("later");
        // Download later from the Single Downloads category.
        QTest::newRow("download later") << QStringLiteral("Single Downloads") << true;
        // OK with Scheduled Downloads chosen as the queue, which also leaves the download waiting.
        QTest::newRow("ok into a queue") << QStringLiteral("Scheduled Downloads") << false;
    }
    void waitingDownloadIsStoppedAndInspected() {
        QFETCH(QString, category);
        QFETCH(bool, later);
        openReadyWindow();
        showCategory(category);
        AddLinkWindow *dialog = openDialog(m_server.url(QStringLiteral("/file.bin")));
        QVERIFY(dialog);
        // Without a name of its own, the row learns it from the server.
        dialog->change_name_checkBox->setChecked(false);
        dialog->add_queue_comboBox->setCurrentText(category);
        // Either button must leave the row stopped rather than started.
        QTest::mouseClick(later ? dialog->download_later_pushButton : dialog->ok_pushButton,
                          Qt::LeftButton);

        QCOMPARE(m_window->download_table->rowCount(), 1);
        const QString gid = cell(0, 8);
        // The status is already "stopped" when the click returns.
        QCOMPARE(cell(0, 1), QStringLiteral("stopped"));
        QCOMPARE(cell(0, 12), category);
        // The name arrives only after the header answer, hence the retrying compare.
        QTRY_COMPARE(cell(0, 0), QStringLiteral("file.bin"));
        // 256 × 1024 bytes is shown as "256 KiB".
        QCOMPARE(cell(0, 2), QStringLiteral("256 KiB"));
        const DbRecord record = stored(gid);
        QCOMPARE(record.value(QStringLiteral("status")).toString(), QStringLiteral("stopped"));
        QCOMPARE(record.value(QStringLiteral("file_name")).toString(), QStringLiteral("file.bin"));
        QCOMPARE(record.value(QStringLiteral("size")).toString(), QStringLiteral("256 KiB"));
        // Nothing was started: the server was only asked for the headers.
        QTest::qWait(500);
        QCOMPARE(getRequests(), 0);
        // The temporary database lists no active gid, so the engine holds nothing for this row.
        QVERIFY(m_window->temp_db->returnActiveGids().isEmpty());
    }

    void linkAddedBeforeIsAddedAgainOnlyOnYes_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rows");
        // No keeps the single row from the first add.
        QTest::newRow("no") << int(QMessageBox::No) << 1;
        // Yes adds a second row with the same link.
        QTest::newRow("yes") << int(QMessageBox::Yes) << 2;
    }
    void linkAddedBeforeIsAddedAgainOnlyOnYes() {
        QFETCH(int, answer);
        QFETCH(int, rows);
        openReadyWindow();
        showCategory(QStringLiteral("Single Downloads"));
        const QString link = m_server.url(QStringLiteral("/file.bin"));
        AddLinkWindow *first = openDialog(link);
        QVERIFY(first);
        // Download later keeps the first copy from downloading while the second is added.
        QTest::mouseClick(first->download_later_pushButton, Qt::LeftButton);
        QCOMPARE(m_window->download_table->rowCount(), 1);

        AddLinkWindow *second = openDialog(link);
        QVERIFY(second);
        QString question;
        // The question box is modal, and mouseClick blocks inside its event loop. A 20 ms timer
        // polls from within that loop, reads the question and clicks the chosen answer.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            question = box->text();
            // A failed QCOMPARE here only returns from the lambda; the test is still marked
            // failed.
            QCOMPARE(box->icon(), QMessageBox::Warning);
            // The data column stores the button as an int, so it is cast back to StandardButton.
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        poll.start(20);
        QTest::mouseClick(second->download_later_pushButton, Qt::LeftButton);

        // The expected text includes the exact run of spaces inside the question.
        QCOMPARE(question, QStringLiteral("<b><center>This link has been added before!"
                                          "                    Are you sure you want to add it "
                                          "again?</center></b>"));
        QCOMPARE(m_window->download_table->rowCount(), rows);
        // The database and the table must hold the same number of downloads.
        QCOMPARE(m_window->marrowvale_db->returnItemsInDownloadTable().size(), rows);
    }

    // A user name and password written into the link, typed key by key or
    // pasted, reach the server that checks them, which refuses "bob:"; so
    // does a link added again after the "added before" question.
    void credentialsInTheLinkReachTheServer_data() {
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("twice");
        // Two arrivals times three passwords make six rows, plus one added-again row. "p@ss:w" and
        // "50%off" hold @, : and %, which carry meaning inside a URL.
        for (const char *arrival : {"typed", "pasted"}) {
            for (const char *password : {"secret", "p@ss:w", "50%off"})
                QTest::addRow("%s, %s", arrival, password) << arrival << password << false;
        }
        QTest::newRow("typed, added again") << "typed"
                                            << "secret" << true;
    }
    void credentialsInTheLinkReachTheServer() {
        QFETCH(QString, arrival);
        QFETCH(QString, password);
        QFETCH(bool, twice);
        HttpResource file;
        file.size = m_size;
        // The server answers this path only with basic auth for bob and the row's password.
        file.basicAuthUser = "bob";
        file.basicAuthPassword = password.toUtf8();
        m_server.setResource("/auth/file.bin", file);
        openReadyWindow();
        showCategory(QStringLiteral("Single Downloads"));
        QString link = m_server.url(QStringLiteral("/auth/file.bin"));
        link.insert(link.indexOf(QLatin1String("://")) + 3,
                    QStringLiteral("bob:") + password + QLatin1Char('@'));
        QString question;
        // Every modal that appears is taken to be the "added before" question: its text is kept
        // and Yes is clicked. Only the second round of the twice row brings one up.
        const auto answering = WindowFixture::answerModal([&question](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        // The twice row adds the same link in two rounds.
        for (int round = 0; round < (twice ? 2 : 1); ++round) {
            // With an empty clipboard the Add action opens an empty dialog, so the link arrives
            // only by typing or pasting.
            QApplication::clipboard()->clear();
            m_window->addlinkAction->trigger();
            // openDialog is not used, because it puts the link on the clipboard and waits for the
            // server's answer.
            auto *dialog =
                qobject_cast<AddLinkWindow *>(m_window->addlinkwindows_list.last().data());
            QVERIFY(dialog);
            if (arrival == QLatin1String("typed")) {
                QTest::keyClicks(dialog->link_lineEdit, link);
            } else {
                QApplication::clipboard()->setText(link);
                dialog->link_lineEdit->paste();
            }
            // The dialog splits the password out of the link into its own field, even with @, : or
            // % in it.
            QCOMPARE(dialog->download_pass_lineEdit->text(), password);
            QTest::mouseClick(dialog->ok_pushButton, Qt::LeftButton);
            // Each round adds exactly one row.
            QTRY_COMPARE(m_window->download_table->rowCount(), round + 1);
            QTRY_COMPARE_WITH_TIMEOUT(cell(0, 1), QStringLiteral("complete"), 30000);
            const QString finished = m_window->marrowvale_db->searchGidInAddLinkTable(cell(0, 8))
                                         ->value(QStringLiteral("download_path"))
                                         .toString();
            // The saved file matches the generated body byte for byte, so the credentials reached
            // the server.
            QCOMPARE(TestHome::readFile(finished), HttpTestServer::generatedContent(0, m_size));
        }
        // The question text is set only when the link was added twice.
        QCOMPARE(question.isEmpty(), !twice);
        // Nothing under the home keeps the password.
        QVERIFY(!TestHome::foundInFilesBelow(QDir::homePath(), password.toUtf8()));
    }

    void dragIsTakenForWebLinksOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // http and https links are taken.
        QTest::newRow("http") << QStringLiteral("http://example.org/a.zip") << true;
        QTest::newRow("https") << QStringLiteral("https://example.org/a.zip") << true;
        // ftp is refused along with plain text.
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/a.zip") << false;
        QTest::newRow("words") << QStringLiteral("some dropped words") << false;
    }
    void dragIsTakenForWebLinksOnly() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // Drag handling needs no ready window or server.
        m_window = std::make_unique<MainWindow>();
        QMimeData mime;
        mime.setText(text);
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &event);
        // The window accepts the enter event only for a web link.
        QCOMPARE(event.isAccepted(), accepted);
    }

    void droppedLinkOpensTheDialogWithIt() {
        m_window = std::make_unique<MainWindow>();
        // Earlier clipboard text shows that the drop replaces it.
        QApplication::clipboard()->setText(QStringLiteral("earlier text"));
        const QString link = m_server.url(QStringLiteral("/file.bin"));
        QMimeData mime;
        mime.setText(link);
        // A drop reaches the widget that took the drag.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        // Without an accepted enter event, the drop that follows would not be taken.
        QApplication::sendEvent(m_window.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);

        QCOMPARE(m_window->addlinkwindows_list.size(), 1);
        auto *dialog = qobject_cast<AddLinkWindow *>(m_window->addlinkwindows_list.first().data());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->link_lineEdit->text(), link);
        // The drop leaves the dropped link on the clipboard in place of the earlier text.
        QCOMPARE(QApplication::clipboard()->text(), link);
    }

    // A link handed over by the browser brings its own name and referrer.
    void handedOverLinkOpensTheDialogWithItsRecord() {
        m_window = std::make_unique<MainWindow>();
        // The clipboard holds another link, to show the dialog takes the handed-over one instead.
        QApplication::clipboard()->setText(QStringLiteral("https://example.org/clipboard.zip"));
        const QString link = m_server.url(QStringLiteral("/file.bin"));
        // The record uses the same keys as a mailbox record; the keys not under test are null.
        m_window->pluginAddLink(
            {{QStringLiteral("link"), link},
             {QStringLiteral("out"), QStringLiteral("named.bin")},
             {QStringLiteral("referer"), QStringLiteral("https://example.org/")},
             {QStringLiteral("header"), QVariant()},
             {QStringLiteral("user_agent"), QVariant()},
             {QStringLiteral("load_cookies"), QVariant()}});

        QCOMPARE(m_window->addlinkwindows_list.size(), 1);
        auto *dialog = qobject_cast<AddLinkWindow *>(m_window->addlinkwindows_list.first().data());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->link_lineEdit->text(), link);
        // An "out" value checks the name box and fills in the name.
        QVERIFY(dialog->change_name_checkBox->isChecked());
        QCOMPARE(dialog->change_name_lineEdit->text(), QStringLiteral("named.bin"));
        QCOMPARE(dialog->referer_lineEdit->text(), QStringLiteral("https://example.org/"));
        // The server's answer does not replace the handed-over name.
        QTRY_VERIFY(!dialog->size_label->text().isEmpty());
        QCOMPARE(dialog->change_name_lineEdit->text(), QStringLiteral("named.bin"));
    }

    void videoPagesTakeTheBudget_data() {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<int>("budget");
        QTest::addColumn<QStringList>("videos");
        QTest::addColumn<QStringList>("others");
        const QStringList pages = {QStringLiteral("https://www.youtube.com/watch?v=1"),
                                   QStringLiteral("https://www.aparat.com/v/2"),
                                   QStringLiteral("https://vimeo.com/3"),
                                   QStringLiteral("https://www.dailymotion.com/video/4"),
                                   QStringLiteral("https://www.youtube.com/watch?v=5")};
        const QString file = QStringLiteral("https://example.org/file.zip");
        // The first three pages use up the budget of 3, and the last two go to the others in their
        // order.
        QTest::newRow("five pages, budget 3")
            << pages << 3 << QStringList(pages.mid(0, 3)) << QStringList(pages.mid(3));
        // A file link is no video page, so it stays with the others even when budget is left.
        QTest::newRow("a file and a page")
            << QStringList{file, pages.at(2)} << 3 << QStringList{pages.at(2)} << QStringList{file};
        // With a budget of 0 even a video page goes to the others.
        QTest::newRow("no budget")
            << QStringList{pages.at(0)} << 0 << QStringList() << QStringList{pages.at(0)};
        // A channel page is not a watch page, so it is not split off.
        QTest::newRow("a channel is no video page")
            << QStringList{QStringLiteral("https://www.youtube.com/@channel")} << 3 << QStringList()
            << QStringList{QStringLiteral("https://www.youtube.com/@channel")};
    }
    void videoPagesTakeTheBudget() {
        QFETCH(QStringList, links);
        QFETCH(int, budget);
        QFETCH(QStringList, videos);
        QFETCH(QStringList, others);
        QList<QVariantMap> records;
        for (const QString &link : links)
            records.append({{QStringLiteral("link"), link}});
        const auto linksOf = [](const QList<QVariantMap> &list) {
            QStringList texts;
            for (const QVariantMap &record : list)
                texts.append(record.value(QStringLiteral("link")).toString());
            return texts;
        };
        // The split returns two lists, video records first, each keeping the input order.
        const auto [videoRecords, otherRecords] = splitVideoPageLinks(records, budget);
        QCOMPARE(linksOf(videoRecords), videos);
        QCOMPARE(linksOf(otherRecords), others);
    }

    // One link in the mailbox opens the add-link dialog once, and the
    // watcher is released.
    void mailboxLinkOpensTheDialogOnce() {
        // The mailbox table is written before the window is built, as a browser would have left
        // it.
        PluginsDB mailbox;
        QVERIFY(mailbox.createTables());
        const QString link = m_server.url(QStringLiteral("/file.bin"));
        QVERIFY(mailbox.insertInPluginsTable({{{QStringLiteral("link"), link},
                                               {QStringLiteral("referer"), QVariant()},
                                               {QStringLiteral("load_cookies"), QVariant()},
                                               {QStringLiteral("user_agent"), QVariant()},
                                               {QStringLiteral("header"), QVariant()},
                                               {QStringLiteral("out"), QVariant()}}}));
        m_window = std::make_unique<MainWindow>();
        // One call reads the mailbox, sets plugin_links_checked and opens a dialog per stored
        // link.
        m_window->checkPluginCall();
        QVERIFY(m_window->plugin_links_checked.load());
        QCOMPARE(m_window->addlinkwindows_list.size(), 1);
        auto *dialog = qobject_cast<AddLinkWindow *>(m_window->addlinkwindows_list.first().data());
        QVERIFY(dialog);
        QCOMPARE(dialog->link_lineEdit->text(), link);
        // The link was read: the next call opens nothing.
        m_window->checkPluginCall();
        QCOMPARE(m_window->addlinkwindows_list.size(), 1);
    }
};

MARROWVALE_GUI_TEST_MAIN(TestMainWindowAdding)
#include "tst_mainwindow_adding.moc"
