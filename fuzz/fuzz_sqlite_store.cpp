// Files as the program may find them at its store path (damaged, truncated, of another program,
// of an earlier layout): opening never crashes and never refuses to start; a file that is no
// readable store of ours is set aside byte for byte and a new store begins; the start-up loads
// run as the engine runs them; a store that was begun anew opens again without setting anything
// aside.

#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include "storage/tolerant_loader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// In memory where the system offers it: the store syncs its file on every commit.
const QString& folder() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/vigilo-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/vigilo-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

void emptyFolder() {
    QDir dir(folder());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every start-up load, as the engine runs them. A store error (a damaged page met only now) is
// what the engine reports and carries on from; anything else escaping is a failure.
void loadAll(Storage& storage) {
    LoadReport report;
    const auto attempt = [](auto load) {
        try {
            load();
        } catch (const StoreError&) {
        }
    };
    attempt([&] { loadServicesTolerant(storage, 1, report); });
    attempt([&] { loadSettingsTolerant(storage, 1, report); });
    attempt([&] { loadIncidentsTolerant(storage, 1, report); });
    attempt([&] { loadLogsTolerant(storage, 1, report); });
    attempt([&] { loadStatusesTolerant(storage, 1, report); });
    attempt([&] { loadInternetRuntimeTolerant(storage, 1, report); });
    attempt([&] { storage.backgroundRoundRunning(1); });
    attempt([&] { storage.store().setString(QStringLiteral("fuzz"), QStringLiteral("written")); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    emptyFolder();
    const QString path = folder() + QStringLiteral("/vigilo.db");
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
            std::abort();
    }

    std::optional<QString> setAside;
    {
        std::shared_ptr<SqliteKeyValueStore> store;
        try {
            store = std::make_shared<SqliteKeyValueStore>(path);
        } catch (const StoreError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::abort(); // the program would stop before any window
        }
        setAside = store->setAsidePath();
        if (setAside && fileBytes(*setAside) != input)
            std::abort(); // what was set aside is kept exactly
        Storage storage(store);
        loadAll(storage);
    }
    if (setAside) {
        SqliteKeyValueStore again(path);
        if (again.setAsidePath() || again.getString(QStringLiteral("fuzz")) != "written")
            std::abort(); // the new store is ours and kept the write
    }
    return 0;
}
