// SPDX-License-Identifier: GPL-3.0-or-later
#include "addlink.h"
#include "contexttranslator.h"
#include "customized_widgets.h"
#include "guitestmain.h"
#include "httptestserver.h"
#include "logger.h"
#include "settings.h"
#include "useful_tools.h"
#include "window_setup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace {

using Steps = std::function<void(AddLinkWindow &)>;

// One callback invocation as captured by open(): the record the dialog handed over, whether
// "Download later" was chosen, and the category name. Entries are appended to m_calls in call
// order, and press and the tests read them back from there.
struct CallBackCall {
    DbRecord record;
    // Defaults to false, so the empty CallBackCall that press returns on failure reads as a plain
    // OK press with an empty record.
    bool downloadLater = false;
    QString category;
};

// The record with nothing ticked: every optional key without value.
DbRecord plainRecord(const QString &link) {
    // Each optional key gets a null QVariant rather than being left out. recordDifference compares
    // the key lists before any value, so an expected record missing a key would fail even if every
    // value agreed.
    DbRecord record;
    for (const char *key :
         {"out", "start_time", "end_time", "ip", "port", "proxy_user", "proxy_passwd",
          "download_user", "download_passwd", "referer", "header", "user_agent", "load_cookies"})
        record.insert(QLatin1String(key), QVariant());
    record.insert(QStringLiteral("link"), link);
    // An int, not a string. recordDifference checks the type as well, so 16 and "16" count as
    // different.
    record.insert(QStringLiteral("connections"), 16);
    // When the limit is unticked the value is the int 0. When it is ticked it becomes a string
    // such as "1.0K", as the record rows show.
    record.insert(QStringLiteral("limit_value"), 0);
    // Read when the expected record is built, after init has cleared the store, so it matches
    // whatever folder the dialog starts from.
    record.insert(QStringLiteral("download_path"), Settings::text(QStringLiteral("download_path")));
    return record;
}

// Takes the base record by value and overwrites or adds each key of changes, leaving the caller's
// record untouched. A key that is only in changes is added, and recordDifference's key check would
// then reject it.
DbRecord with(DbRecord record, const DbRecord &changes) {
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// QVariant equality converts (0 equals "0"); a record must match in type too.
QString recordDifference(const DbRecord &actual, const DbRecord &expected) {
    // The key lists must be equal as lists. On a mismatch the message names the actual keys, which
    // shows which key is extra or missing.
    if (actual.keys() != expected.keys())
        return QStringLiteral("keys ") + actual.keys().join(QLatin1Char(','));
    // Walks the expected record and reports only the first key that differs. An empty result means
    // the records match.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant &got = actual.value(it.key());
        // Nullness is checked first, then the type id, then the value. For example, an int 0
        // against a QString "0" passes the plain != test but fails on userType. A null value
        // against an empty non-null string fails on isNull.
        if (got.isNull() != it->isNull() || got.userType() != it->userType() || got != *it)
            return it.key() + QStringLiteral(": ") + got.toString() + QStringLiteral(" (") +
                   QString::fromLatin1(got.typeName()) + QLatin1Char(')');
    }
    // An empty string means the records match. The tests compare the result with QString(), so a
    // failure prints the offending key, its value and its type.
    return QString();
}

} // namespace

// Registers the std::function alias as a metatype so that it can serve as a QTest data column in
// record_data.
Q_DECLARE_METATYPE(Steps)

