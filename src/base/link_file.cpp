// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_file.h"

#include "useful_tools.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTextCodec>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// The outcomes of kindOf; each kind except Link feeds one counter of SkippedLines.
enum class LineKind { Link, NotLink, Unreadable, TooLong };

// A control character or the mark of an undecodable byte.
bool unreadable(QStringView line) {
    // A tab inside a line also counts, since it is a control character; only the trimmed ends of a
    // line are free of it.
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) {
        return c == QChar::ReplacementCharacter || c.category() == QChar::Other_Control;
    });
}

bool hasHost(const QString &line) {
    // A password may hold "@" as it is: the host follows the last one.
    const QUrl url(splitLinkCredentials(line).link, QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty();
}

// Looked at without a copy, so a huge line costs no second buffer.
LineKind kindOf(QStringView line, const std::function<bool(const QString &)> &scheme) {
    // The size is tested before any character is scanned or copied, so an oversize line is neither
    // converted nor parsed.
    if (line.size() > kLinkLineLimit)
        return LineKind::TooLong;
    if (unreadable(line))
        return LineKind::Unreadable;
    const QString link = line.toString();
    // The caller chooses the scheme test: isHttpLink for text files, browserScheme for browser
    // records.
    return scheme(link) && hasHost(link) ? LineKind::Link : LineKind::NotLink;
}

// The counter always grows, but only the first kNumbersKept positions are stored: 12 unreadable
// lines keep the positions of the first 10.
void count(int &counter, QList<int> &numbers, int position) {
    ++counter;
    if (numbers.size() < SkippedLines::kNumbersKept)
        numbers.append(position);
}

// Collects the lines in their order; a repeat keeps its row but is marked.
class Collector {
public:
    void add(QStringView line, int position, const std::function<bool(const QString &)> &scheme) {
        SkippedLines &skipped = m_list.skipped;
        switch (kindOf(line, scheme)) {
        case LineKind::Link: {
            const QString link = line.toString();
            // The exact text decides repeats, and the first occurrence is never marked: links A,
            // B, A mark only the third, so repeats() is 1.
            m_list.links.append({link, position, m_seen.contains(link)});
            m_seen.insert(link);
            break;
        }
        case LineKind::NotLink:
            count(skipped.notLinks, skipped.notLinkNumbers, position);
            break;
        case LineKind::Unreadable:
            count(skipped.unreadable, skipped.unreadableNumbers, position);
            break;
        case LineKind::TooLong:
            count(skipped.tooLong, skipped.tooLongNumbers, position);
            break;
        }
    }
    // This leaves m_list moved-from, so it is called once, after the last add.
    LinkList take() { return std::move(m_list); }

private:
    LinkList m_list;
    QSet<QString> m_seen;
};

// A line may hold several addresses apart by blanks: each address starts a
// piece of its own, so no row takes its name from one link and its bytes
// from another. A blank not followed by an address stays inside the piece.
QList<QStringView> linkPieces(QStringView line) {
    // An oversize or unreadable line is returned whole, so kindOf classifies it once under its
    // line number instead of per piece.
    if (line.size() > kLinkLineLimit || unreadable(line))
        return {line};
    QList<QStringView> pieces;
    int start = 0;
    for (int i = 1; i < line.size(); ++i) {
        if (line.at(i - 1).isSpace() && !line.at(i).isSpace() &&
            isHttpLink(line.mid(i, 8).toString())) {
            // The piece before a new address is trimmed, which drops the blanks between the two
            // addresses.
            pieces.append(line.mid(start, i - start).trimmed());
            start = i;
        }
    }
    // The last piece needs no trim: the line was trimmed by the caller, and every later piece
    // starts at a non-blank.
    pieces.append(line.mid(start));
    return pieces;
}

// The links and skipped counts stay empty; the reason is the untranslated source text.
LinkList refused(const char *reason) {
    LinkList list;
    list.refusal = reason;
    return list;
}

bool browserScheme(const QString &link) {
    const QString scheme = QUrl(link).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp") || scheme == QLatin1String("sftp");
}

// Kept numbers 3, 5, 8 with total 5 give "3, 5, 8 and 2 more".
QString numbers(const QList<int> &kept, int total) {
    QStringList shown;
    for (int number : kept)
        shown.append(QString::number(number));
    QString text = shown.join(QStringLiteral(", "));
    if (total > kept.size())
        text += QStringLiteral(" and ") + QString::number(total - kept.size()) +
                QStringLiteral(" more");
    return text;
}

} // namespace

// Checks run in order and the first failing reason is returned. Length comes first, so a huge link
// is never scanned character by character.
const char *handedOverLinkRefusal(const QString &link) {
    if (link.size() > kLinkFieldLimit)
        return "it is longer than the link field holds";
    if (unreadable(link))
        return "it holds a control character";
    if (!browserScheme(link))
        return "it is no http, https, ftp or sftp link";
    if (!hasHost(link))
        return "it names no host";
    return nullptr;
}

