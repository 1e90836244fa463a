/*
 * Exercises the SQLite-backed key-value store through its own interface and, next to it, through
 * raw SQL on a second connection, so that what lies in the file is checked and not just what the
 * store remembers. Values read come from a cache that each store object keeps, which is why a
 * change made by another connection shows only after reload(). The tests also cover file
 * permissions, the default location, files that cannot be used, damaged text, and the equality of
 * batched and single row writes. Each test has its own temporary folder.
 */
#include "models/json_list.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Keeps just the permission bits, without the file type. The struct is zeroed first, so a failed
// stat yields mode 0 and not random bits.
mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 0777;
}

// Runs one statement on its own connection, as another program would.
QString rawQuery(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
    QString result;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        result =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    else
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

class SqliteStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("data/vigilo/vigilo.db"); }
};

TEST_F(SqliteStoreTest, createsAPrivateWalFileThatKeepsValues) {
    {
        SqliteKeyValueStore store(path());
        EXPECT_FALSE(store.getString("services"));
        store.setString("services", "[]");
        store.setString("services", "[1]");
        EXPECT_EQ(store.getString("services"), "[1]");
        EXPECT_EQ(rawQuery(path(), "PRAGMA journal_mode"), "wal");
        // This has to be checked while the store is open, because SQLite normally removes the log
        // when the last connection closes.
        EXPECT_EQ(modeOf(path() + "-wal"), 0600u);
    }
    EXPECT_EQ(modeOf(path()), 0600u);
    EXPECT_EQ(modeOf(dir.filePath("data/vigilo")), 0700u);
    EXPECT_EQ(rawQuery(path(), "SELECT value FROM kv WHERE key='services'"), "[1]");
    SqliteKeyValueStore reopened(path());
    EXPECT_EQ(reopened.getString("services"), "[1]");
    EXPECT_EQ(reopened.getString(""), std::nullopt);
}

TEST_F(SqliteStoreTest, utf8ValuesAreStoredAsTheSameText) {
    const QString mixed = QStringLiteral("{\"name\":\"Zażółć ✓\"}");
    {
        SqliteKeyValueStore store(path());
        store.setUtf8("empty", QByteArrayView(""));
        store.setUtf8("null", QByteArrayView());
        store.setUtf8("mixed", mixed.toUtf8());
        EXPECT_EQ(store.getString("empty"), "");
        EXPECT_EQ(store.getString("mixed"), mixed);
    }
    // Both the empty and the null view must be stored as empty text. An SQL NULL would not match
    // this comparison, and the count would then be 1.
    EXPECT_EQ(rawQuery(path(), "SELECT count(*) FROM kv WHERE value = ''"), "2");
    SqliteKeyValueStore reopened(path());
    EXPECT_EQ(reopened.getString("null"), "");
    EXPECT_EQ(reopened.getString("mixed"), mixed);
}

TEST_F(SqliteStoreTest, reloadSeesAnotherConnectionsWrite) {
    SqliteKeyValueStore app(path());
    SqliteKeyValueStore round(path());
    round.setString(StorageKeys::backgroundRoundStart, "42");
    // The other connection has committed, yet this object still answers from what it loaded when
    // it was opened.
    EXPECT_FALSE(app.getString(StorageKeys::backgroundRoundStart));
    app.reload();
    EXPECT_EQ(app.getString(StorageKeys::backgroundRoundStart), "42");
}

TEST_F(SqliteStoreTest, savingOneKeyLeavesTheOthersAsStored) {
    SqliteKeyValueStore app(path());
    app.setString("logs", "[]");
    SqliteKeyValueStore round(path());
    round.setString("logs", "[{\"timestampMs\":1}]");
    // The app's cache still holds the old logs; writing another key must not put them back.
    app.setString("settings", "{}");
    app.reload();
    EXPECT_EQ(app.getString("logs"), "[{\"timestampMs\":1}]");
    EXPECT_EQ(app.getString("settings"), "{}");
}

TEST_F(SqliteStoreTest, defaultPathFollowsXdgDataHome) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QByteArray home = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    EXPECT_EQ(SqliteKeyValueStore::defaultPath(), dir.path() + "/vigilo/vigilo.db");
    // The variable already points into the temporary folder, so the shared store is created there
    // and not among the user's data. Later calls return the same object, so its path is settled by
    // the first one.
    const auto shared = SqliteKeyValueStore::shared();
    EXPECT_EQ(shared, SqliteKeyValueStore::shared());
    EXPECT_EQ(shared->path(), dir.path() + "/vigilo/vigilo.db");
    EXPECT_TRUE(QFile::exists(shared->path()));
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    EXPECT_EQ(SqliteKeyValueStore::defaultPath(), dir.path() + "/.local/share/vigilo/vigilo.db");
    qputenv("HOME", home);
    // A null value means that the variable was not set before, and then it stays unset; a variable
    // that was set but empty is put back as empty.
    if (!saved.isNull())
        qputenv("XDG_DATA_HOME", saved);
}

