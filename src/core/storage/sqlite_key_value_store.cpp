#include "storage/sqlite_key_value_store.h"

#include "models/json_list.h"
#include "models/json_split.h"
#include "util/private_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBusyTimeoutMs = 5000;
// Small pages: a transition writes a handful of pages into the journal, each whole, and a record
// is a few hundred bytes.
constexpr int kPageSize = 1024;
constexpr const char* kPageSizePragma = "PRAGMA page_size=1024";

[[noreturn]] void throwStoreError(const QString& message) {
    throw StoreError(message.toStdString());
}

// Creates the folder private to the user when it does not exist yet.
void ensureFolder(const QString& folder) {
    if (!makePrivateFolder(folder))
        throwStoreError(QStringLiteral("cannot create the data folder %1").arg(folder));
}

// Creates an empty file with mode 0600 before SQLite opens it, so that it is never readable by
// others, and tightens the mode of an existing file.
void ensurePrivateFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throwStoreError(QStringLiteral("cannot open %1: %2")
                            .arg(path, QString::fromLocal8Bit(strerror(errno))));
    ::fchmod(fd, 0600);
    ::close(fd);
}

// Device and inode of a file, to tell whether a path still names the same file.
std::pair<quint64, quint64> fileIdentity(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return {0, 0};
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

struct TableSql {
    const char* select;
    const char* update; // the rows with the key
    const char* insert;
    const char* removeByKey;
    const char* removeAt;
    const char* clear;
    const char* keepNewest;
};

const TableSql& sqlOf(RecordTable table) {
    // A runtime is updated in place: the row keeps its place, and only its page is written.
    static const TableSql runtimes{
        "SELECT rowid, service_id, json FROM runtimes ORDER BY service_id",
        "UPDATE runtimes SET json = ?2 WHERE service_id = ?1",
        "INSERT INTO runtimes(service_id, json) VALUES(?1, ?2) "
        "ON CONFLICT(service_id) DO UPDATE SET json = excluded.json",
        "DELETE FROM runtimes WHERE service_id = ?1",
        "DELETE FROM runtimes WHERE rowid = ?1",
        "DELETE FROM runtimes",
        nullptr};
    static const TableSql incidents{
        "SELECT seq, id, json FROM incidents ORDER BY seq",
        "UPDATE incidents SET json = ?2 WHERE id = ?1",
        "INSERT INTO incidents(id, json) VALUES(?1, ?2)",
        "DELETE FROM incidents WHERE id = ?1",
        "DELETE FROM incidents WHERE seq = ?1",
        "DELETE FROM incidents",
        "DELETE FROM incidents WHERE seq <= "
        "(SELECT seq FROM incidents ORDER BY seq DESC LIMIT 1 OFFSET ?1)"};
    static const TableSql logs{
        "SELECT seq, '', json FROM logs ORDER BY seq",
        nullptr,
        "INSERT INTO logs(json) VALUES(?2)",
        "DELETE FROM logs WHERE ?1 IS NULL", // log rows have no key
        "DELETE FROM logs WHERE seq = ?1",
        "DELETE FROM logs",
        "DELETE FROM logs WHERE seq <= (SELECT seq FROM logs ORDER BY seq DESC LIMIT 1 OFFSET ?1)"};
    switch (table) {
    case RecordTable::runtimes:
        return runtimes;
    case RecordTable::incidents:
        return incidents;
    case RecordTable::logs:
        break;
    }
    return logs;
}

// The tables as this program lays them out: name, then each column as
// "name type notnull pk" (what PRAGMA table_info reports).
struct TableLayout {
    const char* name;
    const char* create;
    QStringList columns;
};

const QList<TableLayout>& ourTables() {
    static const QList<TableLayout> tables{
        {"kv",
         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
         {"key TEXT 1 1", "value TEXT 1 0"}},
        {"runtimes",
         "CREATE TABLE runtimes(service_id TEXT PRIMARY KEY NOT NULL, json TEXT NOT NULL)",
         {"service_id TEXT 1 1", "json TEXT 1 0"}},
        {"incidents",
         "CREATE TABLE incidents(seq INTEGER PRIMARY KEY, id TEXT NOT NULL, json TEXT NOT NULL)",
         {"seq INTEGER 0 1", "id TEXT 1 0", "json TEXT 1 0"}},
        {"logs",
         "CREATE TABLE logs(seq INTEGER PRIMARY KEY, json TEXT NOT NULL)",
         {"seq INTEGER 0 1", "json TEXT 1 0"}},
    };
    return tables;
}

// Failures that say nothing about the file's content.
bool failureOfTheSystem(int code) {
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

void bindText(sqlite3_stmt* statement, int index, QByteArrayView text) {
    // A null pointer would bind SQL NULL: an empty text is still a text. The texts outlive the
    // step, so SQLite need not copy them.
    sqlite3_bind_text(statement, index, text.isNull() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

QByteArray columnUtf8(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QByteArray(text, sqlite3_column_bytes(statement, column));
}

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const QString& path, Mode mode)
    : path_(path), mode_(mode) {
    if (mode_ == Mode::readOnly) {
        open();
        return;
    }
    ensureFolder(QFileInfo(path).absolutePath());
    try {
        open();
    } catch (const StoreError&) {
        if (!damaged_ && !foreign_)
            throw;
        // A file that is no store of ours would stop every start: keep it aside, begin anew.
        setAside();
        open();
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    close();
}

void SqliteKeyValueStore::open() {
    damaged_ = false;
    foreign_ = false;
    if (mode_ == Mode::readOnly) {
        try {
            connect(SQLITE_OPEN_READONLY);
            if (!schemaIsOurs())
                throwStoreError(
                    QStringLiteral("store %1: the file holds tables of another layout").arg(path_));
            reload();
        } catch (...) {
            close();
            throw;
        }
        return;
    }
    ensurePrivateFile(path_);
    openedFile_ = fileIdentity(QFile::encodeName(path_));
    opening_ = true;
    try {
        inspect();
        connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Until the file is known to be ours, closing must not move the journal into it.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        exec(kPageSizePragma, "set the page size"); // for a new file
        // Creating the tables and moving the earlier layout is one transaction: a failure leaves
        // nothing committed, and a file that fails here is set aside as it was found.
        beginTransaction();
        createSchema();
        reload();
        migrateEarlierLayout();
        commitTransaction();
        useSmallPages();
        exec("PRAGMA journal_mode=WAL", "switch to WAL");
        // In WAL mode NORMAL keeps every commit atomic; only a power cut may lose the last ones.
        exec("PRAGMA synchronous=NORMAL", "set synchronous mode");
        // Room for every runtime row of a large list: each check updates one, and a page that
        // fell out of a smaller cache is read from the file again on every round.
        exec("PRAGMA cache_size=-16384", "set the cache size");
        // A page changed again before the next checkpoint is copied into the file once: with
        // every check rewriting its runtime row, checkpoints a few rounds of a large list apart
        // copy far fewer pages than one every thousand (the WAL file then stays at about 4 MB).
        exec("PRAGMA wal_autocheckpoint=4000", "set the checkpoint interval");
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        opening_ = false;
    } catch (...) {
        opening_ = false;
        rollbackTransaction();
        close();
        throw;
    }
}

// Files written before pages were small are rewritten with small ones (VACUUM, atomic: a kill
// leaves the file as it was), when no other process has the file open; else at a later start.
void SqliteKeyValueStore::useSmallPages() {
    sqlite3_stmt* size = statement("PRAGMA page_size");
    const bool small = sqlite3_step(size) == SQLITE_ROW && sqlite3_column_int(size, 0) == kPageSize;
    sqlite3_reset(size);
    if (small)
        return;
    // Leaving WAL needs the file alone: a process that has it open is not waited for.
    sqlite3_busy_timeout(db_, 0);
    sqlite3_stmt* leaveWal = statement("PRAGMA journal_mode=DELETE");
    // The pragma names the mode it leaves the file in; a page size changes only outside WAL.
    const bool left = sqlite3_step(leaveWal) == SQLITE_ROW && columnUtf8(leaveWal, 0) == "delete";
    sqlite3_reset(leaveWal);
    if (left)
        sqlite3_exec(db_, (QByteArray(kPageSizePragma) + "; VACUUM").constData(), nullptr, nullptr,
                     nullptr);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

// Looks at the file found at the path through a read-only connection, which neither writes the
// file nor its journal, nor moves the journal into the file: the layout, every page's structure
// (PRAGMA quick_check) and the values. The journal of a killed program is read as SQLite reads
// it, so its commits count. A file that cannot be looked at read-only (a rollback journal left
// beside it needs a writer) is looked at by the writing connection before its first write.
void SqliteKeyValueStore::inspect() {
    try {
        connect(SQLITE_OPEN_READONLY);
        if (!schemaIsOurs()) {
            foreign_ = true;
            throwStoreError(
                QStringLiteral("store %1: the file holds tables of another layout").arg(path_));
        }
        checkIntact();
        if (hasTable("kv"))
            reload();
        close();
        return;
    } catch (const StoreError&) {
        close();
        if (damaged_ || foreign_)
            throw;
    }
    connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!schemaIsOurs()) {
        foreign_ = true;
        throwStoreError(
            QStringLiteral("store %1: the file holds tables of another layout").arg(path_));
    }
    checkIntact();
    close();
}

void SqliteKeyValueStore::connect(int flags) {
    // Allocation statistics cost a global lock on every allocation and nothing here reads them.
    // Settable only before SQLite starts (later it refuses, harmlessly).
    static const bool noMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)noMemoryStatistics;
    // A connection is used by one thread only: SQLite need not lock it.
    flags |= SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(QFile::encodeName(path_).constData(), &db_, flags, nullptr) != SQLITE_OK)
        fail("open the file");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

void SqliteKeyValueStore::close() {
    for (sqlite3_stmt* statement : std::as_const(statements_))
        sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
    transactionDepth_ = 0;
}

bool SqliteKeyValueStore::schemaIsOurs() {
    for (const TableLayout& table : ourTables()) {
        // The parsed schema, names compared as SQLite compares them.
        sqlite3_stmt* kind = statement("SELECT type FROM pragma_table_list WHERE schema = 'main' "
                                       "AND name = ?1 COLLATE NOCASE");
        sqlite3_reset(kind);
        bindText(kind, 1, table.name);
        const int rc = sqlite3_step(kind);
        if (rc == SQLITE_DONE)
            continue; // created later
        if (rc != SQLITE_ROW)
            fail("read the schema");
        const bool isTable = columnUtf8(kind, 0) == "table";
        sqlite3_reset(kind);
        if (!isTable)
            return false;
        QStringList columns;
        sqlite3_stmt* info = statement("SELECT name, upper(type), \"notnull\", pk "
                                       "FROM pragma_table_info(?1) ORDER BY cid");
        sqlite3_reset(info);
        bindText(info, 1, table.name);
        int step;
        while ((step = sqlite3_step(info)) == SQLITE_ROW)
            columns << QStringLiteral("%1 %2 %3 %4")
                           .arg(QString::fromUtf8(columnUtf8(info, 0)),
                                QString::fromUtf8(columnUtf8(info, 1)))
                           .arg(sqlite3_column_int(info, 2))
                           .arg(sqlite3_column_int(info, 3));
        sqlite3_reset(info);
        if (step != SQLITE_DONE)
            fail("read the schema");
        if (columns != table.columns)
            return false;
    }
    return true;
}

void SqliteKeyValueStore::checkIntact() {
    sqlite3_stmt* check = statement("PRAGMA quick_check(1)");
    sqlite3_reset(check);
    const int rc = sqlite3_step(check);
    if (rc != SQLITE_ROW)
        fail("check the file");
    const bool intact = columnUtf8(check, 0) == "ok";
    sqlite3_reset(check);
    if (!intact) {
        damaged_ = true;
        throwStoreError(QStringLiteral("store %1: the file is damaged").arg(path_));
    }
}

bool SqliteKeyValueStore::hasTable(const char* name) {
    sqlite3_stmt* kind = statement(
        "SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND name = ?1 COLLATE NOCASE");
    sqlite3_reset(kind);
    bindText(kind, 1, name);
    const int rc = sqlite3_step(kind);
    sqlite3_reset(kind);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail("read the schema");
    return rc == SQLITE_ROW;
}

void SqliteKeyValueStore::createSchema() {
    beginTransaction();
    try {
        for (const TableLayout& table : ourTables()) {
            if (!hasTable(table.name))
                exec(table.create, "create the tables");
        }
        // Earlier versions indexed the incidents by id. An index written at a random place for
        // every new incident, and again for every one trimmed, cost more than finding one of at
        // most 300 rows by reading them.
        exec("DROP INDEX IF EXISTS incidents_by_id", "drop an index");
        commitTransaction();
    } catch (...) {
        rollbackTransaction();
        throw;
    }
}

namespace {

// Keeps text under "<key>.unreadable-<ms>" and names that backup under "<key>.unreadable-last".
void keepUnreadable(KeyValueStore& store, const QString& key, const QByteArray& text) {
    const QString backupKey =
        key + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    store.setUtf8(backupKey, text);
    store.setString(key + QStringLiteral(".unreadable-last"), backupKey);
}

QString idOf(const QByteArray& element) {
    try {
        const Json value = parseJsonUtf8(element);
        const Json* id = value.is_object() && value.contains("id") ? &value["id"] : nullptr;
        if (id && id->is_string())
            return QString::fromStdString(id->get<std::string>());
    } catch (const std::exception&) {
    }
    return {};
}

// The earlier layout's lists were never written with white space alone; such a text, like an
// absent one, held nothing.
bool heldNothing(const QByteArray& text) {
    return text.trimmed().isEmpty();
}

} // namespace

// Earlier versions kept the runtimes, the incidents and the log as one JSON text each under kv.
// Every element becomes a row with its text as it was stored; an element that cannot be read is
// moved as well (the loaders set it aside), and a text that is not a list at all is kept under
// a backup key. All in one transaction: a kill leaves the earlier layout whole.
void SqliteKeyValueStore::migrateEarlierLayout() {
    const QString statusesKey = QString::fromLatin1("runtime_statuses");
    const QString incidentsKey = QString::fromLatin1("incidents");
    const QString logsKey = QString::fromLatin1("logs");
    if (!cache_.contains(statusesKey) && !cache_.contains(incidentsKey) &&
        !cache_.contains(logsKey))
        return;
    beginTransaction();
    try {
        if (const auto text = getUtf8(statusesKey)) {
            const auto members = splitJsonObject(*text);
            bool complete = members.has_value() || heldNothing(*text);
            for (const JsonMemberText& member : members.value_or(QList<JsonMemberText>())) {
                try {
                    const Json name = parseJsonUtf8(member.name);
                    putRow(RecordTable::runtimes, QString::fromStdString(name.get<std::string>()),
                           member.value);
                } catch (const std::exception&) {
                    complete = false;
                }
            }
            if (!complete)
                keepUnreadable(*this, statusesKey, *text);
            removeKey(statusesKey);
        }
        for (const auto& [key, table] : {std::pair{incidentsKey, RecordTable::incidents},
                                         std::pair{logsKey, RecordTable::logs}}) {
            const auto text = getUtf8(key);
            if (!text)
                continue;
            const auto elements = splitJsonArray(*text);
            if (!elements && !heldNothing(*text))
                keepUnreadable(*this, key, *text);
            sqlite3_stmt* insert = statement(sqlOf(table).insert);
            for (const QByteArray& element : elements.value_or(QList<QByteArray>())) {
                // Appended one by one: incidents with the same id stay separate rows.
                const QByteArray id = idOf(element).toUtf8();
                sqlite3_reset(insert);
                bindText(insert, 1, id);
                bindText(insert, 2, element);
                run(insert, "move a record into its table");
            }
            removeKey(key);
        }
        commitTransaction();
    } catch (...) {
        rollbackTransaction();
        throw;
    }
}

void SqliteKeyValueStore::setAside() {
    // Another process may have set the same file aside already and begun a new one.
    if (fileIdentity(QFile::encodeName(path_)) != openedFile_)
        return;
    const QString target = path_ + QStringLiteral(".unreadable-") +
                           QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!QFile::rename(path_, target))
        throwStoreError(QStringLiteral("cannot move the unreadable store %1 aside").arg(path_));
    // The journal belongs with the file it was written for (an empty one, as a look at the file
    // may leave, holds nothing); the shared-memory index is rebuilt from the journal.
    const QString journal = path_ + QStringLiteral("-wal");
    if (QFileInfo(journal).size() > 0)
        QFile::rename(journal, target + QStringLiteral("-wal"));
    else
        QFile::remove(journal);
    QFile::remove(path_ + QStringLiteral("-shm"));
    setAsidePath_ = target;
}

QString SqliteKeyValueStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vigilo/vigilo.db");
}

void SqliteKeyValueStore::fail(const char* action) {
    const int extended = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    // A file the writer opened that refuses writes without saying why (no lock, journal or
    // folder at fault) does so for its header's write version: what it holds.
    const int code = extended == SQLITE_READONLY ? SQLITE_FORMAT : extended & 0xff;
    // While the store opens, every failure but those of the system (locks, memory, disk,
    // permissions) comes from what the file holds ("unsupported file format", a table the
    // program's statements cannot use): as unreadable as a damaged page.
    damaged_ =
        code == SQLITE_NOTADB || code == SQLITE_CORRUPT || (opening_ && !failureOfTheSystem(code));
    throwStoreError(
        QStringLiteral("store %1: cannot %2: %3")
            .arg(path_, QString::fromLatin1(action),
                 db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory")));
}

void SqliteKeyValueStore::exec(const char* sql, const char* action) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(action);
}

sqlite3_stmt* SqliteKeyValueStore::statement(const char* sql) {
    sqlite3_stmt*& prepared = statements_[sql];
    if (!prepared && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared,
                                        nullptr) != SQLITE_OK) {
        statements_.remove(sql);
        fail("prepare a statement");
    }
    return prepared;
}

void SqliteKeyValueStore::run(sqlite3_stmt* statement, const char* action) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(action);
}

