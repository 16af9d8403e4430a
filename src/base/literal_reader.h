// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

/// Reader of the literal notation that versions before 2.6 wrote their records
/// in: quoted texts with backslash escapes, decimal numbers, None, True/False,
/// lists and maps. It only reads; nothing is ever evaluated.
struct LiteralResult {
    bool ok = false;
    QVariant value; ///< None reads as a null QVariant
    QString error;  ///< why reading failed, with the character position
};

LiteralResult parseLiteral(const QString &text);
