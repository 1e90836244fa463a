#include "models/json_list.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include "storage/tolerant_loader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Builds a database file with the given statements, as an earlier version or another program
// would have left it.
void makeDatabase(const QString& path, const QStringList& statements) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    for (const QString& sql : statements) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "") << " in " << sql.toStdString();
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

QString quoted(const QString& text) {
    return "'" + QString(text).replace("'", "''") + "'";
}

QString kvInsert(const QString& key, const QString& value) {
    return "INSERT INTO kv(key, value) VALUES(" + quoted(key) + ", " + quoted(value) + ")";
}

LogEntry logAt(qint64 ms) {
    LogEntry entry;
    entry.timestampMs = ms;
    return entry;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char* kEarlierKv = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

class StoreLayoutTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("vigilo.db"); }
    QStringList setAsideFiles() const {
        return QDir(dir.path()).entryList({"vigilo.db.unreadable-*"}, QDir::Files);
    }
};

// A store written by the earlier layout, the three lists as one JSON text each, opens with
// every record in its own row and nothing lost: the other keys stay, a record that cannot be
// read is moved as it is (and set aside alone when loaded), and a second open changes nothing.
TEST_F(StoreLayoutTest, theEarlierLayoutMovesIntoRowsLosingNothing) {
    const QString incident1 =
        R"({"id":"a-1","serviceId":"a","serviceName":"A","target":"h:1","startMs":1,"endMs":5,"acknowledged":false,"archived":false,"kind":"service"})";
    const QString incident2 =
        R"({"id":"a-9","serviceId":"a","serviceName":"A","target":"h:1","startMs":9,"endMs":null,"acknowledged":false,"archived":false,"kind":"service"})";
    const QString broken = R"({"id":"b-1","serviceName":"\ud800"})";
    const QString log1 =
        R"({"timestampMs":1,"type":"serviceDown","serviceName":"A","target":"h:1","durationSeconds":0})";
    const QString log2 =
        R"({"timestampMs":5,"type":"serviceUp","serviceName":"A","target":"h:1","durationSeconds":4})";
    const QString runtimeA =
        R"({"status":"down","lastCheckMs":9,"latencyMs":null,"alarmAcknowledged":false,"openIncidentId":"a-9"})";
    const QString runtimeB =
        R"({"status":"up","lastCheckMs":8,"latencyMs":2,"alarmAcknowledged":false,"openIncidentId":null})";
    makeDatabase(path(),
                 {kEarlierKv, kvInsert("services", R"([{"id":"a"},{"id":"b"}])"),
                  kvInsert("settings", "{}"),
                  kvInsert("incidents", "[" + incident1 + "," + broken + "," + incident2 + "]"),
                  kvInsert("logs", "[" + log1 + "," + log2 + "]"),
                  kvInsert("runtime_statuses", "{\"a\":" + runtimeA + ",\"b\":" + runtimeB + "}"),
                  kvInsert("internet_runtime", R"({"status":"online"})")});

    auto store = std::make_shared<SqliteKeyValueStore>(path());
    EXPECT_FALSE(store->getString("incidents"));
    EXPECT_FALSE(store->getString("logs"));
    EXPECT_FALSE(store->getString("runtime_statuses"));
    EXPECT_EQ(store->getString("services"), R"([{"id":"a"},{"id":"b"}])");
    EXPECT_EQ(store->getString("internet_runtime"), R"({"status":"online"})");

    QStringList incidentTexts;
    for (const StoredRow& row : store->rows(RecordTable::incidents))
        incidentTexts << QString::fromUtf8(row.json);
    EXPECT_EQ(incidentTexts, (QStringList{incident1, broken, incident2}));

    Storage storage(store);
    LoadReport report;
    const QList<Incident> incidents = loadIncidentsTolerant(storage, 100, report);
    ASSERT_EQ(incidents.size(), 2);
    EXPECT_EQ(incidents[0].id, "a-1");
    EXPECT_EQ(incidents[1].id, "a-9");
    EXPECT_EQ(report.unreadable, QStringList{"incidents row 2"});
    EXPECT_EQ(store->getString("incidents.unreadable-100-2"), broken);
    EXPECT_EQ(storage.loadLogs().size(), 2);
    EXPECT_EQ(storage.loadLogs()[1].durationSeconds, 4);
    const auto runtimes = storage.loadStatuses();
    EXPECT_EQ(runtimes.value("a").openIncidentId, "a-9");
    EXPECT_EQ(runtimes.value("b").latencyMs, 2);

    // Records written from now on follow the stored ones.
    storage.appendLog(LogEntry{9, LogType::serviceDown, "A", "h:1", 0});
    store.reset();
    SqliteKeyValueStore reopened(path());
    EXPECT_EQ(reopened.rows(RecordTable::logs).size(), 3);
    EXPECT_EQ(reopened.rows(RecordTable::incidents).size(), 2);
    EXPECT_TRUE(setAsideFiles().isEmpty());
}

