// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_themes.h"
#include "testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QResource>
#include <QTranslator>

namespace {

// The languages carried, by code and by the name the translators' list gives them.
const QList<QPair<QString, QString>> kLanguages = {
    {QStringLiteral("ar"), QStringLiteral("Arabic")},
    {QStringLiteral("zh_CN"), QStringLiteral("Chinese (China)")},
    {QStringLiteral("nl_NL"), QStringLiteral("Dutch (Netherlands)")},
    {QStringLiteral("fr_FR"), QStringLiteral("French (France)")},
    {QStringLiteral("hu"), QStringLiteral("Hungarian")},
    {QStringLiteral("fa_IR"), QStringLiteral("Persian (Iran)")},
    {QStringLiteral("pl_PL"), QStringLiteral("Polish (Poland)")},
    {QStringLiteral("pt_BR"), QStringLiteral("Portuguese (Brazil)")},
    {QStringLiteral("es_ES"), QStringLiteral("Spanish")}};

// Image names expected in each of the two fusion scheme folders. A name added here must exist in
// both folders, or the tree test fails.
const QStringList kSheetImages = {QStringLiteral("checkbox_checked"),
                                  QStringLiteral("checkbox_checked_disabled"),
                                  QStringLiteral("checkbox_indeterminate"),
                                  QStringLiteral("checkbox_indeterminate_disabled"),
                                  QStringLiteral("checkbox_unchecked"),
                                  QStringLiteral("checkbox_unchecked_disabled"),
                                  QStringLiteral("down_arrow"),
                                  QStringLiteral("down_arrow_disabled"),
                                  QStringLiteral("down_arrow_hover"),
                                  QStringLiteral("up_arrow"),
                                  QStringLiteral("up_arrow_disabled"),
                                  QStringLiteral("up_arrow_hover")};

// Builds the resource path for a language code. For example, "fr_FR" gives
// ":/translations/locales/ui_fr_FR.qm". The load tests and the expected tree both use this path,
// so they always agree.
QString translationPath(const QString &code) {
    return QStringLiteral(":/translations/locales/ui_") + code + QStringLiteral(".qm");
}

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    // One row per language, named by its code, so a failure names the language.
    void everyLanguageLoadsAsItself_data() {
        QTest::addColumn<QString>("code");
        for (const auto &[code, name] : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }
    // A file built from another language's source would load too.
    void everyLanguageLoadsAsItself() {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(translationPath(code)));
        // Both sides are turned into locales, so the file's own language tag and the code are
        // compared as the locale each resolves to, not as text.
        QCOMPARE(QLocale(translator.language()), QLocale(code));
    }

    // Exactly what the windows ask for: a file left over or missing in
    // resources.qrc shows here, not as an empty icon in a window.
    void theTreeHoldsExactlyWhatTheWindowsUse() {
        // Starts with the loose files at the top of the tree.
        QStringList expected{
            QStringLiteral(":/marrowvale.svg"), QStringLiteral(":/marrowvale-tray.svg"),
            QStringLiteral(":/dark_style.qss"), QStringLiteral(":/light_style.qss"),
            QStringLiteral(":/translators.txt")};
        // Each scheme folder must hold every sheet image: 2 schemes × 12 images gives 24 paths.
        for (const QString &scheme :
             {QStringLiteral("dark fusion"), QStringLiteral("light fusion")})
            for (const QString &image : kSheetImages)
                expected << QStringLiteral(":/%1/%2.svg").arg(scheme, image);
        // Every theme must carry every icon name, so the expected count is the product of the two
        // lists.
        for (const QString &theme : IconThemes::themes())
            for (const QString &icon : IconThemes::iconNames())
                expected << QStringLiteral(":/%1/%2.svg").arg(theme, icon);
        for (const auto &language : kLanguages)
            expected << translationPath(language.first);

        QStringList carried;
        // Walks every file in every folder of the resource tree.
        QDirIterator entries(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            // Qt registers its own resources under this prefix in the same tree, and they are not
            // part of the program's files.
            if (!path.startsWith(QLatin1String(":/qt-project.org/")))
                carried << path;
        }
        // Both lists are sorted because the iterator gives no set order. Only contents are
        // compared.
        carried.sort();
        expected.sort();
        QCOMPARE(carried, expected);
    }

    void englishHasNoFile() {
        QTranslator translator;
        // Loading must fail, so no en_US file is carried.
        QVERIFY(!translator.load(translationPath(QStringLiteral("en_US"))));
        QDirIterator carried(QStringLiteral(":/translations/locales"));
        QStringList files;
        while (carried.hasNext())
            files << carried.next();
        // The locales folder must hold one file per language and no more, so a stray file fails
        // here.
        QCOMPARE(files.size(), kLanguages.size());
    }

    // rcc would pick zstd where it has it, and would leave files that shrink
    // by less than 70 % as they are.
    void everyEntryIsZlibCompressed() {
        QDirIterator entries(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        int seen = 0;
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (path.startsWith(QLatin1String(":/qt-project.org/")))
                continue;
            // Counts only entries that pass the prefix filter.
            ++seen;
            const QResource entry(path);
            const bool zlib = entry.compressionAlgorithm() == QResource::ZlibCompression;
            // An uncompressed entry passes only if zlib output would be no smaller than the stored
            // entry, so anything zlib could shrink must be stored compressed.
            const bool wouldNotShrink = entry.compressionAlgorithm() == QResource::NoCompression &&
                                        qCompress(entry.uncompressedData()).size() >= entry.size();
            QVERIFY2(zlib || wouldNotShrink, qPrintable(path));
        }
        // With nine languages, at least ten entries must have been checked. This proves the walk
        // reached beyond the translations.
        QVERIFY(seen > kLanguages.size());
    }

    // One group per language carried: its name and a colon, a line per
    // translator, a blank line between groups; CRLF line ends, which the
    // about window shows as they are.
    void translatorsListHasOneGroupPerLanguage() {
        QFile file(QStringLiteral(":/translators.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Every line feed must belong to a CRLF pair. A single bare LF makes the first count
        // larger than the second.
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
        // A blank line separates groups. An extra blank line, including one at the end, adds a
        // group and breaks the count.
        const QStringList groups = text.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(groups.size(), kLanguages.size());
        for (int i = 0; i < groups.size(); ++i) {
            // Empty parts are skipped, so a trailing CRLF at the end of a group leaves no empty
            // line.
            QStringList lines = groups.at(i).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            // Groups must follow the order of kLanguages. For example, the first group must open
            // with "Arabic:".
            QCOMPARE(lines.takeFirst(), kLanguages.at(i).second + QLatin1Char(':'));
            QVERIFY2(lines.contains(QStringLiteral("The Marrowvale team")),
                     qPrintable(kLanguages.at(i).second));
        }
    }
};

MARROWVALE_TEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
