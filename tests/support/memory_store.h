#pragma once

#include "storage/key_value_store.h"
#include "storage/storage.h"
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

// The store in memory for tests and the bench: values under keys and the record tables, with
// transactions that roll back. It counts what is written and can be told to refuse writes.
// Writes are named by their key, and the record tables by the key that held them before they
// were kept row by row: "runtime_statuses", "incidents", "logs".
class MemoryStore : public KeyValueStore {
public:
    static QString nameOf(RecordTable table) {
        switch (table) {
        case RecordTable::runtimes:
            return QString::fromLatin1(StorageKeys::statuses);
        case RecordTable::incidents:
            return QString::fromLatin1(StorageKeys::incidents);
        case RecordTable::logs:
            break;
        }
        return QString::fromLatin1(StorageKeys::logs);
    }

    std::optional<QByteArray> getUtf8(const QString& key) override {
        const auto it = values.constFind(key);
        if (it == values.cend())
            return std::nullopt;
        return it->toUtf8();
    }
    using KeyValueStore::setUtf8;
    void setUtf8(const QString& key, QByteArrayView value) override {
        wrote(key, value.size());
        values.insert(key, QString::fromUtf8(value));
        if (key == QLatin1String(StorageKeys::backgroundRoundStart))
            markerHistory.append(values.value(key));
    }
    void removeKey(const QString& key) override {
        wrote(key, 0);
        values.remove(key);
    }

    QList<StoredRow> rows(RecordTable table) override {
        auto found = tables.find(table);
        QList<StoredRow> list = found == tables.end() ? QList<StoredRow>() : found->second;
        if (table == RecordTable::runtimes)
            std::sort(list.begin(), list.end(),
                      [](const StoredRow& a, const StoredRow& b) { return a.key < b.key; });
        return list;
    }
    void putRow(RecordTable table, const QString& key, QByteArrayView json) override {
        wrote(nameOf(table), json.size());
        QList<StoredRow>& list = tables[table];
        if (table != RecordTable::logs) {
            bool found = false;
            for (StoredRow& row : list) {
                if (row.key == key) {
                    row.json = json.toByteArray();
                    found = true;
                }
            }
            if (found)
                return;
        }
        list.append({++lastSeq, key, json.toByteArray()});
    }
    void removeRows(RecordTable table, const QString& key) override {
        wrote(nameOf(table), 0);
        if (table != RecordTable::logs)
            tables[table].removeIf([&](const StoredRow& row) { return row.key == key; });
    }
    void removeRowAt(RecordTable table, qint64 seq) override {
        wrote(nameOf(table), 0);
        tables[table].removeIf([&](const StoredRow& row) { return row.seq == seq; });
    }
    void clearRows(RecordTable table) override {
        wrote(nameOf(table), 0);
        tables[table].clear();
    }
    void keepNewestRows(RecordTable table, int count) override {
        QList<StoredRow>& list = tables[table];
        if (table != RecordTable::runtimes && list.size() > count) {
            wrote(nameOf(table), 0);
            list.remove(0, list.size() - count);
        }
    }

    void beginTransaction() override {
        snapshots.push_back({values, tables});
        if (snapshots.size() == 1)
            touched.clear();
    }
    void commitTransaction() override {
        if (snapshots.empty())
            return;
        snapshots.pop_back();
        if (snapshots.empty()) {
            ++commits;
            for (const QString& name : std::as_const(touched))
                count(name);
            touched.clear();
        }
    }
    void rollbackTransaction() override {
        if (snapshots.empty())
            return;
        values = snapshots.back().values;
        tables = snapshots.back().tables;
        snapshots.pop_back();
        if (snapshots.empty())
            touched.clear();
    }

    void reload() override {
        ++reloads;
        if (onReload)
            onReload();
    }

    // Empties the values and the tables, as a store never written; counters stay.
    void clear() {
        values.clear();
        tables.clear();
    }

    // The records of a table as JSON texts, oldest first.
    QStringList rowTexts(RecordTable table) {
        QStringList texts;
        for (const StoredRow& row : rows(table))
            texts << QString::fromUtf8(row.json);
        return texts;
    }

    QHash<QString, QString> values;
    std::map<RecordTable, QList<StoredRow>> tables;
    qint64 lastSeq = 0;

    // Names (keys, or the record tables' names above) whose writes throw StoreError.
    QSet<QString> failing;
    bool failAll = false;
    // Writes per name; the writes of one transaction count once per name, at its commit.
    QHash<QString, int> writes;
    QStringList writtenKeys; // each counted write's name, in order
    QStringList markerHistory;
    qint64 bytesWritten = 0;
    int commits = 0;
    int reloads = 0;
    std::function<void()> onReload;

private:
    struct Snapshot {
        QHash<QString, QString> values;
        std::map<RecordTable, QList<StoredRow>> tables;
    };

    void wrote(const QString& name, qsizetype bytes) {
        if (failAll || failing.contains(name))
            throw StoreError("disk full");
        bytesWritten += bytes;
        if (snapshots.empty())
            count(name);
        else
            touched.insert(name);
    }
    void count(const QString& name) {
        writes[name] += 1;
        writtenKeys.append(name);
    }

    std::vector<Snapshot> snapshots;
    QSet<QString> touched;
};
