// SPDX-License-Identifier: GPL-3.0-or-later
#include "literal_reader.h"

#include <QVariantList>
#include <QVariantMap>

namespace {

// Deep enough for any record we ever wrote, shallow enough for the stack.
constexpr int kMaxDepth = 64;

// A recursive-descent reader over one text. m_pos is the single cursor shared by every read
// method, and m_error holds only the first failure.
class Reader {
public:
    explicit Reader(const QString &text)
        : m_text(text) {}

    // The whole text must be one value with optional whitespace around it. "1 2" reads 1, then
    // fails with "unexpected text after the value at character 2". Any recorded error drops the
    // value.
    LiteralResult read() {
        LiteralResult result;
        QVariant value;
        skipSpace();
        if (readValue(value, 0)) {
            skipSpace();
            if (m_pos != m_text.size())
                fail(QStringLiteral("unexpected text after the value"));
        }
        if (m_error.isEmpty()) {
            result.ok = true;
            result.value = value;
        } else {
            result.error = m_error;
        }
        return result;
    }

private:
    // Only the first message is kept, so callers that fail in turn cannot hide the precise inner
    // cause. It always returns false, which lets callers write "return fail(...)".
    bool fail(const QString &why) {
        if (m_error.isEmpty())
            m_error = why + QStringLiteral(" at character ") + QString::number(m_pos);
        return false;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end it returns a null QChar, which equals none of the characters tested, so
    // comparison loops stop without a separate atEnd check.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }

    // Only these four ASCII characters count as space; other Unicode blanks end up as "unknown
    // value".
    void skipSpace() {
        while (!atEnd() && (peek() == QLatin1Char(' ') || peek() == QLatin1Char('\t') ||
                            peek() == QLatin1Char('\r') || peek() == QLatin1Char('\n')))
            ++m_pos;
    }

    bool readValue(QVariant &out, int depth) {
        // The top value is read at depth 0, and each list or map level adds one, so a value read
        // at depth 65 fails.
        if (depth > kMaxDepth)
            return fail(QStringLiteral("nesting too deep"));
        if (atEnd())
            return fail(QStringLiteral("value expected, text ended"));
        const QChar c = peek();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return readText(out);
        if (c == QLatin1Char('['))
            return readList(out, depth);
        if (c == QLatin1Char('{'))
            return readMap(out, depth);
        // A leading '.' counts as a number start, so ".5" reads as 0.5.
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
            c == QLatin1Char('+') || c == QLatin1Char('.'))
            return readNumber(out);
        // readWord insists on a word boundary, so "Nonesuch" is not None and ends as "unknown
        // value".
        if (readWord(QStringLiteral("None"))) {
            out = QVariant();
            return true;
        }
        if (readWord(QStringLiteral("True"))) {
            out = true;
            return true;
        }
        if (readWord(QStringLiteral("False"))) {
            out = false;
            return true;
        }
        return fail(QStringLiteral("unknown value"));
    }

    bool readWord(const QString &word) {
        // Near the end of the text midRef is shorter than the word, so the comparison fails
        // instead of reading past the end.
        if (m_text.midRef(m_pos, word.size()) != word)
            return false;
        const int end = m_pos + word.size();
        if (end < m_text.size() &&
            (m_text.at(end).isLetterOrNumber() || m_text.at(end) == QLatin1Char('_')))
            return false;
        m_pos = end;
        return true;
    }

    static int hexValue(ushort u) {
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        return -1;
    }

    // Exactly this many digits are required: "\x4" followed by a quote fails with "bad hexadecimal
    // escape". Eight digits fit in a uint, and appendCode checks the range.
    bool readHex(int digits, uint &code) {
        code = 0;
        for (int i = 0; i < digits; ++i) {
            if (atEnd())
                return fail(QStringLiteral("escape cut short"));
            const int v = hexValue(peek().unicode());
            if (v < 0)
                return fail(QStringLiteral("bad hexadecimal escape"));
            code = code * 16 + uint(v);
            ++m_pos;
        }
        return true;
    }

    bool appendCode(QString &text, uint code) {
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return fail(QStringLiteral("escape names no character"));
        const char32_t ch = code;
        text += QString::fromUcs4(&ch, 1);
        return true;
    }

    bool readEscape(QString &text) {
        if (atEnd())
            return fail(QStringLiteral("text ended inside an escape"));
        const QChar e = peek();
        ++m_pos;
        // Each pair maps an escape letter to the character it stands for.
        static constexpr char kSimple[][2] = {{'\\', '\\'}, {'\'', '\''}, {'"', '"'},  {'n', '\n'},
                                              {'r', '\r'},  {'t', '\t'},  {'a', '\a'}, {'b', '\b'},
                                              {'f', '\f'},  {'v', '\v'}};
        for (const auto &simple : kSimple) {
            if (e == QLatin1Char(simple[0])) {
                text += QLatin1Char(simple[1]);
                return true;
            }
        }
        switch (e.unicode()) {
        // A backslash followed by a newline adds nothing and joins the two lines. readText refuses
        // a raw line break, but this one is reached because the backslash was taken first.
        case '\n':
            return true; // line continuation
        case 'x': {
            uint code;
            return readHex(2, code) && appendCode(text, code);
        }
        case 'u': {
            uint code;
            return readHex(4, code) && appendCode(text, code);
        }
        case 'U': {
            uint code;
            return readHex(8, code) && appendCode(text, code);
        }
        default:
            break;
        }
        // Up to three octal digits are read: "\101" gives 'A' (65). "\777" is 511, within range.
        // "\8" is no octal digit and falls through to the unknown-escape case.
        if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
            uint code = uint(e.unicode() - '0');
            for (int i = 0;
                 i < 2 && !atEnd() && peek() >= QLatin1Char('0') && peek() <= QLatin1Char('7');
                 ++i) {
                code = code * 8 + uint(peek().unicode() - '0');
                ++m_pos;
            }
            return appendCode(text, code);
        }
        // An unknown escape keeps its backslash, as the writer's reader did.
        text += QLatin1Char('\\');
        text += e;
        return true;
    }

