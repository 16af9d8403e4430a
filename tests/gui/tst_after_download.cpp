// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_download.h"
#include "contexttranslator.h"
#include "db_fixtures.h"
#include "guitestmain.h"
#include "stubs.h"
#include "useful_tools.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>

// Qt Test runs init before and cleanup after each slot below, so every case starts from the same
// settings, the same finished file and a fresh database holding one completed download.
class TestAfterDownload : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};
    // Absolute path of the finished file, set by init; the buttons rows with fileExists false
    // delete it before the dialog opens.
    QString m_file;
    // Shared by the dialog's record and both database rows, so the dialog can find the add-link
    // row; noAddLinkRecordLeavesSaveAsEmpty swaps it for an id with no rows.
    const QString m_gid = QStringLiteral("0123456789abcdef");

    // The map the dialog is built from. It has no save path: opening expects the save-as field to
    // equal m_file, which only the add-link row holds.
    QVariantMap record() const {
        return {{QStringLiteral("gid"), m_gid},
                {QStringLiteral("link"), QStringLiteral("http://127.0.0.1:8080/a.zip")},
                {QStringLiteral("file_name"), QStringLiteral("a.zip")},
                {QStringLiteral("size"), QStringLiteral("1.46 GiB")}};
    }

    // Rebuilt by each init over a newly removed file and released in cleanup, so no case sees rows
    // left by another.
    std::unique_ptr<MarrowvaleDB> m_db;

