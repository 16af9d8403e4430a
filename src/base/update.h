// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

/// The version record that the project's endpoint answers, read from
/// untrusted text.
struct VersionAnswer {
    double version = 0;
    QVariantMap record; ///< every key, each a text or a number
};

/// Reads a body as a record literal or a JSON object of texts and numbers
/// whose "version" is a finite decimal number, in text or as a number. No
/// value for anything else: invalid UTF-8, NUL bytes, another shape.
std::optional<VersionAnswer> readVersionAnswer(const QByteArray &body);

/// A decimal version text: ASCII digits with at most one dot, read in the C
/// locale. No value for "3.2.1", "inf", "1e999", "3,3" or other digits.
std::optional<double> versionNumber(const QString &text);

/// The number this build compares answers with: its major and minor version
/// as one decimal ("3.2.0" is 3.2).
double ownVersionNumber();

enum class UpdateOutcome { Newer, Latest, Beta, Failed };

/// What a check shows and, on Windows and macOS, the address it opens.
struct UpdateDecision {
    UpdateOutcome outcome = UpdateOutcome::Failed;
    QString address; ///< empty: nothing is opened
    bool operator==(const UpdateDecision &other) const {
        return outcome == other.outcome && address == other.address;
    }
};
Q_DECLARE_METATYPE(UpdateDecision)

/// The decision for an answer (no value: the check failed) on the OS osName
/// for a build of wordSize bits. A newer release's address must be an https
/// address on the systems that open it: their shells run whatever they get.
UpdateDecision decideUpdate(const std::optional<VersionAnswer> &answer, const QString &osName,
                            int wordSize, double ownVersion = ownVersionNumber());

/// Limits of the request, so a hostile or broken endpoint cannot hold the
/// check or fill the memory.
struct UpdateBounds {
    int deadlineMs = 15000;      ///< for the whole request, redirects and body included
    qint64 maxBytes = 64 * 1024; ///< a longer body, or Content-Length, fails
    int maxRedirects = 5;
};

/// Whether a redirect from one address to another may be followed: only
/// to http or https, and never from https to http.
bool redirectAllowed(const QUrl &from, const QUrl &to);

/// Asks endpoint (http or https) with a GET and answers the body of a 2xx
/// reply; no value on any failure, TLS errors included. Blocks in its own
/// event loop: call it on a worker, never on the window thread. Quitting
/// that worker thread (QThread::quit) ends it at once as a failure.
std::optional<QByteArray> fetchVersionAnswer(const QUrl &endpoint, const UpdateBounds &bounds = {});
