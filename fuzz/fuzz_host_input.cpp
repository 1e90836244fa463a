// Typed host text through normalizeHostInput: never crashes, and an accepted host is accepted
// again unchanged.

#include "util/host_input.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString raw =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto host = normalizeHostInput(raw);
    if (!host)
        return 0;
    if (host->isEmpty() || host->trimmed() != *host || normalizeHostInput(*host) != host)
        std::abort();
    return 0;
}
