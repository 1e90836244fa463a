/*
 * Runs Storage over a shared in-memory MemoryStore, so a test can plant raw text or rows beneath
 * it, call a save or load, and check both the returned value and what reached the store. Services,
 * settings and the two background values are one text under a key, while logs, incidents and
 * runtimes are rows that can be written singly. The loads tested here are the strict ones: text
 * they cannot read throws instead of being repaired. Size limits, transactions and the age check
 * of the round marker are covered as well.
 */
#include "memory_store.h"
#include "models/json_error.h"
#include "models/json_list.h"
#include "storage/storage.h"

#include <gtest/gtest.h>

namespace {

class StorageTest : public testing::Test {
protected:
    // Declared before storage because members are initialised in declaration order and storage is
    // built from this pointer. Both share the one store, so what a test changes here is what
    // storage sees.
    std::shared_ptr<MemoryStore> memory = std::make_shared<MemoryStore>();
    Storage storage{memory};

    void put(const char* key, const QString& text) { memory->setString(key, text); }
    QString stored(const char* key) const { return memory->values.value(key); }
    void putRow(RecordTable table, const QString& key, const QByteArray& json) {
        memory->putRow(table, key, json);
    }

    // The error of a failing load, checked to name the key.
    template <typename F> void expectReadError(F&& load, const char* key) {
        // A load that returns normally is recorded as a failure, and an exception of another type
        // is not caught here, so it fails the test too.
        try {
            load();
            ADD_FAILURE() << "load did not fail for " << key;
        } catch (const JsonReadError& e) {
            // The key is searched for with its double quotes, so a message that merely contains
            // the word, or a longer key name, does not pass.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + key + "\""), std::string::npos)
                << e.what();
        }
    }
};

// Timestamps run from 1 to count, oldest first, so a test can tell from the first and last
// timestamp which entries a trim removed.
QList<LogEntry> logs(int count) {
    QList<LogEntry> list;
    for (int i = 1; i <= count; ++i)
        list.append(LogEntry{i, LogType::serviceDown, "s", "h:1", 0});
    return list;
}

// Ids and start times both count up from 1, and the end time is left empty, so these incidents are
// still open.
QList<Incident> incidents(int count) {
    QList<Incident> list;
    for (int i = 1; i <= count; ++i)
        list.append(Incident{
            QString::number(i), "s", "s", "h:1", i, {}, false, false, IncidentKind::service});
    return list;
}

TEST_F(StorageTest, noRowsLoadEmpty) {
    EXPECT_TRUE(storage.loadLogs().isEmpty());
    EXPECT_TRUE(storage.loadIncidents().isEmpty());
    EXPECT_TRUE(storage.loadStatuses().isEmpty());
}

TEST_F(StorageTest, logsAreTrimmedToTheNewest500) {
    // One entry over the limit: timestamps 1 to 501 go in, 1 is dropped from the front, and 2 to
    // 501 come back.
    const auto five01 = logs(501);
    storage.saveLogs(five01);
    EXPECT_EQ(five01.size(), 501);
    const auto loaded = storage.loadLogs();
    ASSERT_EQ(loaded.size(), 500);
    EXPECT_EQ(loaded.first().timestampMs, 2);
    EXPECT_EQ(loaded.last().timestampMs, 501);

    // Exactly at the limit nothing is dropped, which guards against an off-by-one in the trim.
    storage.saveLogs(logs(500));
    EXPECT_EQ(storage.loadLogs(), logs(500));
}

TEST_F(StorageTest, incidentsAreTrimmedToTheNewest300) {
    const auto three01 = incidents(301);
    storage.saveIncidents(three01);
    EXPECT_EQ(three01.size(), 301);
    // mid(1) skips id "1", the oldest, and leaves the 300 incidents "2" to "301" in their order.
    EXPECT_EQ(storage.loadIncidents(), three01.mid(1));
    storage.saveIncidents(incidents(300));
    EXPECT_EQ(storage.loadIncidents(), incidents(300));
}

TEST_F(StorageTest, eachSaveWritesItsOwnKeyOnly) {
    ServiceConfig service;
    service.id = "a";
    storage.saveServices({service});
    EXPECT_EQ(memory->writtenKeys, QStringList{"services"});
    EXPECT_EQ(memory->values.keys(), QStringList{"services"});
    EXPECT_EQ(storage.loadServices(), QList<ServiceConfig>{service});
}

TEST_F(StorageTest, settingsRoundTripAndDefaults) {
    EXPECT_EQ(storage.loadSettings(), AppSettings());
    // An empty text counts as no settings, just like an absent key, and does not raise a read
    // error.
    put(StorageKeys::settings, "");
    EXPECT_EQ(storage.loadSettings(), AppSettings());
    // The server list is deliberately empty: it must come back empty, while the text further down
    // that has no such field gets the default servers. Treating the two alike would bring back
    // servers a user had removed.
    const AppSettings custom({.connectTimeoutSeconds = 9,
                              .serviceViewMode = ServiceViewMode::grid,
                              .reliableServers = QList<ReliableServer>{}});
    storage.saveSettings(custom);
    EXPECT_EQ(stored(StorageKeys::settings), jsonText(custom.toJson()));
    EXPECT_EQ(storage.loadSettings(), custom);
    put(StorageKeys::settings, R"({"downRetryIntervalSeconds":10})");
    EXPECT_EQ(storage.loadSettings().reliableServers, ReliableServer::defaults());
}

// Each planted value breaks in a different way: a wrong outer type, an unknown enum name, a
// missing id, cut-off JSON or a number in place of a boolean. One bad record is enough to fail the
// whole list here.
TEST_F(StorageTest, unreadableTextFailsNamingTheKey) {
    put(StorageKeys::settings, "[]");
    expectReadError([&] { storage.loadSettings(); }, "settings");
    put(StorageKeys::settings, R"({"serviceViewMode":"tiles"})");
    expectReadError([&] { storage.loadSettings(); }, "settings");
    put(StorageKeys::services, R"([{"id":"a"},{"name":"no id"}])");
    expectReadError([&] { storage.loadServices(); }, "services");
    putRow(RecordTable::incidents, "1", "1");
    expectReadError([&] { storage.loadIncidents(); }, "incidents");
    putRow(RecordTable::logs, {}, "{");
    expectReadError([&] { storage.loadLogs(); }, "logs");
    putRow(RecordTable::runtimes, "a", "[]");
    expectReadError([&] { storage.loadStatuses(); }, "runtime_statuses");
    put(StorageKeys::internetRuntime, R"({"notified":1})");
    expectReadError([&] { storage.loadInternetRuntime(); }, "internet_runtime");
}

TEST_F(StorageTest, statusesRoundTripOneRowPerService) {
    QHash<QString, ServiceRuntime> map;
    map.insert("a", ServiceRuntime{ServiceStatus::up, 5, 3, false, std::nullopt});
    map.insert("b", ServiceRuntime{ServiceStatus::down, 6, std::nullopt, true, "b-6"});
    storage.saveStatuses(map);
    // The stored JSON is compared as exact text, so a renamed or reordered field fails here even
    // if it would still round-trip. Absent optionals are written as null rather than left out.
    EXPECT_EQ(
        memory->rowTexts(RecordTable::runtimes),
        (QStringList{
            R"({"status":"up","lastCheckMs":5,"latencyMs":3,"alarmAcknowledged":false,"openIncidentId":null})",
            R"({"status":"down","lastCheckMs":6,"latencyMs":null,"alarmAcknowledged":true,"openIncidentId":"b-6"})"}));
    EXPECT_EQ(storage.loadStatuses(), map);

    // One runtime is written alone; a removed one goes, the others stay.
    memory->writtenKeys.clear();
    map["a"].status = ServiceStatus::down;
    storage.saveRuntime("a", map["a"]);
    storage.removeRuntime("b");
    map.remove("b");
    // Two entries mean one write for the save and one for the removal. Rewriting the whole table
    // row by row would show up as more.
    EXPECT_EQ(memory->writtenKeys, (QStringList{"runtime_statuses", "runtime_statuses"}));
    EXPECT_EQ(storage.loadStatuses(), map);
}

// Many services, ids with quotes and accents: every runtime reads back whole.
TEST_F(StorageTest, tenThousandStatusesRoundTrip) {
    QHash<QString, ServiceRuntime> map;
    for (int i = 0; i < 10000; ++i) {
        // 10007 is prime and does not divide 7919, so the 10000 ids are all different but not in
        // counting order: 1 gives svc-7919 and 2 gives svc-5831. A repeated id would overwrite an
        // earlier runtime and shrink the map.
        const QString id = QStringLiteral("svc-%1").arg(i * 7919 % 10007);
        map.insert(id,
                   ServiceRuntime{static_cast<ServiceStatus>(i % 6), i, i % 3 ? i : 0, i % 2 == 0,
                                  i % 5 ? std::nullopt : std::optional<QString>(id + "-1")});
    }
    map.insert(QStringLiteral("quote\"é"), ServiceRuntime{});
    storage.saveStatuses(map);
    EXPECT_EQ(memory->commits, 1); // one transaction
    EXPECT_EQ(storage.loadStatuses(), map);
}

TEST_F(StorageTest, oneIncidentIsUpdatedInPlaceOrAppendedAndTheOldestGo) {
    storage.saveIncidents(incidents(300));
    // Index 10 is the incident with id "11". Saving it again must match by id and keep its
    // position; appending it instead would move it to the end and push out the oldest.
    Incident changed = incidents(300)[10];
    changed.endMs = 99;
    storage.saveIncident(changed);
    auto expected = incidents(300);
    expected[10] = changed;
    EXPECT_EQ(storage.loadIncidents(), expected);

    // An unknown id is appended. With 300 already stored this makes 301, so id "1" goes.
    const Incident newest{"new", "s", "s", "h:1", 500, {}, false, false, IncidentKind::service};
    storage.saveIncident(newest);
    expected.removeFirst();
    expected.append(newest);
    EXPECT_EQ(storage.loadIncidents(), expected);

    storage.removeIncident("new");
    expected.removeLast();
    EXPECT_EQ(storage.loadIncidents(), expected);
}

TEST_F(StorageTest, appendedLogEntriesKeepTheNewest500) {
    storage.saveLogs(logs(500));
    const LogEntry entry{501, LogType::serviceUp, "s", "h:1", 3};
    // Forgets the write made by the setup save, so that the check below sees just the append.
    memory->writtenKeys.clear();
    storage.appendLog(entry);
    EXPECT_EQ(memory->writtenKeys, QStringList{"logs"}); // one transaction
    auto expected = logs(500).mid(1);
    expected.append(entry);
    EXPECT_EQ(storage.loadLogs(), expected);
    storage.clearLogs();
    EXPECT_TRUE(storage.loadLogs().isEmpty());
}

TEST_F(StorageTest, aTransactionThatFailsWritesNothing) {
    storage.saveLogs(logs(2));
    // Makes writes to the incidents key throw, while writes to logs still succeed.
    memory->failing.insert(StorageKeys::incidents);
    {
        // The log entry is written first so that there is something to undo. The block ends
        // without a commit, and destroying the transaction must then discard that entry as well as
        // the failed incident.
        auto transaction = storage.transaction();
        storage.appendLog(LogEntry{3, LogType::serviceDown, "s", "h:1", 0});
        EXPECT_THROW(storage.saveIncident(incidents(1)[0]), StoreError);
    }
    EXPECT_EQ(storage.loadLogs(), logs(2));
    EXPECT_TRUE(storage.loadIncidents().isEmpty());
}

TEST_F(StorageTest, internetRuntimeRoundTripAndFreshForms) {
    // Empty text and valid JSON that is not an object give a fresh runtime. An object with a field
    // of the wrong type is still an error, as unreadableTextFailsNamingTheKey checks.
    for (const char* text : {"", "[]", "\"x\""}) {
        put(StorageKeys::internetRuntime, text);
        EXPECT_EQ(storage.loadInternetRuntime(), InternetRuntime()) << text;
    }
    const InternetRuntime runtime{InternetStatus::offline, 1, 2, "internet-1", true};
    storage.saveInternetRuntime(runtime);
    EXPECT_EQ(storage.loadInternetRuntime(), runtime);
}

TEST_F(StorageTest, backgroundRoundStartForms) {
    EXPECT_FALSE(storage.loadBackgroundRoundStart());
    storage.saveBackgroundRoundStart(1234);
    EXPECT_EQ(stored(StorageKeys::backgroundRoundStart), "1234");
    EXPECT_EQ(storage.loadBackgroundRoundStart(), 1234);
    // Clearing the marker stores an empty text rather than removing the key, and that text reads
    // back as no marker.
    storage.saveBackgroundRoundStart(std::nullopt);
    EXPECT_EQ(stored(StorageKeys::backgroundRoundStart), "");
    EXPECT_FALSE(storage.loadBackgroundRoundStart());
    // The whole text must be a decimal integer: trailing letters, a hex prefix or a fraction make
    // it count as absent, without an error.
    for (const char* text : {"abc", "12x", "0x10", "1.5"}) {
        put(StorageKeys::backgroundRoundStart, text);
        EXPECT_FALSE(storage.loadBackgroundRoundStart()) << text;
    }
}

// An empty optional leaves the key absent, which is a different case from a marker stored as empty
// text.
struct MarkerCase {
    std::optional<QString> marker;
    qint64 now;
    bool running;
};

TEST_F(StorageTest, backgroundRoundRunsForFortySeconds) {
    constexpr qint64 t = 1'700'000'000'000;
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    const QString tText = QString::number(t);
    // The window includes the start and excludes start + 40'000 ms, and a start in the future does
    // not count as running. The last two rows guard the subtraction: min - max does not fit in
    // qint64 and would wrap to 1, which would look like a round that began 1 ms ago.
    const MarkerCase cases[] = {
        {tText, t, true},
        {tText, t + 39'999, true},
        {tText, t + 40'000, false},
        {tText, t - 1, false},
        {QString(), t, false},
        {QStringLiteral("soon"), t, false},
        {std::nullopt, t, false},
        {QString::number(min), max, false},
        {QString::number(max), min, false},
    };
    for (const auto& c : cases) {
        // Removes the marker of the previous case, without which the absent case would read a
        // leftover value.
        memory->values.clear();
        if (c.marker)
            put(StorageKeys::backgroundRoundStart, *c.marker);
        EXPECT_EQ(storage.backgroundRoundRunning(c.now), c.running)
            << c.marker.value_or("<absent>").toStdString() << " at " << c.now;
    }
}

TEST_F(StorageTest, writeErrorsReachTheCaller) {
    memory->failAll = true;
    EXPECT_THROW(storage.saveLogs(logs(1)), StoreError);
}

TEST_F(StorageTest, reloadReachesTheStore) {
    storage.reload();
    EXPECT_EQ(memory->reloads, 1);
}

} // namespace
