// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

/// Lists of links for the list dialogs: the lines of a text file, or the
/// records the browser hands over. Nothing here touches a widget, so the
/// reading runs on a worker.

/// The largest file read; a larger one is refused whole, never cut.
constexpr qint64 kLinkFileLimit = qint64(64) * 1024 * 1024;
/// The longest line taken as a link, in characters.
constexpr int kLinkLineLimit = 64 * 1024;

/// The longest link the add-link dialog's field holds (a QLineEdit's bound).
constexpr int kLinkFieldLimit = 32767;

/// Why a link handed over by the browser or the command line is refused, as
/// a log text without the link; null when it is taken. Refused up front, so
/// no row is made that can only end in an error, and a long link is never cut.
const char *handedOverLinkRefusal(const QString &link);

/// Lines (or records) that gave no row, by reason, with the first few
/// line numbers of each for the log.
struct SkippedLines {
    /// Line numbers kept per reason.
    static constexpr int kNumbersKept = 10;

    int notLinks = 0;   ///< no link of the schemes asked for, with a host
    int unreadable = 0; ///< a control character or an undecodable byte
    int tooLong = 0;    ///< above kLinkLineLimit
    QList<int> notLinkNumbers;
    QList<int> unreadableNumbers;
    QList<int> tooLongNumbers;

    int total() const { return notLinks + unreadable + tooLong; }
};

/// One link that gives a row.
struct ListedLink {
    QString link;
    /// Where it stood, counted from 1: its line in the file, or its place
    /// in the list of records.
    int position = 0;
    /// The same link stands earlier in the list.
    bool repeated = false;
};

/// The links of a list in their order, or why the list was not read.
struct LinkList {
    QList<ListedLink> links;
    SkippedLines skipped;
    /// Why the file was not read (a source text of the context "text_ui_tr");
    /// null when it was.
    const char *refusal = nullptr;

    int repeats() const;
};

/// Decodes a text file: a byte-order mark chooses UTF-8, UTF-16LE or
/// UTF-16BE and is dropped; without one the bytes are UTF-8 when they are
/// valid UTF-8, else text in the system's encoding.
QString decodeLinkText(const QByteArray &bytes);

/// The links of decoded text, by line (LF, CRLF or CR): each line trimmed,
/// blank lines passed over, http and https links kept. Addresses on one
/// line apart by blanks are links of their own, with that line's number.
LinkList linksOfText(const QString &text);

/// Reads a text file of links. Only a regular file of at most
/// kLinkFileLimit bytes is read: a FIFO or a device could block forever.
LinkList readLinkFile(const QString &path);

/// The handed-over link records that the list dialog offers: http, https,
/// ftp and sftp links; the others are counted as skipped by their place.
LinkList browserLinks(const QList<QVariantMap> &records);

/// One line for the log: counts and line numbers, never a line's text,
/// since links can carry user names, passwords and tokens.
QString linkListSummary(const LinkList &list);
