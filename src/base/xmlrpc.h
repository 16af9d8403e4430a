// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

/// XML-RPC marshalling on Qt's XML stream classes. Values are QVariants:
/// int and qlonglong are <int>, bool <boolean>, double <double>, text <string>,
/// QVariantList <array>, QVariantMap <struct>, an invalid QVariant <nil/>.
namespace XmlRpc {

/// The body of a methodCall.
QByteArray encodeCall(const QString &method, const QVariantList &params);

/// One answer: the value, or why the call failed (a fault, or an answer that
/// is no well-formed methodResponse).
struct Reply {
    bool ok = false;
    bool fault = false; ///< the server answered with an XML-RPC fault
    QVariant value;
    QString error;
};

/// Reads a methodResponse. Anything malformed or nested deeper than a sane
/// limit is a failed reply, never a crash.
Reply decodeResponse(const QByteArray &xml);

} // namespace XmlRpc
