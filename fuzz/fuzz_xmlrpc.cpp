// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's answers: whatever listens on the port may answer.
#include "fuzz_support.h"
#include "xmlrpc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const XmlRpc::Reply reply = XmlRpc::decodeResponse(FuzzSupport::bytes(data, size));
    FUZZ_ASSERT(reply.ok || reply.fault || !reply.error.isEmpty());
    return 0;
}