TEST_F(SqliteStoreTest, aFileThatIsNoDatabaseIsSetAsideAndKept) {
    const QString garbagePath = dir.filePath("vigilo.db");
    const QByteArray garbage(4096, 'x');
    {
        QFile file(garbagePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    // Declared outside the block so that the path survives the store, whose file is closed before
    // the kept copy is read.
    std::optional<QString> aside;
    {
        SqliteKeyValueStore store(garbagePath);
        EXPECT_FALSE(store.getString("services"));
        store.setString("services", "[]");
        ASSERT_TRUE(store.setAsidePath());
        aside = store.setAsidePath();
        EXPECT_TRUE(aside->startsWith(garbagePath + ".unreadable-"));
    }
    QFile kept(*aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    SqliteKeyValueStore reopened(garbagePath);
    // The path is reported by the store object that moved a file; this opening finds a valid
    // database and moves nothing.
    EXPECT_FALSE(reopened.setAsidePath());
    EXPECT_EQ(reopened.getString("services"), "[]");
}

TEST_F(SqliteStoreTest, unusablePathsFailWithAStoreError) {
    try {
        SqliteKeyValueStore store(dir.path());
        ADD_FAILURE() << "opened a folder as the store";
    } catch (const StoreError& e) {
        // The message must name the path, so that a user can tell which file or folder was at
        // fault.
        EXPECT_NE(std::string(e.what()).find(dir.path().toStdString()), std::string::npos)
            << e.what();
    }
}

TEST_F(SqliteStoreTest, brokenTextInNamesNeitherCrashesWriterNorReader) {
    auto store = std::make_shared<SqliteKeyValueStore>(path());
    Storage storage(store);
    ServiceConfig service;
    service.id = "s";
    // Starts with a low surrogate and ends with a high one, neither of which has its partner, so
    // the name has no valid UTF-8 form. The bad bytes in the middle are already replaced by
    // fromUtf8, and only the readable part is expected back.
    service.name = QString(QChar(0xDC00)) + QString::fromUtf8("db\xff\xfe") + QChar(0xD800);
    ASSERT_NO_THROW(storage.saveServices({service}));
    const auto loaded = storage.loadServices();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_TRUE(loaded[0].name.contains("db"));

    // Bytes that are not UTF-8, put into the file by something else.
    rawQuery(path(), "INSERT OR REPLACE INTO kv VALUES('services', "
                     "CAST(X'5B7B226964223A2278FF79227D5D' AS TEXT))");
    // The cache still holds the services saved above; without this the load would never meet the
    // bytes just put into the file.
    storage.reload();
    QList<ServiceConfig> again;
    ASSERT_NO_THROW(again = storage.loadServices());
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0].id.startsWith("x"));
}

} // namespace

// Runtime rows written many at a time end as written one by one: new ones added, existing ones
// replaced, across whole statements and the rows left over.
TEST_F(SqliteStoreTest, runtimeRowsWrittenTogetherEndAsWrittenOneByOne) {
    QList<std::pair<QString, QByteArray>> rows;
    for (int i = 0; i < 150; ++i)
        rows.append({"svc-" + QString::number(i), R"({"n":)" + QByteArray::number(i) + "}"});
    // Fills a fresh file in one of the two ways and returns its rows as key=json, in the order in
    // which the store lists them, so the comparison covers order as well as content.
    const auto written = [&](const QString& file, bool together) {
        SqliteKeyValueStore store(dir.filePath(file));
        // Keys 0, 3, 6 and so on up to 147 make 50 existing rows, so the writes below must replace
        // 50 and add 100.
        for (int i = 0; i < 150; i += 3) // a third already stored, with other texts
            store.putRow(RecordTable::runtimes, rows.at(i).first, "{}");
        if (together) {
            store.putRows(RecordTable::runtimes, rows);
        } else {
            for (const auto& [key, json] : rows)
                store.putRow(RecordTable::runtimes, key, json);
        }
        QStringList stored;
        for (const StoredRow& row : store.rows(RecordTable::runtimes))
            stored << row.key + '=' + QString::fromUtf8(row.json);
        return stored;
    };
    const QStringList oneByOne = written("one.db", false);
    // Checked on its own, since two lists that both lacked rows could still be equal.
    EXPECT_EQ(oneByOne.size(), 150);
    EXPECT_EQ(written("together.db", true), oneByOne);
}