std::shared_ptr<SqliteKeyValueStore> SqliteKeyValueStore::shared() {
    static std::shared_ptr<SqliteKeyValueStore> instance;
    if (!instance)
        instance = std::make_shared<SqliteKeyValueStore>(defaultPath());
    return instance;
}

std::optional<QByteArray> SqliteKeyValueStore::getUtf8(const QString& key) {
    const auto it = cache_.constFind(key);
    if (it == cache_.constEnd())
        return std::nullopt;
    return *it;
}

void SqliteKeyValueStore::setUtf8(const QString& key, QByteArrayView value) {
    const QByteArray k = key.toUtf8();
    sqlite3_stmt* upsert = statement("INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)");
    bindText(upsert, 1, k);
    bindText(upsert, 2, value);
    run(upsert, "write a value");
    cache_.insert(key, value.toByteArray());
}

void SqliteKeyValueStore::removeKey(const QString& key) {
    const QByteArray k = key.toUtf8();
    sqlite3_stmt* remove = statement("DELETE FROM kv WHERE key = ?1");
    bindText(remove, 1, k);
    run(remove, "remove a value");
    cache_.remove(key);
}

QList<StoredRow> SqliteKeyValueStore::rows(RecordTable table) {
    sqlite3_stmt* select = statement(sqlOf(table).select);
    QList<StoredRow> rows;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW)
        rows.append({sqlite3_column_int64(select, 0), QString::fromUtf8(columnUtf8(select, 1)),
                     columnUtf8(select, 2)});
    sqlite3_reset(select);
    if (rc != SQLITE_DONE)
        fail("read the records");
    return rows;
}

