#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <stdexcept>

// Raised when the store cannot be opened, read or written.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A store of text values under text keys, shared by the program and a background round.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<QString> getString(const QString& key) = 0;
    // Writes that one key, atomically; throws StoreError.
    virtual void setString(const QString& key, const QString& value) = 0;
    // The same for a value already encoded as UTF-8: a store that keeps UTF-8 takes it as it
    // stands, where a large value would otherwise be converted twice.
    virtual void setUtf8(const QString& key, QByteArrayView value) {
        setString(key, QString::fromUtf8(value));
    }
    // Re-reads from disk so another process's writes become visible.
    virtual void reload() = 0;
};
