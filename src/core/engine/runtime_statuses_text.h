#pragma once

#include "models/service_runtime.h"
#include <QHash>
#include <QList>
#include <QString>

// Builds the stored text of "runtime_statuses" (an object of service id → runtime, ids sorted,
// compact: the same text Storage::saveStatuses writes) for a map saved again and again. Only the
// runtimes that changed since the previous text are encoded anew, so a save of N runtimes after
// k checks costs k encodings, N lookups and one copy of the text.
class RuntimeStatusesText {
public:
    QString build(const QHash<QString, ServiceRuntime>& runtimes);

private:
    struct Entry {
        QString id;
        ServiceRuntime runtime;
        QString fragment; // "\"id\":{...}"
    };
    void rebuildOrder(const QHash<QString, ServiceRuntime>& runtimes);

    QList<Entry> entries_;            // in id order
    QHash<QString, qsizetype> index_; // id -> position in entries_
};
