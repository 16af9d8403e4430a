// SPDX-License-Identifier: GPL-3.0-or-later
// The program's looks as they reach the screen: the real binary as an
// ordinary user on its own X display with a window manager, a few stored
// downloads, in each colour scheme and in Persian. Each screenshot of the
// main window is measured: its window colour, the ink of the toolbar icons
// and of the table text against their backgrounds, and in Persian the
// mirrored layout.
//
// With MARROWVALE_SCREENSHOTS set to a folder, every screenshot is kept
// there as "<look>.png" (scripts/screenshot.sh takes the README's from it).
#include "data_base.h"
#include "db_fixtures.h"
#include "guitestmain.h"
#include "ink.h"
#include "logger.h"
#include "palettes.h"
#include "stubs.h"
#include "unprivileged.h"
#include "useful_tools.h"
#include "virtualdisplay.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QString kTitle = QStringLiteral("Marrowvale Download Manager");
const QSize kWindowSize(1100, 560);

// A look as the preferences store it.
struct Look {
    QString name;
    QString style;
    QString scheme;
    QString icons;
    QString locale;
};

// The looks that are measured; each has the icon theme the preferences
// offer first for its style and scheme.
const QVector<Look> kLooks{
    {QStringLiteral("dark-fusion"), QStringLiteral("Fusion"), QStringLiteral("Dark Fusion"),
     QStringLiteral("Breeze-Dark"), QStringLiteral("en_US")},
    {QStringLiteral("light-fusion"), QStringLiteral("Fusion"), QStringLiteral("Light Fusion"),
     QStringLiteral("Breeze"), QStringLiteral("en_US")},
    {QStringLiteral("system"), QStringLiteral("System"), QStringLiteral("System"),
     QStringLiteral("Breeze"), QStringLiteral("en_US")},
    {QStringLiteral("persian"), QStringLiteral("Fusion"), QStringLiteral("Dark Fusion"),
     QStringLiteral("Breeze-Dark"), QStringLiteral("fa_IR")}};

// The icons of the toolbar of "All Downloads", the menu button's first.
const QStringList kToolbarIcons{
    QStringLiteral("menu"),     QStringLiteral("add"),          QStringLiteral("play"),
    QStringLiteral("pause"),    QStringLiteral("stop"),         QStringLiteral("remove"),
    QStringLiteral("trash"),    QStringLiteral("setting"),      QStringLiteral("window"),
    QStringLiteral("minimize"), QStringLiteral("video_finder"), QStringLiteral("exit")};

// The main window's title in the look's language, by which it is found.
QString titleIn(const Look &look) {
    QTranslator translation;
    if (translation.load(QStringLiteral(":/translations/locales/ui_") + look.locale)) {
        const QString translated =
            translation.translate("mainwindow_ui_tr", "Marrowvale Download Manager");
        if (!translated.isEmpty())
            return translated;
    }
    return kTitle;
}

// The palette's Window colour the program should show for a look.
QColor windowColour(const Look &look) {
    if (look.scheme == QLatin1String("Dark Fusion"))
        return DarkFusionPalette().color(QPalette::Window);
    if (look.scheme == QLatin1String("Light Fusion"))
        return LightFusionPalette().color(QPalette::Window);
    // No desktop here, so Qt's default style is Fusion with its own palette.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette().color(QPalette::Window);
}

