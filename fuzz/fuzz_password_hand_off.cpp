// SPDX-License-Identifier: GPL-3.0-or-later
// What a peer of the hand-off socket or the pipe to a copy sends: the
// passwords of handed-over links with their tokens.
#include "fuzz_support.h"
#include "password_hand_off.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = FuzzSupport::bytes(data, size);
    const auto entries = PasswordHandOff::decode(input);
    // Only the one form is taken, so what is taken is what would be sent.
    FUZZ_ASSERT(!entries || PasswordHandOff::encode(*entries) == input);
    if (entries) {
        for (const PasswordHandOff::Entry &entry : *entries)
            FUZZ_ASSERT(entry.token.size() == 32 && !entry.token.contains(QLatin1Char(' ')));
    }
    return 0;
}
