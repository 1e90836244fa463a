#pragma once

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
    // Re-reads from disk so another process's writes become visible.
    virtual void reload() = 0;
};