class TestAddLink : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    // The first entry is not offered by the dialog: windowAndRanges expects the category combo to
    // hold only the entries after it.
    const QStringList m_categories{QStringLiteral("All Downloads"),
                                   QStringLiteral("Single Downloads"),
                                   QStringLiteral("Scheduled Downloads")};
    // Filled by the callback that open() passes to each dialog. init clears it before every test
    // row, so press can require exactly one entry.
    QList<CallBackCall> m_calls;
    // Guarded pointers, so an entry turns null once its thread deletes itself.
    // aResultAfterTheDialogWentIsDropped checks exactly that.
    QList<QPointer<QThread>> m_threads;
    // Every dialog open() created, guarded so that cleanup deletes only the ones still alive.
    QList<QPointer<AddLinkWindow>> m_dialogs;
    // One loopback server for the whole test case. Each test registers the resources it needs
    // under a path.
    HttpTestServer m_server;
    // Nothing listens there, so the dialog's own inspection ends at once.
    const QString kLink = QStringLiteral("http://127.0.0.1:") +
                          QString::number(TestHome::freePort()) + QStringLiteral("/a.zip");

    // Builds a parentless dialog wired to this test's callback, store, categories and thread hook.
    // With no handed-in record, the dialog may take its link from the clipboard, which is why init
    // empties the clipboard.
    AddLinkWindow *open(const DbRecord &handedIn = DbRecord()) {
        auto *dialog = new AddLinkWindow(
            nullptr,
            [this](const DbRecord &record, bool later, const QString &category) {
                // Records every call. Tests then check how many calls there were and what each
                // carried.
                m_calls.append({record, later, category});
            },
            &m_store, m_categories, handedIn, [this](QThread *thread) { m_threads << thread; });
        // Tracked so that cleanup can delete it even if the test never closes it.
        m_dialogs << dialog;
        // Shown so that focus, geometry and visibility checks behave as they do for a real window.
        dialog->show();
        return dialog;
    }

    // Blocks on every thread still alive, then lets the queued results and deletions run. The
    // waits must come first so that every result is already posted before the events are
    // processed.
    void waitForSpiders() {
        for (const QPointer<QThread> &thread : m_threads) {
            if (thread)
                thread->wait();
        }
        // The last results reach the dialogs and the threads delete themselves.
        QCoreApplication::processEvents();
        // processEvents alone leaves DeferredDelete events queued. Without this flush, threads
        // that call deleteLater would stay alive and their QPointers would not turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Presses OK or "Download later" and answers the one call it made.
    CallBackCall press(AddLinkWindow *dialog, bool later) {
        // Watches for the dialog deleting itself after the button press.
        QPointer<AddLinkWindow> guard(dialog);
        (later ? dialog->download_later_pushButton : dialog->ok_pushButton)->click();
        // Runs the pending deleteLater, so a dialog that closed on the press is really gone before
        // the guard is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Returns an empty call if the dialog survived or the callback did not run exactly once.
        // The caller's later checks then fail with the real counts.
        if (!guard.isNull() || m_calls.size() != 1)
            return {};
        return m_calls.first();
    }

    // Removes every environment variable whose lower-cased name ends in "_proxy", such as
    // http_proxy or HTTPS_PROXY. This keeps the machine's own proxy out of detectProxy and out of
    // the spider's requests. It runs once at start and after each test.
    static void unsetProxyVariables() {
        for (const QString &name : QProcessEnvironment::systemEnvironment().keys()) {
            if (name.toLower().endsWith(QLatin1String("_proxy")))
                qunsetenv(name.toLocal8Bit().constData());
        }
    }

private slots:
    // The logger is started once. spiderFillsNameAndSize and
    // nextDialogStartsFromRememberedFieldsOnly read its file.
    void initTestCase() {
        startLogger();
        unsetProxyVariables();
    }

    // Runs before every test function and every data row. It resets remembered fields, geometry
    // and callbacks, so no row sees what an earlier one left.
    void init() {
        m_store.clear();
        // The icon theme that the resources carry so far.
        m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
        // Written out at once so that any other QSettings on the same file, such as the one in
        // geometryIsStoredOnClose, sees the cleared state.
        m_store.sync();
        m_calls.clear();
        // open() without a link may prefill from the clipboard, so each row starts with it empty.
        QApplication::clipboard()->clear();
    }

    // Deletes the live dialogs first and only then waits for their threads. Results that arrive
    // late therefore find no dialog, and every thread is finished before the next row starts.
    void cleanup() {
        for (const QPointer<AddLinkWindow> &dialog : m_dialogs)
            delete dialog.data();
        m_dialogs.clear();
        waitForSpiders();
        m_threads.clear();
        // Undoes the platform override that detectProxy sets.
        clearOsAndDesktopOverride();
        unsetProxyVariables();
    }

    // Where each widget sits, its text and whether it is enabled at opening
    // (empty clipboard, fresh settings).
    void widgetContract_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tab"); // -1: below the tabs
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // The row name doubles as the widget's object name, so each row names the widget it
        // checks.
        auto row = [](const char *name, int tab, const char *text, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << tab << QString::fromUtf8(text)
                                << enabled;
        };
        row("link_label", 0, "Download Link: ", true);
        row("link_lineEdit", 0, "", true);
        row("change_name_checkBox", 0, "Change File Name: ", true);
        row("change_name_lineEdit", 0, "", false);
        row("add_queue_label", 0, "Add to category: ", true);
        row("size_label", 0, "", true);
        row("proxy_checkBox", 1, "Proxy", true);
        row("detect_proxy_label", 1, "", true);
        row("detect_proxy_pushButton", 1, "Detect system proxy setting", true);
        row("ip_label", 1, "IP: ", false);
        row("ip_lineEdit", 1, "", false);
        row("port_label", 1, "Port:", false);
        row("proxy_user_label", 1, "Proxy UserName: ", false);
        row("proxy_user_lineEdit", 1, "", false);
        row("proxy_pass_label", 1, "Proxy PassWord: ", false);
        row("proxy_pass_lineEdit", 1, "", false);
        row("download_checkBox", 2, "Download UserName and PassWord", true);
        row("download_user_label", 2, "Download UserName: ", false);
        row("download_user_lineEdit", 2, "", false);
        row("download_pass_label", 2, "Download PassWord: ", false);
        row("download_pass_lineEdit", 2, "", false);
        row("folder_label", 2, "Download Folder: ", true);
        row("folder_pushButton", 2, "Change Download Folder", true);
        row("start_checkBox", 2, "Start Time", true);
        // Midnight shown in the "H:mm" format that windowAndRanges checks.
        row("start_time_qDataTimeEdit", 2, "0:00", false);
        row("end_checkBox", 2, "End Time", true);
        row("end_time_qDateTimeEdit", 2, "0:00", false);
        row("limit_checkBox", 2, "Limit Speed", true);
        // The spin box minimum, 1, shown with its two decimals.
        row("limit_spinBox", 2, "1.00", false);
        row("limit_comboBox", 2, "KiB/s", false);
        row("connections_label", 2, "Number Of Connections:", true);
        row("referer_label", 3, "Referrer: ", true);
        row("referer_lineEdit", 3, "", true);
        row("header_label", 3, "Header: ", true);
        row("header_lineEdit", 3, "", true);
        row("user_agent_label", 3, "User agent: ", true);
        row("user_agent_lineEdit", 3, "", true);
        row("load_cookies_label", 3, "Load cookies: ", true);
        row("load_cookies_lineEdit", 3, "", true);
        // Disabled at opening because the clipboard is empty and no link was handed in. OK behaves
        // the same way.
        row("download_later_pushButton", -1, "Download later", false);
        row("cancel_pushButton", -1, "Cancel", true);
        row("ok_pushButton", -1, "OK", false);
    }
    // Finds the widget by object name. A tab index from 0 to 3 means the widget must sit inside
    // that tab's page; -1 means it must sit outside the tab widget entirely.
    void widgetContract() {
        QFETCH(QString, name);
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        AddLinkWindow *dialog = open();
        auto *widget = dialog->findChild<QWidget *>(name);
        QVERIFY(widget);
        if (tab >= 0)
            QVERIFY(dialog->add_link_tabWidget->widget(tab)->isAncestorOf(widget));
        else
            QVERIFY(!dialog->add_link_tabWidget->isAncestorOf(widget));
        // Picks the visible text by widget kind. A QCheckBox is a QAbstractButton, so its label
        // text is compared. A widget of any other kind compares as an empty string.
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            shown = button->text();
        else if (auto *field = qobject_cast<QLineEdit *>(widget))
            shown = field->text();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            shown = spin->text();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            shown = combo->currentText();
        QCOMPARE(shown, text);
        QCOMPARE(widget->isEnabled(), enabled);
        // Every check box starts unticked, which the enabled-state expectations for the frames
        // depend on.
        if (auto *box = qobject_cast<QCheckBox *>(widget))
            QVERIFY(!box->isChecked());
    }

    // Uses a fresh store, so the size and position checked here are the dialog's own defaults, not
    // remembered geometry.
    void windowAndRanges() {
        AddLinkWindow *dialog = open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Enter Your Link"));
        QCOMPARE(dialog->minimumSize(), QSize(520, 425));
        QCOMPARE(dialog->size(), QSize(520, 425));
        QCOMPARE(dialog->pos(), QPoint(300, 300));
        QStringList tabs;
        for (int i = 0; i < dialog->add_link_tabWidget->count(); ++i)
            tabs << dialog->add_link_tabWidget->tabText(i);
        QCOMPARE(tabs,
                 (QStringList{QStringLiteral("Link"), QStringLiteral("Proxy"),
                              QStringLiteral("More Options"), QStringLiteral("Advanced Options")}));
        // OK takes the focus when it can: with a link.
        AddLinkWindow *withLink = open({{QStringLiteral("link"), kLink}});
        QCOMPARE(withLink->focusWidget(), withLink->ok_pushButton);

        // Port range 0 to 65535, starting at 0. The record rows treat port 0 as "no port".
        QCOMPARE(dialog->port_spinBox->minimum(), 0);
        QCOMPARE(dialog->port_spinBox->maximum(), 65535);
        QCOMPARE(dialog->port_spinBox->value(), 0);
        // Speed limit from 1.00 to 1023.00 with two decimals. Paired with the KiB/s or MiB/s unit,
        // this yields texts like "2.5M".
        QCOMPARE(dialog->limit_spinBox->minimum(), 1.0);
        QCOMPARE(dialog->limit_spinBox->maximum(), 1023.0);
        QCOMPARE(dialog->limit_spinBox->decimals(), 2);
        QCOMPARE(dialog->limit_comboBox->count(), 2);
        QCOMPARE(dialog->limit_comboBox->itemText(1), QStringLiteral("MiB/s"));
        QCOMPARE(dialog->connections_spinBox->minimum(), 1);
        QCOMPARE(dialog->connections_spinBox->maximum(), 16);
        QCOMPARE(dialog->connections_spinBox->value(),
                 Settings::number(QStringLiteral("connections")));
        QCOMPARE(dialog->download_folder_lineEdit->text(),
                 Settings::text(QStringLiteral("download_path")));
        QVERIFY(!dialog->download_folder_lineEdit->isEnabled());
        for (MyQDateTimeEdit *editor :
             {dialog->start_time_qDataTimeEdit, dialog->end_time_qDateTimeEdit})
            QCOMPARE(editor->displayFormat(), QStringLiteral("H:mm"));
        QCOMPARE(dialog->proxy_pass_lineEdit->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog->download_pass_lineEdit->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog->folder_label->alignment(), Qt::AlignCenter);

        QStringList categories;
        for (int i = 0; i < dialog->add_queue_comboBox->count(); ++i)
            categories << dialog->add_queue_comboBox->itemText(i);
        // The dialog offers every category except the first.
        QCOMPARE(categories, m_categories.mid(1));
        // Index 0 is "Single Downloads", the category that most record rows expect.
        QCOMPARE(dialog->add_queue_comboBox->currentIndex(), 0);

        // QIcon has no equality, so icons are compared as rendered 16×16 images.
        auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
        const QString theme = Settings::text(QStringLiteral("icons"));
        // Each button's icon name within the configured theme.
        const std::pair<QPushButton *, const char *> icons[] = {
            {dialog->folder_pushButton, "folder"},
            {dialog->download_later_pushButton, "stop"},
            {dialog->cancel_pushButton, "remove"},
            {dialog->ok_pushButton, "ok"}};
        for (const auto &[button, icon] : icons) {
            QVERIFY(!button->icon().isNull());
            QCOMPARE(picture(button->icon()),
                     picture(windowSetup::themeIcon(theme, QLatin1String(icon))));
        }
        // With an unknown theme, the OK button's icon ends up null.
        dialog->changeIcon(QStringLiteral("NoSuchTheme"));
        QVERIFY(dialog->ok_pushButton->icon().isNull());
    }

    // Judging by the expected strings, the translator returns "context|source", so each check
    // reveals the context a text is looked up in. An unprefixed result means the text was not
    // translated.
    void translationContexts() {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        AddLinkWindow *dialog = open();
        // Feeds a spider result straight in, with no thread, so that the size label is built while
        // the translator is installed.
        dialog->addLinkSpiderCallBack({{QStringLiteral("file_size"), QStringLiteral("2 KiB")}});
        // Removed before the checks. The texts already set keep their translated form.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("addlink_ui_tr|Enter Your Link"));
        QCOMPARE(dialog->user_agent_label->text(), QStringLiteral("addlink_ui_tr|User agent: "));
        QCOMPARE(dialog->add_link_tabWidget->tabText(3),
                 QStringLiteral("addlink_ui_tr|Advanced Options"));
        // The unit names come back without a prefix, so they are not translated.
        QCOMPARE(dialog->limit_comboBox->itemText(0), QStringLiteral("KiB/s"));
        // The size label uses a context that differs from the dialog's own.
        QCOMPARE(dialog->size_label->text(), QStringLiteral("mainwindow_src_ui_tr|Size: 2 KiB"));
    }

    // Converts a value and a unit flag into the limit text: the suffix is "K" or "M", and the
    // number is shown with at least one decimal and at most two.
    void speedLimitText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("mebibytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number keeps one decimal") << 1.0 << false << "1.0K";
        QTest::newRow("one decimal") << 2.5 << true << "2.5M";
        QTest::newRow("two decimals") << 12.25 << false << "12.25K";
        QTest::newRow("trailing zero of ten is kept") << 10.0 << false << "10.0K";
        QTest::newRow("largest") << 1023.0 << true << "1023.0M";
        // In doubles, 0.1 + 2.2 is slightly above 2.3. The expected "2.3K" shows the value is
        // rounded, not printed in full.
        QTest::newRow("binary fraction rounds as shown") << 0.1 + 2.2 << false << "2.3K";
    }
    void speedLimitText() {
        QFETCH(double, value);
        QFETCH(bool, mebibytes);
        QFETCH(QString, text);
        // Qualified with "::" because this test slot has the same name as the free function it
        // checks.
        QCOMPARE(::speedLimitText(value, mebibytes), text);
    }

    // The record that OK and "Download later" hand to the callback.
    void record_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("category");
        QTest::addColumn<DbRecord>("expected");
        // The folder the dialog shows at opening. The fully ticked row expects it unchanged.
        const QString folder = Settings::text(QStringLiteral("download_path"));

        // Text in the proxy, credential, name and limit fields is dropped while their boxes stay
        // unticked, so the record equals the plain one.
        QTest::newRow("OK: unticked options give no value even with text")
            << Steps([](AddLinkWindow &d) {
                   d.ip_lineEdit->setText(QStringLiteral("10.0.0.1"));
                   d.port_spinBox->setValue(3128);
                   d.proxy_user_lineEdit->setText(QStringLiteral("pu"));
                   d.proxy_pass_lineEdit->setText(QStringLiteral("pp"));
                   d.download_user_lineEdit->setText(QStringLiteral("du"));
                   d.download_pass_lineEdit->setText(QStringLiteral("dp"));
                   d.change_name_lineEdit->setText(QStringLiteral("ignored.zip"));
                   d.limit_spinBox->setValue(5);
               })
            << false << "Single Downloads" << plainRecord(kLink);

        // Every box is ticked. The times come out in the "H:mm" format ("7:05"), the port as an
        // int, and 2.5 with MiB/s as "2.5M".
        QTest::newRow("Download later: every option ticked")
            << Steps([](AddLinkWindow &d) {
                   d.change_name_checkBox->setChecked(true);
                   d.change_name_lineEdit->setText(QStringLiteral("b.zip"));
                   d.start_checkBox->setChecked(true);
                   d.start_time_qDataTimeEdit->setTime(QTime(7, 5));
                   d.end_checkBox->setChecked(true);
                   d.end_time_qDateTimeEdit->setTime(QTime(23, 30));
                   d.proxy_checkBox->setChecked(true);
                   d.ip_lineEdit->setText(QStringLiteral("10.0.0.1"));
                   d.port_spinBox->setValue(3128);
                   d.proxy_user_lineEdit->setText(QStringLiteral("pu"));
                   d.proxy_pass_lineEdit->setText(QStringLiteral("pp"));
                   d.download_checkBox->setChecked(true);
                   d.download_user_lineEdit->setText(QStringLiteral("du"));
                   d.download_pass_lineEdit->setText(QStringLiteral("dp"));
                   d.limit_checkBox->setChecked(true);
                   d.limit_spinBox->setValue(2.5);
                   d.limit_comboBox->setCurrentIndex(1);
                   d.connections_spinBox->setValue(4);
                   d.referer_lineEdit->setText(QStringLiteral("https://example.org/"));
                   d.header_lineEdit->setText(QStringLiteral("X-Token: 1"));
                   d.user_agent_lineEdit->setText(QStringLiteral("Agent/1"));
                   d.load_cookies_lineEdit->setText(QStringLiteral("a=b"));
               })
            << true << "Single Downloads"
            << with(plainRecord(kLink),
                    {{QStringLiteral("out"), QStringLiteral("b.zip")},
                     {QStringLiteral("start_time"), QStringLiteral("7:05")},
                     {QStringLiteral("end_time"), QStringLiteral("23:30")},
                     {QStringLiteral("ip"), QStringLiteral("10.0.0.1")},
                     {QStringLiteral("port"), 3128},
                     {QStringLiteral("proxy_user"), QStringLiteral("pu")},
                     {QStringLiteral("proxy_passwd"), QStringLiteral("pp")},
                     {QStringLiteral("download_user"), QStringLiteral("du")},
                     {QStringLiteral("download_passwd"), QStringLiteral("dp")},
                     {QStringLiteral("connections"), 4},
                     {QStringLiteral("limit_value"), QStringLiteral("2.5M")},
                     {QStringLiteral("download_path"), folder},
                     {QStringLiteral("referer"), QStringLiteral("https://example.org/")},
                     {QStringLiteral("header"), QStringLiteral("X-Token: 1")},
                     {QStringLiteral("user_agent"), QStringLiteral("Agent/1")},
                     {QStringLiteral("load_cookies"), QStringLiteral("a=b")}});

        // A ticked proxy with an empty address and port 0 still yields null proxy values, just
        // like an unticked proxy.
        QTest::newRow("proxy ticked with port 0 and empty fields")
            << Steps([](AddLinkWindow &d) { d.proxy_checkBox->setChecked(true); }) << false
            << "Single Downloads" << plainRecord(kLink);

        // Built from an empty Latin-1 literal, so the string is empty but not null.
        // recordDifference's isNull check tells it apart from the null of an unticked name.
        QTest::newRow("ticked name box with an empty name gives an empty name")
            << Steps([](AddLinkWindow &d) { d.change_name_checkBox->setChecked(true); }) << false
            << "Single Downloads"
            << with(plainRecord(kLink), {{QStringLiteral("out"), QString(QLatin1String(""))}});

        // Ticking the limit without changing it keeps the minimum of 1.00 KiB/s, which gives
        // "1.0K".
        QTest::newRow("limit of one KiB/s")
            << Steps([](AddLinkWindow &d) { d.limit_checkBox->setChecked(true); }) << false
            << "Single Downloads"
            << with(plainRecord(kLink), {{QStringLiteral("limit_value"), QStringLiteral("1.0K")}});

        // Choosing index 1 unticks both times, so they come out null, and the category becomes the
        // third entry of m_categories.
        QTest::newRow("a queue drops the times ticked before") << Steps([](AddLinkWindow &d) {
            d.start_checkBox->setChecked(true);
            d.end_checkBox->setChecked(true);
            d.add_queue_comboBox->setCurrentIndex(1);
        }) << false << "Scheduled Downloads" << plainRecord(kLink);

        // The link is passed on exactly as typed, with no trimming or check.
        QTest::newRow("the link as typed, blanks and all") << Steps([](AddLinkWindow &d) {
            d.link_lineEdit->setText(QStringLiteral(" not a link "));
        }) << true << "Single Downloads" << plainRecord(QStringLiteral(" not a link "));
    }
    // Every row opens with kLink so that OK and "Download later" start out enabled.
    void record() {
        QFETCH(Steps, steps);
        QFETCH(bool, later);
        QFETCH(QString, category);
        QFETCH(DbRecord, expected);
        AddLinkWindow *dialog = open({{QStringLiteral("link"), kLink}});
        steps(*dialog);
        const CallBackCall call = press(dialog, later);
        // Exactly one callback per press, whichever button is used.
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(call.downloadLater, later);
        QCOMPARE(call.category, category);
        QCOMPARE(recordDifference(call.record, expected), QString());
    }

    // Cancel must delete the dialog once the deferred deletions run, and must never call the
    // callback.
    void cancelClosesWithoutCallingBack() {
        QPointer<AddLinkWindow> dialog = open({{QStringLiteral("link"), kLink}});
        dialog->cancel_pushButton->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QVERIFY(m_calls.isEmpty());
    }

    // Each keystroke that changes the link starts one thread: "htt" is three edits and makes three
    // threads. Clearing the field disables both buttons without starting a thread, and one more
    // key starts a fourth.
    void linkFieldEnablesButtonsAndStartsOneSpiderPerEdit() {
        AddLinkWindow *dialog = open();
        QTest::keyClicks(dialog->link_lineEdit, QStringLiteral("htt"));
        QVERIFY(dialog->ok_pushButton->isEnabled());
        QVERIFY(dialog->download_later_pushButton->isEnabled());
        QCOMPARE(m_threads.size(), 3);
        dialog->link_lineEdit->clear();
        QVERIFY(!dialog->ok_pushButton->isEnabled());
        QVERIFY(!dialog->download_later_pushButton->isEnabled());
        QCOMPARE(m_threads.size(), 3);
        QTest::keyClick(dialog->link_lineEdit, Qt::Key_H);
        QVERIFY(dialog->ok_pushButton->isEnabled());
        QVERIFY(dialog->download_later_pushButton->isEnabled());
        QCOMPARE(m_threads.size(), 4);
    }

    // Only a clipboard text with an http or https scheme, in any letter case, fills the link at
    // opening. Any other text leaves the field empty.
    void clipboardPrefill_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("link");
        QTest::newRow("https") << "http://127.0.0.1:9/a.zip"
                               << "http://127.0.0.1:9/a.zip";
        QTest::newRow("http") << "http://127.0.0.1:9/b.zip"
                              << "http://127.0.0.1:9/b.zip";
        QTest::newRow("upper-case scheme") << "HTTPS://127.0.0.1:9/c.zip"
                                           << "HTTPS://127.0.0.1:9/c.zip";
        QTest::newRow("ftp") << "ftp://example.org/a.zip"
                             << "";
        QTest::newRow("sftp") << "sftp://example.org/a.zip"
                              << "";
        QTest::newRow("plain words") << "just some words"
                                     << "";
    }
    void clipboardPrefill() {
        QFETCH(QString, clipboard);
        QFETCH(QString, link);
        QApplication::clipboard()->setText(clipboard);
        AddLinkWindow *dialog = open();
        QCOMPARE(dialog->link_lineEdit->text(), link);
        QCOMPARE(dialog->ok_pushButton->isEnabled(), !link.isEmpty());
        QCOMPARE(dialog->download_later_pushButton->isEnabled(), !link.isEmpty());
        // A prefilled link is inspected once. An empty one starts no thread.
        QCOMPARE(m_threads.size(), link.isEmpty() ? 0 : 1);
    }

    // A link in the handed-in record beats the clipboard.
    void handedInLinkWinsOverTheClipboard() {
        QApplication::clipboard()->setText(QStringLiteral("http://127.0.0.1:9/clip.zip"));
        AddLinkWindow *dialog = open({{QStringLiteral("link"), kLink}});
        QCOMPARE(dialog->link_lineEdit->text(), kLink);
    }

    // A user name and password written into the link, however it arrives,
    // leave the link field for the credential fields, over a remembered
    // user; the link is inspected without them. Typed key by key, a
    // password that holds "@", ":" or "%" as it is arrives whole too.
    void linkCredentialsMoveToTheirFields_data() {
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QString>("rememberedUser");
        QTest::addColumn<QString>("userInfo");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // %3A and %40 are the percent-encodings of ':' and '@', so these rows expect the password
        // in decoded form.
        const QString encoded = QStringLiteral("ann:Pa%3Ass%401");
        const QString ann = QStringLiteral("ann");
        const QString decoded = QStringLiteral("Pa:ss@1");
        QTest::newRow("handed in by the browser or the command line")
            << "handed in"
            << "" << encoded << ann << decoded;
        QTest::newRow("handed in, over a remembered user")
            << "handed in"
            << "someone-else" << encoded << ann << decoded;
        QTest::newRow("from the clipboard at opening") << "clipboard"
                                                       << "" << encoded << ann << decoded;
        QTest::newRow("typed") << "typed"
                               << "" << encoded << ann << decoded;
        QTest::newRow("pasted") << "pasted"
                                << "someone-else" << encoded << ann << decoded;
        const QString bob = QStringLiteral("bob");
        // Rows with raw '@', ':' and '%' in the password, for every arrival except the clipboard
        // at opening.
        for (const char *arrival : {"typed", "pasted", "handed in"}) {
            QTest::addRow("%s, a plain password", arrival) << arrival << ""
                                                           << "bob:secret" << bob << "secret";
            QTest::addRow("%s, \"@\" in the password", arrival) << arrival << ""
                                                                << "bob:p@ss" << bob << "p@ss";
            QTest::addRow("%s, \":\" in the password", arrival) << arrival << ""
                                                                << "bob:pa:ss" << bob << "pa:ss";
            QTest::addRow("%s, \"%%\" in the password", arrival) << arrival << ""
                                                                 << "bob:50%off" << bob << "50%off";
        }
    }
    void linkCredentialsMoveToTheirFields() {
        QFETCH(QString, arrival);
        QFETCH(QString, rememberedUser);
        QFETCH(QString, userInfo);
        QFETCH(QString, user);
        QFETCH(QString, password);
        // A different user is stored first. The rows that set it show that the link's user
        // replaces it.
        m_store.setValue(QStringLiteral("add_link_initialization/download_user"), rememberedUser);
        const QString written = QString(kLink).replace(
            QStringLiteral("://"), QStringLiteral("://") + userInfo + QLatin1Char('@'));
        // For "pasted" the dialog first prefills from the clipboard, then the field is cleared and
        // pasted again. That is why two threads are expected.
        if (arrival == QLatin1String("clipboard") || arrival == QLatin1String("pasted"))
            QApplication::clipboard()->setText(written);
        AddLinkWindow *dialog =
            open(arrival == QLatin1String("handed in") ? DbRecord{{QStringLiteral("link"), written}}
                                                       : DbRecord());
        if (arrival == QLatin1String("typed")) {
            // Typed key by key, so the user info passes through every intermediate link text.
            QTest::keyClicks(dialog->link_lineEdit, written);
        } else if (arrival == QLatin1String("pasted")) {
            dialog->link_lineEdit->clear();
            dialog->link_lineEdit->paste();
        }
        QLineEdit *link = dialog->link_lineEdit;
        // The credentials are gone from the field, which ends as the bare link.
        QCOMPARE(link->text(), kLink);
        // Its undo history does not bring the password back.
        for (int step = 0; step < 100 && link->isUndoAvailable(); ++step) {
            link->undo();
            QVERIFY2(!link->text().contains(userInfo), qPrintable(link->text()));
        }
        // Redoes back to the final state before checking the fields.
        while (link->isRedoAvailable())
            link->redo();
        QCOMPARE(link->text(), kLink);
        QVERIFY(dialog->download_checkBox->isChecked());
        QVERIFY(dialog->download_frame->isEnabled());
        QCOMPARE(dialog->download_user_lineEdit->text(), user);
        QCOMPARE(dialog->download_pass_lineEdit->text(), password);
        // Skipped for typed links, because there the thread count depends on the number of
        // keystrokes.
        if (arrival != QLatin1String("typed"))
            QCOMPARE(m_threads.size(), arrival == QLatin1String("pasted") ? 2 : 1);

        // The record passed on carries the credentials from the link, and the link without them.
        const CallBackCall call = press(dialog, false);
        QCOMPARE(
            recordDifference(call.record, with(plainRecord(kLink),
                                               {{QStringLiteral("download_user"), user},
                                                {QStringLiteral("download_passwd"), password}})),
            QString());
        // The remembered user follows the dialog; a password is never remembered.
        QCOMPARE(m_store.value(QStringLiteral("add_link_initialization/download_user")).toString(),
                 user);
    }

    // Choosing a queue unticks and disables both time boxes and their frames. Returning to index 0
    // enables the boxes again but leaves them unticked.
    void aQueueUnticksAndDisablesTheTimes() {
        AddLinkWindow *dialog = open();
        dialog->start_checkBox->setChecked(true);
        dialog->end_checkBox->setChecked(true);
        QVERIFY(dialog->start_frame->isEnabled());
        dialog->add_queue_comboBox->setCurrentIndex(1);
        for (QCheckBox *box : {dialog->start_checkBox, dialog->end_checkBox}) {
            QVERIFY(!box->isChecked());
            QVERIFY(!box->isEnabled());
        }
        QVERIFY(!dialog->start_frame->isEnabled());
        QVERIFY(!dialog->end_frame->isEnabled());
        dialog->add_queue_comboBox->setCurrentIndex(0);
        for (QCheckBox *box : {dialog->start_checkBox, dialog->end_checkBox}) {
            QVERIFY(!box->isChecked());
            QVERIFY(box->isEnabled());
        }
    }

    // Each box enables its frame and disables it again. The name box enables the name field
    // directly.
    void optionBoxesEnableTheirFrames() {
        AddLinkWindow *dialog = open();
        const std::pair<QCheckBox *, QWidget *> pairs[] = {
            {dialog->proxy_checkBox, dialog->proxy_frame},
            {dialog->download_checkBox, dialog->download_frame},
            {dialog->limit_checkBox, dialog->limit_frame},
            {dialog->start_checkBox, dialog->start_frame},
            {dialog->end_checkBox, dialog->end_frame},
            {dialog->change_name_checkBox, dialog->change_name_lineEdit}};
        // Ticks, then unticks, each box in turn, so a failure names the frame that did not follow.
        for (const auto &[box, frame] : pairs) {
            box->setChecked(true);
            QVERIFY2(frame->isEnabled(), qPrintable(frame->objectName()));
            box->setChecked(false);
            QVERIFY2(!frame->isEnabled(), qPrintable(frame->objectName()));
        }
    }

    // Null values in the handed-in record leave their fields empty and come back null. String
    // values fill their fields, and a name ticks the name box.
    void handedInRecordFillsOnlyWhatItHas() {
        const DbRecord handedIn{{QStringLiteral("link"), kLink},
                                {QStringLiteral("out"), QStringLiteral("given.zip")},
                                {QStringLiteral("referer"), QVariant()},
                                {QStringLiteral("user_agent"), QVariant()},
                                {QStringLiteral("header"), QStringLiteral("X-Token: 1")},
                                {QStringLiteral("load_cookies"), QStringLiteral("a=b")}};
        AddLinkWindow *dialog = open(handedIn);
        QVERIFY(dialog->change_name_checkBox->isChecked());
        QVERIFY(dialog->change_name_lineEdit->isEnabled());
        QCOMPARE(dialog->change_name_lineEdit->text(), QStringLiteral("given.zip"));
        QCOMPARE(dialog->referer_lineEdit->text(), QString());
        QCOMPARE(dialog->user_agent_lineEdit->text(), QString());

        // Null referer and user agent come back null, as in the plain record. The name, header and
        // cookies come back as given.
        const CallBackCall call = press(dialog, false);
        QCOMPARE(recordDifference(call.record,
                                  with(plainRecord(kLink),
                                       {{QStringLiteral("out"), QStringLiteral("given.zip")},
                                        {QStringLiteral("header"), QStringLiteral("X-Token: 1")},
                                        {QStringLiteral("load_cookies"), QStringLiteral("a=b")}})),
                 QString());
    }

    // The real spider against the loopback server: the size always shows, the
    // server's name only when no name was given.
    void spiderFillsNameAndSize_data() {
        // Each row sets the server's Content-Disposition, a name handed in or typed beforehand,
        // and the name expected in the end.
        QTest::addColumn<QByteArray>("disposition");
        QTest::addColumn<QString>("handedInName");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("server's name") << QByteArray("attachment; filename=\"annual.pdf\"")
                                       << QString() << QString() << "annual.pdf";
        QTest::newRow("no name from the server")
            << QByteArray() << QString() << QString() << QString();
        QTest::newRow("handed-in name stays") << QByteArray("attachment; filename=\"annual.pdf\"")
                                              << "given.pdf" << QString() << "given.pdf";
        QTest::newRow("typed name stays")
            << QByteArray("attachment; filename=\"annual.pdf\"") << QString() << "typed.pdf"
            << "typed.pdf";
    }
    void spiderFillsNameAndSize() {
        QFETCH(QByteArray, disposition);
        QFETCH(QString, handedInName);
        QFETCH(QString, typedName);
        QFETCH(QString, expectedName);
        // A 2048-byte resource. The size label must show it converted by humanReadbleSize.
        HttpResource report;
        report.size = 2048;
        report.contentDisposition = disposition;
        m_server.setResource("/report", report);

        DbRecord handedIn;
        // Only a non-empty name is handed in. An empty record lets the clipboard rule apply, and
        // the clipboard is empty after init.
        if (!handedInName.isEmpty())
            handedIn.insert(QStringLiteral("out"), handedInName);
        // Only the log lines written after this point are checked, so earlier tests cannot affect
        // the result.
        const qint64 logBefore = TestHome::readFile(logFilePath()).size();
        AddLinkWindow *dialog = open(handedIn);
        if (!typedName.isEmpty()) {
            dialog->change_name_checkBox->setChecked(true);
            QTest::keyClicks(dialog->change_name_lineEdit, typedName);
        }
        // Setting the link starts the spider against the loopback server.
        dialog->link_lineEdit->setText(m_server.url(QStringLiteral("/report")));

        // Polls the event loop until the spider's result has updated the label.
        QTRY_COMPARE(dialog->size_label->text(),
                     QStringLiteral("Size: ") + humanReadbleSize(qint64(2048)));
        // Waits until the thread is done and its results are processed, so the name check sees the
        // final state.
        waitForSpiders();
        QCOMPARE(dialog->change_name_lineEdit->text(), expectedName);
        // The name box is ticked exactly when a name ends up in the field.
        QCOMPARE(dialog->change_name_checkBox->isChecked(), !expectedName.isEmpty());
        const QByteArray log = TestHome::readFile(logFilePath()).mid(logBefore);
        // The missing-name error is logged exactly when the server sends no disposition. A size
        // error is never expected.
        QCOMPARE(log.contains("ERROR - Spider couldn't find file name"), disposition.isEmpty());
        QVERIFY(!log.contains("Spider couldn't find file size"));
    }

    // The dialog goes before its spider answers: the result is dropped and the
    // thread still ends and deletes itself.
    void aResultAfterTheDialogWentIsDropped() {
        HttpResource file;
        file.size = 10;
        m_server.setResource("/late", file);
        AddLinkWindow *dialog =
            open({{QStringLiteral("link"), m_server.url(QStringLiteral("/late"))}});
        // The handed-in link starts exactly one thread.
        QCOMPARE(m_threads.size(), 1);
        // Closing leads to deletion once the deferred deletions run, so the guarded entry turns
        // null.
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_dialogs.first().isNull());
        // The thread's result finds no dialog, and the thread still deletes itself.
        waitForSpiders();
        QVERIFY(m_threads.first().isNull());
    }

    void detectProxy_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("label");
        QTest::newRow("environment proxy")
            << QByteArray("http://10.1.2.3:3128") << "10.1.2.3" << 3128 << "";
        QTest::newRow("none") << QByteArray() << "" << 0 << "No proxy detected!";
    }
    void detectProxy() {
        QFETCH(QByteArray, variable);
        QFETCH(QString, ip);
        QFETCH(int, port);
        QFETCH(QString, label);
        // Detection runs as on Linux. cleanup clears this override again.
        overrideOsAndDesktop(QStringLiteral("Linux"), std::nullopt);
        // Only the first row sets http_proxy. The other proxy variables were removed by init and
        // cleanup.
        if (!variable.isEmpty())
            qputenv("http_proxy", variable);
        AddLinkWindow *dialog = open();
        // The box starts opposite to the expected result, so the check proves that detection sets
        // it.
        dialog->proxy_checkBox->setChecked(variable.isEmpty()); // the result decides
        // An old text proves the label is rewritten: emptied on success, or given the "none"
        // message.
        dialog->detect_proxy_label->setText(QStringLiteral("old"));
        dialog->detect_proxy_pushButton->click();
        QCOMPARE(dialog->ip_lineEdit->text(), ip);
        QCOMPARE(dialog->port_spinBox->value(), port);
        QCOMPARE(dialog->proxy_checkBox->isChecked(), !variable.isEmpty());
        QCOMPARE(dialog->proxy_frame->isEnabled(), !variable.isEmpty());
        QCOMPARE(dialog->detect_proxy_label->text(), label);
    }

    // Answers the folder chooser once it shows.
    static void answerChooser(const std::function<void(QFileDialog *)> &answer) {
        auto *poll = new QTimer();
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            if (auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                // Stopped at once so that answer runs only once. The timer itself is deleted later
                // by the event loop.
                poll->deleteLater();
                poll->stop();
                answer(chooser);
            }
        });
        poll->start(10);
    }

    void changeFolderTakesAnExistingFolder() {
        // A folder under home, created first because the chooser only accepts an existing folder.
        const QString chosen = QDir::home().filePath(QStringLiteral("Chosen"));
        QVERIFY(QDir().mkpath(chosen));
        AddLinkWindow *dialog = open();
        QString caption;
        answerChooser([&caption, chosen](QFileDialog *chooser) {
            caption = chooser->windowTitle();
            chooser->setDirectory(chosen);
            chooser->selectFile(chosen);
            static_cast<QDialog *>(chooser)->accept(); // public in QDialog
        });
        dialog->folder_pushButton->click();
        QCOMPARE(caption, QStringLiteral("Select a directory"));
        // The chosen folder appears with the platform's native separators.
        QCOMPARE(dialog->download_folder_lineEdit->text(), QDir::toNativeSeparators(chosen));

        // Rejecting the chooser leaves the folder shown before.
        answerChooser([](QFileDialog *chooser) { chooser->reject(); });
        dialog->folder_pushButton->click();
        QCOMPARE(dialog->download_folder_lineEdit->text(), QDir::toNativeSeparators(chosen));
    }

    // Proxy address, port and users are remembered for the next dialog even
    // when their boxes were unticked; names and passwords are not.
    void nextDialogStartsFromRememberedFieldsOnly() {
        const QString proxySecret = QStringLiteral("proxy-secret-4711");
        const QString downloadSecret = QStringLiteral("download-secret-0815");
        // Both boxes are ticked only for the download credentials and the name, so the proxy
        // fields are filled while unticked.
        AddLinkWindow *first = open({{QStringLiteral("link"), kLink}});
        first->ip_lineEdit->setText(QStringLiteral("10.0.0.1"));
        first->port_spinBox->setValue(8080);
        first->proxy_user_lineEdit->setText(QStringLiteral("proxy-user"));
        first->proxy_pass_lineEdit->setText(proxySecret);
        first->download_user_lineEdit->setText(QStringLiteral("download-user"));
        first->download_pass_lineEdit->setText(downloadSecret);
        first->download_checkBox->setChecked(true);
        first->change_name_checkBox->setChecked(true);
        first->change_name_lineEdit->setText(QStringLiteral("first.zip"));
        const CallBackCall call = press(first, false);
        // The password still reaches the record for this download.
        QCOMPARE(call.record.value(QStringLiteral("download_passwd")).toString(), downloadSecret);
        // The proxy was unticked, so its address comes out null.
        QVERIFY(call.record.value(QStringLiteral("ip")).isNull());

        // A second dialog reads what the first one left in the store.
        AddLinkWindow *second = open();
        QCOMPARE(second->ip_lineEdit->text(), QStringLiteral("10.0.0.1"));
        QCOMPARE(second->port_spinBox->value(), 8080);
        QCOMPARE(second->proxy_user_lineEdit->text(), QStringLiteral("proxy-user"));
        QCOMPARE(second->download_user_lineEdit->text(), QStringLiteral("download-user"));
        QCOMPARE(second->proxy_pass_lineEdit->text(), QString());
        QCOMPARE(second->download_pass_lineEdit->text(), QString());
        QVERIFY(!second->proxy_checkBox->isChecked());
        QVERIFY(!second->download_checkBox->isChecked());
        QVERIFY(!second->change_name_checkBox->isChecked());
        QCOMPARE(second->change_name_lineEdit->text(), QString());
        // Closed here so that the store is written before the file is read below.
        second->close();

        // Flushes to disk so the raw file reflects everything written.
        m_store.sync();
        const QByteArray settingsFile = TestHome::readFile(m_store.fileName());
        QVERIFY(settingsFile.contains("proxy-user"));
        // Neither password may appear in the settings file or in the log.
        for (const QString &secret : {proxySecret, downloadSecret}) {
            QVERIFY(!settingsFile.contains(secret.toUtf8()));
            QVERIFY(!TestHome::readFile(logFilePath()).contains(secret.toUtf8()));
        }
    }

    void geometryIsStoredOnClose() {
        AddLinkWindow *dialog = open();
        dialog->resize(600, 480);
        dialog->move(120, 80);
        dialog->close();
        // A second QSettings for the same organization and application reads the values that close
        // stored.
        QSettings reread(QStringLiteral("marrowvale_download_manager"),
                         QStringLiteral("marrowvale"));
        QCOMPARE(reread.value(QStringLiteral("AddLinkWindow/size")).toSize(), QSize(600, 480));
        QCOMPARE(reread.value(QStringLiteral("AddLinkWindow/position")).toPoint(), QPoint(120, 80));
        // A new dialog takes the stored size and position instead of the 520×425 at 300,300
        // default.
        AddLinkWindow *again = open();
        QCOMPARE(again->size(), QSize(600, 480));
        QCOMPARE(again->pos(), QPoint(120, 80));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestAddLink)
#include "tst_addlink.moc"