void SqliteKeyValueStore::putRow(RecordTable table, const QString& key, QByteArrayView json) {
    const QByteArray k = key.toUtf8();
    const TableSql& sql = sqlOf(table);
    if (sql.update) {
        sqlite3_stmt* update = statement(sql.update);
        bindText(update, 1, k);
        bindText(update, 2, json);
        run(update, "write a record");
        if (sqlite3_changes(db_) > 0)
            return;
    }
    sqlite3_stmt* insert = statement(sql.insert);
    bindText(insert, 1, k);
    bindText(insert, 2, json);
    run(insert, "write a record");
}

void SqliteKeyValueStore::putRows(RecordTable table,
                                  const QList<std::pair<QString, QByteArray>>& rows) {
    if (table != RecordTable::runtimes) {
        KeyValueStore::putRows(table, rows);
        return;
    }
    // Every check writes its runtime: many rows go in one statement, whose setup and end cost
    // more than a row's own update.
    constexpr int kRowsPerStatement = 64;
    static const std::string batch = [] {
        std::string sql = "INSERT INTO runtimes(service_id, json) VALUES(?, ?)";
        for (int i = 1; i < kRowsPerStatement; ++i)
            sql += ", (?, ?)";
        return sql + " ON CONFLICT(service_id) DO UPDATE SET json = excluded.json";
    }();
    qsizetype at = 0;
    QByteArray keys[kRowsPerStatement]; // bound without a copy: they outlive the step
    for (; rows.size() - at >= kRowsPerStatement; at += kRowsPerStatement) {
        sqlite3_stmt* insert = statement(batch.c_str());
        for (int i = 0; i < kRowsPerStatement; ++i) {
            const auto& [key, json] = rows.at(at + i);
            keys[i] = key.toUtf8();
            bindText(insert, 2 * i + 1, keys[i]);
            bindText(insert, 2 * i + 2, json);
        }
        run(insert, "write records");
    }
    for (; at < rows.size(); ++at)
        putRow(table, rows.at(at).first, rows.at(at).second);
}

