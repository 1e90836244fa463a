#pragma once

#include "storage/key_value_store.h"
#include <QHash>
#include <QString>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// The program's preference store: one SQLite file with a table kv(key, value). Values are
// cached in memory when the store opens and on reload(); setString writes through, one key per
// statement, so a killed process leaves every key either old or new. WAL and a busy time-out let
// the program and a background round use the file at the same time. The file is private to the
// user (mode 0600, folder 0700 when created here).
class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens or creates the file; throws StoreError. A file that SQLite cannot read as a
    // database is renamed to "<path>.unreadable-<ms>" first and a new, empty store begins.
    explicit SqliteKeyValueStore(const QString& path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // $XDG_DATA_HOME/vigilo/vigilo.db, by default ~/.local/share/vigilo/vigilo.db.
    static QString defaultPath();
    // The process-wide store at defaultPath(), opened on first use. One instance per process
    // keeps every Storage of the process on the same cache; throws StoreError.
    static std::shared_ptr<SqliteKeyValueStore> shared();

    std::optional<QString> getString(const QString& key) override;
    void setString(const QString& key, const QString& value) override;
    void setUtf8(const QString& key, QByteArrayView value) override;
    void reload() override;

    const QString& path() const { return path_; }
    // Where an unreadable file found at open was moved, if that happened.
    const std::optional<QString>& setAsidePath() const { return setAsidePath_; }

private:
    void open();
    void close();
    void setAside();
    [[noreturn]] void fail(const char* action);
    void exec(const char* sql, const char* action);
    void write(const QString& key, QByteArrayView value);

    QString path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    QHash<QString, QByteArray> cache_; // UTF-8, as in the file
    std::optional<QString> setAsidePath_;
    std::pair<quint64, quint64> openedFile_; // device and inode of the file opened last
    bool damaged_ = false; // the last failure said the file is no readable database
};
