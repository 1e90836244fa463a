#pragma once

#include "models/service_runtime.h"
#include <QHash>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// Builds the stored text of "runtime_statuses" (an object of service id → runtime, ids sorted,
// compact: the same text Storage::saveStatuses writes) for a map saved again and again.
//
// A save must not cost N hash lookups and N encodings: the map is walked in its own order, and
// as long as that order and its keys stay the same (no insertion, removal or rehash), the sorted
// position of each key is known from the previous build. A runtime that did not change since the
// previous text is copied from it as it stands; only the changed ones are encoded anew.
class RuntimeStatusesText {
public:
    // The text in UTF-8, valid until the next build.
    std::string_view buildUtf8(const QHash<QString, ServiceRuntime>& runtimes);

private:
    static constexpr size_t kNotEncoded = size_t(-1);
    struct Entry {
        QString id;
        std::string idJson;     // the id as a JSON string, UTF-8
        ServiceRuntime runtime; // as encoded in text_
        size_t from = 0;        // its fragment "\"id\":{...}" in text_
        size_t length = kNotEncoded;
    };
    static Entry newEntry(const QString& id);
    // Maps the map's walking order onto entries_ (in id order), keeping what can be kept.
    void rebuildOrder(const QHash<QString, ServiceRuntime>& runtimes);

    std::vector<Entry> entries_;                // in id order
    std::vector<qsizetype> order_;              // position in the map's walking order -> entry
    std::vector<const ServiceRuntime*> values_; // per entry, during a build
    std::string text_;                          // the previous text, UTF-8
    std::string next_;                          // the buffer of the next one
};
