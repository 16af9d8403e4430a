// SPDX-License-Identifier: GPL-3.0-or-later
// The update endpoint's answer: a record literal or JSON, and what it opens.
#include "fuzz_support.h"
#include "update.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::optional<VersionAnswer> answer = readVersionAnswer(FuzzSupport::bytes(data, size));
    FUZZ_ASSERT(!answer || std::isfinite(answer->version));
    for (const char *os : {"Windows", "Darwin", "Linux"}) {
        for (const int wordSize : {32, 64}) {
            const UpdateDecision decision = decideUpdate(answer, QLatin1String(os), wordSize, 3.2);
            // The shells of the systems that open the address run whatever they get.
            FUZZ_ASSERT(decision.address.isEmpty() ||
                        (decision.outcome == UpdateOutcome::Newer &&
                         decision.address.startsWith(QLatin1String("https://"))));
        }
    }
    return 0;
}
