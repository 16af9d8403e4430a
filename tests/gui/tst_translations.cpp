// SPDX-License-Identifier: GPL-3.0-or-later
#include "contexttranslator.h"
#include "every_window.h"
#include "guitestmain.h"
#include "logger.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

using Lookup = QPair<QString, QString>;

// Each code is one data row of everyLanguage and noTextIsCut, and names the resource ui_<code>
// that everyLanguage loads; noTextIsCut treats only fa_IR and ar as right to left.
const QStringList kLanguages = {
    QStringLiteral("fa_IR"), QStringLiteral("ar"),    QStringLiteral("zh_CN"),
    QStringLiteral("fr_FR"), QStringLiteral("pl_PL"), QStringLiteral("nl_NL"),
    QStringLiteral("pt_BR"), QStringLiteral("es_ES"), QStringLiteral("hu")};

// Texts the program shows as written; the translation lint keeps the same
// list with the reason for each.
const QSet<QString> kNotTranslated = {
    QStringLiteral("KiB/s"),
    QStringLiteral("MiB/s"),
    QStringLiteral("KiB/S"),
    QStringLiteral("MiB/S"),
    QStringLiteral("Gid"),
    QStringLiteral("No video"),
    QStringLiteral("No audio"),
    QStringLiteral("Best quality"),
    QStringLiteral("No proxy detected!"),
    QStringLiteral("don't show this message again"),
    QStringLiteral("our contributors"),
};

// Texts shown untranslated where the windows put them: headers, a status
// tip and the built-in categories' names, which are data.
const QSet<QString> kShownAsWritten = {QStringLiteral("Stop all active downloads"),
                                       QStringLiteral("File Name"),
                                       QStringLiteral("Download Link"),
                                       QStringLiteral("All Downloads"),
                                       QStringLiteral("Single Downloads"),
                                       QStringLiteral("Scheduled Downloads")};

/// Answers as ContextTranslator and keeps every lookup.
class RecordingTranslator : public ContextTranslator {
public:
    // Mutable because translate is const; as a set it keeps a context and text pair once, however
    // many windows ask for it.
    mutable QSet<Lookup> lookups;
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        // Only context and source text are kept, so two lookups that differ only in disambiguation
        // or count are recorded as one; the answer still comes from the base class unchanged.
        lookups.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return ContextTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// The texts a window sets on its own controls, each with where it sits.
QList<QPair<QString, QString>> shownTexts(QWidget *window) {
    QList<QPair<QString, QString>> texts;
    const auto add = [&texts](const QObject *owner, const QString &what, const QString &text) {
        // Empty and whitespace-only texts are skipped, so unset tool tips and accessible names
        // never reach the checks.
        if (!text.trimmed().isEmpty())
            texts.append({owner->objectName() + QLatin1Char(' ') + what, text});
    };
    // Each entry's place is the owner's object name, a space and the kind of text; an unnamed
    // owner gives a place such as " tool tip", shared by every unnamed widget.
    add(window, QStringLiteral("title"), window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // findChildren also returns widgets of dialogs parented to this window; those are left to
        // their own pass.
        if (widget->window() != window)
            continue;
        // Every widget gives its tool tip and accessible name whatever its class; the chain below
        // adds at most one further kind, so a button's text is taken before any later branch is
        // tried.
        add(widget, QStringLiteral("tool tip"), widget->toolTip());
        add(widget, QStringLiteral("accessible name"), widget->accessibleName());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, QStringLiteral("text"), button->text());
        else if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, QStringLiteral("text"), label->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group, QStringLiteral("title"), group->title());
        else if (auto *field = qobject_cast<QLineEdit *>(widget))
            add(field, QStringLiteral("placeholder"), field->placeholderText());
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, QStringLiteral("tab"), tabs->tabText(i));
        else if (auto *table = qobject_cast<QTableWidget *>(widget))
            for (int i = 0; i < table->columnCount(); ++i)
                if (const QTableWidgetItem *header = table->horizontalHeaderItem(i))
                    add(table, QStringLiteral("header"), header->text());
    }
    // Actions are read from the whole object tree, text and status tip both.
    for (QAction *action : window->findChildren<QAction *>()) {
        add(action, QStringLiteral("action"), action->text());
        add(action, QStringLiteral("status tip"), action->statusTip());
    }
    return texts;
}

