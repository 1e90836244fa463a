#pragma once

#include "storage/key_value_store.h"
#include <QHash>
#include <QString>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// The program's store: one SQLite file. Values under keys live in table kv(key, value) and are
// cached in memory when the store opens and on reload(); runtimes, incidents and log entries
// live one record per row in tables of their own (the schema is in the README). Every write is
// atomic, and writes made within one transaction reach the file together, so a killed process
// leaves each transaction either done or undone. WAL and a busy time-out let the program and a
// background round use the file at the same time. The file is private to the user (mode 0600,
// folder 0700 when created here).
class SqliteKeyValueStore : public KeyValueStore {
public:
    enum class Mode { readWrite, readOnly };

    // Opens or creates the file. A file that SQLite cannot read as a database, whose pages are
    // damaged, or whose tables are not this program's (or cannot take its statements) is
    // renamed to "<path>.unreadable-<ms>", its journal with it, exactly as found (it is looked
    // at read-only first), and a new, empty store begins. A store of the earlier layout
    // (runtimes, incidents and log as one JSON text each under kv) is moved into rows on open.
    // Throws StoreError only for what the system refuses (permissions, disk, locks held
    // longer than the busy time-out), never for what a file holds.
    // Read-only opens neither create, migrate nor set aside anything: they read what is there.
    explicit SqliteKeyValueStore(const QString& path, Mode mode = Mode::readWrite);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // $XDG_DATA_HOME/vigilo/vigilo.db, by default ~/.local/share/vigilo/vigilo.db.
    static QString defaultPath();
    // The process-wide store at defaultPath(), opened on first use. One instance per process
    // keeps every Storage of the process on the same cache; throws StoreError.
    static std::shared_ptr<SqliteKeyValueStore> shared();

    std::optional<QByteArray> getUtf8(const QString& key) override;
    using KeyValueStore::setUtf8;
    void setUtf8(const QString& key, QByteArrayView value) override;
    void removeKey(const QString& key) override;

    QList<StoredRow> rows(RecordTable table) override;
    void putRow(RecordTable table, const QString& key, QByteArrayView json) override;
    void putRows(RecordTable table, const QList<std::pair<QString, QByteArray>>& rows) override;
    void removeRows(RecordTable table, const QString& key) override;
    void removeRowAt(RecordTable table, qint64 seq) override;
    void clearRows(RecordTable table) override;
    void keepNewestRows(RecordTable table, int count) override;

    void beginTransaction() override;
    void commitTransaction() override;
    void rollbackTransaction() override;

    void reload() override;

    const QString& path() const { return path_; }
    // Where an unreadable or foreign file found at open was moved, if that happened.
    const std::optional<QString>& setAsidePath() const { return setAsidePath_; }

private:
    void open();
    void connect(int flags);
    void inspect();
    void close();
    void setAside();
    bool schemaIsOurs();
    bool hasTable(const char* name);
    // Reads every page's structure (PRAGMA quick_check); throws, marked damaged, if one is not
    // sound.
    void checkIntact();
    void createSchema();
    void migrateEarlierLayout();
    void useSmallPages();
    [[noreturn]] void fail(const char* action);
    void exec(const char* sql, const char* action);
    sqlite3_stmt* statement(const char* sql);
    void run(sqlite3_stmt* statement, const char* action);

    QString path_;
    Mode mode_;
    sqlite3* db_ = nullptr;
    QHash<const char*, sqlite3_stmt*> statements_; // prepared once, by their SQL text
    QHash<QString, QByteArray> cache_;             // UTF-8, as in the file
    std::optional<QString> setAsidePath_;
    std::pair<quint64, quint64> openedFile_; // device and inode of the file opened last
    bool damaged_ = false; // the last failure said the file is no readable database
    bool foreign_ = false; // the file is a database, but not laid out as ours
    bool opening_ = false; // open() is at work: a failure of the file's making sets it aside
    int transactionDepth_ = 0;
};