int LinkList::repeats() const {
    return static_cast<int>(std::count_if(links.cbegin(), links.cend(),
                                          [](const ListedLink &link) { return link.repeated; }));
}

// A byte-order mark decides the codec outright, and the mark's bytes are cut off before decoding.
QString decodeLinkText(const QByteArray &bytes) {
    const std::pair<QByteArray, const char *> marks[] = {{QByteArray("\xEF\xBB\xBF"), "UTF-8"},
                                                         {QByteArray("\xFF\xFE"), "UTF-16LE"},
                                                         {QByteArray("\xFE\xFF"), "UTF-16BE"}};
    for (const auto &[mark, codec] : marks) {
        // The mark is not part of the first line: trimmed() keeps U+FEFF.
        if (bytes.startsWith(mark)) {
            const QByteArray rest = bytes.mid(mark.size());
            return QTextCodec::codecForName(codec)->toUnicode(rest);
        }
    }
    QTextCodec::ConverterState state;
    const QString utf8 =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // The locale codec is used only when UTF-8 decoding reported invalid bytes, or bytes left over
    // because the data ended inside a multibyte sequence.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return utf8;
    return QTextCodec::codecForLocale()->toUnicode(bytes);
}

LinkList linksOfText(const QString &text) {
    Collector collector;
    int number = 0;
    int start = 0;
    const int size = text.size();
    while (start <= size) {
        int end = start;
        while (end < size && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        ++number;
        // Every line is counted, blank ones too, so positions match the file's line numbers.
        const QStringView line = QStringView(text).mid(start, end - start).trimmed();
        if (!line.isEmpty()) {
            for (QStringView piece : linkPieces(line))
                collector.add(piece, number, isHttpLink);
        }
        // CRLF ends one line, not two.
        if (end + 1 < size && text.at(end) == QLatin1Char('\r') &&
            text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        // A lone CR ends a line just as LF does.
        start = end + 1;
    }
    return collector.take();
}

LinkList readLinkFile(const QString &path) {
    const QFileInfo info(path);
    if (info.isDir())
        return refused(QT_TRANSLATE_NOOP("text_ui_tr", "The file is a folder."));
    // Asked before opening: opening a FIFO waits for a writer.
    if (!info.isFile())
        return refused(QT_TRANSLATE_NOOP("text_ui_tr", "The file is not a regular file."));
    const char *tooLarge =
        QT_TRANSLATE_NOOP("text_ui_tr", "The file is larger than 64 MiB, so it was not read.");
    // The size is tested before opening, so an oversized file is never read at all.
    if (info.size() > kLinkFileLimit)
        return refused(tooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QT_TRANSLATE_NOOP("text_ui_tr", "The file could not be opened."));
    // A file that grew since it was looked at is refused too, not cut.
    const QByteArray bytes = file.read(kLinkFileLimit + 1);
    // Reading one byte past the limit is what reveals the growth: exactly kLinkFileLimit bytes are
    // accepted, and one more is refused.
    if (bytes.size() > kLinkFileLimit)
        return refused(tooLarge);
    return linksOfText(decodeLinkText(bytes));
}

LinkList browserLinks(const QList<QVariantMap> &records) {
    Collector collector;
    int position = 0;
    for (const QVariantMap &record : records) {
        const QString link = record.value(QStringLiteral("link")).toString().trimmed();
        // Positions count every record, skipped ones included, so a skipped record's number is its
        // place in the handed-over list.
        collector.add(link, ++position, browserScheme);
    }
    return collector.take();
}

QString linkListSummary(const LinkList &list) {
    // A refused list has no counts worth giving, so only the reason is shown.
    if (list.refusal)
        return QStringLiteral("Links not read: ") + QString::fromLatin1(list.refusal);
    const SkippedLines &skipped = list.skipped;
    // For example: "5 links, 1 repeated; 2 not links at 3, 7".
    QString summary = QString::number(list.links.size()) + QStringLiteral(" links, ") +
                      QString::number(list.repeats()) + QStringLiteral(" repeated");
    const std::tuple<const char *, int, const QList<int> &> reasons[] = {
        {"not links", skipped.notLinks, skipped.notLinkNumbers},
        {"unreadable", skipped.unreadable, skipped.unreadableNumbers},
        {"too long", skipped.tooLong, skipped.tooLongNumbers}};
    for (const auto &[reason, total, kept] : reasons) {
        if (total > 0)
            summary += QStringLiteral("; ") + QString::number(total) + QLatin1Char(' ') +
                       QLatin1String(reason) + QStringLiteral(" at ") + numbers(kept, total);
    }
    return summary;
}