// Whether an installed font draws the character; the answer per character
// is kept, as asking every family is slow.
bool drawable(char32_t character) {
    // Both statics live for the whole run, so a character checked for one language is not asked
    // again for the next, and the family list is read only on the first call.
    static QHash<char32_t, bool> known;
    static const QStringList families = QFontDatabase().families();
    const auto found = known.constFind(character);
    if (found != known.constEnd())
        return *found;
    bool drawn = false;
    for (const QString &family : families) {
        // The loop stops at the first family that has the glyph; only a character missing from
        // every family costs a full pass.
        if (QRawFont::fromFont(QFont(family)).supportsCharacter(character)) {
            drawn = true;
            break;
        }
    }
    // Negative answers are cached too, so a character that no font draws is still reported for
    // each text containing it.
    known.insert(character, drawn);
    return drawn;
}

} // namespace

// Every window as the program builds it: each text it sets itself goes
// through its translation context, every language translates every text the
// windows ask for, the installed fonts draw each translation, and no button,
// check box or tab shows its text cut at the window's default size.
class TestTranslations : public QObject, protected EveryWindowTest {
    Q_OBJECT

    QSet<Lookup> m_lookups;

    // Every window built in English under a translator that marks each
    // text with its context; the lookups are kept for the languages.
    std::map<QString, QWidget *> openMarkedWindows(RecordingTranslator &marker) {
        // Installed before any window is built, so texts set during construction go through the
        // recorder; the caller must remove it before it goes out of scope.
        QCoreApplication::installTranslator(&marker);
        startEveryWindow(QStringLiteral("en_US"), QStringLiteral("ltr"));
        std::map<QString, QWidget *> windows = openEveryWindow();
        // at throws if that window kind is missing, and findChild returning null would crash on
        // show, so renaming either breaks every test that uses this.
        windows.at(QStringLiteral("VideoFinderAddLink"))
            ->findChild<QFrame *>(QStringLiteral("format_selection_frame"))
            ->show();
        return windows;
    }

    // Built on the first call and reused by every row of everyLanguage; an empty result would be
    // rebuilt on the next call.
    const QSet<Lookup> &lookups() {
        if (m_lookups.isEmpty()) {
            RecordingTranslator marker;
            openMarkedWindows(marker);
            m_lookups = marker.lookups;
            // Removed before the local marker is destroyed, so the application never keeps a
            // pointer to it.
            QCoreApplication::removeTranslator(&marker);
            closeEveryWindow();
        }
        return m_lookups;
    }

    // Removes each data string, then accepts the text if only digits, punctuation, spaces or
    // underscores are left; for example "one.zip (1 KiB)" leaves " (1 )", which matches, and an
    // empty remainder matches too.
    static bool isData(const QString &text, const QStringList &data) {
        QString left = text;
        for (const QString &each : data)
            left.remove(each);
        static const QRegularExpression noWords(QStringLiteral("^[\\d\\W_]*$"));
        return noWords.match(left).hasMatch();
    }

private slots:
    void initTestCase() {
        prepareEveryWindow();
        startLogger();
    }
    void cleanup() { closeEveryWindow(); }

    void everyTextCarriesItsContext() {
        RecordingTranslator marker;
        const std::map<QString, QWidget *> windows = openMarkedWindows(marker);
        QCOMPARE(kinds(windows), everyKind());
        // What the windows show of the stored downloads and the fixture.
        const QStringList data{kSingle,
                               kVideo,
                               kAudio,
                               QStringLiteral("one.zip"),
                               m_server.url(QStringLiteral("/one.zip")),
                               WindowFixture::downloadFolder(),
                               QDir::homePath(),
                               QStringLiteral("http://127.0.0.1"),
                               QStringLiteral("Download Complete"),
                               QStringLiteral("KiB"),
                               QStringLiteral("***")};
        // Qt's own controls translate under Qt's contexts.
        const QRegularExpression marked(QStringLiteral("(^|\\W)\\w+\\|"));
        // Collects each text that reached a window without passing through the marker and is not
        // on any allowed list.
        QStringList bare;
        for (const auto &[kind, window] : windows) {
            for (const auto &[where, text] : shownTexts(window)) {
                static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
                // Markup is stripped only for the kNotTranslated lookup, so "<b>No video</b>"
                // counts as "No video"; kShownAsWritten and the marker check use the raw text.
                const QString plain = QString(text).remove(tag);
                // A text such as "ctx|Save" matches the marker pattern: a word at the start or
                // after a non-word character, followed by "|".
                if (marked.match(text).hasMatch() || kNotTranslated.contains(plain) ||
                    kShownAsWritten.contains(text) || isData(text, data))
                    continue;
                bare << kind + QStringLiteral(": ") + where + QStringLiteral(": ") + text;
            }
        }
        // Removed here because the marker is local; cleanup then closes the windows.
        QCoreApplication::removeTranslator(&marker);
        // Unnamed widgets share places, so identical texts from them would otherwise be listed
        // more than once.
        bare.removeDuplicates();
        QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
    }

