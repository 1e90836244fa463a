// Stored values under the seven keys through every Storage load: the strict loads either read or
// throw JsonReadError, and the tolerant start-up loads never throw.

#include "models/json_error.h"
#include "storage/memory_key_value_store.h"
#include "storage/storage.h"
#include "storage/tolerant_loader.h"

#include <QByteArrayList>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

template <typename F> void strict(F&& load) {
    try {
        load();
    } catch (const JsonReadError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input holds the values of the keys in table order, separated by NUL bytes; a missing
    // part leaves its key absent.
    const QByteArrayList parts =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split('\0');
    const char* keys[] = {StorageKeys::services,
                          StorageKeys::settings,
                          StorageKeys::incidents,
                          StorageKeys::logs,
                          StorageKeys::statuses,
                          StorageKeys::internetRuntime,
                          StorageKeys::backgroundRoundStart};
    auto memory = std::make_shared<MemoryKeyValueStore>();
    for (qsizetype i = 0; i < parts.size() && i < 7; ++i)
        memory->setString(QString::fromLatin1(keys[i]), QString::fromUtf8(parts[i]));
    Storage storage(memory);

    strict([&] { storage.loadServices(); });
    strict([&] { storage.loadSettings(); });
    strict([&] { storage.loadIncidents(); });
    strict([&] { storage.loadLogs(); });
    strict([&] { storage.loadStatuses(); });
    strict([&] { storage.loadInternetRuntime(); });
    // Times around the stored marker, kept inside the 64-bit range.
    const qint64 marker = storage.loadBackgroundRoundStart().value_or(0);
    for (const qint64 now :
         {marker, marker < std::numeric_limits<qint64>::max() ? marker + 1 : marker,
          std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()})
        storage.backgroundRoundRunning(now);

    // Every start-up load, as the engine runs them.
    const auto start = [&](qint64 nowMs, LoadReport& report) {
        loadServicesTolerant(storage, nowMs, report);
        loadSettingsTolerant(storage, nowMs, report);
        loadIncidentsTolerant(storage, nowMs, report);
        loadLogsTolerant(storage, nowMs, report);
        loadStatusesTolerant(storage, nowMs, report);
        loadInternetRuntimeTolerant(storage, nowMs, report);
    };
    LoadReport report;
    try {
        start(1, report);
        // A second start finds the same texts and keeps no further copies.
        const int writes = memory->writeCount;
        LoadReport again;
        start(2, again);
        if (memory->writeCount != writes || again.problems.size() != report.problems.size())
            std::abort();
    } catch (...) {
        std::abort();
    }
    return 0;
}
