// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy settings: environment, KDE's file, macOS's scutil, Windows' ProxyServer.
#include "check_proxy.h"
#include "fuzz_support.h"

namespace {

const char *const kSources[][2] = {
    {"Linux", "GNOME"}, {"Linux", "KDE"}, {"Darwin", nullptr}, {"Windows", nullptr}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool ready = (FuzzSupport::ownHome(), true);
    Q_UNUSED(ready)
    if (size == 0)
        return 0;
    // The first byte picks the source modulo 4: byte 5 gives 5 % 4 = 1, Linux with KDE; a null
    // desktop becomes std::nullopt.
    const auto &source = kSources[data[0] % 4];
    const QByteArray input = FuzzSupport::bytes(data + 1, size - 1);
    const QString text = QString::fromUtf8(input);
    // The remaining bytes feed every field: raw in one, as text in two.
    ProxySources sources{QLatin1String(source[0]),
                         source[1] ? std::optional<QString>(QLatin1String(source[1]))
                                   : std::nullopt,
                         input,
                         QProcessEnvironment(),
                         text,
                         text};
    // Without "KDE" the lines are the environment's NAME=VALUE.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips lines without '=' and lines that start with one, which would give an
        // empty name; "A=B=C" sets A to "B=C".
        if (equals > 0)
            sources.environment.insert(line.left(equals), line.mid(equals + 1));
    }
    const QVariantMap record = getProxy(sources);
    for (auto it = record.begin(); it != record.end(); ++it) {
        // Each key ending in "_port" must hold text that parses as an unsigned integer, so an
        // empty port fails.
        if (it.key().endsWith(QLatin1String("_port"))) {
            bool numeric = false;
            it.value().toString().toUInt(&numeric);
            FUZZ_ASSERT(numeric);
        }
    }
    return 0;
}
