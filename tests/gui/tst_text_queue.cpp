// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_plugin_queue.h"
#include "contexttranslator.h"
#include "customized_widgets.h"
#include "data_base.h"
#include "guitestmain.h"
#include "logger.h"
#include "probe_queue.h"
#include "settings.h"
#include "testhome.h"
#include "text_queue.h"
#include "window_fixture.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using Steps = std::function<void(LinkListWindow &)>;

// Category names as the dialog lists them: even with the test translator installed they carry no
// context prefix (see the add_queue_comboBox row), so cases compare them as plain text.
const QString kSingle = QStringLiteral("Single Downloads");
const QString kScheduled = QStringLiteral("Scheduled Downloads");

// One call of the recorder callback: the records OK handed over and the category chosen; m_calls
// keeps them in the order they came.
struct QueueCall {
    QList<QVariantMap> records;
    QString category;
};

// A record as "key=value:type" pairs, so that a list compares as one text,
// types included (the number 0 is not the text "0").
QString describe(const QVariantMap &record) {
    // QVariantMap iterates in key order, so the text does not depend on the order keys were
    // inserted; a null value prints as "-" with no type, e.g. {"limit_value": 0} gives
    // "limit_value=0:int" while {"port": QVariant()} gives "port=-".
    QStringList pairs;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') +
                     (it->isNull() ? QStringLiteral("-")
                                   : it->toString() + QLatin1Char(':') +
                                         QString::fromLatin1(it->typeName()));
    // One line per record, so a failing QCOMPARE shows exactly which key differs.
    return pairs.join(QStringLiteral(", "));
}

// Keeps list order, so comparing the results also checks the order in which records were handed
// over.
QStringList describe(const QList<QVariantMap> &records) {
    QStringList described;
    for (const QVariantMap &record : records)
        described << describe(record);
    return described;
}

// What OK hands over for link with nothing ticked: every shared option
// without value, the settings' connections and folder, no limit.
QVariantMap plainRecord(const QString &link, const QVariant &out) {
    // Each of the thirteen shared options is present with a null value; a record that leaves such
    // a key out then fails the comparison instead of matching it.
    QVariantMap record;
    for (const char *key : {"ip", "port", "proxy_user", "proxy_passwd", "download_user",
                            "download_passwd", "start_time", "end_time", "referer", "header",
                            "user_agent", "load_cookies", "after_download"})
        record.insert(QLatin1String(key), QVariant());
    record.insert(QStringLiteral("link"), link);
    record.insert(QStringLiteral("out"), out);
    // The spin box starts at this settings value (see the connections_spinBox row), so an
    // untouched dialog hands it over unchanged.
    record.insert(QStringLiteral("connections"), Settings::number(QStringLiteral("connections")));
    // An int, so describe tells it apart from the text "100K" that a ticked limit gives.
    record.insert(QStringLiteral("limit_value"), 0);
    record.insert(QStringLiteral("download_path"), WindowFixture::downloadFolder());
    return record;
}

// Takes the list by value, so the caller's list is left as it was; each change replaces or adds
// its key in every record, e.g. with(plain, {limit_value: "100K"}) gives three records whose
// limit_value reads "100K:QString".
QList<QVariantMap> with(QList<QVariantMap> records, const QVariantMap &changes) {
    for (QVariantMap &record : records) {
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            record.insert(it.key(), it.value());
    }
    return records;
}

// Column 0 of each row from top to bottom; a row whose name has not arrived shows "***".
QStringList names(const QTableWidget *table) {
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row)
        shown << table->item(row, 0)->text();
    return shown;
}

// One character per row, 'x' for ticked and '-' for unticked; a file with a link and then its
// repeat gives "x-".
QString checks(const QTableWidget *table) {
    QString ticks;
    for (int row = 0; row < table->rowCount(); ++row)
        ticks +=
            table->item(row, 0)->checkState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('-');
    return ticks;
}

} // namespace

// Registers Steps with the meta-type system so QTest::addColumn<Steps> can use it as a data
// column.
Q_DECLARE_METATYPE(Steps)

