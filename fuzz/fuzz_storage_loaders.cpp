// Stored values under the keys and records in the tables through every Storage load: the strict
// loads either read or throw JsonReadError, the tolerant start-up loads never throw, and after
// one tolerant start the next one finds nothing to set aside.

#include "memory_store.h"
#include "models/json_error.h"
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
    // The input holds the parts in table order, separated by NUL bytes; a missing part leaves
    // its key absent or its table empty. The parts of the record tables hold one record per line.
    const QByteArrayList parts =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split('\0');
    const char* keys[] = {StorageKeys::services, StorageKeys::settings,
                          StorageKeys::internetRuntime, StorageKeys::backgroundRoundStart};
    const RecordTable tables[] = {RecordTable::incidents, RecordTable::logs, RecordTable::runtimes};
    auto memory = std::make_shared<MemoryStore>();
    for (qsizetype i = 0; i < parts.size() && i < 7; ++i) {
        if (i < 4) {
            memory->setUtf8(QString::fromLatin1(keys[i]), parts[i]);
            continue;
        }
        int line = 0;
        for (const QByteArray& record : parts[i].split('\n'))
            memory->putRow(tables[i - 4], QString::number(line++), record);
    }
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
        const qsizetype writes = memory->writtenKeys.size();
        LoadReport again;
        start(2, again);
        if (memory->writtenKeys.size() != writes || !again.ok())
            std::abort();
    } catch (...) {
        std::abort();
    }
    return 0;
}
