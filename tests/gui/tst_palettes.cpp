// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitestmain.h"
#include "palettes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Returns an empty string when the resource cannot be opened, so sheetImagesExist fails on its
// emptiness check and selectors finds no rules.
QString sheetText(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString withoutComments(QString sheet) {
    return sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                           QRegularExpression::DotMatchesEverythingOption));
}

// Each rule's selector list, in order.
QStringList selectors(const QString &sheet) {
    QStringList found;
    // Captures each brace-free run that ends at a "{", so declarations, which end at "}", are
    // never taken; simplified turns "QPushButton,\n  QComboBox" into "QPushButton, QComboBox", so
    // line breaks do not affect comparisons.
    QRegularExpressionMatchIterator rules =
        QRegularExpression(QStringLiteral("([^{}]+)\\{")).globalMatch(withoutComments(sheet));
    while (rules.hasNext())
        found << rules.next().captured(1).simplified();
    return found;
}

// Qt warns about a sheet it cannot parse, mentions an unknown property
// only as debug output, and goes on without them; these tests turn both
// into failures.
QStringList &caughtWarnings() {
    // A function-local static keeps the list across test functions; cleanup empties it after each
    // one.
    static QStringList warnings;
    return warnings;
}

// Holds the handler that qInstallMessageHandler returned in initTestCase; catchWarnings passes
// every message on to it.
QtMessageHandler previousHandler = nullptr;

// Records warnings and "Unknown property" debug lines, then forwards the message so it still
// appears in the test output.
void catchWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg ||
        (type == QtDebugMsg && message.startsWith(QLatin1String("Unknown property"))))
        caughtWarnings() << message;
    previousHandler(type, context, message);
}

// One of each control the sheets style, laid out as a window shows them.
struct Gallery {
    // Constructed before the pointer members; each of those starts without a parent, and addWidget
    // reparents it into window, whose destruction deletes them.
    QWidget window;
    QTabWidget *tabs = new QTabWidget;
    QPushButton *button = new QPushButton(QStringLiteral("OK"));
    QComboBox *combo = new QComboBox;
    QSpinBox *spin = new QSpinBox;
    QDateTimeEdit *dateTime = new QDateTimeEdit;
    QTableWidget *table = new QTableWidget(3, 3);
    QProgressBar *progress = new QProgressBar;

    // The checked, tristate and disabled controls give the sheets' state selectors something to
    // match.
    Gallery() {
        auto *layout = new QVBoxLayout(&window);
        auto *toolBar = new QToolBar;
        toolBar->addAction(QStringLiteral("Resume"));
        toolBar->addSeparator();
        toolBar->addAction(QStringLiteral("Pause"));
        layout->addWidget(toolBar);
        tabs->addTab(new QWidget, QStringLiteral("Options"));
        tabs->addTab(new QWidget, QStringLiteral("Proxy"));
        layout->addWidget(tabs);
        layout->addWidget(button);
        combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        layout->addWidget(combo);
        layout->addWidget(spin);
        auto *disabledSpin = new QSpinBox;
        disabledSpin->setEnabled(false);
        layout->addWidget(disabledSpin);
        layout->addWidget(dateTime);
        auto *checked = new QCheckBox(QStringLiteral("Checked"));
        checked->setChecked(true);
        auto *partly = new QCheckBox(QStringLiteral("Partly"));
        partly->setTristate(true);
        partly->setCheckState(Qt::PartiallyChecked);
        auto *off = new QCheckBox(QStringLiteral("Off"));
        off->setEnabled(false);
        layout->addWidget(checked);
        layout->addWidget(partly);
        layout->addWidget(off);
        auto *group = new QGroupBox(QStringLiteral("Group"));
        group->setCheckable(true);
        layout->addWidget(group);
        layout->addWidget(table);
        layout->addWidget(new QTreeWidget);
        // A nonzero value means the progress chunk is painted.
        progress->setValue(40);
        layout->addWidget(progress);
        // Tall enough that every control in the column gets room when grabbed.
        window.resize(400, 900);
    }

