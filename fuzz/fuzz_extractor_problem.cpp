// SPDX-License-Identifier: GPL-3.0-or-later
// The extractor's error text, turned into what the video finder tells the user.
#include "fuzz_support.h"
#include "media_extractor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    const ExtractorProblem problem = extractorProblem(text);
    FUZZ_ASSERT(problem.sentence != nullptr);
    // The details never keep the advice to report to the extractor's project.
    FUZZ_ASSERT(
        !problem.details.contains(QLatin1String("please report this issue"), Qt::CaseInsensitive));
    FUZZ_ASSERT(problem.argument.size() <= 30);
    return 0;
}