    bool readText(QVariant &out) {
        // Either quote may open a text, and the other one may then appear unescaped inside it, as
        // in "it's".
        const QChar quote = peek();
        ++m_pos;
        QString text;
        while (true) {
            if (atEnd())
                return fail(QStringLiteral("text ended inside a quoted text"));
            const QChar c = peek();
            if (c == quote) {
                ++m_pos;
                break;
            }
            if (c == QLatin1Char('\n'))
                return fail(QStringLiteral("line break inside a quoted text"));
            ++m_pos;
            if (c == QLatin1Char('\\')) {
                if (!readEscape(text))
                    return false;
            } else {
                text += c;
            }
        }
        out = text;
        return true;
    }

    // Skips ASCII digits; true when there was at least one.
    bool skipDigits() {
        const int start = m_pos;
        while (!atEnd() && peek() >= QLatin1Char('0') && peek() <= QLatin1Char('9'))
            ++m_pos;
        return m_pos > start;
    }

    // The accepted form is sign, digits, optional fraction, then optional exponent. "-7" gives a
    // qlonglong, "1." and "1e3" give doubles, and "." fails. An integer too large for qlonglong
    // fails toLongLong and is read as a double.
    bool readNumber(QVariant &out) {
        const int start = m_pos;
        if (peek() == QLatin1Char('-') || peek() == QLatin1Char('+'))
            ++m_pos;
        bool digits = skipDigits();
        bool decimal = false;
        if (peek() == QLatin1Char('.')) {
            decimal = true;
            ++m_pos;
            digits = skipDigits() || digits;
        }
        if (!digits)
            return fail(QStringLiteral("bad number"));
        // An exponent makes the number a double, so "2e2" reads as 200.0.
        if (peek() == QLatin1Char('e') || peek() == QLatin1Char('E')) {
            decimal = true;
            ++m_pos;
            if (peek() == QLatin1Char('-') || peek() == QLatin1Char('+'))
                ++m_pos;
            if (!skipDigits())
                return fail(QStringLiteral("bad number"));
        }
        const QString number = m_text.mid(start, m_pos - start);
        bool ok = false;
        if (!decimal) {
            const qlonglong whole = number.toLongLong(&ok);
            if (ok) {
                out = whole;
                return true;
            }
        }
        const double value = number.toDouble(&ok);
        if (!ok)
            return fail(QStringLiteral("bad number"));
        out = value;
        return true;
    }

    // Reads comma-separated items up to the closing character (a trailing
    // comma is allowed); the opening character is already current.
    template <typename ReadItem>
    bool readItems(QChar close, const QString &kind, ReadItem readItem) {
        ++m_pos;
        skipSpace();
        // "[]" ends at once. After a trailing comma skipSpace leaves the close character current,
        // so "[1,]" reads as one item. "[,]" hands the comma to readItem, which fails.
        while (peek() != close) {
            if (atEnd())
                return fail(QStringLiteral("text ended inside a ") + kind);
            if (!readItem())
                return false;
            skipSpace();
            if (peek() == QLatin1Char(',')) {
                ++m_pos;
                skipSpace();
            } else if (peek() != close) {
                return fail(atEnd() ? QString(QStringLiteral("text ended inside a ") + kind)
                                    : QString(QStringLiteral("',' or '") + close +
                                              QStringLiteral("' expected")));
            }
        }
        ++m_pos;
        return true;
    }

    bool readList(QVariant &out, int depth) {
        QVariantList list;
        const bool ok = readItems(QLatin1Char(']'), QStringLiteral("list"), [&] {
            QVariant item;
            if (!readValue(item, depth + 1))
                return false;
            list.append(item);
            return true;
        });
        // The partial list is stored even on failure; read() discards it because an error was
        // recorded.
        out = list;
        return ok;
    }

    bool readMap(QVariant &out, int depth) {
        QVariantMap map;
        const bool ok = readItems(QLatin1Char('}'), QStringLiteral("map"), [&] {
            if (peek() != QLatin1Char('\'') && peek() != QLatin1Char('"'))
                return fail(QStringLiteral("map key must be a quoted text"));
            QVariant key;
            if (!readText(key))
                return false;
            skipSpace();
            if (peek() != QLatin1Char(':'))
                return fail(QStringLiteral("':' expected"));
            ++m_pos;
            skipSpace();
            QVariant value;
            if (!readValue(value, depth + 1))
                return false;
            // Inserting a key again replaces its value, so {'a': 1, 'a': 2} gives a = 2.
            map.insert(key.toString(), value);
            return true;
        });
        out = map;
        return ok;
    }

    // Only a reference is held, so the text must outlive the Reader.
    const QString &m_text;
    int m_pos = 0;
    QString m_error;
};

} // namespace

LiteralResult parseLiteral(const QString &text) {
    // The temporary Reader lives until the end of this full expression, so its reference to text
    // stays valid throughout read().
    return Reader(text).read();
}
