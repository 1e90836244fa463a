#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>
#include <utility>

// Raised when the store cannot be opened, read or written.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The records kept one per row, each row holding one record's JSON text.
enum class RecordTable { runtimes, incidents, logs };

struct StoredRow {
    qint64 seq = 0;  // order of the rows: oldest first (runtimes: in service id order)
    QString key;     // service id (runtimes), incident id (incidents), empty (logs)
    QByteArray json; // the record's JSON text in UTF-8, as stored
};

// The store shared by the program and a background round: text values under text keys, and
// tables of records kept row by row.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // --- Values under keys ---
    std::optional<QString> getString(const QString& key) {
        const auto bytes = getUtf8(key);
        if (!bytes)
            return std::nullopt;
        return QString::fromUtf8(*bytes);
    }
    // The stored bytes as they are, even when they are not valid UTF-8.
    virtual std::optional<QByteArray> getUtf8(const QString& key) = 0;
    // Writes that one key, atomically; throws StoreError.
    void setString(const QString& key, const QString& value) { setUtf8(key, value.toUtf8()); }
    virtual void setUtf8(const QString& key, QByteArrayView value) = 0;
    virtual void removeKey(const QString& key) = 0;

    // --- Records row by row (all throw StoreError) ---
    virtual QList<StoredRow> rows(RecordTable table) = 0;
    // runtimes: inserts or replaces the row of the service id. incidents: replaces the text of
    // the rows with that id, or appends a new row when there is none. logs: appends a row.
    virtual void putRow(RecordTable table, const QString& key, QByteArrayView json) = 0;
    // As putRow for each in turn; a store may write many in one go.
    virtual void putRows(RecordTable table, const QList<std::pair<QString, QByteArray>>& rows) {
        for (const auto& [key, json] : rows)
            putRow(table, key, json);
    }
    virtual void removeRows(RecordTable table, const QString& key) = 0;
    virtual void removeRowAt(RecordTable table, qint64 seq) = 0;
    virtual void clearRows(RecordTable table) = 0;
    // Deletes the oldest rows beyond the newest count.
    virtual void keepNewestRows(RecordTable table, int count) = 0;

    // --- Transactions (nest; only the outermost commits) ---
    virtual void beginTransaction() = 0;
    virtual void commitTransaction() = 0;
    // Undoes what the innermost open transaction wrote; never throws.
    virtual void rollbackTransaction() = 0;

    // Re-reads from disk so another process's writes become visible.
    virtual void reload() = 0;
};

// Writes made in its lifetime go to the store together or not at all: commit() ends it, the
// destructor rolls back what was not committed (a write that threw, for instance).
class StoreTransaction {
public:
    explicit StoreTransaction(KeyValueStore& store) : store_(store) { store_.beginTransaction(); }
    ~StoreTransaction() {
        if (open_)
            store_.rollbackTransaction();
    }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    void commit() {
        open_ = false;
        store_.commitTransaction();
    }

private:
    KeyValueStore& store_;
    bool open_ = true;
};
