// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window over a real main window with its engine and a real
// settings file.
#include "addlink.h"
#include "after_download.h"
#include "external_process.h"
#include "folder_change.h"
#include "guitestmain.h"
#include "setting.h"
#include "settings.h"
#include "startup.h"
#include "window_fixture.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTableWidget>
#include <QToolBar>

#include <functional>

using PrefsAction = std::function<void(PreferencesWindow *)>;
// Registers the std::function type with Qt's meta-type system so the data functions can put
// actions that change the preferences window into QTest data columns.
Q_DECLARE_METATYPE(PrefsAction)

namespace {

// What an icon shows at 24 px, to compare with what a theme's SVG shows.
QImage drawn(const QIcon &icon) {
    // Converting to ARGB32 puts both sides of a comparison in one pixel format, because QCOMPARE
    // on QImage also compares formats. Rendering at a fixed 24 px makes an icon and the theme's
    // SVG comparable pixel for pixel.
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    // A file that cannot be opened yields an empty array, so a missing file and an empty file give
    // the same bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types text into a number box as a user does, over what it shows.
void typeInto(QSpinBox *box, const QString &text) {
    // Selecting all and then pressing Delete empties the box first, so the typed text replaces
    // what it showed. For example, "80" typed over a shown port reads "80", not the old number
    // followed by 80.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Typing key by key sends the text through the box's own input handling, as a user's keys
    // would be, rather than setting a value directly.
    QTest::keyClicks(box, text);
}

// chattr +i: the store's folder and file refuse writes, root's too.
bool setImmutable(const QStringList &paths, bool on) {
    // Paths are changed in list order, and the loop returns false at the first one chattr fails
    // on, leaving earlier paths as they were set. It returns true only when every path succeeded,
    // which includes an empty list.
    for (const QString &path : paths) {
        if (!ExternalProcess::run(QStringLiteral("chattr"),
                                  {on ? QStringLiteral("+i") : QStringLiteral("-i"), path})
                 .succeeded())
            return false;
    }
    return true;
}

} // namespace

// Each case fills the store, opens the main window, opens preferences through openPrefs, changes
// boxes, and presses "OK" through pressOk, which collects every message box in m_boxes. m_prefs is
// a QPointer, so it turns null once the window is deleted; the tests read "!m_prefs" as "the
// window closed".
class TestSetting : public QObject, protected WindowFixture::WindowTest {
    Q_OBJECT

    QPointer<PreferencesWindow> m_prefs;
    // Texts of the message boxes answered since the last pressOk.
    QStringList m_boxes;

    // A store whose every value is among its box's entries, with an
    // installed font: opening and "OK" change nothing.
    void startWithSettledStore(const QVariantMap &more = {}) {
        startCase();
        // The extra keys are written before the fixed ones below, so an extra "style",
        // "color-scheme", "icons", "font" or "sound-volume" entry would be overwritten.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            m_store.setValue(QStringLiteral("settings/") + it.key(), it.value());
        m_store.setValue(QStringLiteral("settings/style"), QStringLiteral("Fusion"));
        m_store.setValue(QStringLiteral("settings/color-scheme"), QStringLiteral("Dark Fusion"));
        m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
        m_store.setValue(QStringLiteral("settings/font"), QFontComboBox().currentFont().family());
        // Stores 100, which the tests expect to show on the dial as 99 and to be stored back as
        // "99" after "OK", with no restart message.
        m_store.setValue(QStringLiteral("settings/sound-volume"), 100);
        // The store is synced before the window opens, so the window starts from what these lines
        // wrote.
        m_store.sync();
        openReadyWindow();
    }

    PreferencesWindow *openPrefs() {
        m_window->openPreferences();
        // qobject_cast yields null if the main window holds no PreferencesWindow. A second call
        // while one is open returns the same object, as oneWindowAtATime checks.
        m_prefs = qobject_cast<PreferencesWindow *>(m_window->preferenceswindow.data());
        return m_prefs;
    }