bool near(QRgb pixel, const QColor &colour, int tolerance) {
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The colour most pixels of area have.
QRgb commonColour(const QImage &image, const QRect &area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// The toolbar row above the panes: icon size 32 and the toolbar's padding.
QRect toolbarArea(const QImage &image) {
    return QRect(0, 0, image.width(), 48);
}

// An icon of the theme at size pixels, transparent around its drawing.
QImage renderedIcon(const QString &theme, const QString &name, int size) {
    QSvgRenderer renderer(QStringLiteral(":/%1/%2.svg").arg(theme, name));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The icon as a button draws it, over background.
QImage over(const QImage &icon, QRgb background) {
    QImage image(icon.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(0, 0, icon);
    return image;
}

// Where in area the icon shows as drawn (enabled: a disabled one is greyed),
// allowing for a little difference in antialiasing.
std::optional<QPoint> findIcon(const QImage &image, const QRect &area, const QImage &icon) {
    const int allowed = icon.width() * icon.height() / 50;
    for (int top = area.top(); top + icon.height() <= area.bottom() + 1; ++top)
        for (int left = area.left(); left + icon.width() <= area.right() + 1; ++left) {
            int wrong = 0;
            for (int y = 0; y < icon.height() && wrong <= allowed; ++y)
                for (int x = 0; x < icon.width() && wrong <= allowed; ++x)
                    wrong += !near(image.pixel(left + x, top + y), icon.pixel(x, y), 12);
            if (wrong <= allowed)
                return QPoint(left, top);
        }
    return std::nullopt;
}

// The ink of a drawn icon on the screen: the pixels that the drawing
// covers, weighted by how much, so antialiased edges count for little.
double inkLuminance(const QImage &image, QPoint at, const QImage &icon) {
    double weighted = 0;
    double total = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const double alpha = qAlpha(icon.pixel(x, y)) / 255.0;
            weighted += alpha * Ink::luminance(QColor(image.pixel(at.x() + x, at.y() + y)));
            total += alpha;
        }
    return weighted / total;
}

// A run of one colour along a row of pixels.
struct Run {
    int left;
    int right;
    QRgb colour;
    int width() const { return right - left + 1; }
};

QVector<Run> runs(const QImage &image, int y) {
    QVector<Run> found;
    for (int x = 0; x < image.width(); ++x) {
        if (!found.isEmpty() && found.last().colour == image.pixel(x, y))
            found.last().right = x;
        else
            found.append({x, x, image.pixel(x, y)});
    }
    return found;
}

// The inside of the download table and of the category tree, taken along a
// row below the few stored downloads, where both show only their background:
// the widest run of one colour is the table, the next of that colour the tree.
std::pair<Run, Run> tableAndTree(const QImage &image) {
    QVector<Run> row = runs(image, image.height() * 7 / 10);
    std::sort(row.begin(), row.end(),
              [](const Run &a, const Run &b) { return a.width() > b.width(); });
    const Run table = row.first();
    const auto tree = std::find_if(row.cbegin() + 1, row.cend(),
                                   [&table](const Run &run) { return run.colour == table.colour; });
    return {table, tree == row.cend() ? Run{-1, -1, 0} : *tree};
}

// The ink of the table's text: the rows of the table that show mostly its
// background (the downloads' rows, not the header or a grid line), and in
// them the pixels that stand out most. Returns the contrast that at least
// minimum pixels reach.
double tableTextContrast(const QImage &image, const Run &table, int minimum) {
    QVector<double> ratios;
    const double background = Ink::luminance(QColor(table.colour));
    for (int y = toolbarArea(image).bottom(); y < image.height() * 7 / 10; ++y) {
        int plain = 0;
        for (int x = table.left; x <= table.right; ++x)
            plain += image.pixel(x, y) == table.colour;
        if (plain * 2 < table.width())
            continue;
        for (int x = table.left; x <= table.right; ++x)
            ratios.append(Ink::contrast(Ink::luminance(QColor(image.pixel(x, y))), background));
    }
    if (ratios.size() < minimum)
        return 0;
    std::nth_element(ratios.begin(), ratios.begin() + minimum - 1, ratios.end(),
                     std::greater<double>());
    return ratios.at(minimum - 1);
}

QString logText() {
    QFile file(logFilePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

DbRecord storedDownload(int number, const QString &name, const QString &status, const QString &size,
                        const QString &downloaded, const QString &percent) {
    DbRecord record =
        DbFixtures::download(DbFixtures::gid(number), QStringLiteral("Single Downloads"), status);
    record.insert(QStringLiteral("file_name"), name);
    record.insert(QStringLiteral("size"), size);
    record.insert(QStringLiteral("downloaded_size"), downloaded);
    record.insert(QStringLiteral("percent"), percent);
    record.insert(QStringLiteral("connections"), QStringLiteral("0"));
    record.insert(QStringLiteral("rate"), QString());
    record.insert(QStringLiteral("estimate_time_left"), QString());
    return record;
}

// Settings and downloads of a look, in this process's HOME, which the
// program's user then owns.
void prepareHome(const Look &look) {
    QDir(QDir::homePath()).removeRecursively();
    QVERIFY(QDir().mkpath(determineConfigFolder()));
    {
        QSettings store(QStringLiteral("marrowvale_download_manager"),
                        QStringLiteral("marrowvale"));
        store.setValue(QStringLiteral("version/version"), 3.2);
        const QString home = QDir::homePath();
        const QVariantMap settings{
            {QStringLiteral("style"), look.style},
            {QStringLiteral("color-scheme"), look.scheme},
            {QStringLiteral("icons"), look.icons},
            {QStringLiteral("locale"), look.locale},
            {QStringLiteral("rpc-port"), TestHome::freePort()},
            {QStringLiteral("sound"), QStringLiteral("no")},
            {QStringLiteral("after-dialog"), QStringLiteral("no")},
            {QStringLiteral("browser-marrowvale"), QStringLiteral("no")},
            {QStringLiteral("download_path"),
             QString(home + QStringLiteral("/Downloads/Marrowvale"))},
            {QStringLiteral("download_path_temp"), QString(home + QStringLiteral("/.marrowvale"))}};
        for (auto setting = settings.cbegin(); setting != settings.cend(); ++setting)
            store.setValue(QStringLiteral("settings/") + setting.key(), setting.value());
        store.setValue(QStringLiteral("MainWindow/size"), kWindowSize);
        store.setValue(QStringLiteral("MainWindow/position"), QPoint(40, 40));
        store.sync();
    }
    MarrowvaleDB db;
    QVERIFY(db.createTables());
    const DbRecordList downloads{
        storedDownload(1, QStringLiteral("debian-12.4.0-amd64-netinst.iso"),
                       QStringLiteral("complete"), QStringLiteral("628 MiB"),
                       QStringLiteral("628 MiB"), QStringLiteral("100%")),
        storedDownload(2, QStringLiteral("holiday-photos.zip"), QStringLiteral("stopped"),
                       QStringLiteral("1.46 GiB"), QStringLiteral("612 MiB"),
                       QStringLiteral("40%")),
        storedDownload(3, QStringLiteral("lecture-03.mp4"), QStringLiteral("stopped"),
                       QStringLiteral("318 MiB"), QStringLiteral("96 MiB"), QStringLiteral("30%")),
        storedDownload(4, QStringLiteral("manual.pdf"), QStringLiteral("error"),
                       QStringLiteral("2 MiB"), QStringLiteral("0"), QStringLiteral("0%"))};
    DbRecordList addLinks;
    for (const DbRecord &download : downloads)
        addLinks.append(DbFixtures::addLink(download.value(QStringLiteral("gid")).toString()));
    QVERIFY(db.insertInDownloadTable(downloads));
    QVERIFY(db.insertInAddLinkTable(addLinks));
    db.closeConnections();
    QVERIFY(Unprivileged::giveFolder(QDir::homePath()));
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT

    std::unique_ptr<VirtualDisplay> m_display;
    std::unique_ptr<StubPrograms> m_stubs;
    std::unique_ptr<QProcess> m_program;

    // The main window of the program started in a look, as it shows once the
    // engine runs.
    QImage screenshot(const Look &look) {
        prepareHome(look);
        if (QTest::currentTestFailed())
            return {};
        m_stubs = std::make_unique<StubPrograms>(QDir::homePath());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display->name());
        m_program = std::make_unique<QProcess>();
        m_program->setProcessEnvironment(environment);
        Unprivileged::configure(*m_program, QStringLiteral(MARROWVALE_BINARY), {});
        m_program->start();
        const QString title = titleIn(look);
        if (!m_program->waitForStarted() ||
            !QTest::qWaitFor([&] { return m_display->windowShown(title); }, 20000) ||
            !QTest::qWaitFor([] { return logText().contains(QStringLiteral("Aria2 is running")); },
                             30000)) {
            qWarning().noquote() << logText().right(600);
            return {};
        }
        // The first monitoring passes and the repaint they cause.
        QTest::qWait(2000);
        const QString file = QDir::homePath() + QStringLiteral("/shot.png");
        QProcess import;
        QProcessEnvironment display = QProcessEnvironment::systemEnvironment();
        display.insert(QStringLiteral("DISPLAY"), m_display->name());
        import.setProcessEnvironment(display);
        const QString window = windowId(title);
        import.start(QStringLiteral("import"),
                     {QStringLiteral("-window"), window, QStringLiteral("png24:") + file});
        if (window.isEmpty() || !import.waitForFinished(20000) || import.exitCode() != 0)
            return {};
        QImage image(file);
        keep(image, look);
        return image.convertToFormat(QImage::Format_RGB32);
    }

    QString windowId(const QString &title) const {
        QProcess search;
        QProcessEnvironment display = QProcessEnvironment::systemEnvironment();
        display.insert(QStringLiteral("DISPLAY"), m_display->name());
        search.setProcessEnvironment(display);
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
        search.waitForFinished(10000);
        return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n')).first();
    }

    static void keep(const QImage &image, const Look &look) {
        const QString folder = qEnvironmentVariable("MARROWVALE_SCREENSHOTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            image.save(QDir(folder).filePath(look.name + QStringLiteral(".png")));
    }

private slots:
    // One display serves every look; each starts a program of its own.
    void initTestCase() {
        QVERIFY(Unprivileged::ensureUser());
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(!m_display->name().isEmpty(), "Xvfb could not be started");
        m_display->run(QStringLiteral("openbox"));
    }

    void cleanup() {
        // The program closes on SIGTERM as Exit does, and its engine with it.
        if (m_program && m_program->state() != QProcess::NotRunning) {
            m_program->terminate();
            m_program->waitForFinished(40000);
        }
        m_program.reset();
        m_stubs.reset();
    }

    void cleanupTestCase() { m_display.reset(); }

    void lookOnScreen_data() {
        QTest::addColumn<int>("index");
        for (int index = 0; index < kLooks.size(); ++index)
            QTest::newRow(qPrintable(kLooks.at(index).name)) << index;
    }

    void lookOnScreen() {
        QFETCH(int, index);
        const Look &look = kLooks.at(index);
        const QImage image = screenshot(look);
        QVERIFY2(!image.isNull(), "no screenshot of the main window");
        const bool rightToLeft = look.locale == QLatin1String("fa_IR");

        // An empty strip beside the panes, at the window's left edge.
        const QColor window = windowColour(look);
        for (int y = image.height() * 3 / 10; y < image.height() * 8 / 10; ++y)
            for (int x = 2; x < 10; ++x)
                QVERIFY2(near(image.pixel(x, y), window, 2),
                         qPrintable(QStringLiteral("%1 at %2, %3 instead of %4")
                                        .arg(QColor(image.pixel(x, y)).name())
                                        .arg(x)
                                        .arg(y)
                                        .arg(window.name())));

        // The toolbar of "All Downloads" behind the menu button; the disabled
        // actions show greyed icons, which are not looked for.
        const QRect toolbar = toolbarArea(image);
        const QRgb background = commonColour(image, toolbar);
        QHash<QString, QPoint> shown;
        for (const QString &name : kToolbarIcons) {
            const int size = name == QLatin1String("menu") ? 16 : 32;
            const QImage icon = renderedIcon(look.icons, name, size);
            const std::optional<QPoint> at = findIcon(image, toolbar, over(icon, background));
            if (!at)
                continue;
            shown.insert(name, *at);
            const double ratio =
                Ink::contrast(inkLuminance(image, *at, icon), Ink::luminance(QColor(background)));
            QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 on %2: contrast %3")
                                                  .arg(name, QColor(background).name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
        for (const char *always : {"menu", "add", "video_finder", "exit"})
            QVERIFY2(shown.contains(QLatin1String(always)),
                     qPrintable(QStringLiteral("%1 of %2 not in the toolbar")
                                    .arg(QLatin1String(always), look.icons)));

        const auto [table, tree] = tableAndTree(image);
        QVERIFY2(tree.left >= 0, "no category tree beside the table");
        const Run inside{table.left + 3, table.right - 3, table.colour};
        const double text = tableTextContrast(image, inside, 300);
        QVERIFY2(text >= 4.5, qPrintable(QStringLiteral("table text on %1: contrast %2")
                                             .arg(QColor(table.colour).name())
                                             .arg(text, 0, 'f', 2)));

        // The first action stands next to the menu button, on the side where
        // the window's direction begins.
        QCOMPARE(tree.left > table.right, rightToLeft);
        const int add = shown.value(QStringLiteral("add")).x();
        QCOMPARE(shown.value(QStringLiteral("menu")).x() > add, rightToLeft);
        for (auto icon = shown.cbegin(); icon != shown.cend(); ++icon)
            if (icon.key() != QLatin1String("menu") && icon.key() != QLatin1String("add"))
                QVERIFY2((icon.value().x() < add) == rightToLeft, qPrintable(icon.key()));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestLooks)
#include "tst_looks.moc"
