#include "storage/sqlite_key_value_store.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

// Store files in WAL mode as the program finds them: damaged ones are set aside exactly as found
// (the file and its journal), sound ones, a killed program's journal included, open with nothing
// lost.

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
}

// A store of the earlier layout in WAL mode, with small pages so that its text spans several.
// With `journalAt`, the last write is left in a journal, copied to journalAt (with the file
// itself as it was then) while the connection is open, as a killed program leaves them.
QByteArray makeWalDatabase(const QString& path, const QString& journalAt = {}) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    exec(db, "PRAGMA page_size=512");
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    const QByteArray insert = "INSERT INTO kv VALUES('logs', '" + QByteArray(3000, 'x') + "')";
    exec(db, insert.constData());
    exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    QByteArray found = fileBytes(path);
    if (!journalAt.isEmpty()) {
        exec(db, "INSERT INTO kv VALUES('settings', '{}')");
        EXPECT_TRUE(QFile::copy(path + "-wal", journalAt + "-wal"));
        found = fileBytes(path);
        EXPECT_TRUE(QFile::copy(path, journalAt));
    }
    sqlite3_close(db);
    EXPECT_EQ(found.at(18), 2);
    EXPECT_EQ(found.at(19), 2);
    return found;
}

class WalStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("vigilo.db"); }
    QStringList setAsideFiles() const {
        return QDir(dir.path()).entryList({"vigilo.db.unreadable-*"}, QDir::Files);
    }
    void clear() {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(name));
    }
};

TEST_F(WalStoreTest, aDamagedFileInWalModeIsSetAsideAsItWasFound) {
    const struct {
        const char* name;
        qsizetype offset; // from the start, or (negative) from the end
        QByteArray bytes;
        bool withJournal;
    } damages[] = {
        {"a page of garbage", -512, QByteArray(512, '\xff'), false},
        {"unknown schema format", 44, QByteArray("\0\0\0\x09", 4), false},
        {"garbage after the first page", 512, QByteArray(2048, '\x5a'), false},
        {"a page of garbage, a journal beside", -512, QByteArray(512, '\xff'), true},
        {"overflow pages zeroed, a journal beside", 2048, QByteArray(1024, '\0'), true},
    };
    for (const auto& damage : damages) {
        clear();
        const QString made = dir.filePath("made.db");
        QByteArray found =
            damage.withJournal ? makeWalDatabase(made, path()) : makeWalDatabase(path());
        const qsizetype at = damage.offset >= 0 ? damage.offset : found.size() + damage.offset;
        found.replace(at, damage.bytes.size(), damage.bytes);
        writeFile(path(), found);
        const QByteArray journal = fileBytes(path() + "-wal");
        ASSERT_EQ(damage.withJournal, !journal.isEmpty()) << damage.name;

        std::optional<QString> setAside;
        try {
            SqliteKeyValueStore store(path());
            setAside = store.setAsidePath();
            store.setString("settings", "{\"new\":1}");
        } catch (const StoreError& e) {
            ADD_FAILURE() << damage.name << ": " << e.what();
            continue;
        }
        ASSERT_TRUE(setAside) << damage.name;
        EXPECT_EQ(fileBytes(*setAside), found) << damage.name;
        if (damage.withJournal) {
            EXPECT_EQ(fileBytes(*setAside + "-wal"), journal) << damage.name;
        }
        EXPECT_EQ(setAsideFiles().filter(QRegularExpression("-wal$|-shm$")).size(),
                  damage.withJournal ? 1 : 0)
            << damage.name;
        SqliteKeyValueStore reopened(path());
        EXPECT_FALSE(reopened.setAsidePath()) << damage.name;
        EXPECT_EQ(reopened.getString("settings"), "{\"new\":1}") << damage.name;
    }
}