    // Presses "OK", answering every box it shows; their texts in m_boxes.
    void pressOk() {
        // Clearing first makes m_boxes hold only the boxes that this press brought.
        m_boxes.clear();
        // The timer must stay alive while the click runs. It is destroyed when pressOk returns,
        // which ends the polling.
        std::unique_ptr<QTimer> answering = answerEveryBox();
        // The click runs synchronously. Each message box it opens runs its own event loop, in
        // which the 20 ms timer fires and accepts it, so the click returns only after every box
        // has been answered.
        m_prefs->ok_pushButton->click();
        // Runs pending deleteLater calls, so a window that closed itself on "OK" is really deleted
        // and m_prefs reads null when the test checks it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QTimer> answerEveryBox() {
        auto poll = std::make_unique<QTimer>();
        // The test object is the connection's context, so the lambda never runs once this object
        // is gone. A tick with no modal message box open does nothing.
        connect(poll.get(), &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Entries read "title|text", for example "Preferences|The download folder and the
                // temporary download folder must differ.", which is the form the tests compare
                // against.
                m_boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                box->accept();
            }
        });
        // Polls every 20 ms. The caller owns the returned timer, so the caller's scope decides how
        // long boxes are answered.
        poll->start(20);
        return poll;
    }

    QString storeFile() const { return m_store.fileName(); }

    // The "settings" group as the file holds it now.
    QMap<QString, QString> settingsGroup() const {
        // Reads the store's file through a QSettings object of its own, in INI format.
        QSettings file(storeFile(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("settings"));
        QMap<QString, QString> values;
        for (const QString &key : file.allKeys()) {
            const QVariant value = file.value(key);
            // String lists are joined with ", ", so a stored wait-queue of ["0", "0"] reads "0,
            // 0", the form that defaults expects.
            values.insert(key, value.type() == QVariant::StringList
                                   ? value.toStringList().join(QStringLiteral(", "))
                                   : value.toString());
        }
        return values;
    }

private slots:
    // The program's folders are made once for all cases.
    void initTestCase() { WindowFixture::makeProgramFolders(); }
    void cleanup() {
        // Some cases leave the preferences window open, for example on refused input, so it is
        // deleted here before endCase.
        if (m_prefs)
            delete m_prefs;
        endCase();
    }

    // Each row maps a style, a colour scheme and a toolbar icon size to the themes offered. Larger
    // sizes keep only a leading part of the list. For example, Dark Fusion at 48 keeps dark.mid(0,
    // 1), that is "Breeze-Dark" alone, and Windows at 64 keeps the first three of the five other
    // themes.
    void offeredThemes_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("themes");
        const QStringList dark{QStringLiteral("Breeze-Dark"), QStringLiteral("Papirus-Dark")};
        const QStringList light{QStringLiteral("Breeze"), QStringLiteral("Papirus"),
                                QStringLiteral("Papirus-Light")};
        const QStringList other{QStringLiteral("Breeze"), QStringLiteral("Breeze-Dark"),
                                QStringLiteral("Papirus"), QStringLiteral("Papirus-Dark"),
                                QStringLiteral("Papirus-Light")};
        QTest::newRow("dark fusion, small")
            << QStringLiteral("Fusion") << QStringLiteral("Dark Fusion") << 32 << dark;
        QTest::newRow("dark fusion, 48")
            << QStringLiteral("Fusion") << QStringLiteral("Dark Fusion") << 48
            << QStringList(dark.mid(0, 1));
        // Adwaita-Dark with the "System" scheme is offered the same dark list as Dark Fusion.
        QTest::newRow("adwaita-dark")
            << QStringLiteral("Adwaita-Dark") << QStringLiteral("System") << 24 << dark;
        QTest::newRow("light fusion, small")
            << QStringLiteral("Fusion") << QStringLiteral("Light Fusion") << 16 << light;
        QTest::newRow("light fusion, 128")
            << QStringLiteral("Fusion") << QStringLiteral("Light Fusion") << 128
            << QStringList(light.mid(0, 2));
        // The macintosh style is offered the light list.
        QTest::newRow("macintosh")
            << QStringLiteral("macintosh") << QStringLiteral("System") << 32 << light;
        QTest::newRow("other, small")
            << QStringLiteral("Windows") << QStringLiteral("System") << 32 << other;
        QTest::newRow("other, 64") << QStringLiteral("Windows") << QStringLiteral("System") << 64
                                   << QStringList(other.mid(0, 3));
        // The scheme counts only with Fusion.
        QTest::newRow("dark scheme, other style")
            << QStringLiteral("Windows") << QStringLiteral("Dark Fusion") << 32 << other;
    }
    void offeredThemes() {
        QFETCH(QString, style);
        QFETCH(QString, scheme);
        QFETCH(int, size);
        QFETCH(QStringList, themes);
        // Compares the whole list, so the order of the themes counts as well as which ones appear.
        QCOMPARE(offeredIconThemes(style, scheme, size), themes);
    }

    void stylesAndSchemes() {
        // The expectation is that "gtk2" and "GTK+" are dropped, the order of the rest is kept,
        // and "System" is appended at the end.
        QCOMPARE(offeredStyles({QStringLiteral("Fusion"), QStringLiteral("gtk2"),
                                QStringLiteral("GTK+"), QStringLiteral("Windows")}),
                 QStringList({QStringLiteral("Fusion"), QStringLiteral("Windows"),
                              QStringLiteral("System")}));
        // Fusion is offered two schemes, while every other style checked here gets only "System".
        QCOMPARE(offeredColorSchemes(QStringLiteral("Fusion")),
                 QStringList({QStringLiteral("Dark Fusion"), QStringLiteral("Light Fusion")}));
        QCOMPARE(offeredColorSchemes(QStringLiteral("Windows")),
                 QStringList{QStringLiteral("System")});
    }

    // Opening fills the boxes from the store; another style than Fusion
    // leaves "System" alone, disabled.
    void openingFillsFromStore() {
        startWithSettledStore();
        // These keys are written after the main window opened but before preferences open, so the
        // boxes must take them from the store at the moment of opening.
        m_store.setValue(QStringLiteral("settings/max-tries"), 7);
        // The hour and the zero-padded minute ["2", "05"] are expected to come out as QTime(2, 5).
        m_store.setValue(QStringLiteral("settings/wait-queue"),
                         QStringList{QStringLiteral("2"), QStringLiteral("05")});
        // "no" unticks column 4, while column 3, which has no stored value, stays ticked.
        m_store.setValue(QStringLiteral("settings/column4"), QStringLiteral("no"));
        // A non-number for max_links is expected to leave the spin box at 1.
        m_store.setValue(QStringLiteral("settings/video_finder/max_links"), QStringLiteral("x"));
        m_store.sync();
        PreferencesWindow *prefs = openPrefs();
        QCOMPARE(prefs->windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(prefs->setting_tabWidget->currentIndex(), 3);
        QCOMPARE(prefs->tries_spinBox->value(), 7);
        QCOMPARE(prefs->wait_queue_time->time(), QTime(2, 5));
        QVERIFY(!prefs->column_checkBoxes.at(4)->isChecked());
        QVERIFY(prefs->column_checkBoxes.at(3)->isChecked());
        QCOMPARE(prefs->max_links_spinBox->value(), 1);
        // The dial is expected to show 99 while the label reads the stored 100.
        QCOMPARE(prefs->volume_dial->value(), 99);
        QCOMPARE(prefs->volume_label->text(), QStringLiteral("Volume : 100"));
        QCOMPARE(prefs->color_comboBox->currentText(), QStringLiteral("Dark Fusion"));
        QVERIFY(prefs->color_comboBox->isEnabled());
        // Hidden on Linux.
        QVERIFY(prefs->aria2_path_checkBox->isHidden());
        QCOMPARE(prefs->shortcut_table->item(0, 1)->text(), QStringLiteral("Ctrl+Q"));

        // Switching to a style other than Fusion must shrink the scheme box to the single disabled
        // entry "System".
        const int other = prefs->style_comboBox->findText(QStringLiteral("Windows"));
        QVERIFY(other >= 0);
        prefs->style_comboBox->setCurrentIndex(other);
        QCOMPARE(prefs->color_comboBox->count(), 1);
        QCOMPARE(prefs->color_comboBox->currentText(), QStringLiteral("System"));
        QVERIFY(!prefs->color_comboBox->isEnabled());
        // The theme of the opening stays chosen while it is offered.
        QCOMPARE(prefs->icon_comboBox->currentText(), QStringLiteral("Breeze-Dark"));
    }

    // As a user would: with an add-link and an after-download dialog open,
    // "Papirus" at 48 reaches every open window's buttons and both toolbars.
    void newIconThemeReachesOpenWindows() {
        startWithSettledStore();
        // With Windows as the style, the icon list is the full "other" list rather than the one
        // filtered for the dark scheme.
        m_store.setValue(QStringLiteral("settings/style"), QStringLiteral("Windows"));
        m_store.setValue(QStringLiteral("settings/color-scheme"), QStringLiteral("System"));
        m_store.sync();
        m_window->show();
        m_window->addLinkButtonPressed();
        // The window the button just opened is taken from the end of the list.
        auto *addLink = qobject_cast<AddLinkWindow *>(m_window->addlinkwindows_list.last().data());
        QVERIFY(addLink);
        // A stored download with gid 1 gives the after-download window a record to show.
        storeSingleDownload(DbFixtures::gid(1), QStringLiteral("/one.zip"));
        auto *after =
            new AfterDownloadWindow(nullptr,
                                    {{QStringLiteral("gid"), DbFixtures::gid(1)},
                                     {QStringLiteral("file_name"), QStringLiteral("one.zip")}},
                                    m_window->marrowvale_setting, *m_window->marrowvale_db);
        // Appending the window to the main window's list is what the test relies on for the theme
        // change to reach it.
        m_window->afterdownload_list.append(after);
        after->show();

        PreferencesWindow *prefs = openPrefs();
        // The size is set before the theme because the size narrows the offered list. At 48 the
        // other list keeps Breeze, Breeze-Dark and Papirus, so Papirus-Dark is missing from it.
        prefs->toolbar_icon_size_comboBox->setCurrentText(QStringLiteral("48"));
        QCOMPARE(prefs->icon_comboBox->findText(QStringLiteral("Papirus-Dark")), -1);
        prefs->icon_comboBox->setCurrentText(QStringLiteral("Papirus"));
        pressOk();
        // Joining the texts into one string makes any unexpected box show its text in the failure
        // message.
        QCOMPARE(m_boxes.join(QLatin1Char('\n')), QString());
        QVERIFY(!m_prefs);

        // Renders ":/Papirus/<name>.svg" at 24 px, the same way drawn renders the button icons it
        // is compared with.
        const auto svg = [](const char *name) {
            return drawn(
                QIcon(QStringLiteral(":/Papirus/") + QLatin1String(name) + QStringLiteral(".svg")));
        };
        QCOMPARE(drawn(addLink->ok_pushButton->icon()), svg("ok"));
        QCOMPARE(drawn(after->ok_pushButton->icon()), svg("ok"));
        QCOMPARE(drawn(m_window->addlinkAction->icon()), svg("add"));
        QCOMPARE(drawn(m_window->qmenu->icon()), svg("menu"));
        QCOMPARE(m_window->toolBar->iconSize(), QSize(48, 48));
        QCOMPARE(m_window->toolBar2->iconSize(), QSize(48, 48));
        QCOMPARE(m_store.value(QStringLiteral("settings/icons")).toString(),
                 QStringLiteral("Papirus"));
        // Both dialogs are deleted here, at the end of the case.
        delete after;
        delete addLink;
    }

    void restartMessage_data() {
        QTest::addColumn<QString>("storedFont");
        QTest::addColumn<PrefsAction>("change");
        QTest::addColumn<bool>("restart");
        const PrefsAction none = [](PreferencesWindow *) {};
        // Volume 100 turns into 99 on "OK", yet no restart message is expected.
        QTest::newRow("nothing changed, volume 100 included") << QString() << none << false;
        // An icon theme change alone takes effect at once, so no restart message is expected.
        QTest::newRow("icon theme only") << QString() << PrefsAction([](PreferencesWindow *prefs) {
            prefs->icon_comboBox->setCurrentText(QStringLiteral("Papirus-Dark"));
        }) << false;
        QTest::newRow("RPC port") << QString() << PrefsAction([](PreferencesWindow *prefs) {
            // A free port lets the port check pass, so the only box is the restart message.
            prefs->rpc_port_spinbox->setValue(TestHome::freePort());
        }) << true;
        QTest::newRow("style") << QString() << PrefsAction([](PreferencesWindow *prefs) {
            prefs->style_comboBox->setCurrentText(QStringLiteral("Windows"));
        }) << true;
        QTest::newRow("language") << QString() << PrefsAction([](PreferencesWindow *prefs) {
            prefs->lang_comboBox->setCurrentIndex(
                prefs->lang_comboBox->findData(QStringLiteral("fr_FR")));
        }) << true;
        // A stored family that is not installed brings the restart message and is expected to be
        // replaced by another family.
        QTest::newRow("a font that is not installed")
            << QStringLiteral("No Such Family 9") << none << true;
    }
    void restartMessage() {
        QFETCH(QString, storedFont);
        QFETCH(PrefsAction, change);
        QFETCH(bool, restart);
        startWithSettledStore();
        // An empty storedFont means the installed family set by startWithSettledStore stays in the
        // store.
        if (!storedFont.isEmpty()) {
            m_store.setValue(QStringLiteral("settings/font"), storedFont);
            m_store.sync();
        }
        change(openPrefs());
        pressOk();
        // The expected box, in the "title|text" form that pressOk records.
        const QString box = QStringLiteral("Restart Marrowvale!|<b><center>Restart Marrowvale "
                                           "Please!</center></b><br><center>Some changes take "
                                           "effect after restarting Marrowvale</center>");
        QCOMPARE(m_boxes, restart ? QStringList{box} : QStringList());
        QVERIFY(!m_prefs);
        // Every row expects the stored 100 to be saved back as "99".
        QCOMPARE(m_store.value(QStringLiteral("settings/sound-volume")).toString(),
                 QStringLiteral("99"));
        if (!storedFont.isEmpty())
            QVERIFY(m_store.value(QStringLiteral("settings/font")).toString() != storedFont);
    }

    // Each row spoils one field and gives the single message that "OK" must show. The case then
    // checks that the window stays open and the file is untouched.
    void badInputIsRefused_data() {
        QTest::addColumn<PrefsAction>("spoil");
        QTest::addColumn<QString>("message");
        QTest::newRow("a number box with an unacceptable text")
            << PrefsAction([](PreferencesWindow *prefs) {
                   typeInto(prefs->rpc_port_spinbox, QStringLiteral("80"));
               })
            << QStringLiteral("RPC port number: \"80\" is not an acceptable number.");
        QTest::newRow("a changed port another program listens on")
            << PrefsAction([this](PreferencesWindow *prefs) {
                   // The test's own server listens on this port, so choosing it must be refused.
                   // The lambda captures this to reach m_server.
                   prefs->rpc_port_spinbox->setValue(m_server.port());
               })
            << QStringLiteral("Another program listens on port %1: choose another RPC port number.")
                   .arg(m_server.port());
        QTest::newRow("an aria2c path that is no executable")
            << PrefsAction([](PreferencesWindow *prefs) {
                   prefs->aria2_path_checkBox->setChecked(true);
                   // The home folder exists but is a folder, not an executable file.
                   prefs->aria2_path_lineEdit->setText(QDir::homePath());
               })
            << QStringLiteral("Aria2 path: \"%1\" is not an executable file.")
                   .arg(QDir::homePath());
        QTest::newRow("a download folder under a file")
            << PrefsAction([](PreferencesWindow *prefs) {
                   // "a-file" is made as a plain file by badInputIsRefused, so no folder can be
                   // created below it.
                   prefs->download_folder_lineEdit->setText(
                       QDir::home().filePath(QStringLiteral("a-file/Downloads")));
               })
            << QStringLiteral("Download Folder: \"%1\" is missing and cannot be made, or cannot "
                              "be written.")
                   .arg(QDir::home().filePath(QStringLiteral("a-file/Downloads")));
        QTest::newRow("the download folder as temporary folder")
            << PrefsAction([](PreferencesWindow *prefs) {
                   // A trailing slash must still count as the same folder as the download folder.
                   prefs->temp_download_lineEdit->setText(prefs->download_folder_lineEdit->text() +
                                                          QStringLiteral("/"));
               })
            << QStringLiteral("The download folder and the temporary download folder must differ.");
        // The store is made read-only below.
        QTest::newRow("a store that cannot be written")
            << PrefsAction([](PreferencesWindow *prefs) {
                   // A harmless change, so the only failure left is the read-only store.
                   prefs->icon_comboBox->setCurrentText(QStringLiteral("Papirus-Dark"));
               })
            << QStringLiteral("The settings cannot be written: %1").arg(storeFile());
    }
    void badInputIsRefused() {
        QFETCH(PrefsAction, spoil);
        QFETCH(QString, message);
        startWithSettledStore();
        // Creates the empty file that the "download folder under a file" row builds its path on.
        QFile file(QDir::home().filePath(QStringLiteral("a-file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The bytes are taken before the window opens, so any write made by opening or by "OK"
        // would show up in the comparison.
        const QByteArray before = fileBytes(storeFile());
        PreferencesWindow *prefs = openPrefs();
        spoil(prefs);
        // The folder comes before the file in this list, so setImmutable changes the folder first.
        const QStringList store{QFileInfo(storeFile()).path(), storeFile()};
        // Only the row whose tag starts with "a store" makes the store immutable. The case is
        // skipped when chattr fails, for example when it lacks the right to do so.
        if (QByteArray(QTest::currentDataTag()).startsWith("a store") && !setImmutable(store, true))
            QSKIP("chattr cannot make the store read-only here");
        pressOk();
        // Runs for every row, and its result is not checked.
        setImmutable(store, false);
        // Exactly one box is expected, titled "Preferences" and carrying the row's message.
        QCOMPARE(m_boxes, QStringList{QStringLiteral("Preferences|") + message});
        QVERIFY(m_prefs && m_prefs->isVisible());
        QCOMPARE(fileBytes(storeFile()), before);
    }

    // A list box without a choice keeps its key; the queue wait goes in
    // Latin digits while the field shows Persian ones.
    void mends() {
        // The language is the one the program started in.
        startWithSettledStore({{QStringLiteral("notification"), QStringLiteral("Bubbles")},
                               {QStringLiteral("toolbar_icon_size"), QStringLiteral("20")},
                               {QStringLiteral("locale"), QStringLiteral("fa_IR")},
                               {QStringLiteral("wait-queue"),
                                QStringList{QStringLiteral("1"), QStringLiteral("25")}}});
        PreferencesWindow *prefs = openPrefs();
        QCOMPARE(prefs->notification_comboBox->currentIndex(), -1);
        // The stored ["1", "25"] is expected to show as 1:25 in Persian digits, because the
        // program started in fa_IR.
        QCOMPARE(prefs->wait_queue_time->text(), QStringLiteral("\u06F1:\u06F2\u06F5"));
        pressOk();
        // Syncs m_store with the file, so the reads below see what "OK" wrote.
        m_store.sync();
        QCOMPARE(m_store.value(QStringLiteral("settings/notification")).toString(),
                 QStringLiteral("Bubbles"));
        QCOMPARE(m_store.value(QStringLiteral("settings/toolbar_icon_size")).toString(),
                 QStringLiteral("20"));
        QCOMPARE(m_store.value(QStringLiteral("settings/locale")).toString(),
                 QStringLiteral("fa_IR"));
        QCOMPARE(m_store.value(QStringLiteral("settings/wait-queue")).toStringList(),
                 QStringList({QStringLiteral("1"), QStringLiteral("25")}));
    }

    // Modifiers alone are no capture; the key goes to the row that was
    // double-clicked, though the selection moved; a used one is refused.
    void keyCapture() {
        startWithSettledStore();
        PreferencesWindow *prefs = openPrefs();
        prefs->show();
        QTableWidget *table = prefs->shortcut_table;
        // Row 2 is selected before the capture window opens, and that is the row the key must go
        // to.
        table->selectRow(2);
        prefs->showCaptureKeyboardWindow();
        auto *capture =
            qobject_cast<KeyCapturingWindow *>(m_window->capturekeywindows_list.last().data());
        QVERIFY(capture);
        // Ctrl pressed alone must leave the label empty.
        QTest::keyClick(capture, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(capture->show_label->text(), QString());
        QTest::keyClick(capture, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(capture->show_label->text(), QStringLiteral("Ctrl+Shift+K"));
        // The selection moves to row 5 before "OK", and the key must still land in row 2.
        table->selectRow(5);
        capture->ok_pushButton->click();
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("Ctrl+Shift+K"));
        QCOMPARE(table->item(5, 1)->text(), QStringLiteral("Ctrl+Down"));

        m_boxes.clear();
        {
            std::unique_ptr<QTimer> answering = answerEveryBox();
            // "Ctrl+Q" is already the shortcut of row 0, so giving it to row 3 must be refused
            // with one box, and row 3 keeps "Ctrl+D".
            prefs->callBack(QStringLiteral("Ctrl+Q"), 3);
        }
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("This shortcut has been used before!")));
        QCOMPARE(table->item(3, 1)->text(), QStringLiteral("Ctrl+D"));

        pressOk();
        // The key captured for row 2 is expected to become the remove-selected action's shortcut
        // and to be stored under shortcuts/remove_shortcut.
        QCOMPARE(m_window->removeSelectedAction_shortcut->key(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+K")));
        QCOMPARE(m_store.value(QStringLiteral("settings/shortcuts/remove_shortcut")).toString(),
                 QStringLiteral("Ctrl+Shift+K"));
    }

    // The capture window goes with its preferences window: nothing is left
    // whose "OK" would reach it.
    void captureClosesWithPreferences() {
        startWithSettledStore();
        // Snapshot of the group, taken before the window opens.
        const QMap<QString, QString> before = settingsGroup();
        PreferencesWindow *prefs = openPrefs();
        prefs->shortcut_table->selectRow(0);
        prefs->showCaptureKeyboardWindow();
        QPointer<QWidget> capture = m_window->capturekeywindows_list.last();
        // Ctrl+J is captured but never confirmed with the capture window's "OK".
        QTest::keyClick(capture.data(), Qt::Key_J, Qt::ControlModifier);
        prefs->cancel_pushButton->click();
        // Deletion is deferred, so the check is retried until the window is gone.
        QTRY_VERIFY(!m_prefs);
        QVERIFY(!capture);
        // The quit shortcut must still be Ctrl+Q after the cancel.
        QCOMPARE(m_window->exitAction_shortcut->key(), QKeySequence(QStringLiteral("Ctrl+Q")));
        // Closing stores only the geometry.
        QCOMPARE(settingsGroup(), before);
    }

    void defaults() {
        // With the default port held by another program, "OK" would refuse the defaults, so the
        // case is skipped.
        if (portTaken(Settings::defaults().value(QStringLiteral("rpc-port")).toInt()))
            QSKIP("another program holds the default RPC port");
        startWithSettledStore();
        // Values that differ from the defaults, so restoring them is visible.
        m_store.setValue(QStringLiteral("settings/max-tries"), 9);
        m_store.setValue(QStringLiteral("settings/column7"), QStringLiteral("no"));
        m_store.setValue(QStringLiteral("settings/shortcuts/quit_shortcut"),
                         QStringLiteral("Ctrl+K"));
        m_store.sync();
        const QMap<QString, QString> before = settingsGroup();
        // Defaults followed by Cancel must leave the stored group as it was.
        openPrefs()->defaultsPushButtonPressed();
        m_prefs->cancel_pushButton->click();
        QTRY_VERIFY(!m_prefs);
        QCOMPARE(settingsGroup(), before);

        openPrefs()->defaultsPushButtonPressed();
        // The default family when installed, else the one the list shows.
        const QString font = m_prefs->fontComboBox->currentFont().family();
        pressOk();
        // The single box is the restart message.
        QCOMPARE(m_boxes.size(), 1); // the restart message
        // The folders are stored once their files have moved.
        const DefaultSettings defaults = Settings::defaults();
        // Waits up to 20 s, because the folder keys are stored only after the files have moved.
        QTRY_COMPARE_WITH_TIMEOUT(settingsGroup().value(QStringLiteral("download_path_temp")),
                                  defaults.value(QStringLiteral("download_path_temp")).toString(),
                                  20000);
        const QMap<QString, QString> after = settingsGroup();
        // Every default key must be stored as its default except three: wait-queue, stored as a
        // list that reads "0, 0"; sound-volume, which ends at 99; and the font, which is whichever
        // family the box showed.
        for (const auto &[key, value] : defaults) {
            QString expected = value.toString();
            if (key == QLatin1String("wait-queue"))
                expected = QStringLiteral("0, 0");
            else if (key == QLatin1String("sound-volume"))
                expected = QStringLiteral("99"); // the dial's range ends there
            else if (key == QLatin1String("font"))
                expected = font;
            // Putting "key=" in front of both sides makes a failure name the key that differs.
            QCOMPARE(qPrintable(key + QLatin1Char('=') + after.value(key)),
                     qPrintable(key + QLatin1Char('=') + expected));
        }
    }

    // Tick, "OK": the entry is there; untick: it is gone. A file where the
    // autostart folder belongs: the message, and "startup" says "no".
    void startAtLogin() {
        startWithSettledStore();
        const QString entry =
            QDir::home().filePath(QStringLiteral(".config/autostart/marrowvale.desktop"));
        // Ticking and pressing "OK" is expected to write a desktop entry matching
        // startupDesktopEntry() and to store "yes".
        openPrefs()->startup_checkbox->setChecked(true);
        pressOk();
        QCOMPARE(m_boxes.join(QLatin1Char('\n')), QString());
        QCOMPARE(QString::fromUtf8(fileBytes(entry)), startupDesktopEntry());
        QCOMPARE(Settings::text(QStringLiteral("startup")), QStringLiteral("yes"));

        openPrefs();
        QVERIFY(m_prefs->startup_checkbox->isChecked());
        // Unticking is expected to remove the entry and store "no".
        m_prefs->startup_checkbox->setChecked(false);
        pressOk();
        QVERIFY(!QFileInfo::exists(entry));
        QCOMPARE(Settings::text(QStringLiteral("startup")), QStringLiteral("no"));

        // Replacing the autostart folder with a plain file makes it impossible to write the entry.
        const QString folder = QFileInfo(entry).path();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        openPrefs()->startup_checkbox->setChecked(true);
        pressOk();
        QCOMPARE(m_boxes,
                 QStringList{QStringLiteral("Preferences|Marrowvale could not be added to the "
                                            "programs that run at startup.")});
        QCOMPARE(Settings::text(QStringLiteral("startup")), QStringLiteral("no"));
        // Removes the blocking file at the end of the case.
        QFile::remove(folder);
    }

    // "OK" with a new temporary and download folder: the partial files of a
    // stopped download move, it follows the new download folder, and both
    // keys are stored once the files have moved.
    void okMovesToNewFolders() {
        startWithSettledStore();
        const QString id = DbFixtures::gid(1);
        storeSingleDownload(id, QStringLiteral("/one.zip"));
        const QString oldTemp = Settings::text(QStringLiteral("download_path_temp"));
        QDir().mkpath(oldTemp);
        // Two empty partial files in the old temporary folder. Each QFile closes when it goes out
        // of scope.
        for (const char *name : {"one.zip", "one.zip.aria2"}) {
            QFile partial(QDir(oldTemp).filePath(QLatin1String(name)));
            QVERIFY(partial.open(QIODevice::WriteOnly));
        }
        {
            // A separate database object, closed at the end of the block, marks the download as
            // stopped so that its files can move.
            MarrowvaleDB db;
            QVERIFY(
                db.updateDownloadTable({{{QStringLiteral("gid"), id},
                                         {QStringLiteral("file_name"), QStringLiteral("one.zip")},
                                         {QStringLiteral("status"), QStringLiteral("stopped")}}}));
        }
        const QString newTemp = QDir::home().filePath(QStringLiteral("new-temp"));
        const QString newDownload = QDir::home().filePath(QStringLiteral("new-downloads"));
        PreferencesWindow *prefs = openPrefs();
        prefs->temp_download_lineEdit->setText(newTemp);
        prefs->download_folder_lineEdit->setText(newDownload);
        pressOk();
        // Waits up to 20 s for the temporary folder key, which is stored once the move has
        // finished.
        QTRY_COMPARE_WITH_TIMEOUT(settingsGroup().value(QStringLiteral("download_path_temp")),
                                  newTemp, 20000);
        QCOMPARE(settingsGroup().value(QStringLiteral("download_path")), newDownload);
        for (const char *name : {"one.zip", "one.zip.aria2"}) {
            QVERIFY(QFile::exists(QDir(newTemp).filePath(QLatin1String(name))));
            QVERIFY(!QFile::exists(QDir(oldTemp).filePath(QLatin1String(name))));
        }
        // The download's record must now point at the new download folder.
        QCOMPARE(m_window->marrowvale_db->searchGidInAddLinkTable(id)
                     ->value(QStringLiteral("download_path"))
                     .toString(),
                 newDownload);
    }

    // While a download runs the temporary folder stays: "OK" says why and
    // stores nothing.
    void temporaryFolderStaysWhileDownloading() {
        startWithSettledStore();
        // A slow 8 MiB file keeps the download running while the preferences are changed.
        serveSlowFile(8 * 1024 * 1024);
        const QString id = DbFixtures::gid(2);
        storeSingleDownload(id, QStringLiteral("/slow.bin"));
        m_window->startDownloadLink(id);
        // Waits until FolderChange names a reason the temporary folder cannot change.
        QTRY_VERIFY_WITH_TIMEOUT(!FolderChange::temporaryFolderBlocker(m_window.get()).isEmpty(),
                                 20000);
        const QByteArray before = fileBytes(storeFile());
        PreferencesWindow *prefs = openPrefs();
        prefs->temp_download_lineEdit->setText(QDir::home().filePath(QStringLiteral("new-temp")));
        pressOk();
        // The one box must show exactly that reason.
        QCOMPARE(m_boxes, QStringList{QStringLiteral("Preferences|") +
                                      FolderChange::temporaryFolderBlocker(m_window.get())});
        QVERIFY(m_prefs && m_prefs->isVisible());
        QCOMPARE(fileBytes(storeFile()), before);
    }

    // A second open raises the window that is open; closing it shows a
    // hidden main window.
    void oneWindowAtATime() {
        startWithSettledStore();
        PreferencesWindow *first = openPrefs();
        // A second open must return the window that is already open.
        QCOMPARE(openPrefs(), first);
        QVERIFY(first->isVisible());
        // The main window is hidden so that closing the preferences can be seen to show it again.
        m_window->hide();
        first->close();
        QTRY_VERIFY(!m_prefs);
        QVERIFY(m_window->isVisible());
    }
};

MARROWVALE_GUI_TEST_MAIN(TestSetting)
#include "tst_setting.moc"
