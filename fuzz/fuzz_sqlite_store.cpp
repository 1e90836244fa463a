// Files as the program may find them at its store path (damaged, truncated, of another program,
// of an earlier layout, with the journal a killed program leaves beside them): opening never
// crashes and never refuses to start; a file that is no readable store of ours is set aside byte
// for byte, with its journal, and a new store begins; the start-up loads run as the engine runs
// them; a store that was begun anew opens again without setting anything aside.
//
// An input is the file's bytes, optionally followed by kJournalMark and the journal's bytes.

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

constexpr char kJournalMark[] = "\n--journal--\n";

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
    QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray journal;
    if (const qsizetype mark = input.indexOf(kJournalMark); mark >= 0) {
        journal = input.mid(mark + qsizetype(sizeof kJournalMark) - 1);
        input.truncate(mark);
    }
    const auto put = [](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    };
    put(path, input);
    if (!journal.isEmpty())
        put(path + QStringLiteral("-wal"), journal);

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
        if (setAside && !journal.isEmpty() &&
            fileBytes(*setAside + QStringLiteral("-wal")) != journal)
            std::abort(); // and its journal with it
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