// A store of the previous version (incidents indexed by id, 4 KiB pages) opens without the index
// and with small pages, which cost a transition fewer bytes; incidents are still found by id,
// and a runtime written again stays in its row.
TEST_F(StoreLayoutTest, thePreviousVersionsIncidentIndexIsDropped) {
    makeDatabase(
        path(),
        {"PRAGMA page_size=4096", kEarlierKv,
         "CREATE TABLE runtimes(service_id TEXT PRIMARY KEY NOT NULL, json TEXT NOT NULL)",
         "CREATE TABLE incidents(seq INTEGER PRIMARY KEY, id TEXT NOT NULL, "
         "json TEXT NOT NULL)",
         "CREATE TABLE logs(seq INTEGER PRIMARY KEY, json TEXT NOT NULL)",
         "CREATE INDEX incidents_by_id ON incidents(id)",
         R"(INSERT INTO incidents(id, json) VALUES('a', '{"id":"a"}'), ('b', '{"id":"b"}'))",
         R"(INSERT INTO runtimes VALUES('x', '{}'), ('y', '{}'))"});
    SqliteKeyValueStore store(path());
    store.putRow(RecordTable::incidents, "a", R"({"id":"a","endMs":5})");
    store.putRow(RecordTable::runtimes, "x", R"({"status":"up"})");
    const QList<StoredRow> incidents = store.rows(RecordTable::incidents);
    ASSERT_EQ(incidents.size(), 2);
    EXPECT_EQ(incidents[0].json, R"({"id":"a","endMs":5})");
    const QList<StoredRow> runtimes = store.rows(RecordTable::runtimes);
    ASSERT_EQ(runtimes.size(), 2);
    EXPECT_EQ(runtimes[0].seq, 1);
    EXPECT_EQ(runtimes[0].json, R"({"status":"up"})");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                       "name = 'incidents_by_id'), page_size FROM pragma_page_size",
                       -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
    EXPECT_EQ(sqlite3_column_int(statement, 1), 1024);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Pages are made small only when no other process has the file open; the start does not wait
// for them (a round may hold the file for many seconds) and a later start does it.
TEST_F(StoreLayoutTest, pagesAreMadeSmallWhenTheFileIsFree) {
    makeDatabase(path(), {"PRAGMA page_size=4096", "PRAGMA journal_mode=WAL", kEarlierKv,
                          kvInsert("settings", "{}")});
    const auto pageSize = [&](sqlite3* db) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr);
        const int size =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
        sqlite3_finalize(statement);
        return size;
    };
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &other), SQLITE_OK);
    EXPECT_EQ(pageSize(other), 4096); // the other process has read the file
    QElapsedTimer timer;
    timer.start();
    {
        SqliteKeyValueStore store(path());
        EXPECT_EQ(store.getString("settings"), "{}");
        EXPECT_LT(timer.elapsed(), 2000);
    }
    EXPECT_EQ(pageSize(other), 4096);
    sqlite3_close(other);
    {
        SqliteKeyValueStore store(path());
        EXPECT_EQ(store.getString("settings"), "{}");
    }
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &other), SQLITE_OK);
    EXPECT_EQ(pageSize(other), 1024);
    sqlite3_close(other);
}

// A list of the earlier layout that is not JSON at all is kept under a backup key, byte for byte.
TEST_F(StoreLayoutTest, anUnreadableEarlierListIsKeptUnderABackupKey) {
    makeDatabase(path(), {kEarlierKv, "INSERT INTO kv VALUES('logs', CAST(X'5B7BFF' AS TEXT))"});
    SqliteKeyValueStore store(path());
    EXPECT_FALSE(store.getString("logs"));
    const auto backupKey = store.getString("logs.unreadable-last");
    ASSERT_TRUE(backupKey);
    EXPECT_EQ(store.getUtf8(*backupKey), QByteArray("[{\xff"));
}

