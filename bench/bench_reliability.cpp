// SPDX-License-Identifier: GPL-3.0-or-later
// Faults, many times over: the program killed at a random moment while ten
// throttled downloads run and started again with the same home, and the
// engine killed under a running program; 20 runs each. Prints runs passed,
// rows lost, hash mismatches, the bytes fetched again against what had
// arrived before the fault, and the recovery times. See README.md.
#include "httptestserver.h"
#include "reliability_fixture.h"
#include "testhome.h"
#include "unprivileged.h"

#include <QApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void report(const char *title, int runs,
            const std::function<Reliability::RunResult(quint32)> &run) {
    int passed = 0;
    int lost = 0;
    int mismatches = 0;
    QList<qint64> recoveries;
    std::printf("%s\n", title);
    for (int n = 1; n <= runs; ++n) {
        const quint32 seed = QRandomGenerator::global()->generate();
        const Reliability::RunResult result = run(seed);
        passed += result.failure.isEmpty() ? 1 : 0;
        lost += result.rowsLost;
        mismatches += result.mismatches;
        if (result.recoveryMs >= 0)
            recoveries << result.recoveryMs;
        std::printf("  run %2d  seed %10u  fetched again %9lld of %10lld bytes (%.4f)  "
                    "recovery %6lld ms  %s\n",
                    n, seed, static_cast<long long>(result.refetched),
                    static_cast<long long>(result.partial),
                    result.partial > 0 ? static_cast<double>(result.refetched) /
                                             static_cast<double>(result.partial)
                                       : 0.0,
                    static_cast<long long>(result.recoveryMs),
                    result.failure.isEmpty() ? "passed" : qPrintable(result.failure));
        std::fflush(stdout);
    }
    std::sort(recoveries.begin(), recoveries.end());
    std::printf("  passed %d/%d, rows lost %d, hash mismatches %d, recovery median %lld ms, "
                "worst %lld ms\n\n",
                passed, runs, lost, mismatches,
                recoveries.isEmpty() ? -1LL
                                     : static_cast<long long>(recoveries.at(recoveries.size() / 2)),
                recoveries.isEmpty() ? -1LL : static_cast<long long>(recoveries.last()));
}

} // namespace

int main(int argc, char *argv[]) {
    TestHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!Unprivileged::ensureUser()) {
        std::printf("the test user could not be made\n");
        return 1;
    }
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    HttpTestServer server;
    report("Program killed (SIGKILL), started again at once with the same home", runs,
           [&server](quint32 seed) { return Reliability::programKilled(server, seed, false); });
    report("Engine killed (SIGKILL) under the running program", runs,
           [&server](quint32 seed) { return Reliability::engineKilled(server, seed); });
    return 0;
}
