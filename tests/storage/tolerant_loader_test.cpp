/*
 * Checks the loaders that recover what they can instead of throwing. Unreadable data is copied to
 * a backup key, the readable part takes its place in the store, and LoadReport collects what went
 * wrong. A value held as one text is backed up whole, under a key ending in the number passed to
 * the loader; a bad row is backed up alone, with its row number added. The strict loads of Storage
 * then succeed on what was written back.
 */
#include "memory_store.h"
#include "models/json_list.h"
#include "storage/tolerant_loader.h"

#include <gtest/gtest.h>

namespace {

class TolerantLoaderTest : public testing::Test {
protected:
    std::shared_ptr<MemoryStore> memory = std::make_shared<MemoryStore>();
    Storage storage{memory};
    LoadReport report;

    void put(const char* key, const QString& text) { memory->setString(key, text); }
    // Lists the copies kept for a key. The index key is skipped because it is not itself a copy
    // and would distort the counts.
    QStringList backupKeys(const QString& key) const {
        QStringList keys;
        for (const auto& k : memory->values.keys())
            if (k.startsWith(key + ".unreadable-") && k != unreadableBackupIndexKey(key))
                keys.append(k);
        return keys;
    }
};

TEST_F(TolerantLoaderTest, readableDataLoadsWithoutWrites) {
    ServiceConfig s;
    s.id = "a";
    storage.saveServices({s});
    // Taken after the setup save, so any later difference comes from the loaders. Absent settings
    // and logs must be neither reported nor filled in with a write.
    const int writes = memory->writtenKeys.size();
    EXPECT_EQ(loadServicesTolerant(storage, 1, report), QList<ServiceConfig>{s});
    EXPECT_EQ(loadSettingsTolerant(storage, 1, report), AppSettings());
    EXPECT_TRUE(loadLogsTolerant(storage, 1, report).isEmpty());
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(memory->writtenKeys.size(), writes);
}

TEST_F(TolerantLoaderTest, listKeepsReadableRecordsAndBacksUpTheTextOnce) {
    // Record 1 has no id and record 2 has text as its port, so "a" and "d" remain. The report uses
    // the zero-based positions in this original array, not those in the shortened result.
    const QString broken = R"([{"id":"a"},{"name":"no id"},{"id":"c","port":"x"},{"id":"d"}])";
    put(StorageKeys::services, broken);
    const auto services = loadServicesTolerant(storage, 1000, report);
    ASSERT_EQ(services.size(), 2);
    EXPECT_EQ(services[0].id, "a");
    EXPECT_EQ(services[1].id, "d");
    // Two records are unreadable, but they share one text and one backup, so they make a single
    // problem.
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].contains("services.unreadable-1000"));
    EXPECT_EQ(memory->values.value("services.unreadable-1000"), broken);
    EXPECT_EQ(report.unreadable, (QStringList{"services[1]", "services[2]"}));
    // What could be read replaces the broken text, so later loads read it without a problem.
    EXPECT_EQ(memory->values.value(StorageKeys::services), encodeJsonList(services));
    // The first load repaired the stored text, so the broken one is planted again to stand for
    // another start that finds it.
    put(StorageKeys::services, broken);

    // The same text at the next start is not copied again; a different text is.
    loadServicesTolerant(storage, 2000, report);
    EXPECT_EQ(backupKeys("services"), QStringList{"services.unreadable-1000"});
    put(StorageKeys::services, "not json");
    EXPECT_TRUE(loadServicesTolerant(storage, 3000, report).isEmpty());
    EXPECT_EQ(memory->values.value("services.unreadable-3000"), "not json");
    // The report is shared by all three loads and adds up. The second load counts too: its text
    // was not copied again, but it was still a problem.
    EXPECT_EQ(report.problems.size(), 3);
}

TEST_F(TolerantLoaderTest, eachKeyFallsBackSensibly) {
    put(StorageKeys::settings, R"({"serviceViewMode":"tiles"})");
    EXPECT_EQ(loadSettingsTolerant(storage, 5, report), AppSettings());
    put(StorageKeys::internetRuntime, "{");
    // Cut-off JSON offers no fields to recover, so the result is a fresh runtime and the text
    // survives in the backup.
    EXPECT_EQ(loadInternetRuntimeTolerant(storage, 5, report), InternetRuntime());
    EXPECT_EQ(report.problems.size(), 2);
    for (const char* key : {"settings", "internet_runtime"})
        EXPECT_EQ(backupKeys(key).size(), 1) << key;
}