// The two link-list dialogs on one real main window with its own engine,
// a real main database and the loopback server answering names.
class TestTextQueue : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QList<QueueCall> m_calls;
    // QPointer, because a dialog that OK or close has already deleted becomes null here and
    // cleanup's delete of a null pointer does nothing.
    QList<QPointer<LinkListWindow>> m_dialogs;
    // Counts the files written during the run, so each writeLinks call gets its own links-N.txt.
    int m_files = 0;

    // The window's own QSettings; the dialogs get the same object, so the test reads exactly what
    // they write.
    QSettings &store() { return *m_window->marrowvale_setting; }

    // The callback only appends to m_calls, so dialogs opened by the test hand nothing to the main
    // window, and a handover can be checked right after the click.
    QueueCallBack recorder() {
        return [this](const QList<QVariantMap> &records, const QString &category) {
            m_calls.append({records, category});
        };
    }

    QString writeLinks(const QStringList &lines) {
        // Files go to the home folder with a fresh number; lines are joined by '\n' with no
        // trailing newline, so writeLinks({}) and writeLinks({QString()}) both leave an empty
        // file.
        const QString path = QDir::home().filePath(QStringLiteral("links-%1.txt").arg(++m_files));
        QFile file(path);
        // If the file cannot be opened the path is still returned, and the dialog then meets a
        // file that is not there.
        if (file.open(QIODevice::WriteOnly))
            file.write(lines.join(QLatin1Char('\n')).toUtf8());
        return path;
    }

    // A template so the caller keeps the concrete dialog type; every dialog is listed for cleanup
    // before it is shown.
    template <typename Dialog> Dialog *shown(Dialog *dialog) {
        m_dialogs << dialog;
        dialog->show();
        return dialog;
    }

    TextQueue *openFile(const QString &path) {
        // The dialog gets the window as parent, the recorder as its callback and the window's
        // settings.
        return shown(new TextQueue(m_window.get(), path, recorder(), &store()));
    }

    BrowserPluginQueue *openLinks(const QList<QVariantMap> &links) {
        return shown(new BrowserPluginQueue(m_window.get(), links, recorder(), &store()));
    }

    // Rows in; inspection answers may have arrived meanwhile.
    static bool rowsIn(const LinkListWindow *dialog) {
        // qWaitFor processes all events while it polls, which is why inspection answers may
        // already be applied; it gives up after 20 seconds.
        return QTest::qWaitFor([dialog] { return dialog->rowsShown(); }, 20000);
    }

    // Rows in, with no inspection answer applied yet: only the dialog's
    // own queued calls are delivered until the reading has answered.
    static bool rowsInBeforeAnyName(LinkListWindow *dialog) {
        // Same 20-second limit as rowsIn.
        const QDeadlineTimer deadline(20000);
        while (!dialog->rowsShown() && !deadline.hasExpired()) {
            // Only queued slot calls posted to the dialog itself are delivered; events for other
            // objects, the probe queue's answers among them, stay posted.
            QCoreApplication::sendPostedEvents(dialog, QEvent::MetaCall);
            // Lets the reading worker progress without spinning the processor.
            QThread::msleep(1);
        }
        // Checked once more, so a deadline hit just as the rows arrive still counts as success.
        return dialog->rowsShown();
    }

    // Waits until the window's probe queue has nothing running and nothing waiting; one minute by
    // default.
    bool inspectionsDone(int timeoutMs = 60000) {
        const ProbeQueue *queue = m_window->probe_queue;
        return QTest::qWaitFor([queue] { return queue->running() == 0 && queue->waiting() == 0; },
                               timeoutMs);
    }

    // The dialog's rows with their names, once every inspection has ended.
    template <typename Dialog> Dialog *settled(Dialog *dialog) {
        // Null when either wait times out, so callers follow it with QVERIFY(dialog).
        return rowsIn(dialog) && inspectionsDone() ? dialog : nullptr;
    }

    // The loopback server's URL for that path.
    QString served(const char *path) const { return m_server.url(QLatin1String(path)); }

    // Matches by prefix, so "/files/one" also counts "/files/one?again" and "/files/one?n=5".
    QList<RecordedRequest> requestsFor(const QByteArray &prefix) const {
        QList<RecordedRequest> found;
        for (const RecordedRequest &request : m_server.requests()) {
            if (request.path.startsWith(prefix))
                found << request;
        }
        return found;
    }

    // The whole log file as text, read anew each time.
    static QString logText() { return QString::fromUtf8(TestHome::readFile(logFilePath())); }

