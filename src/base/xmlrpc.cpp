// SPDX-License-Identifier: GPL-3.0-or-later
#include "xmlrpc.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace XmlRpc {

namespace {

// Deep enough for every answer of aria2, shallow enough for the stack.
constexpr int kMaxDepth = 32;

// Writes one <value> element and recurses into lists and maps. Any type not named below, bytes or
// dates for example, falls to <string> through toString().
void writeValue(QXmlStreamWriter &w, const QVariant &value) {
    w.writeStartElement(QStringLiteral("value"));
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::UnknownType:
        w.writeEmptyElement(QStringLiteral("nil"));
        break;
    case QMetaType::Bool:
        w.writeTextElement(QStringLiteral("boolean"),
                           value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Every integer width is written through toLongLong().
        w.writeTextElement(QStringLiteral("int"), QString::number(value.toLongLong()));
        break;
    case QMetaType::Double:
        // Seventeen significant digits make the text read back to the same double: 0.1 becomes
        // "0.10000000000000001".
        w.writeTextElement(QStringLiteral("double"), QString::number(value.toDouble(), 'g', 17));
        break;
    case QMetaType::QVariantList:
    // A string list is sent as an array of strings through toList().
    case QMetaType::QStringList: {
        w.writeStartElement(QStringLiteral("array"));
        w.writeStartElement(QStringLiteral("data"));
        for (const QVariant &item : value.toList())
            writeValue(w, item);
        w.writeEndElement();
        w.writeEndElement();
        break;
    }
    case QMetaType::QVariantMap: {
        w.writeStartElement(QStringLiteral("struct"));
        const QVariantMap map = value.toMap();
        // QVariantMap iterates in key order, so members are written sorted by name.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            w.writeStartElement(QStringLiteral("member"));
            w.writeTextElement(QStringLiteral("name"), it.key());
            writeValue(w, it.value());
            w.writeEndElement();
        }
        w.writeEndElement();
        break;
    }
    default:
        w.writeTextElement(QStringLiteral("string"), value.toString());
        break;
    }
    w.writeEndElement();
}

// Walks the answer once, forward only. m_error keeps the first parse error, and m_fault marks an
// XML-RPC fault, so fail() can report either one.
class Reader {
public:
    explicit Reader(const QByteArray &xml)
        : m_xml(xml) {}

    // The expected order is methodResponse, then either fault/value or params/param/value. Any
    // other layout fails.
    Reply read() {
        Reply reply;
        if (!nextElement() || m_xml.name() != QLatin1String("methodResponse"))
            return fail(QStringLiteral("not an XML-RPC answer"));
        if (!nextElement())
            return fail(QStringLiteral("empty answer"));
        if (m_xml.name() == QLatin1String("fault")) {
            QVariant fault;
            if (!nextElement() || !readValue(fault, 0))
                return fail(QStringLiteral("unreadable fault"));
            const QVariantMap map = fault.toMap();
            m_fault = true;
            // A fault reply is still not ok. With faultCode 4 and faultString "x", error reads
            // "fault 4: x" and fault is true.
            return fail(QStringLiteral("fault ") +
                        map.value(QStringLiteral("faultCode")).toString() + QStringLiteral(": ") +
                        map.value(QStringLiteral("faultString")).toString());
        }
        if (m_xml.name() != QLatin1String("params") || !nextElement() ||
            m_xml.name() != QLatin1String("param") || !nextElement() || !readValue(reply.value, 0))
            return fail(QStringLiteral("answer holds no value"));
        // The rest of the document is drained, so a parse error after the value still fails the
        // reply.
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        reply.ok = true;
        return reply;
    }

private:
    Reply fail(const QString &why) {
        Reply reply;
        // A parser error, when one was seen, wins over the generic reason.
        reply.error = m_error.isEmpty() ? why : m_error;
        reply.fault = m_fault;
        return reply;
    }

