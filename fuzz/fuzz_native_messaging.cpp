// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's framing and its message: whatever arrives on standard input.
#include "fuzz_support.h"
#include "native_messaging.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool ready = (FuzzSupport::ownHome(), true);
    Q_UNUSED(ready)
    if (size == 0)
        return 0;
    // The first byte sets how many bytes each read hands over, as a pipe may.
    const qint64 chunk = data[0] % 16 + 1;
    const QByteArray input = FuzzSupport::bytes(data + 1, size - 1);
    qint64 offset = 0;
    const NativeMessaging::Reader reader = [&](char *buffer, qint64 wanted) -> qint64 {
        const qint64 n = std::min({wanted, chunk, qint64(input.size()) - offset});
        std::memcpy(buffer, input.constData() + offset, static_cast<size_t>(n));
        offset += n;
        return n;
    };
    const NativeMessaging::ReadResult message = NativeMessaging::readMessage(reader);
    FUZZ_ASSERT(message.body.size() <= input.size());
    for (const char *os : {"Linux", "Windows"}) {
        const NativeMessaging::Decoded decoded =
            NativeMessaging::decodeMessage(message, QLatin1String(os));
        for (const QVariantMap &record : decoded.links) {
            const QVariant out = record.value(QStringLiteral("out"));
            if (!out.isNull())
                FUZZ_ASSERT(FuzzSupport::staysInFolder(out.toString()));
        }
    }
    return 0;
}