// A database whose tables are not laid out as ours is set aside, kept whole, and a new store
// begins; it neither stops the program nor grows by a row per write.
TEST_F(StoreLayoutTest, aDatabaseOfAnotherLayoutIsSetAsideAndKept) {
    const QStringList layouts[] = {
        {"CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, extra INTEGER)"},
        {"CREATE TABLE other(key TEXT, value TEXT)", "CREATE VIEW kv AS SELECT * FROM other"},
        {"CREATE TABLE kv(key TEXT, value TEXT)"},
        {kEarlierKv, "CREATE TABLE logs(seq INTEGER PRIMARY KEY, json TEXT NOT NULL, x TEXT)"},
    };
    for (const QStringList& layout : layouts) {
        QFile::remove(path());
        for (const QString& file : setAsideFiles())
            QFile::remove(dir.filePath(file));
        makeDatabase(path(), layout);
        const QByteArray found = fileBytes(path());
        SqliteKeyValueStore store(path());
        ASSERT_TRUE(store.setAsidePath()) << layout.join("; ").toStdString();
        EXPECT_EQ(setAsideFiles().size(), 1);
        // Kept as it was found: not even switched to the store's journal mode first.
        EXPECT_EQ(fileBytes(*store.setAsidePath()), found);
        store.setString("settings", "{}");
        store.setString("settings", "{}");
        Storage(std::make_shared<SqliteKeyValueStore>(path())).appendLog(logAt(1));
        EXPECT_EQ(store.rows(RecordTable::logs).size(), 1);
        SqliteKeyValueStore reopened(path());
        EXPECT_FALSE(reopened.setAsidePath());
        EXPECT_EQ(reopened.getString("settings"), "{}");
    }
}

// A file whose header or pages cannot be read is found so before anything is written to it: it
// is set aside exactly as it was found and a new store begins, instead of stopping the start.
TEST_F(StoreLayoutTest, aDamagedFileIsSetAsideAsItWasFound) {
    const struct {
        const char* name;
        qsizetype offset; // from the start, or (negative) from the end
        QByteArray bytes;
    } damages[] = {
        {"unknown schema format", 44, QByteArray("\0\0\0\x09", 4)},
        {"a page of garbage", -512, QByteArray(512, '\xff')},
    };
    for (const auto& damage : damages) {
        QFile::remove(path());
        for (const QString& file : setAsideFiles())
            QFile::remove(dir.filePath(file));
        makeDatabase(path(), {"PRAGMA page_size=512", kEarlierKv,
                              kvInsert("logs", QString(3000, 'x')), kvInsert("settings", "{}")});
        QByteArray found = fileBytes(path());
        const qsizetype at = damage.offset >= 0 ? damage.offset : found.size() + damage.offset;
        found.replace(at, damage.bytes.size(), damage.bytes);
        {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(found);
        }
        std::optional<QString> setAside;
        try {
            SqliteKeyValueStore store(path());
            setAside = store.setAsidePath();
            store.setString("settings", "{}");
        } catch (const StoreError& e) {
            ADD_FAILURE() << damage.name << ": " << e.what();
            continue;
        }
        ASSERT_TRUE(setAside) << damage.name;
        EXPECT_EQ(fileBytes(*setAside), found) << damage.name;
        SqliteKeyValueStore reopened(path());
        EXPECT_FALSE(reopened.setAsidePath()) << damage.name;
        EXPECT_EQ(reopened.getString("settings"), "{}") << damage.name;
    }
}

// The copy kept of an unreadable value holds the stored bytes, invalid UTF-8 included.
TEST_F(StoreLayoutTest, theBackupOfAnUnreadableValueIsByteExact) {
    makeDatabase(path(),
                 {kEarlierKv, "INSERT INTO kv VALUES('settings', CAST(X'7B2278FF223A' AS TEXT))"});
    auto store = std::make_shared<SqliteKeyValueStore>(path());
    Storage storage(store);
    LoadReport report;
    EXPECT_EQ(loadSettingsTolerant(storage, 42, report), AppSettings());
    EXPECT_EQ(store->getUtf8("settings.unreadable-42"), QByteArray("{\"x\xff\":"));
}

// Writes of one transaction reach the file together; an abandoned one leaves nothing.
TEST_F(StoreLayoutTest, anAbandonedTransactionLeavesTheFileAsItWas) {
    auto store = std::make_shared<SqliteKeyValueStore>(path());
    Storage storage(store);
    {
        auto transaction = storage.transaction();
        storage.appendLog(logAt(1));
        storage.saveSettings(AppSettings());
        storage.saveRuntime("a", ServiceRuntime{});
    }
    EXPECT_TRUE(storage.loadLogs().isEmpty());
    EXPECT_FALSE(store->getString("settings"));
    SqliteKeyValueStore other(path());
    EXPECT_TRUE(other.rows(RecordTable::runtimes).isEmpty());
    {
        auto transaction = storage.transaction();
        storage.appendLog(logAt(1));
        storage.saveRuntime("a", ServiceRuntime{});
        transaction.commit();
    }
    EXPECT_EQ(other.rows(RecordTable::logs).size(), 1);
    EXPECT_EQ(other.rows(RecordTable::runtimes).size(), 1);
}

} // namespace
