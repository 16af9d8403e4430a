// SPDX-License-Identifier: GPL-3.0-or-later
// A text file of links, as the import dialog reads it.
#include "fuzz_support.h"
#include "link_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const LinkList list = linksOfText(decodeLinkText(FuzzSupport::bytes(data, size)));
    for (const ListedLink &link : list.links) {
        FUZZ_ASSERT(link.link.size() <= kLinkLineLimit);
        FUZZ_ASSERT(link.link.startsWith(QLatin1String("http"), Qt::CaseInsensitive));
    }
    linkListSummary(list);
    return 0;
}
