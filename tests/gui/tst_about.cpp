// SPDX-License-Identifier: GPL-3.0-or-later
#include "about.h"
#include "buildconfig.h"
#include "guitestmain.h"
#include "stubs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>

class TestAbout : public QObject {
    Q_OBJECT

    QSettings m_store{QStringLiteral("marrowvale_download_manager"), QStringLiteral("marrowvale")};

private slots:
    // Clearing the saved geometry and direction before each test keeps what remembersTheLastClosed
    // and rightToLeft store from reaching the other tests.
    void init() {
        m_store.remove(QStringLiteral("AboutWindow"));
        m_store.remove(QStringLiteral("ui_direction"));
    }

    void tabsAndTexts() {
        AboutWindow window(&m_store);
        QCOMPARE(window.windowTitle(), QStringLiteral("About Marrowvale"));
        // With the AboutWindow group removed, the window opens at its default 545×375 size at
        // (300, 300).
        QCOMPARE(window.minimumSize(), QSize(545, 375));
        QCOMPARE(window.size(), QSize(545, 375));
        QCOMPARE(window.pos(), QPoint(300, 300));
        QStringList tabs;
        for (int i = 0; i < window.about_tabWidget->count(); ++i)
            tabs << window.about_tabWidget->tabText(i);
        QCOMPARE(tabs,
                 (QStringList{QStringLiteral("About Marrowvale"), QStringLiteral("Developers"),
                              QStringLiteral("Translators"), QStringLiteral("License")}));

        QVERIFY(window.icon_label); // the test's Qt reads SVG
        QCOMPARE(window.icon_label->pixmap(Qt::ReturnByValue).size(), QSize(64, 64));
        QCOMPARE(window.title_label->text(), QStringLiteral("Marrowvale Download Manager"));
        QVERIFY(window.title_label->font().bold());
        QCOMPARE(window.version_label->text(), QStringLiteral("Version " MARROWVALE_VERSION));
        QCOMPARE(window.developers_label->text(), QStringLiteral("Developers:"));
        QCOMPARE(window.name_label->text(), QStringLiteral("The Marrowvale team"));
        QCOMPARE(window.special_thanks_label->text(), QStringLiteral("Special thanks to:"));
        QVERIFY(window.special_thanks_label->font().bold());
        QVERIFY(window.license_textEdit->isReadOnly());
        QVERIFY(window.license_textEdit->toPlainText().contains(QLatin1String(
            "either version 3 of the License, or (at your option) any later version")));
        QVERIFY(!window.ok_pushButton->icon().isNull());
        QCOMPARE(window.ok_pushButton->text(), QStringLiteral("OK"));
    }

    // Every link opens its build-set address in the desktop's browser.
    void linksOpenInTheBrowser() {
        // The stubs record the programs started under the home folder; clear() before each link
        // leaves calls() with only that link's launch.
        StubPrograms stubs(QDir::homePath());
        AboutWindow window(&m_store);
        const QList<std::pair<QLabel *, QString>> links = {
            {window.site_label, QStringLiteral(MARROWVALE_HOME_PAGE)},
            {window.channel_label, QStringLiteral(MARROWVALE_CHAT_URL)},
            {window.social_label, QStringLiteral(MARROWVALE_SOCIAL_URL)},
            {window.contributors_label, QStringLiteral(MARROWVALE_CONTRIBUTORS_URL)}};
        for (const auto &[label, address] : links) {
            // The label's text must hold exactly href="address" for the build-set address.
            QVERIFY(label->text().contains(QStringLiteral("href=\"") + address + QLatin1Char('"')));
            stubs.clear();
            // The signal is emitted directly, so the test checks only the window's handling of the
            // link and not the click that produces it.
            emit label->linkActivated(address);
            QVERIFY(stubs.waitForCalls(1));
            QCOMPARE(stubs.calls(), (QList<QStringList>{{QStringLiteral("xdg-open"), address}}));
        }
    }

    // The list names one group per translation the program carries, each
    // naming the team; the window shows it whole.
    void translatorsFollowTheTranslations() {
        QFile resource(QStringLiteral(":/translators.txt"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QString raw = QString::fromUtf8(resource.readAll());
        // The pattern matches any LF not preceded by CR, so every line of the resource must end in
        // CRLF.
        QVERIFY(!raw.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        // Line ends are normalised to LF before splitting, so "\n\n" separates the groups.
        const QString text = QString(raw).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

        QStringList headings;
        for (const QString &group : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
            const QStringList lines = group.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Each group needs a heading ending in ':' followed by exactly one line, the team's
            // name.
            QVERIFY(lines.size() >= 2);
            QVERIFY2(lines.first().endsWith(QLatin1Char(':')), qPrintable(lines.first()));
            QCOMPARE(lines.mid(1), QStringList{QStringLiteral("The Marrowvale team")});
            headings << lines.first().chopped(1);
        }
        // "Chinese (China)" or "Spanish": the language's name, then maybe its country.
        QDirIterator qm(QStringLiteral(":/translations/locales"));
        int carried = 0;
        while (qm.hasNext()) {
            // The file name, less its first three and last three characters, is read as the locale
            // code.
            const QString code = qm.next().section(QLatin1Char('/'), -1).mid(3).chopped(3);
            const QString language = QLocale::languageToString(QLocale(code).language());
            int groups = 0;
            for (const QString &heading : headings)
                groups +=
                    heading == language || heading.startsWith(language + QStringLiteral(" ("));
            QVERIFY2(groups == 1, qPrintable(code));
            ++carried;
        }
        // Equal counts mean there is no group without a translation to match it.
        QCOMPARE(headings.size(), carried);

        AboutWindow window(&m_store);
        QVERIFY(window.translators_textEdit->isReadOnly());
        // The window must show the normalised text unchanged.
        QCOMPARE(window.translators_textEdit->toPlainText(), text);
    }

    // Persian and Arabic put the icon on the right of the texts.
    void rightToLeft() {
        // The direction is stored before construction, because the window reads it from m_store.
        m_store.setValue(QStringLiteral("ui_direction"), QStringLiteral("rtl"));
        AboutWindow window(&m_store);
        window.show();
        // Geometry is compared only after the window is exposed, once the layout has placed the
        // widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        // In right-to-left order the icon sits right of the title, and the OK button lies in the
        // left half.
        QVERIFY(window.icon_label->x() > window.title_label->x());
        QVERIFY(window.ok_pushButton->x() < window.width() / 2);
    }

    void remembersTheLastClosed() {
        auto *first = new AboutWindow(&m_store);
        first->show();
        first->move(150, 160);
        first->resize(600, 400);
        first->close();
        // The second window is built only after the first has been closed and must open at the
        // first one's last position and size, read back from m_store.
        AboutWindow second(&m_store);
        QCOMPARE(second.pos(), QPoint(150, 160));
        QCOMPARE(second.size(), QSize(600, 400));
    }

    void changeIcon() {
        AboutWindow window(&m_store);
        // An unknown theme leaves the OK button without an icon, while Papirus gives it one.
        window.changeIcon(QStringLiteral("No-Such-Theme"));
        QVERIFY(window.ok_pushButton->icon().isNull());
        window.changeIcon(QStringLiteral("Papirus"));
        QVERIFY(!window.ok_pushButton->icon().isNull());
    }
};

MARROWVALE_GUI_TEST_MAIN(TestAbout)
#include "tst_about.moc"
