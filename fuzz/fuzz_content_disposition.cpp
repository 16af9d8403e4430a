// SPDX-License-Identifier: GPL-3.0-or-later
// A server's Content-Disposition: the name it proposes never leaves the folder.
#include "download.h"
#include "fuzz_support.h"
#include "spider.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::optional<QString> name =
        nameFromContentDisposition(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    if (name) {
        FUZZ_ASSERT(!name->isEmpty());
        for (const char *os : {"Linux", "Windows"}) {
            const QString out = safeOutName(*name, QLatin1String(os));
            FUZZ_ASSERT(out.isEmpty() || FuzzSupport::staysInFolder(out));
            FUZZ_ASSERT(out.toUtf8().size() + 6 <= 255);
        }
    }
    return 0;
}