private slots:
    // Clearing the whole store also drops any stored geometry, so opening sees the default size
    // and position; the icon theme set here is the one opening compares against.
    void init() {
        m_store.clear();
        m_store.setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("yes"));
        m_store.setValue(QStringLiteral("settings/icons"), QStringLiteral("Breeze-Dark"));
        // Writes to disk, so a second QSettings on the same names, as in the closing test, reads
        // these values.
        m_store.sync();
        const QString folder =
            QDir::home().filePath(QStringLiteral("Downloads/Marrowvale/Compressed"));
        QDir().mkpath(folder);
        // The dialog's save-as field is expected to show this exact path, taken from the add-link
        // row below.
        m_file = QDir(folder).filePath(QStringLiteral("a.zip"));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the file's existence matters to the open buttons; the QFile closes when init
        // returns.
        file.write("zip");

        // The add-link record as the completed download leaves it.
        QFile::remove(QDir::home().filePath(QStringLiteral("marrowvale.db")));
        m_db =
            std::make_unique<MarrowvaleDB>(QDir::home().filePath(QStringLiteral("marrowvale.db")));
        QVERIFY(m_db->createTables());
        // The download row is stored as complete, as the window would leave it after the transfer
        // ends.
        QVERIFY(m_db->insertInDownloadTable({DbFixtures::download(
            m_gid, QStringLiteral("Single Downloads"), QStringLiteral("complete"))}));
        DbRecord addLink = DbFixtures::addLink(m_gid);
        // The path stored here is the one the dialog must show, as the record map carries none.
        addLink.insert(QStringLiteral("download_path"), m_file);
        QVERIFY(m_db->insertInAddLinkTable({addLink}));
    }
    // Undoes the Linux/GNOME override that buttons sets, so later cases use the real platform.
    void cleanup() {
        clearOsAndDesktopOverride();
        m_db.reset();
    }

    // With the settings cleared, the dialog is expected at 570×290 at (300, 300) with 21-pixel
    // margins and the box unticked.
    void opening() {
        AfterDownloadWindow dialog(nullptr, record(), &m_store, *m_db);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("a.zip"));
        QCOMPARE(dialog.complete_label->text(), QStringLiteral("<b>Download Completed!</b>"));
        QCOMPARE(dialog.file_name_label->text(), QStringLiteral("<b>File name</b>: a.zip"));
        QCOMPARE(dialog.size_label->text(), QStringLiteral("<b>Size</b>: 1.46 GiB"));
        // These two labels carry only the caption; the values sit in the disabled line edits
        // checked next.
        QCOMPARE(dialog.link_label->text(), QStringLiteral("<b>Link</b>: "));
        QCOMPARE(dialog.save_as_label->text(), QStringLiteral("<b>Save as</b>: "));
        QCOMPARE(dialog.link_lineEdit->text(), QStringLiteral("http://127.0.0.1:8080/a.zip"));
        // The tooltip is expected to mirror the field's full text, for the link and for the save
        // path alike.
        QCOMPARE(dialog.link_lineEdit->toolTip(), dialog.link_lineEdit->text());
        QCOMPARE(dialog.save_as_lineEdit->text(), m_file);
        QCOMPARE(dialog.save_as_lineEdit->toolTip(), m_file);
        QVERIFY(!dialog.link_lineEdit->isEnabled());
        QVERIFY(!dialog.save_as_lineEdit->isEnabled());
        QCOMPARE(dialog.open_pushButtun->text(), QStringLiteral("  Open File  "));
        QCOMPARE(dialog.open_folder_pushButtun->text(), QStringLiteral("Open Download Folder"));
        QCOMPARE(dialog.ok_pushButton->text(), QStringLiteral("   OK   "));
        QCOMPARE(dialog.dont_show_checkBox->text(),
                 QStringLiteral("Don't show this message again."));
        QVERIFY(!dialog.dont_show_checkBox->isChecked());
        QCOMPARE(dialog.layout()->contentsMargins(), QMargins(21, 21, 21, 21));
        QCOMPARE(dialog.size(), QSize(570, 290));
        QCOMPARE(dialog.pos(), QPoint(300, 300));

        // QIcon has no equality, so icons are compared as the 16×16 images they render.
        auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
        const QString theme = QStringLiteral("Breeze-Dark");
        QCOMPARE(picture(dialog.ok_pushButton->icon()),
                 picture(windowSetup::themeIcon(theme, QStringLiteral("ok"))));
        QCOMPARE(picture(dialog.open_folder_pushButtun->icon()),
                 picture(windowSetup::themeIcon(theme, QStringLiteral("folder"))));
        QCOMPARE(picture(dialog.open_pushButtun->icon()),
                 picture(windowSetup::themeIcon(theme, QStringLiteral("file"))));
        QVERIFY(!dialog.ok_pushButton->icon().isNull());
        // An unknown theme name is expected to leave the buttons with null icons rather than the
        // old ones.
        dialog.changeIcon(QStringLiteral("NoSuchTheme"));
        QVERIFY(dialog.ok_pushButton->icon().isNull());
    }

    // Expects each text to be prefixed with the context it was translated in: fixed texts use
    // after_download_ui_tr, texts built with values after_download_src_ui_tr.
    void translationContexts() {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        AfterDownloadWindow dialog(nullptr, record(), &m_store, *m_db);
        // Removing the translator right after construction proves the texts are set once, while
        // the dialog is being built.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog.complete_label->text(),
                 QStringLiteral("after_download_ui_tr|<b>Download Completed!</b>"));
        QCOMPARE(dialog.ok_pushButton->text(), QStringLiteral("after_download_ui_tr|   OK   "));
        QCOMPARE(dialog.file_name_label->text(),
                 QStringLiteral("after_download_src_ui_tr|<b>File name</b>: a.zip"));
        QCOMPARE(dialog.size_label->text(),
                 QStringLiteral("after_download_src_ui_tr|<b>Size</b>: 1.46 GiB"));
    }

    // Only OK with the box ticked switches the dialog off; each button closes
    // it, and the open buttons hand the file to the desktop when it exists.
    void buttons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("afterDialog");
        // m_file is only set by init, which runs after this data function, so rows name the file
        // with this placeholder and buttons swaps the real path in.
        const QString file = QStringLiteral("FILE");
        // Only this row expects the stored switch to become "no"; every other row leaves it "yes".
        QTest::newRow("OK ticked") << "ok_pushButton" << true << true << QStringList() << "no";
        QTest::newRow("OK unticked") << "ok_pushButton" << false << true << QStringList() << "yes";
        QTest::newRow("open file ticked") << "open_pushButtun" << true << true
                                          << QStringList{QStringLiteral("xdg-open"), file} << "yes";
        // On GNOME the folder button is expected to launch the file manager reported by xdg-mime,
        // passing the file itself.
        QTest::newRow("open folder selects the file")
            << "open_folder_pushButtun" << true << true
            << QStringList{QStringLiteral("nautilus"), file} << "yes";
        // With the file gone, neither open button may start any program, yet the dialog still
        // closes.
        QTest::newRow("open file of a vanished file")
            << "open_pushButtun" << false << false << QStringList() << "yes";
        QTest::newRow("open folder of a vanished file")
            << "open_folder_pushButtun" << false << false << QStringList() << "yes";
    }
    void buttons() {
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(bool, fileExists);
        QFETCH(QStringList, opened);
        QFETCH(QString, afterDialog);
        // Fixes the platform to Linux with GNOME, so the launched programs are the ones the rows
        // name.
        overrideOsAndDesktop(QStringLiteral("Linux"), QStringLiteral("GNOME"));
        StubPrograms stubs(QDir::homePath());
        // The stubbed xdg-mime answers with this desktop entry, which leads to the nautilus call
        // expected by the folder row.
        stubs.setOutput(QStringLiteral("xdg-mime"), QStringLiteral("org.gnome.nautilus.desktop"));
        if (!fileExists)
            QFile::remove(m_file);
        opened.replaceInStrings(QStringLiteral("FILE"), m_file);

        // A QPointer becomes null when the dialog is deleted, which is how the test sees that the
        // button closed it.
        QPointer<AfterDownloadWindow> dialog =
            new AfterDownloadWindow(nullptr, record(), &m_store, *m_db);
        dialog->show();
        // The box is set before the click, because the click is what reads it.
        dialog->dont_show_checkBox->setChecked(ticked);
        // Buttons are found by object name, so each row names the widget exactly as the dialog
        // declares it.
        dialog->findChild<QPushButton *>(button)->click();
        QTRY_VERIFY(dialog.isNull());

        // Syncing before the read makes the comparison use what the dialog stored, not an earlier
        // cached value.
        m_store.sync();
        QCOMPARE(m_store.value(QStringLiteral("settings/after-dialog")).toString(), afterDialog);
        if (opened.isEmpty()) {
            // When nothing should open, no stub call may arrive within 300 ms.
            QVERIFY(!stubs.waitForCalls(1, 300));
            return;
        }
        // The file-manager lookup runs xdg-mime first; waiting until the last call is something
        // else makes the check wait for the launch itself.
        QTRY_VERIFY(!stubs.calls().isEmpty() &&
                    stubs.calls().last().first() != QLatin1String("xdg-mime"));
        QCOMPARE(stubs.calls().last(), opened);
    }

    // Closing the window instead of pressing a button must keep "yes" even with the box ticked,
    // while the new size and position are still stored.
    void closingAnyOtherWayKeepsTheSettingAndStoresTheGeometry() {
        auto *dialog = new AfterDownloadWindow(nullptr, record(), &m_store, *m_db);
        dialog->show();
        dialog->dont_show_checkBox->setChecked(true);
        dialog->resize(640, 320);
        dialog->move(120, 80);
        dialog->close();

        // A separate QSettings object shows the values have reached the file, not just the
        // dialog's store.
        QSettings reread(QStringLiteral("marrowvale_download_manager"),
                         QStringLiteral("marrowvale"));
        QCOMPARE(reread.value(QStringLiteral("settings/after-dialog")).toString(),
                 QStringLiteral("yes"));
        QCOMPARE(reread.value(QStringLiteral("AfterDownloadWindow/size")).toSize(),
                 QSize(640, 320));
        QCOMPARE(reread.value(QStringLiteral("AfterDownloadWindow/position")).toPoint(),
                 QPoint(120, 80));

        // A new dialog on the same store must reopen at the saved 640×320 and (120, 80).
        AfterDownloadWindow again(nullptr, record(), &m_store, *m_db);
        QCOMPARE(again.size(), QSize(640, 320));
        QCOMPARE(again.pos(), QPoint(120, 80));
    }

    // Geometry stored as lists of number texts must be read too: ["600", "300"] becomes 600×300
    // and ["10", "20"] the point (10, 20).
    void geometryStoredAsNumberTexts() {
        m_store.setValue(QStringLiteral("AfterDownloadWindow/size"),
                         QStringList{QStringLiteral("600"), QStringLiteral("300")});
        m_store.setValue(QStringLiteral("AfterDownloadWindow/position"),
                         QStringList{QStringLiteral("10"), QStringLiteral("20")});
        AfterDownloadWindow dialog(nullptr, record(), &m_store, *m_db);
        QCOMPARE(dialog.size(), QSize(600, 300));
        QCOMPARE(dialog.pos(), QPoint(10, 20));
    }

    // A gid with no add-link row must leave the save-as field empty instead of failing.
    void noAddLinkRecordLeavesSaveAsEmpty() {
        QVariantMap unknown = record();
        unknown.insert(QStringLiteral("gid"), QStringLiteral("ffffffffffffffff"));
        AfterDownloadWindow dialog(nullptr, unknown, &m_store, *m_db);
        QVERIFY(dialog.save_as_lineEdit->text().isEmpty());
    }
};

// Expands to the test program's main for this class.
MARROWVALE_GUI_TEST_MAIN(TestAfterDownload)
#include "tst_after_download.moc"