// A program killed after a commit leaves the commit in the journal beside the file: the next
// start opens the store with it, setting nothing aside.
TEST_F(WalStoreTest, aKilledProgramsCommittedJournalIsKept) {
    for (const bool withIndex : {false, true}) {
        SCOPED_TRACE(withIndex ? "with the shared index" : "without the shared index");
        clear();
        const QString made = dir.filePath("made.db");
        {
            SqliteKeyValueStore store(made);
            store.setString("services", "[1]");
            store.putRow(RecordTable::logs, {}, "{\"timestampMs\":1}");
            // Copied while the store is open, as a kill leaves them; the shared index is
            // rebuilt from the journal when it is missing.
            ASSERT_GT(fileBytes(made + "-wal").size(), 0);
            ASSERT_TRUE(QFile::copy(made + "-wal", path() + "-wal"));
            if (withIndex) {
                ASSERT_TRUE(QFile::copy(made + "-shm", path() + "-shm"));
            }
            ASSERT_TRUE(QFile::copy(made, path()));
        }
        SqliteKeyValueStore store(path());
        EXPECT_FALSE(store.setAsidePath());
        EXPECT_EQ(store.getString("services"), "[1]");
        EXPECT_EQ(store.rows(RecordTable::logs).size(), 1);
        EXPECT_TRUE(setAsideFiles().isEmpty());
    }
}

// Files whose layout passes a first look but which the program's own statements cannot use:
// the store opens them (they are ours after all) or sets them aside as found; it never stops the
// start.
TEST_F(WalStoreTest, aFileThatTheStoresStatementsCannotUseNeverStopsTheStart) {
    const QByteArray earlierKv =
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
    const struct {
        const char* name;
        QList<QByteArray> statements;
        QByteArray from, to; // a change of the file's bytes
    } files[] = {
        {"the schema row names the table otherwise than its statement",
         {earlierKv, "INSERT INTO kv VALUES('settings', '{}')"},
         "tablekvkv",
         "tablekwkv"},
        {"a header that allows reading only (write version 18)",
         {earlierKv, "INSERT INTO kv VALUES('settings', '{}')"},
         QByteArray("format 3\0\x10\0\x02\x02", 12),
         QByteArray("format 3\0\x10\0\x12\x02", 12)},
        {"a table named as the index earlier versions kept",
         {earlierKv, "CREATE TABLE incidents_by_id(x)"},
         {},
         {}},
        {"a trigger refusing the move of the earlier layout",
         {earlierKv, "INSERT INTO kv VALUES('logs', '[]')",
          "CREATE TRIGGER refuse BEFORE DELETE ON kv BEGIN SELECT RAISE(ABORT, 'no'); END"},
         {},
         {}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        clear();
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &db), SQLITE_OK);
            exec(db, "PRAGMA journal_mode=WAL");
            for (const QByteArray& sql : file.statements)
                exec(db, sql.constData());
            sqlite3_close(db);
        }
        QByteArray found = fileBytes(path());
        if (!file.from.isEmpty()) {
            ASSERT_EQ(found.count(file.from), 1);
            found.replace(file.from, file.to);
            writeFile(path(), found);
        }
        std::optional<QString> setAside;
        try {
            SqliteKeyValueStore store(path());
            setAside = store.setAsidePath();
            store.setString("written", "yes");
        } catch (const StoreError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        if (setAside) {
            EXPECT_EQ(fileBytes(*setAside), found);
        }
        SqliteKeyValueStore reopened(path());
        EXPECT_FALSE(reopened.setAsidePath());
        EXPECT_EQ(reopened.getString("written"), "yes");
    }
}

// A file in rollback-journal mode left by a writer killed within a transaction (its journal
// beside it, the file half written) cannot be looked at read-only: the store lets SQLite roll the
// transaction back and opens what was committed.
TEST_F(WalStoreTest, aRollbackJournalLeftByAKilledWriterIsRolledBack) {
    const QString made = dir.filePath("made.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(made).constData(), &db), SQLITE_OK);
    exec(db, "PRAGMA journal_mode=DELETE");
    exec(db, "PRAGMA cache_size=1"); // spills the transaction into the file before it ends
    exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    exec(db, "INSERT INTO kv VALUES('settings', '{}')");
    exec(db, "BEGIN");
    exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
             "INSERT INTO kv SELECT 'k' || i, printf('%.200c', 'x') FROM n");
    ASSERT_TRUE(QFile::exists(made + "-journal"));
    ASSERT_TRUE(QFile::copy(made + "-journal", path() + "-journal"));
    ASSERT_TRUE(QFile::copy(made, path()));
    exec(db, "ROLLBACK");
    sqlite3_close(db);

    SqliteKeyValueStore store(path());
    EXPECT_FALSE(store.setAsidePath());
    EXPECT_EQ(store.getString("settings"), "{}");
    EXPECT_FALSE(store.getString("k1"));
    EXPECT_FALSE(QFile::exists(path() + "-journal"));
}

} // namespace
