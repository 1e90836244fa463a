/*
 * Keeps one builder through a series of changes to a map of runtimes and checks after each that
 * its text equals what Storage writes for the same map. Reusing the builder is the point: whatever
 * it holds from earlier builds must not show in a later text. The final text is also loaded back
 * and compared with the map.
 */
#include "engine/runtime_statuses_text.h"
#include "engine_fixture.h"

namespace {

// A new store for each call, so the expected text owes nothing to an earlier map.
QString storageText(const QHash<QString, ServiceRuntime>& map) {
    auto store = std::make_shared<MemoryStore>();
    Storage(store).saveStatuses(map);
    return store->values.value("runtime_statuses");
}

// The built text, as the engine hands it to the store.
QString built(RuntimeStatusesText& text, const QHash<QString, ServiceRuntime>& map) {
    return QString::fromUtf8(text.buildUtf8(map));
}

} // namespace

TEST(RuntimeStatusesText, MatchesStorageTextThroughChangesAdditionsAndRemovals) {
    QHash<QString, ServiceRuntime> map;
    RuntimeStatusesText text;
    EXPECT_EQ(built(text, map), storageText(map));

    for (int i = 0; i < 20; ++i) {
        ServiceRuntime r;
        r.status = ServiceStatus::up;
        r.lastCheckMs = 1000 + i;
        r.latencyMs = i;
        map.insert(QStringLiteral("svc-%1").arg(i), r);
    }
    map.insert(QStringLiteral("ünï \"quoted\""), ServiceRuntime{});
    EXPECT_EQ(built(text, map), storageText(map));

    map["svc-3"].status = ServiceStatus::down;
    map["svc-3"].openIncidentId = QStringLiteral("svc-3-5000");
    map["svc-7"].alarmAcknowledged = true;
    map["svc-8"].openIncidentId = QStringLiteral("tab\there \\ \"q\" ü \u2603");
    map["svc-9"].status = ServiceStatus::networkDown;
    // Both optional numbers go from set to empty, so the values in the previous text have to
    // disappear.
    map["svc-9"].lastCheckMs = std::nullopt;
    map["svc-9"].latencyMs = std::nullopt;
    EXPECT_EQ(built(text, map), storageText(map));

    // One key out and one in leaves the count at 21, so the size alone does not reveal this
    // change.
    map.remove("svc-0");
    map.insert("new", ServiceRuntime{});
    EXPECT_EQ(built(text, map), storageText(map));

    // The same keys walked in another order (another capacity), one runtime changed.
    QHash<QString, ServiceRuntime> rehashed;
    rehashed.reserve(1000);
    const QList<QString> keys = map.keys();
    for (auto key = keys.crbegin(); key != keys.crend(); ++key)
        rehashed.insert(*key, map.value(*key));
    rehashed["svc-5"].latencyMs = 77;
    EXPECT_EQ(built(text, rehashed), storageText(rehashed));
    map = rehashed;
    // The content is the same as in the previous build, and so must be the text.
    EXPECT_EQ(built(text, map), storageText(map));
    EXPECT_EQ(Storage(std::make_shared<MemoryStore>()).loadStatuses().size(), 0);

    // The text reads back as the map.
    auto store = std::make_shared<MemoryStore>();
    store->values.insert("runtime_statuses", built(text, map));
    EXPECT_EQ(Storage(store).loadStatuses(), map);
}