// One record that cannot be read, even as JSON (a lone surrogate, a number beyond the double
// range), is set aside alone with its text; the others load.
TEST_F(TolerantLoaderTest, anUnreadableRecordIsSetAsideAlone) {
    // Row numbers run on across the tables in this store: incidents take 1 and 2, logs 3 to 5 and
    // runtimes 6 and 7. The expected names and backup keys below depend on this order of calls.
    memory->putRow(RecordTable::incidents, "x", R"({"id":"x","serviceId":"s","startMs":1})");
    memory->putRow(RecordTable::incidents, "y", R"({"id":"y","serviceName":"\ud800"})");
    memory->putRow(RecordTable::logs, {}, R"({"timestampMs":1})");
    memory->putRow(RecordTable::logs, {}, R"({"timestampMs":1e400})");
    memory->putRow(RecordTable::logs, {}, R"({"timestampMs":3})");
    memory->putRow(RecordTable::runtimes, "a", R"({"status":"up"})");
    // This is valid JSON, but a latency of 0.5 is not a whole number, so the runtime cannot be
    // read.
    memory->putRow(RecordTable::runtimes, "b", R"({"latencyMs":0.5})");

    EXPECT_EQ(loadIncidentsTolerant(storage, 5, report).size(), 1);
    EXPECT_EQ(loadLogsTolerant(storage, 5, report).size(), 2);
    const auto statuses = loadStatusesTolerant(storage, 5, report);
    EXPECT_EQ(statuses.keys(), QStringList{"a"});
    EXPECT_EQ(report.problems.size(), 3);
    EXPECT_EQ(report.unreadable,
              (QStringList{"incidents row 2", "logs row 4", "runtime_statuses row 7"}));
    // The key ends in the loader's number, 5, and then the row, 2. The row part keeps two bad rows
    // found in one load from sharing a key.
    EXPECT_EQ(memory->values.value("incidents.unreadable-5-2"),
              R"({"id":"y","serviceName":"\ud800"})");
    EXPECT_EQ(memory->values.value("logs.unreadable-5-4"), R"({"timestampMs":1e400})");
    // The bad row has left its table, so one incident and two log entries remain.
    EXPECT_EQ(memory->rowTexts(RecordTable::incidents).size(), 1);
    EXPECT_EQ(memory->rowTexts(RecordTable::logs).size(), 2);

    // Set aside once: the next load finds nothing wrong.
    LoadReport again;
    // A new report is needed because the first still holds the earlier problems and would not be
    // ok.
    EXPECT_EQ(loadLogsTolerant(storage, 6, again).size(), 2);
    EXPECT_TRUE(again.ok());
}

// One bad field takes its default; the other fields, and every readable reference server, stay.
TEST_F(TolerantLoaderTest, settingsAreRecoveredFieldByField) {
    put(StorageKeys::settings,
        R"({"downRetryIntervalSeconds":20,"connectTimeoutSeconds":"slow","localeCode":"\ud800",)"
        R"("serviceViewMode":"grid","serviceIconSize":"huge","notifyNoInternet":true,)"
        R"("reliableServers":[{"host":"127.0.0.1","port":5353},{"port":1},{"host":"127.0.0.2","port":1e999},{"host":"::1"}]})");
    const AppSettings settings = loadSettingsTolerant(storage, 7, report);
    EXPECT_EQ(settings.downRetryIntervalSeconds, 20);
    // The text "slow" is not a number, so the default of 5 seconds applies, while the retry
    // interval next to it keeps its stored 20.
    EXPECT_EQ(settings.connectTimeoutSeconds, 5);
    EXPECT_EQ(settings.localeCode, "");
    EXPECT_EQ(settings.serviceViewMode, ServiceViewMode::grid);
    EXPECT_EQ(settings.serviceIconSize, ServiceIconSize::medium);
    EXPECT_TRUE(settings.notifyNoInternet);
    // The server without a host and the one whose port is out of range are dropped. "::1" names no
    // port and gets 53; a missing port is not an error.
    EXPECT_EQ(settings.reliableServers, (QList<ReliableServer>{{"127.0.0.1", 5353}, {"::1", 53}}));
    EXPECT_EQ(report.unreadable,
              (QStringList{"settings.connectTimeoutSeconds", "settings.localeCode",
                           "settings.serviceIconSize", "settings.reliableServers[1]",
                           "settings.reliableServers[2]"}));
    // Five parts were unreadable, yet the whole text is copied once, so the original values can
    // still be looked up together.
    EXPECT_EQ(backupKeys("settings"), QStringList{"settings.unreadable-7"});
    EXPECT_EQ(storage.loadSettings(), settings); // written back
}

} // namespace