void SqliteKeyValueStore::removeRows(RecordTable table, const QString& key) {
    const QByteArray k = key.toUtf8();
    sqlite3_stmt* remove = statement(sqlOf(table).removeByKey);
    bindText(remove, 1, k);
    run(remove, "remove a record");
}

void SqliteKeyValueStore::removeRowAt(RecordTable table, qint64 seq) {
    sqlite3_stmt* remove = statement(sqlOf(table).removeAt);
    sqlite3_bind_int64(remove, 1, seq);
    run(remove, "remove a record");
}

void SqliteKeyValueStore::clearRows(RecordTable table) {
    run(statement(sqlOf(table).clear), "remove the records");
}

void SqliteKeyValueStore::keepNewestRows(RecordTable table, int count) {
    const char* sql = sqlOf(table).keepNewest;
    if (!sql)
        return;
    sqlite3_stmt* trim = statement(sql);
    sqlite3_bind_int(trim, 1, count);
    run(trim, "delete the oldest records");
}

// The outermost transaction takes the write lock at once (BEGIN IMMEDIATE waits out another
// writer with the busy time-out); nested ones are savepoints.
void SqliteKeyValueStore::beginTransaction() {
    if (transactionDepth_ == 0)
        exec("BEGIN IMMEDIATE", "begin a transaction");
    else
        exec("SAVEPOINT nested", "begin a nested transaction");
    ++transactionDepth_;
}