    // Polishes and paints every control, which loads the sheet's images.
    void paint() { window.grab(); }
};

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    // Installed once for the whole run, before any sheet is applied.
    void initTestCase() { previousHandler = qInstallMessageHandler(catchWarnings); }

    // Resetting the application sheet lets each test start unstyled, and clearing the list keeps
    // one test's messages from failing the next.
    void cleanup() {
        qApp->setStyleSheet(QString());
        caughtWarnings().clear();
    }

    // Each table row gives one role's colour for both schemes; rows with disabledOnly set apply
    // only to the Disabled group.
    void everyRoleInItsGroups_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QPalette::ColorGroup>("group");
        QTest::addColumn<QColor>("colour");

        struct Row {
            QPalette::ColorRole role;
            bool disabledOnly;
            QColor dark;
            QColor light;
        };
        const QColor white(255, 255, 255);
        const QColor ink(49, 54, 59);
        const QColor panel(239, 240, 241);
        const QColor grey(111, 111, 111);
        const QList<Row> table = {
            {QPalette::Window, false, QColor(56, 56, 56), panel},
            {QPalette::WindowText, false, white, ink},
            {QPalette::Base, false, QColor(56, 56, 56), panel},
            // The light scheme keeps the dark alternate rows.
            {QPalette::AlternateBase, false, QColor(63, 63, 63), QColor(63, 63, 63)},
            {QPalette::ToolTipBase, false, white, ink},
            {QPalette::ToolTipText, false, white, ink},
            {QPalette::Text, false, white, ink},
            {QPalette::Button, false, QColor(56, 56, 56), panel},
            {QPalette::ButtonText, false, white, ink},
            {QPalette::BrightText, false, QColor(0, 128, 152), QColor(110, 197, 244)},
            {QPalette::Link, false, QColor(42, 130, 218), QColor(42, 130, 218)},
            {QPalette::Highlight, false, QColor(0, 128, 152), QColor(110, 197, 244)},
            {QPalette::HighlightedText, false, white, ink},
            {QPalette::Window, true, QColor(51, 51, 51), QColor(227, 227, 227)},
            {QPalette::ButtonText, true, grey, grey},
            {QPalette::Text, true, QColor(122, 118, 113), grey},
            {QPalette::WindowText, true, QColor(122, 118, 113), grey},
            {QPalette::Base, true, QColor(32, 32, 32), QColor(227, 227, 227)},
        };
        // A role with a disabled colour of its own keeps the common one in
        // the other two groups only.
        const auto hasDisabledColour = [&table](QPalette::ColorRole role) {
            // True for Window, WindowText, Base, Text and ButtonText, the roles with their own
            // disabled row.
            return std::any_of(table.cbegin(), table.cend(), [role](const Row &row) {
                return row.disabledOnly && row.role == role;
            });
        };
        // Link yields Active, Inactive and Disabled; WindowText's common row yields only Active
        // and Inactive, and its disabled row yields Disabled. That makes 8×3 + 5×2 + 5 = 39 checks
        // per scheme, 78 data rows in all.
        for (const Row &row : table) {
            QList<QPalette::ColorGroup> groups = {QPalette::Disabled};
            if (!row.disabledOnly) {
                groups = {QPalette::Active, QPalette::Inactive};
                if (!hasDisabledColour(row.role))
                    groups << QPalette::Disabled;
            }
            // The enum keys name each row, for example "Light Fusion WindowText Disabled".
            const QByteArray roleName =
                QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(row.role);
            for (const QPalette::ColorGroup group : groups) {
                const QByteArray groupName =
                    QMetaEnum::fromType<QPalette::ColorGroup>().valueToKey(group);
                QTest::addRow("Dark Fusion %s %s", roleName.constData(), groupName.constData())
                    << QStringLiteral("Dark Fusion") << row.role << group << row.dark;
                QTest::addRow("Light Fusion %s %s", roleName.constData(), groupName.constData())
                    << QStringLiteral("Light Fusion") << row.role << group << row.light;
            }
        }
    }

    void everyRoleInItsGroups() {
        QFETCH(QString, scheme);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QPalette::ColorGroup, group);
        QFETCH(QColor, colour);
        // Reads the colour of the exact group, so a role set only for all groups would fail the
        // rows that give it a disabled colour of its own.
        const QPalette palette = scheme == QLatin1String("Dark Fusion")
                                     ? QPalette(DarkFusionPalette())
                                     : QPalette(LightFusionPalette());
        QCOMPARE(palette.color(group, role), colour);
    }

    // Uses the same two sheet rows as sheetAppliesCleanly.
    void sheetImagesExist_data() { schemeRows(); }

    void sheetImagesExist() {
        QFETCH(QString, sheet);
        QFETCH(QString, folder);
        // Stripping comments first skips any address inside a commented-out rule.
        const QString text = withoutComments(sheetText(sheet));
        QVERIFY(!text.isEmpty());
        // Group 2 holds a quoted address; group 3 holds everything up to ")" when the address is
        // unquoted. url( :/a.png ) gives ":/a.png " in group 3, which trimmed cleans.
        QRegularExpressionMatchIterator urls =
            QRegularExpression(QStringLiteral("url\\(\\s*(\"([^\"]*)\"|([^)]*))\\s*\\)"))
                .globalMatch(text);
        int count = 0;
        while (urls.hasNext()) {
            const QRegularExpressionMatch url = urls.next();
            // An empty quoted address counts as unquoted, and its empty path then fails the folder
            // check.
            const bool quoted = url.capturedLength(2) > 0;
            const QString path = quoted ? url.captured(2) : url.captured(3).trimmed();
            // Unquoted, a blank would end the address.
            QVERIFY2(quoted || !path.contains(QLatin1Char(' ')), qPrintable(path));
            // Both folders contain a blank, so with the earlier check every address that passes
            // here must be quoted.
            QVERIFY2(path.startsWith(QStringLiteral(":/") + folder + QLatin1Char('/')),
                     qPrintable(path));
            QVERIFY2(QFile::exists(path), qPrintable(path));
            ++count;
        }
        // A sheet with no url() at all fails.
        QVERIFY(count > 0);
    }

    // The two sheets differ in colours only; the light one adds the menu.
    void sheetsHaveTheSameRules() {
        // Fails when the light sheet has no rule whose whole selector is "QMenu"; only the first
        // such rule is removed, and the comparison below is order-sensitive.
        QStringList light = selectors(sheetText(QStringLiteral(":/light_style.qss")));
        QVERIFY(light.removeOne(QStringLiteral("QMenu")));
        QCOMPARE(selectors(sheetText(QStringLiteral(":/dark_style.qss"))), light);
    }

    // A known property with a value Qt cannot use is skipped silently, so
    // the sizes are measured on real controls.
    void sheetAppliesCleanly_data() { schemeRows(); }

    void sheetAppliesCleanly() {
        QFETCH(QString, sheet);
        // Applied before the Gallery exists, so each control is polished with this sheet.
        qApp->setStyleSheet(sheetText(sheet));
        Gallery gallery;
        gallery.paint();
        // Any parse warning or unknown property caught while polishing and painting appears here
        // as a nonempty list.
        QCOMPARE(caughtWarnings(), QStringList());

        const QRect tab = gallery.tabs->tabBar()->tabRect(0);
        QVERIFY2(tab.width() >= 100 && tab.height() >= 25,
                 qPrintable(QStringLiteral("%1x%2").arg(tab.width()).arg(tab.height())));
        // At least 76 x 17 inside, 4 and 6 px of padding and a 1 px border.
        for (QWidget *control :
             {static_cast<QWidget *>(gallery.button), static_cast<QWidget *>(gallery.combo)}) {
            // With the numbers above, the minimum is 90 px wide and 27 px high.
            QVERIFY2(control->sizeHint().width() >= 76 + 2 * 6 + 2 &&
                         control->sizeHint().height() >= 17 + 2 * 4 + 2,
                     control->metaObject()->className());
        }
        // Qt centres only the horizontal header by itself.
        QCOMPARE(gallery.table->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
        QCOMPARE(gallery.table->verticalHeader()->defaultAlignment(), Qt::AlignCenter);
    }

private:
    // Shared by two data functions; folder is the resource directory whose images a sheet may
    // name, checked as the prefix ":/<folder>/".
    void schemeRows() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("folder");
        QTest::newRow("dark") << ":/dark_style.qss"
                              << "dark fusion";
        QTest::newRow("light") << ":/light_style.qss"
                               << "light fusion";
    }
};

MARROWVALE_GUI_TEST_MAIN(TestPalettes)

#include "tst_palettes.moc"
