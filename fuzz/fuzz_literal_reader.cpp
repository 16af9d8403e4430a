// SPDX-License-Identifier: GPL-3.0-or-later
// The records that versions before 2.6 wrote, read at the migration.
#include "fuzz_support.h"
#include "literal_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const LiteralResult result = parseLiteral(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    FUZZ_ASSERT(result.ok || !result.error.isEmpty());
    return 0;
}
