#include "storage/sqlite_key_value_store.h"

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

QByteArray columnUtf8(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QByteArray(text, sqlite3_column_bytes(statement, column));
}

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const QString& path) : path_(path) {
    ensureFolder(QFileInfo(path).absolutePath());
    try {
        open();
    } catch (const StoreError&) {
        if (!damaged_)
            throw;
        // A file that is no readable database would stop every start: keep it aside, begin anew.
        setAside();
        open();
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    close();
}

void SqliteKeyValueStore::open() {
    damaged_ = false;
    ensurePrivateFile(path_);
    const QByteArray native = QFile::encodeName(path_);
    openedFile_ = fileIdentity(native);
    try {
        if (sqlite3_open_v2(native.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            fail("open the file");
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        exec("PRAGMA journal_mode=WAL", "switch to WAL");
        // In WAL mode NORMAL keeps every commit atomic; only a power cut may lose the last ones.
        exec("PRAGMA synchronous=NORMAL", "set synchronous mode");
        exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
             "create the table");
        if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1,
                               &upsert_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &selectAll_, nullptr) !=
                SQLITE_OK)
            fail("prepare statements");
        reload();
    } catch (...) {
        close();
        throw;
    }
}

void SqliteKeyValueStore::close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(selectAll_);
    sqlite3_close(db_);
    upsert_ = nullptr;
    selectAll_ = nullptr;
    db_ = nullptr;
}

void SqliteKeyValueStore::setAside() {
    // Another process may have set the same file aside already and begun a new one.
    if (fileIdentity(QFile::encodeName(path_)) != openedFile_)
        return;
    const QString target = path_ + QStringLiteral(".unreadable-") +
                           QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!QFile::rename(path_, target))
        throwStoreError(QStringLiteral("cannot move the unreadable store %1 aside").arg(path_));
    // The journal belongs with the file it was written for; the shared-memory index is rebuilt.
    QFile::rename(path_ + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    QFile::remove(path_ + QStringLiteral("-shm"));
    setAsidePath_ = target;
}

QString SqliteKeyValueStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vigilo/vigilo.db");
}

void SqliteKeyValueStore::fail(const char* action) {
    const int code = db_ ? sqlite3_extended_errcode(db_) & 0xff : SQLITE_CANTOPEN;
    damaged_ = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    throwStoreError(
        QStringLiteral("store %1: cannot %2: %3")
            .arg(path_, QString::fromLatin1(action),
                 db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory")));
}

void SqliteKeyValueStore::exec(const char* sql, const char* action) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(action);
}

std::shared_ptr<SqliteKeyValueStore> SqliteKeyValueStore::shared() {
    static std::shared_ptr<SqliteKeyValueStore> instance;
    if (!instance)
        instance = std::make_shared<SqliteKeyValueStore>(defaultPath());
    return instance;
}

std::optional<QString> SqliteKeyValueStore::getString(const QString& key) {
    const auto it = cache_.constFind(key);
    if (it == cache_.constEnd())
        return std::nullopt;
    return QString::fromUtf8(*it);
}

void SqliteKeyValueStore::setString(const QString& key, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    write(key, utf8);
    cache_.insert(key, utf8);
}

void SqliteKeyValueStore::setUtf8(const QString& key, QByteArrayView value) {
    write(key, value);
    cache_.insert(key, value.toByteArray());
}

void SqliteKeyValueStore::write(const QString& key, QByteArrayView value) {
    const QByteArray k = key.toUtf8();
    sqlite3_reset(upsert_);
    // Both texts outlive the step (the next write binds anew), so SQLite need not copy them.
    sqlite3_bind_text(upsert_, 1, k.constData(), static_cast<int>(k.size()), SQLITE_STATIC);
    // A null pointer would bind SQL NULL: an empty text is still a text.
    sqlite3_bind_text(upsert_, 2, value.isNull() ? "" : value.data(),
                      static_cast<int>(value.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        fail("write a value");
    sqlite3_reset(upsert_);
}

void SqliteKeyValueStore::reload() {
    QHash<QString, QByteArray> fresh;
    sqlite3_reset(selectAll_);
    int rc;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW)
        fresh.insert(QString::fromUtf8(columnUtf8(selectAll_, 0)), columnUtf8(selectAll_, 1));
    if (rc != SQLITE_DONE)
        fail("read the values");
    sqlite3_reset(selectAll_);
    cache_ = std::move(fresh);
}
