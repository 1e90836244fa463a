#pragma once

#include "storage/key_value_store.h"
#include <QHash>
#include <QString>

// A store held in memory only, for tests, the bench and the fuzz targets. Two users of one
// instance see each other's writes at once, so reload() has nothing to do.
class MemoryKeyValueStore : public KeyValueStore {
public:
    std::optional<QString> getString(const QString& key) override {
        const auto it = values_.constFind(key);
        if (it == values_.constEnd())
            return std::nullopt;
        return *it;
    }
    void setString(const QString& key, const QString& value) override {
        if (failWrites)
            throw StoreError("write refused");
        values_.insert(key, value);
        ++writeCount;
        writtenChars += value.size();
    }
    void reload() override { ++reloadCount; }

    const QHash<QString, QString>& values() const { return values_; }

    // Makes every following setString throw StoreError.
    bool failWrites = false;
    int writeCount = 0;
    qint64 writtenChars = 0;
    int reloadCount = 0;

private:
    QHash<QString, QString> values_;
};