void SqliteKeyValueStore::commitTransaction() {
    if (transactionDepth_ == 0)
        return;
    if (transactionDepth_ > 1) {
        exec("RELEASE nested", "end a nested transaction");
        --transactionDepth_;
        return;
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        rollbackTransaction();
        throwStoreError(QStringLiteral("store %1: cannot commit: %2").arg(path_, message));
    }
    transactionDepth_ = 0;
}

void SqliteKeyValueStore::rollbackTransaction() {
    if (transactionDepth_ == 0)
        return;
    if (transactionDepth_ > 1)
        sqlite3_exec(db_, "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr, nullptr);
    else
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    --transactionDepth_;
    // The cache took the undone values: read them back.
    try {
        reload();
    } catch (const StoreError&) {
    }
}

void SqliteKeyValueStore::reload() {
    QHash<QString, QByteArray> fresh;
    sqlite3_stmt* selectAll = statement("SELECT key, value FROM kv");
    int rc;
    while ((rc = sqlite3_step(selectAll)) == SQLITE_ROW)
        fresh.insert(QString::fromUtf8(columnUtf8(selectAll, 0)), columnUtf8(selectAll, 1));
    sqlite3_reset(selectAll);
    if (rc != SQLITE_DONE)
        fail("read the values");
    cache_ = std::move(fresh);
}