    // Moves to the next start element inside the current one; false at its end.
    bool nextElement() {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
        }
        if (m_xml.hasError())
            m_error = m_xml.errorString();
        return false;
    }

    // At a <value> start element; leaves the reader after its end element.
    bool readValue(QVariant &out, int depth) {
        // Values at depths 0 through 32 are read. One at depth 33 fails the whole reply.
        if (m_xml.name() != QLatin1String("value") || depth > kMaxDepth)
            return false;
        QString text;
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::Characters) {
                text += m_xml.text();
            } else if (token == QXmlStreamReader::EndElement) {
                // <value>abc</value> gives "abc", and an empty <value></value> gives an empty
                // string.
                out = text; // an untyped value is a string
                return true;
            } else if (token == QXmlStreamReader::StartElement) {
                // After the typed child, only whitespace may come before </value>. Text read
                // before the child is dropped.
                return readTyped(out, depth) && closeElement();
            }
        }
        return false;
    }

    bool readTyped(QVariant &out, int depth) {
        const QStringRef type = m_xml.name();
        if (type == QLatin1String("array"))
            return readArray(out, depth);
        if (type == QLatin1String("struct"))
            return readStruct(out, depth);
        if (type == QLatin1String("nil")) {
            out = QVariant();
            return closeElement();
        }
        // The name is copied first: readElementText() moves the reader on, and the QStringRef from
        // name() points into the reader's data.
        const QString typeName = type.toString();
        // A child element inside a scalar is a parse error.
        const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            return false;
        bool ok = true;
        if (typeName == QLatin1String("string") || typeName == QLatin1String("dateTime.iso8601"))
            out = text;
        else if (typeName == QLatin1String("int") || typeName == QLatin1String("i4") ||
                 typeName == QLatin1String("i8"))
            out = text.trimmed().toLongLong(&ok);
        else if (typeName == QLatin1String("boolean")) {
            const QString t = text.trimmed();
            // Only "0" and "1" are accepted, so "true" fails.
            ok = t == QLatin1String("0") || t == QLatin1String("1");
            out = t == QLatin1String("1");
        } else if (typeName == QLatin1String("double"))
            out = text.trimmed().toDouble(&ok);
        else if (typeName == QLatin1String("base64"))
            out = QByteArray::fromBase64(text.toLatin1());
        else
            ok = false;
        // An unknown type name fails.
        return ok;
    }

    bool readArray(QVariant &out, int depth) {
        QVariantList list;
        // The layout must be <array><data>…</data></array>. An empty <data> gives an empty list.
        if (!nextElement() || m_xml.name() != QLatin1String("data"))
            return false;
        // The loop ends when nextElement() meets </data>.
        while (nextElement()) {
            QVariant item;
            if (!readValue(item, depth + 1))
                return false;
            list.append(item);
        }
        if (m_xml.hasError() || !closeElement()) // </data> read, now </array>
            return false;
        out = list;
        return true;
    }

    bool readStruct(QVariant &out, int depth) {
        QVariantMap map;
        // The loop ends at </struct>. A struct without members gives an empty map.
        while (nextElement()) {
            if (m_xml.name() != QLatin1String("member"))
                return false;
            QString name;
            QVariant value;
            bool hasName = false;
            bool hasValue = false;
            // Name and value may come in either order inside a member. A repeated one overwrites
            // the earlier one.
            while (nextElement()) {
                if (m_xml.name() == QLatin1String("name")) {
                    name = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                    hasName = !m_xml.hasError();
                } else if (!readValue(value, depth + 1)) {
                    return false;
                } else {
                    hasValue = true;
                }
            }
            if (!hasName || !hasValue || m_xml.hasError())
                return false;
            // A member name seen again replaces the earlier value.
            map.insert(name, value);
        }
        if (m_xml.hasError())
            return false;
        out = map;
        return true;
    }

    // Reads on to the end element of the current element; any child is an error.
    bool closeElement() {
        // Whitespace is skipped. Any text or child element before the end tag fails.
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::EndElement)
                return true;
            if (token == QXmlStreamReader::StartElement ||
                (token == QXmlStreamReader::Characters && !m_xml.isWhitespace()))
                return false;
        }
        return false;
    }

    QXmlStreamReader m_xml;
    QString m_error;
    bool m_fault = false;
};

} // namespace

QByteArray encodeCall(const QString &method, const QVariantList &params) {
    QByteArray body;
    QXmlStreamWriter w(&body);
    // The body opens with an XML declaration. The writer's default encoding is UTF-8.
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("methodCall"));
    w.writeTextElement(QStringLiteral("methodName"), method);
    w.writeStartElement(QStringLiteral("params"));
    for (const QVariant &param : params) {
        w.writeStartElement(QStringLiteral("param"));
        writeValue(w, param);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return body;
}

Reply decodeResponse(const QByteArray &xml) {
    // Each answer gets a fresh reader, so no error or fault state carries over from one reply to
    // the next.
    return Reader(xml).read();
}

} // namespace XmlRpc
