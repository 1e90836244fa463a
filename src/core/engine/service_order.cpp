/*
 * Orders services by sorting their positions instead of the records. The key of each position, a
 * lower-cased name or a latest incident start, is worked out once; a stable sort then arranges the
 * positions, and the services are copied out in that order. Manual mode returns the list before
 * any of this.
 */
#include "engine/service_order.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <vector>

QList<ServiceConfig> orderedServices(const QList<ServiceConfig>& services,
                                     const QList<Incident>& incidents,
                                     const AppSettings& settings) {
    const ServiceSortMode mode = settings.serviceSortMode;
    if (mode == ServiceSortMode::manual)
        return services;
    const bool descending = settings.serviceSortDirection == SortDirection::descending;
    const qsizetype count = services.size();

    // Sort keys per position, not per id: two services may share an id but not their names.
    QHash<QString, qint64> latestById;
    if (mode == ServiceSortMode::lastIncident) {
        // One pass keeps the largest start per service id, so the incidents may come in any order,
        // and ended ones count as well.
        for (const Incident& incident : incidents) {
            auto it = latestById.find(incident.serviceId);
            if (it == latestById.end())
                latestById.insert(incident.serviceId, incident.startMs);
            else if (incident.startMs > *it)
                *it = incident.startMs;
        }
    }
    std::vector<std::optional<qint64>> latest(count);
    std::vector<QString> names(count); // lower-cased once, not per comparison
    for (qsizetype i = 0; i < count; ++i) {
        if (mode == ServiceSortMode::name) {
            names[i] = services[i].displayName().toLower();
        } else {
            auto it = latestById.constFind(services[i].id);
            if (it != latestById.cend())
                latest[i] = *it;
        }
    }

    auto compare = [&](qsizetype a, qsizetype b) -> int {
        int result = 0;
        if (mode == ServiceSortMode::name) {
            result = QString::compare(names[a], names[b], Qt::CaseSensitive);
            // Reduced to -1, 0 or 1, which makes the negation for descending order simple and safe
            // from overflow.
            result = result < 0 ? -1 : (result > 0 ? 1 : 0);
            if (descending)
                result = -result;
        } else {
            // Decided before the direction is applied. Starts 500, none, 900 become 500, 900, none
            // ascending and 900, 500, none descending.
            if (latest[a].has_value() != latest[b].has_value())
                return latest[a] ? -1 : 1; // without an incident comes last, in either direction
            if (latest[a]) {
                result = *latest[a] < *latest[b] ? -1 : (*latest[a] > *latest[b] ? 1 : 0);
                if (descending)
                    result = -result;
            }
        }
        return result; // ties keep the stored order (stable sort)
    };
    std::vector<qsizetype> order(count);
    for (qsizetype i = 0; i < count; ++i)
        order[i] = i;
    // Descending order negates the comparison instead of reversing the result, which would also
    // turn round the ties.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
    QList<ServiceConfig> sorted;
    sorted.reserve(count);
    for (qsizetype i : order)
        sorted.append(services[i]);
    return sorted;
}