    void everyLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const QString &code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }
    // Every text the windows look up has a translation, and every character
    // of it a glyph in the installed fonts.
    void everyLanguage() {
        QFETCH(QString, code);
        const QSet<Lookup> &asked = lookups();
        // Guards against a recording that caught almost nothing, which would let the loop below
        // pass without checking.
        QVERIFY(asked.size() > 100);
        QTranslator translation;
        // Loads, for example, ":/translations/locales/ui_fa_IR"; a code without a compiled
        // catalogue fails here.
        QVERIFY(translation.load(QStringLiteral(":/translations/locales/ui_") + code));
        QStringList missing;
        QStringList undrawable;
        for (const auto &[context, text] : asked) {
            // Qt's own texts come with Qt's translations, not ours.
            if (!context.endsWith(QLatin1String("_tr")) || kNotTranslated.contains(text))
                continue;
            // No disambiguation is passed; an empty answer means the catalogue has no entry for
            // this context and text.
            const QString translated =
                translation.translate(context.toUtf8().constData(), text.toUtf8().constData());
            if (translated.isEmpty()) {
                missing << context + QLatin1Char('|') + text;
                continue;
            }
            // toUcs4 turns a surrogate pair into one code point, so characters beyond the basic
            // plane are checked whole.
            for (const char32_t character : translated.toUcs4()) {
                // For code point 0x627 the line reads "U+0627 in" plus the translation; hex is
                // padded to four digits.
                if (!QChar::isSpace(character) && !drawable(character))
                    undrawable << QStringLiteral("U+%1 in %2")
                                      .arg(quint32(character), 4, 16, QLatin1Char('0'))
                                      .arg(translated);
            }
        }
        // Sorted so the report is stable; the set's own order varies between runs.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        QVERIFY2(undrawable.isEmpty(), qPrintable(undrawable.join(QLatin1Char('\n'))));
    }

    void noTextIsCut_data() { everyLanguage_data(); }
    // At each window's default size, in the language's own direction.
    void noTextIsCut() {
        QFETCH(QString, code);
        // The direction must match the language, or layouts would be measured mirrored wrongly for
        // these two.
        const bool rightToLeft = code == QLatin1String("fa_IR") || code == QLatin1String("ar");
        startEveryWindow(code, rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"));
        const std::map<QString, QWidget *> windows = openEveryWindow();
        QCOMPARE(kinds(windows), everyKind());
        QStringList cut;
        for (const auto &[kind, window] : windows) {
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                // Only these three classes count; tool buttons and other button types are not
                // measured.
                const bool texted = qobject_cast<QPushButton *>(button) ||
                                    qobject_cast<QCheckBox *>(button) ||
                                    qobject_cast<QRadioButton *>(button);
                // Hidden buttons are skipped, as their geometry need not reflect the layout; a
                // visible button 80 wide with a size hint of 96 is reported.
                if (texted && button->isVisibleTo(window) && !button->text().isEmpty() &&
                    button->width() < button->sizeHint().width())
                    cut << kind + QStringLiteral(": ") + button->objectName() +
                               QStringLiteral(": ") + button->text();
            }
            for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
                for (int i = 0; i < tabs->count(); ++i) {
                    // Padding is ignored: a tab whose rectangle is 60 wide for a text 72 wide is
                    // reported, while one exactly as wide as its text passes.
                    if (tabs->tabRect(i).width() <
                        tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                        cut << kind + QStringLiteral(": tab: ") + tabs->tabText(i);
                }
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

MARROWVALE_GUI_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