private slots:
    void initTestCase() {
        // Folders and logger come before anything else, so the log is ready before any dialog
        // writes to it.
        WindowFixture::makeProgramFolders();
        startLogger();
        // Each served file announces its name only through Content-Disposition.
        HttpResource one;
        one.contentDisposition = "attachment; filename=\"one.zip\"";
        m_server.setResource("/files/one", one);
        HttpResource two;
        two.contentDisposition = "attachment; filename=\"two.iso\"";
        m_server.setResource("/files/two", two);
        // Names only for the browser's referrer and cookie.
        HttpResource guarded;
        guarded.contentDisposition = "attachment; filename=\"three.tar\"";
        // The server names this file only for a request carrying this referrer and this cookie.
        guarded.requiredReferer = "https://example.org/page";
        guarded.requiredCookie = "session=42";
        m_server.setResource("/guarded/three", guarded);
        // One window for every case: each case opens its own dialogs.
        startCase();
        {
            // The icon theme that the resources carry so far, and the
            // built-in categories, as the first start makes them.
            m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
            // Writes the icon setting out before the window is opened.
            m_store.sync();
            // A local database object that only makes the tables; it is destroyed at the end of
            // this block, before the window opens.
            MarrowvaleDB db;
            QVERIFY(db.createTables());
        }
        // The single window every case uses.
        openReadyWindow();
    }
    // Ends the case that initTestCase started, once for the whole run.
    void cleanupTestCase() { endCase(); }

    void init() {
        // Each case counts only its own handovers.
        m_calls.clear();
        // Drops the remembered add-link fields and the TextQueue group, so values written by one
        // case's dialogs do not reach the next one.
        store().remove(QStringLiteral("add_link_initialization"));
        store().remove(QStringLiteral("TextQueue"));
        // Inspections left over from the previous case must end before the server's record is
        // cleared, or their late requests would count in this case.
        QVERIFY(inspectionsDone());
        m_server.clearRequests();
    }
    void cleanup() {
        // Deletes every dialog that still exists; those already gone are null.
        for (const QPointer<LinkListWindow> &dialog : m_dialogs)
            delete dialog.data();
        m_dialogs.clear();
        // Deleting a dialog can leave inspections running; the next case starts only once they
        // have ended.
        QVERIFY(inspectionsDone());
    }

    // Where each widget sits, its text in its translation context and
    // whether it is enabled once the rows are in.
    void widgets_data() {
        // The widget's object name, as findChild looks it up.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tab"); // -1: below the tabs
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // Each row is named after the widget it checks.
        auto row = [](const char *name, int tab, const QString &text, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << tab << text << enabled;
        };
        // Builds the text the test translator gives: the context prefix "text_ui_tr|" and then the
        // source text.
        auto tr = [](const char *text) -> QString {
            return QStringLiteral("text_ui_tr|") + QLatin1String(text);
        };
        // The file opened holds one link and "junk", so one line is skipped, and the count of
        // non-links is itself a translated part.
        row("skipped_label", 0, tr("Skipped lines: 1 (text_ui_tr|not links: 1)."), true);
        row("select_all_pushButton", 0, tr("Select All"), true);
        row("deselect_all_pushButton", 0, tr("Deselect All"), true);
        row("add_queue_label", 0, tr("Add to queue: "), true);
        // The category entry is not translated.
        row("add_queue_comboBox", 0, kSingle, true);
        row("proxy_checkBox", 1, tr("Proxy"), true);
        // The proxy fields start disabled and empty, with their check box unticked.
        row("ip_label", 1, tr("IP:"), false);
        row("ip_lineEdit", 1, QString(), false);
        row("proxy_user_label", 1, tr("Proxy UserName: "), false);
        row("proxy_user_lineEdit", 1, QString(), false);
        row("port_label", 1, tr("Port:"), false);
        // A spin box's text is its value, here the minimum 0.
        row("port_spinBox", 1, QStringLiteral("0"), false);
        row("proxy_pass_label", 1, tr("Proxy PassWord: "), false);
        row("proxy_pass_lineEdit", 1, QString(), false);
        row("download_checkBox", 1, tr("Download UserName and PassWord"), true);
        row("download_user_label", 1, tr("Download UserName: "), false);
        row("download_user_lineEdit", 1, QString(), false);
        row("download_pass_label", 1, tr("Download PassWord: "), false);
        row("download_pass_lineEdit", 1, QString(), false);
        row("folder_label", 1, tr("Download Folder: "), true);
        // Shows the settings folder but cannot be typed into; only the button changes it.
        row("download_folder_lineEdit", 1, WindowFixture::downloadFolder(), false);
        row("folder_pushButton", 1, tr("Change Download Folder"), true);
        row("limit_checkBox", 1, tr("Limit Speed"), true);
        // Starts at the range's minimum 1, disabled until Limit Speed is ticked.
        row("limit_spinBox", 1, QStringLiteral("1"), false);
        // Unit names read the same in every language.
        row("limit_comboBox", 1, QStringLiteral("KiB/S"), false);
        row("connections_label", 1, tr("Number Of Connections:"), true);
        // Starts at the settings' number of connections.
        row("connections_spinBox", 1,
            QString::number(Settings::number(QStringLiteral("connections"))), true);
        // -1: these sit outside the tab widget.
        row("ok_pushButton", -1, tr("OK"), true);
        row("cancel_pushButton", -1, tr("Cancel"), true);
    }
    void widgets() {
        QFETCH(QString, name);
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        // Installed before the dialog is built, so texts set at construction go through it.
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TextQueue *dialog = openFile(writeLinks({served("/files/one"), QStringLiteral("junk")}));
        QVERIFY(rowsIn(dialog));
        // Removed once the rows are in; texts already set keep their translation.
        QCoreApplication::removeTranslator(&translator);
        auto *widget = dialog->findChild<QWidget *>(name);
        QVERIFY(widget);
        // A widget on a tab must descend from that tab's page; one below the tabs must not descend
        // from the tab widget at all.
        if (tab >= 0)
            QVERIFY(dialog->text_queue_tabWidget->widget(tab)->isAncestorOf(widget));
        else
            QVERIFY(!dialog->text_queue_tabWidget->isAncestorOf(widget));
        // Labels, buttons, fields and spin boxes show "text"; a combo box its current entry.
        const char *property = qobject_cast<QComboBox *>(widget) ? "currentText" : "text";
        QCOMPARE(widget->property(property).toString(), text);
        QCOMPARE(widget->isEnabled(), enabled);
        // Every check box starts unticked.
        if (auto *box = qobject_cast<QCheckBox *>(widget))
            QVERIFY(!box->isChecked());
        // Every control names itself to screen readers, in the layout's context.
        if (!qobject_cast<QLabel *>(widget) || name == QLatin1String("skipped_label"))
            QVERIFY2(widget->accessibleName().startsWith(QLatin1String("text_ui_tr|")),
                     qPrintable(widget->accessibleName()));
    }

    void windowTableAndRanges() {
        // Installed before construction, as in widgets, so the table and title texts are
        // translated.
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TextQueue *dialog = openFile(
            writeLinks({served("/files/one"), QStringLiteral("junk"), served("/files/one")}));
        // The rows come from a worker: the constructor never waits for the file.
        QVERIFY(!dialog->rowsShown());
        // rowsInBeforeAnyName, so the names are still "***" when they are checked below.
        QVERIFY(rowsInBeforeAnyName(dialog));
        QCoreApplication::removeTranslator(&translator);

        // Title and tab texts carry the context prefix.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("text_ui_tr|Marrowvale Download Manager"));
        QCOMPARE(dialog->text_queue_tabWidget->tabText(0), QStringLiteral("text_ui_tr|Links"));
        QCOMPARE(dialog->text_queue_tabWidget->tabText(1),
                 QStringLiteral("text_ui_tr|Download options"));
        QTableWidget *table = dialog->links_table;
        // The header texts carry no prefix even with the translator installed.
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("File Name"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Download Link"));
        // Whole rows are selected, no cell can be edited, and only the last column stretches.
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(table->verticalHeader()->isHidden());
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);

        // File order; the repeat starts unticked and the line says so.
        QCOMPARE(table->rowCount(), 2);
        // No name has been applied yet, so both rows show "***".
        QCOMPARE(names(table), (QStringList{QStringLiteral("***"), QStringLiteral("***")}));
        // The second row is the third line: "junk" gave no row.
        QCOMPARE(table->item(1, 1)->text(), served("/files/one"));
        QCOMPARE(checks(table), QStringLiteral("x-"));
        // The name cell can only be ticked: it is neither selectable nor editable.
        QCOMPARE(table->item(0, 0)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // The label adds the repeat count to the skipped-line count, each part translated on its
        // own.
        QCOMPARE(dialog->skipped_label->text(),
                 QStringLiteral("text_ui_tr|Skipped lines: 1 (text_ui_tr|not links: 1). "
                                "text_ui_tr|Repeated links unticked: 1."));
        QCOMPARE(dialog->focusWidget(), dialog->ok_pushButton);

        // Ports 0 to 65535, limits 1 to 1023 per unit, 1 to 16 connections.
        QCOMPARE(dialog->port_spinBox->minimum(), 0);
        QCOMPARE(dialog->port_spinBox->maximum(), 65535);
        QCOMPARE(dialog->limit_spinBox->minimum(), 1);
        QCOMPARE(dialog->limit_spinBox->maximum(), 1023);
        QCOMPARE(dialog->limit_comboBox->itemText(1), QStringLiteral("MiB/S"));
        QCOMPARE(dialog->connections_spinBox->minimum(), 1);
        QCOMPARE(dialog->connections_spinBox->maximum(), 16);
        QCOMPARE(dialog->proxy_pass_lineEdit->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog->download_pass_lineEdit->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog->folder_label->alignment(), Qt::AlignCenter);

        // The two built-in categories, then the "Create new queue" entry last; only that entry is
        // translated.
        QStringList categories;
        for (int i = 0; i < dialog->add_queue_comboBox->count(); ++i)
            categories << dialog->add_queue_comboBox->itemText(i);
        QCOMPARE(categories,
                 (QStringList{kSingle, kScheduled, QStringLiteral("text_ui_tr|Create new queue")}));
        QVERIFY(!dialog->add_queue_comboBox->itemIcon(2).isNull());

        // No two widgets share an accessible name.
        QStringList accessible;
        for (QWidget *control : dialog->findChildren<QWidget *>()) {
            if (!control->accessibleName().isEmpty())
                accessible << control->accessibleName();
        }
        // A set drops duplicates, so equal sizes mean every name is different.
        QCOMPARE(accessible.size(), QSet<QString>(accessible.cbegin(), accessible.cend()).size());
    }

    void buttonIcons_data() {
        // The button's object name and the theme icon it should carry.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("icon");
        QTest::newRow("folder") << "folder_pushButton"
                                << "folder";
        QTest::newRow("OK") << "ok_pushButton"
                            << "ok";
        QTest::newRow("Cancel") << "cancel_pushButton"
                                << "remove";
    }
    void buttonIcons() {
        QFETCH(QString, button);
        QFETCH(QString, icon);
        // An empty file is enough: icons do not depend on the rows.
        TextQueue *dialog = openFile(writeLinks({}));
        auto *pushButton = dialog->findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        // The icon of the theme named in the settings, drawn at 16 by 16 like the button's.
        const QImage expected =
            windowSetup::themeIcon(Settings::text(QStringLiteral("icons")), icon)
                .pixmap(16, 16)
                .toImage();
        // If the theme gave nothing, two null images would compare equal and the check would prove
        // nothing.
        QVERIFY(!expected.isNull());
        QCOMPARE(pushButton->icon().pixmap(16, 16).toImage(), expected);
        // The preferences window changes the theme of open dialogs.
        dialog->changeIcon(QStringLiteral("NoSuchTheme"));
        // A theme without the icon leaves the button with a null icon.
        QVERIFY(pushButton->icon().isNull());
    }

    // The records OK hands over, for rows named by the server (one.zip,
    // two.iso) and one whose name never comes ("***").
    void okRecords_data() {
        // Steps act on the settled dialog before the category is set and OK is clicked.
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QList<QVariantMap>>("expected");
        // The bottom row first: the main window puts each on top.
        const QList<QVariantMap> plain = {
            plainRecord(served("/nameless/"), QVariant()),
            plainRecord(served("/files/two"), QStringLiteral("two.iso")),
            plainRecord(served("/files/one"), QStringLiteral("one.zip"))};
        // Fields filled without their check boxes ticked reach no record, and a limit of 5 without
        // Limit Speed still gives the int 0.
        QTest::newRow("nothing ticked: no shared value, limit 0, a *** row without out")
            << Steps([](LinkListWindow &d) {
                   d.ip_lineEdit->setText(QStringLiteral("10.0.0.1"));
                   d.port_spinBox->setValue(3128);
                   d.proxy_pass_lineEdit->setText(QStringLiteral("pp"));
                   d.download_user_lineEdit->setText(QStringLiteral("du"));
                   d.limit_spinBox->setValue(5);
               })
            << kSingle << plain;
        // Unit index 0 is KiB/S, so 100 becomes the text "100K".
        QTest::newRow("100 KiB/S gives 100K") << Steps([](LinkListWindow &d) {
            d.limit_checkBox->setChecked(true);
            d.limit_spinBox->setValue(100);
        }) << kSingle << with(plain, {{QStringLiteral("limit_value"), QStringLiteral("100K")}});
        // Unit index 1 is MiB/S, so 2 becomes the text "2M".
        QTest::newRow("2 MiB/S gives 2M") << Steps([](LinkListWindow &d) {
            d.limit_checkBox->setChecked(true);
            d.limit_spinBox->setValue(2);
            d.limit_comboBox->setCurrentIndex(1);
        }) << kSingle << with(plain, {{QStringLiteral("limit_value"), QStringLiteral("2M")}});
        // Port and connections stay ints (10809 and 4), the other values text, and every record
        // carries them all.
        QTest::newRow("proxy, credentials and connections for every record")
            << Steps([](LinkListWindow &d) {
                   d.proxy_checkBox->setChecked(true);
                   d.ip_lineEdit->setText(QStringLiteral("10.0.0.1"));
                   d.port_spinBox->setValue(10809);
                   d.proxy_user_lineEdit->setText(QStringLiteral("pu"));
                   d.proxy_pass_lineEdit->setText(QStringLiteral("pp"));
                   d.download_checkBox->setChecked(true);
                   d.download_user_lineEdit->setText(QStringLiteral("du"));
                   d.download_pass_lineEdit->setText(QStringLiteral("dp"));
                   d.connections_spinBox->setValue(4);
               })
            << kScheduled
            << with(plain, {{QStringLiteral("ip"), QStringLiteral("10.0.0.1")},
                            {QStringLiteral("port"), 10809},
                            {QStringLiteral("proxy_user"), QStringLiteral("pu")},
                            {QStringLiteral("proxy_passwd"), QStringLiteral("pp")},
                            {QStringLiteral("download_user"), QStringLiteral("du")},
                            {QStringLiteral("download_passwd"), QStringLiteral("dp")},
                            {QStringLiteral("connections"), 4}});
        // Port 0 and an empty user count as no value: only the address reaches the records, the
        // port stays null.
        QTest::newRow("proxy ticked with port 0 and no user gives only the address")
            << Steps([](LinkListWindow &d) {
                   d.proxy_checkBox->setChecked(true);
                   d.ip_lineEdit->setText(QStringLiteral("10.0.0.1"));
               })
            << kSingle << with(plain, {{QStringLiteral("ip"), QStringLiteral("10.0.0.1")}});
        // OK still calls back once, with the category and no records.
        QTest::newRow("every row unticked: an empty list with the category")
            << Steps([](LinkListWindow &d) { d.deselect_all_pushButton->click(); }) << kScheduled
            << QList<QVariantMap>();
        // plain lists the bottom row first, so dropping its last entry drops one.zip, the first
        // row: mid(0, 2) keeps "***" and two.iso.
        QTest::newRow("ticked again, but the first row") << Steps([](LinkListWindow &d) {
            d.deselect_all_pushButton->click();
            d.select_all_pushButton->click();
            d.links_table->item(0, 0)->setCheckState(Qt::Unchecked);
        }) << kSingle << plain.mid(0, 2);
    }
    void okRecords() {
        QFETCH(Steps, steps);
        QFETCH(QString, category);
        QFETCH(QList<QVariantMap>, expected);
        // Leading spaces before the second link are ignored; "/nameless/" has no resource on the
        // server, so its name never comes.
        TextQueue *dialog = settled(
            openFile(writeLinks({served("/files/one"), QStringLiteral("  ") + served("/files/two"),
                                 served("/nameless/")})));
        QVERIFY(dialog);
        QCOMPARE(names(dialog->links_table),
                 (QStringList{QStringLiteral("one.zip"), QStringLiteral("two.iso"),
                              QStringLiteral("***")}));
        steps(*dialog);
        dialog->add_queue_comboBox->setCurrentText(category);
        // OK closes and deletes the dialog; the QPointer shows when that has happened.
        QPointer<TextQueue> guard(dialog);
        dialog->ok_pushButton->click();
        // The callback runs inside the click, so exactly one call is there right after it.
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().category, category);
        QCOMPARE(describe(m_calls.first().records), describe(expected));
        // The deletion comes later through the event loop, hence QTRY.
        QTRY_VERIFY(guard.isNull());
    }

    // Two addresses on one line are two rows, each named after its own
    // link and handed over with it.
    void twoLinksOnALineAreTwoRows() {
        // Three spaces separate the two links on one line.
        TextQueue *dialog = settled(openFile(
            writeLinks({served("/files/one") + QStringLiteral("   ") + served("/files/two")})));
        QVERIFY(dialog);
        QCOMPARE(names(dialog->links_table),
                 (QStringList{QStringLiteral("one.zip"), QStringLiteral("two.iso")}));
        QPointer<TextQueue> guard(dialog);
        dialog->ok_pushButton->click();
        QCOMPARE(m_calls.size(), 1);
        QStringList handedOver;
        for (const QVariantMap &record : m_calls.first().records)
            handedOver << record.value(QStringLiteral("link")).toString() + QLatin1Char(' ') +
                              record.value(QStringLiteral("out")).toString();
        // Sorted, so the check is about which link goes with which name, not about their order.
        handedOver.sort();
        QCOMPARE(handedOver, (QStringList{served("/files/one") + QStringLiteral(" one.zip"),
                                          served("/files/two") + QStringLiteral(" two.iso")}));
        QTRY_VERIFY(guard.isNull());
    }

    // Until the rows are in, OK hands over nothing; then every row.
    void anEarlyOkWaitsForTheRows() {
        TextQueue *dialog = openFile(writeLinks({served("/files/one"), served("/files/two")}));
        // Before the rows are in, OK is disabled.
        QVERIFY(!dialog->ok_pushButton->isEnabled());
        // Clicking a disabled button does nothing; calling the slot directly must also hand
        // nothing over and leave the dialog open.
        dialog->ok_pushButton->click();
        dialog->okButtonPressed();
        QVERIFY(m_calls.isEmpty());
        QVERIFY(dialog->isVisible());
        QVERIFY(rowsIn(dialog));
        // Once the rows are in, the same button hands over both links in one call.
        QVERIFY(dialog->ok_pushButton->isEnabled());
        dialog->ok_pushButton->click();
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().records.size(), 2);
    }

    void createNewQueue_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("selected");
        // Cancelling returns the box to its first entry, not to the one chosen before.
        QTest::newRow("cancelled: the first entry again") << false << kSingle;
        QTest::newRow("named: the new queue, listed before the entry")
            << true << QStringLiteral("Night queue");
    }
    void createNewQueue() {
        QFETCH(bool, accepted);
        QFETCH(QString, selected);
        TextQueue *dialog = settled(openFile(writeLinks({served("/files/one")})));
        QVERIFY(dialog);
        // Scheduled Downloads is chosen first, so the cancel row shows the box goes back to the
        // first entry rather than to the previous one.
        dialog->add_queue_comboBox->setCurrentIndex(1);
        // The timer answers the input dialog once it shows; held in a unique_ptr, it is deleted at
        // the end of the case.
        const std::unique_ptr<QTimer> answering =
            WindowFixture::answerModal([accepted](QWidget *modal) {
                auto *request = qobject_cast<QInputDialog *>(modal);
                QVERIFY(request);
                // The name is typed in both rows; only accepting creates the queue.
                request->setTextValue(QStringLiteral("Night queue"));
                if (accepted)
                    request->accept();
                else
                    request->reject();
            });
        QComboBox *box = dialog->add_queue_comboBox;
        // Choosing the last entry opens the input dialog modally; the call returns after the timer
        // has answered it.
        box->setCurrentIndex(box->count() - 1);
        QCOMPARE(box->currentText(), selected);
        // The create entry stays last; without the translator it reads untranslated.
        QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("Create new queue"));
        // The new queue is in the box and in the database only when the name was accepted.
        QCOMPARE(box->findText(QStringLiteral("Night queue")) >= 0, accepted);
        QCOMPARE(
            m_window->marrowvale_db->searchCategoryInCategoryTable(QStringLiteral("Night queue"))
                .has_value(),
            accepted);
        // OK hands over with whatever category the box now shows.
        dialog->ok_pushButton->click();
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().category, selected);
    }

    // The add-link dialog's remembered fields, a port above 9999 included;
    // passwords are never written.
    void remembersProxyAndUsersButNoPassword() {
        // Remembered values written before the dialog opens, a five-digit port among them.
        store().setValue(QStringLiteral("add_link_initialization/ip"), QStringLiteral("10.1.2.3"));
        store().setValue(QStringLiteral("add_link_initialization/port"), 10809);
        store().setValue(QStringLiteral("add_link_initialization/proxy_user"),
                         QStringLiteral("pu"));
        store().setValue(QStringLiteral("add_link_initialization/download_user"),
                         QStringLiteral("du"));
        TextQueue *dialog = settled(openFile(writeLinks({served("/files/one")})));
        QVERIFY(dialog);
        QCOMPARE(dialog->ip_lineEdit->text(), QStringLiteral("10.1.2.3"));
        QCOMPARE(dialog->port_spinBox->value(), 10809);
        QCOMPARE(dialog->proxy_user_lineEdit->text(), QStringLiteral("pu"));
        QCOMPARE(dialog->download_user_lineEdit->text(), QStringLiteral("du"));
        // A password field never starts filled.
        QVERIFY(dialog->proxy_pass_lineEdit->text().isEmpty());

        dialog->ip_lineEdit->setText(QStringLiteral("10.9.9.9"));
        dialog->proxy_pass_lineEdit->setText(QStringLiteral("proxy-secret-4711"));
        dialog->download_checkBox->setChecked(true);
        dialog->download_pass_lineEdit->setText(QStringLiteral("download-secret-4711"));
        // OK writes the remembered fields back.
        dialog->ok_pushButton->click();
        // Flushes the settings to disk before the raw file is read.
        store().sync();
        QCOMPARE(store().value(QStringLiteral("add_link_initialization/ip")).toString(),
                 QStringLiteral("10.9.9.9"));
        // The port of 10809 survives the round trip whole.
        QCOMPARE(store().value(QStringLiteral("add_link_initialization/port")).toInt(), 10809);
        QCOMPARE(store().value(QStringLiteral("add_link_initialization/download_user")).toString(),
                 QStringLiteral("du"));
        const QByteArray written = TestHome::readFile(store().fileName());
        // A non-empty file, so the absence check below is not vacuous.
        QVERIFY(!written.isEmpty());
        // Neither password appears anywhere in the file.
        QVERIFY(!written.contains("secret-4711"));
    }

    void folderChooserStartsAtTheSettingsFolder() {
        // The chooser is pointed at folders that must exist.
        const QString chosen = QDir::home().filePath(QStringLiteral("Chosen"));
        QVERIFY(QDir().mkpath(chosen));
        QVERIFY(QDir().mkpath(WindowFixture::downloadFolder()));
        TextQueue *dialog = settled(openFile(writeLinks({served("/files/one")})));
        QVERIFY(dialog);
        QStringList startedAt;
        // Each answer records where the chooser opened, moves it to the given folder and accepts.
        auto choose = [&startedAt](const QString &folder) {
            return WindowFixture::answerModal([&startedAt, folder](QWidget *modal) {
                auto *chooser = qobject_cast<QFileDialog *>(modal);
                QVERIFY(chooser);
                QCOMPARE(chooser->windowTitle(), QStringLiteral("Select a directory"));
                startedAt << chooser->directory().absolutePath();
                chooser->setDirectory(folder);
                QMetaObject::invokeMethod(chooser, "accept");
            });
        };
        {
            // The timer lives only for this block, so the first answer is gone before the second
            // click.
            const std::unique_ptr<QTimer> answering = choose(chosen);
            dialog->folder_pushButton->click();
        }
        // The field shows the chosen folder with the platform's separators.
        QCOMPARE(dialog->download_folder_lineEdit->text(), QDir::toNativeSeparators(chosen));
        {
            // The second time the chooser still opens at the settings folder, not at the folder
            // chosen before.
            const std::unique_ptr<QTimer> answering = choose(chosen);
            dialog->folder_pushButton->click();
        }
        QCOMPARE(startedAt,
                 (QStringList{WindowFixture::downloadFolder(), WindowFixture::downloadFolder()}));
        dialog->ok_pushButton->click();
        QCOMPARE(m_calls.size(), 1);
        // The folder chosen is the download_path that OK hands over.
        QCOMPARE(m_calls.first().records.first().value(QStringLiteral("download_path")).toString(),
                 QDir::toNativeSeparators(chosen));
    }

    void bothDialogsShareOneGeometry() {
        TextQueue *text = openFile(writeLinks({served("/files/one")}));
        // With no geometry stored, the dialog opens at 700 by 500 at (300, 300).
        QCOMPARE(text->size(), QSize(700, 500));
        QCOMPARE(text->pos(), QPoint(300, 300));
        // Resized, moved and closed, so the new geometry is stored.
        text->resize(810, 610);
        text->move(120, 140);
        text->close();
        // The other kind of dialog opens with the geometry the first one left.
        BrowserPluginQueue *browser = openLinks({{{QStringLiteral("link"), served("/files/one")}}});
        QCOMPARE(browser->size(), QSize(810, 610));
        QCOMPARE(browser->pos(), QPoint(120, 140));
    }

    // Handed-over records: a name given shows at once and is not asked for;
    // the others are asked with their own referrer and cookies, which their
    // records then carry; a link the engine cannot fetch gives no row.
    void browserLinksKeepTheirOwnRequestFields() {
        // A link with its own name: shown at once and never asked for; its empty referrer and null
        // cookie come out as the plain record's values.
        const QVariantMap given{{QStringLiteral("link"), served("/files/one")},
                                {QStringLiteral("out"), QStringLiteral("mine.zip")},
                                {QStringLiteral("referer"), QString()},
                                {QStringLiteral("load_cookies"), QVariant()}};
        // No name, so the server is asked.
        const QVariantMap asked{{QStringLiteral("link"), served("/files/two")}};
        // Its empty out counts as no name; it is asked with its own referrer, cookie, agent and
        // header, and its record keeps them.
        const QVariantMap guarded{
            {QStringLiteral("link"), served("/guarded/three")},
            {QStringLiteral("referer"), QStringLiteral("https://example.org/page")},
            {QStringLiteral("load_cookies"), QStringLiteral("session=42")},
            {QStringLiteral("user_agent"), QStringLiteral("Agent/9")},
            {QStringLiteral("header"), QStringLiteral("X-A: 1")},
            {QStringLiteral("out"), QString()}};
        // Not a link the engine can fetch, so it gives no row.
        const QVariantMap script{{QStringLiteral("link"), QStringLiteral("javascript:void(0)")}};
        // A page chose this name; it never leads out of the folder.
        const QVariantMap climbing{{QStringLiteral("link"), served("/files/one?again")},
                                   {QStringLiteral("out"), QStringLiteral("../../up.sh")}};
        // Five records in: given, asked, script, guarded, climbing.
        BrowserPluginQueue *dialog = openLinks({given, asked, script, guarded, climbing});
        QVERIFY(rowsInBeforeAnyName(dialog));
        // Four rows in the order given, the script gone; the climbing name keeps only its last
        // part, "up.sh".
        QCOMPARE(names(dialog->links_table),
                 (QStringList{QStringLiteral("mine.zip"), QStringLiteral("***"),
                              QStringLiteral("***"), QStringLiteral("up.sh")}));
        QCOMPARE(dialog->skipped_label->text(), QStringLiteral("Skipped links: 1 (not links: 1)."));
        // The asked rows get their names once the answers have been applied.
        QTRY_COMPARE(names(dialog->links_table),
                     (QStringList{QStringLiteral("mine.zip"), QStringLiteral("two.iso"),
                                  QStringLiteral("three.tar"), QStringLiteral("up.sh")}));
        QVERIFY(inspectionsDone());
        // The prefix catches both named links, given and climbing, and neither was fetched.
        QCOMPARE(requestsFor("/files/one").size(), 0);
        QCOMPARE(requestsFor("/files/two").size(), 1);
        const QList<RecordedRequest> guardedAsked = requestsFor("/guarded/three");
        QCOMPARE(guardedAsked.size(), 1);
        // The record's user agent goes out with the request.
        QCOMPARE(guardedAsked.first().headers.value("user-agent"), QByteArray("Agent/9"));

        dialog->ok_pushButton->click();
        QCOMPARE(m_calls.size(), 1);
        const QVariantMap fields{
            {QStringLiteral("referer"), QStringLiteral("https://example.org/page")},
            {QStringLiteral("load_cookies"), QStringLiteral("session=42")},
            {QStringLiteral("user_agent"), QStringLiteral("Agent/9")},
            {QStringLiteral("header"), QStringLiteral("X-A: 1")}};
        // Bottom row first, as in okRecords; only the guarded record carries the extra request
        // fields.
        const QList<QVariantMap> expected = {
            plainRecord(served("/files/one?again"), QStringLiteral("up.sh")),
            with({plainRecord(served("/guarded/three"), QStringLiteral("three.tar"))}, fields)
                .first(),
            plainRecord(served("/files/two"), QStringLiteral("two.iso")),
            plainRecord(served("/files/one"), QStringLiteral("mine.zip"))};
        QCOMPARE(describe(m_calls.first().records), describe(expected));
    }

    // Closing drops the inspections still waiting; those running end
    // without touching the dialog that has gone.
    void closingDropsTheWaitingInspections() {
        // Two hundred distinct links, far more than can be inspected at once.
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << served("/files/one?n=") + QString::number(i);
        QPointer<TextQueue> dialog = openFile(writeLinks(lines));
        QVERIFY(rowsInBeforeAnyName(dialog));
        // At most kRunning inspections run at any moment.
        QVERIFY(m_window->probe_queue->running() <= ProbeQueue::kRunning);
        dialog->close();
        // Gone before any inspection's end can start the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QVERIFY(inspectionsDone());
        // Only the inspections running at the close reached the server; those waiting were dropped
        // without a request.
        QVERIFY2(m_server.requests().size() <= ProbeQueue::kRunning,
                 qPrintable(QString::number(m_server.requests().size())));
    }

    // A refused file says why under the table; the log gets counts and
    // line numbers, never a line's text.
    void refusedFilesAndTheLog() {
        // A folder in place of a file.
        const QString folder = QDir::home().filePath(QStringLiteral("not-a-file"));
        QVERIFY(QDir().mkpath(folder));
        TextQueue *refused = openFile(folder);
        QVERIFY(rowsIn(refused));
        // The reason shows under an empty table.
        QCOMPARE(refused->skipped_label->text(), QStringLiteral("The file is a folder."));
        QCOMPARE(refused->links_table->rowCount(), 0);
        // The same reason goes to the log as an error.
        QVERIFY(logText().contains(
            QLatin1String("ERROR - Text file of links: Links not read: The file is a folder.")));

        // A link carrying user and password in its address.
        const QString secret =
            m_server.url(QStringLiteral("/files/one"))
                .replace(QStringLiteral("http://"), QStringLiteral("http://user:hunter2@"));
        TextQueue *read = openFile(writeLinks({QStringLiteral("token=hunter3"), secret}));
        QVERIFY(settled(read));
        const QString log = logText();
        QVERIFY(log.contains(
            QLatin1String("INFO - Text file of links: 1 links, 0 repeated; 1 not links at 1")));
        // Neither "hunter2" nor "hunter3" reaches the log.
        QVERIFY(!log.contains(QLatin1String("hunter")));
        QCOMPARE(read->skipped_label->text(), QStringLiteral("Skipped lines: 1 (not links: 1)."));

        // A file with no text at all.
        TextQueue *empty = openFile(writeLinks({QString()}));
        QVERIFY(rowsIn(empty));
        QCOMPARE(empty->skipped_label->text(), QStringLiteral("The file holds no links."));
    }

    // The window's openers: a file picked through "Import links from text
    // file", and several links handed over; OK stores the downloads.
    void openersKeepTheirDialogs() {
        // Two links in file order.
        const QString path = writeLinks({served("/files/one"), served("/files/two")});
        const std::unique_ptr<QTimer> answering =
            WindowFixture::answerModal([path](QWidget *modal) {
                auto *chooser = qobject_cast<QFileDialog *>(modal);
                QVERIFY(chooser);
                // Typed, as a user does: selectFile leaves a focused name field alone.
                auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(path);
                QMetaObject::invokeMethod(chooser, "accept");
            });
        // Opens the chooser, which the timer answers, and then the dialog for the chosen file.
        m_window->importText();
        QCOMPARE(m_window->text_queue_window_list.size(), 1);
        // The list holds QPointers; data() gives the dialog while it exists.
        auto *text = qobject_cast<TextQueue *>(m_window->text_queue_window_list.first().data());
        QVERIFY(text);
        QVERIFY(text->isVisible());
        QVERIFY(settled(text));
        // Stored into Scheduled Downloads.
        text->add_queue_comboBox->setCurrentText(kScheduled);
        text->ok_pushButton->click();
        // The first line of the file ends on top.
        const int linkColumn = downloadColumns().indexOf(QStringLiteral("link"));
        // The downloads arrive in the window's table through the event loop, hence QTRY.
        QTRY_COMPARE(m_window->download_table->rowCount(), 2);
        QCOMPARE(m_window->download_table->item(0, linkColumn)->text(), served("/files/one"));
        QCOMPARE(m_window->download_table->item(1, linkColumn)->text(), served("/files/two"));
        // The scheduled category now lists both downloads.
        QCOMPARE(m_window->marrowvale_db->searchCategoryInCategoryTable(kScheduled)
                     ->value(QStringLiteral("gid_list"))
                     .toStringList()
                     .size(),
                 2);
        // After OK the dialog is deleted and its pointer in the list becomes null.
        QTRY_VERIFY(m_window->text_queue_window_list.first().isNull());

        // Two handed-over links open one dialog.
        m_window->pluginQueue({{{QStringLiteral("link"), served("/files/one")}},
                               {{QStringLiteral("link"), served("/files/two")}}});
        QCOMPARE(m_window->plugin_queue_window_list.size(), 1);
        auto *browser =
            qobject_cast<BrowserPluginQueue *>(m_window->plugin_queue_window_list.first().data());
        QVERIFY(browser);
        QVERIFY(browser->isVisible());
        // The dialog is brought to the front.
        QTRY_VERIFY(browser->isActiveWindow());
        browser->close();
        // Closing deletes the dialog, and its pointer in the list becomes null.
        QTRY_VERIFY(m_window->plugin_queue_window_list.first().isNull());
    }

    // Ten thousand links: at most eight inspections at once against one
    // server, every row named, and the window's own timer never held up.
    void tenThousandLinksKeepTheWindowTicking() {
        constexpr int kLinks = 10000;
        QStringList lines;
        for (int i = 0; i < kLinks; ++i) {
            // Each link gets its own resource named file-i.bin.
            const QByteArray path = "/many/" + QByteArray::number(i);
            HttpResource named;
            named.contentDisposition =
                "attachment; filename=\"file-" + QByteArray::number(i) + ".bin\"";
            m_server.setResource(path, named);
            lines << m_server.url(QString::fromLatin1(path));
        }
        const QString path = writeLinks(lines);
        // Ticks every 20 ms on the window's thread; a blocked event loop stops the count.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(20);

        TextQueue *dialog = openFile(path);
        QVERIFY(rowsIn(dialog));
        // Ticks counted from here happen while the inspections run.
        const int ticksAtRows = ticks;
        // Five minutes for ten thousand inspections.
        QVERIFY(inspectionsDone(300000));
        ticker.stop();

        QCOMPARE(dialog->links_table->rowCount(), kLinks);
        // Row i shows file-i.bin: rows keep file order and each gets its own name.
        for (int row = 0; row < kLinks; ++row)
            QCOMPARE(
                dialog->links_table->item(row, 0)->text(),
                QString(QStringLiteral("file-") + QString::number(row) + QStringLiteral(".bin")));
        // Each link was asked exactly once.
        QCOMPARE(m_server.requests().size(), kLinks);
        // The server never saw more than kRunning connections at once.
        QVERIFY2(m_server.peakConnections() <= ProbeQueue::kRunning,
                 qPrintable(QString::number(m_server.peakConnections())));
        // It kept ticking while the servers were asked.
        QVERIFY2(ticks - ticksAtRows > 10, qPrintable(QString::number(ticks - ticksAtRows)));
    }
};

// The moc include below builds the meta-object for TestTextQueue, which is declared with Q_OBJECT
// in this source file.
MARROWVALE_GUI_TEST_MAIN(TestTextQueue)
#include "tst_text_queue.moc"
