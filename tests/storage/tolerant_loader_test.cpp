#include "storage/memory_key_value_store.h"
#include "storage/tolerant_loader.h"

#include <gtest/gtest.h>

namespace {

class TolerantLoaderTest : public testing::Test {
protected:
    std::shared_ptr<MemoryKeyValueStore> memory = std::make_shared<MemoryKeyValueStore>();
    Storage storage{memory};
    LoadReport report;

    void put(const char* key, const QString& text) { memory->setString(key, text); }
    QStringList backupKeys(const QString& key) const {
        QStringList keys;
        for (const auto& k : memory->values().keys())
            if (k.startsWith(key + ".unreadable-") && k != unreadableBackupIndexKey(key))
                keys.append(k);
        return keys;
    }
};

TEST_F(TolerantLoaderTest, readableDataLoadsWithoutWrites) {
    ServiceConfig s;
    s.id = "a";
    storage.saveServices({s});
    const int writes = memory->writeCount;
    EXPECT_EQ(loadServicesTolerant(storage, 1, report), QList<ServiceConfig>{s});
    EXPECT_EQ(loadSettingsTolerant(storage, 1, report), AppSettings());
    EXPECT_TRUE(loadLogsTolerant(storage, 1, report).isEmpty());
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(memory->writeCount, writes);
}

TEST_F(TolerantLoaderTest, listKeepsReadableRecordsAndBacksUpTheTextOnce) {
    const QString broken = R"([{"id":"a"},{"name":"no id"},{"id":"c","port":"x"},{"id":"d"}])";
    put(StorageKeys::services, broken);
    const auto services = loadServicesTolerant(storage, 1000, report);
    ASSERT_EQ(services.size(), 2);
    EXPECT_EQ(services[0].id, "a");
    EXPECT_EQ(services[1].id, "d");
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].contains("services.unreadable-1000"));
    EXPECT_EQ(memory->values().value("services.unreadable-1000"), broken);
    EXPECT_EQ(memory->values().value(StorageKeys::services), broken);

    // The same text at the next start is not copied again; a different text is.
    loadServicesTolerant(storage, 2000, report);
    EXPECT_EQ(backupKeys("services"), QStringList{"services.unreadable-1000"});
    put(StorageKeys::services, "not json");
    EXPECT_TRUE(loadServicesTolerant(storage, 3000, report).isEmpty());
    EXPECT_EQ(memory->values().value("services.unreadable-3000"), "not json");
    EXPECT_EQ(report.problems.size(), 3);
}

TEST_F(TolerantLoaderTest, eachKeyFallsBackSensibly) {
    put(StorageKeys::settings, R"({"serviceViewMode":"tiles"})");
    EXPECT_EQ(loadSettingsTolerant(storage, 5, report), AppSettings());
    put(StorageKeys::incidents, R"([{"id":"x","serviceId":"s","startMs":1},{"id":"y"}])");
    EXPECT_EQ(loadIncidentsTolerant(storage, 5, report).size(), 1);
    put(StorageKeys::logs, R"([{"timestampMs":1},{"timestampMs":"late"},{"timestampMs":3}])");
    EXPECT_EQ(loadLogsTolerant(storage, 5, report).size(), 2);
    put(StorageKeys::statuses, R"({"a":{"status":"up"},"b":{"latencyMs":0.5},"c":7})");
    const auto statuses = loadStatusesTolerant(storage, 5, report);
    EXPECT_EQ(statuses.keys(), QStringList{"a"});
    EXPECT_EQ(statuses.value("a").status, ServiceStatus::up);
    put(StorageKeys::internetRuntime, "{");
    EXPECT_EQ(loadInternetRuntimeTolerant(storage, 5, report), InternetRuntime());

    EXPECT_EQ(report.problems.size(), 5);
    for (const char* key :
         {"settings", "incidents", "logs", "runtime_statuses", "internet_runtime"})
        EXPECT_EQ(backupKeys(key).size(), 1) << key;
}

} // namespace
