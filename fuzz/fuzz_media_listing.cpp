// SPDX-License-Identifier: GPL-3.0-or-later
// The extractor's JSON answer: its formats and the title that names the files.
#include "fuzz_support.h"
#include "media_extractor.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QJsonDocument answer = QJsonDocument::fromJson(FuzzSupport::bytes(data, size));
    // Only JSON objects reach readMediaListing.
    if (!answer.isObject())
        return 0;
    const MediaListing listing = readMediaListing(answer.object().toVariantMap());
    for (const char *os : {"Linux", "Windows"}) {
        const QString name =
            safeMediaName(listing.title, QStringLiteral(".mp4"), QLatin1String(os));
        FUZZ_ASSERT(FuzzSupport::staysInFolder(name) && !name.startsWith(QLatin1Char('.')));
        // The UTF-8 name must leave at least 10 bytes below the 255-byte limit, for each platform.
        FUZZ_ASSERT(name.toUtf8().size() + 10 <= 255);
    }
    return 0;
}
