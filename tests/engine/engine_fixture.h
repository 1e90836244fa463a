#pragma once

#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "fake_port_checker.h"
#include "memory_store.h"
#include "notify/engine_notifications.h"
#include "notify/notification_service.h"
#include "recording_notification_backend.h"
#include "scripted_network.h"
#include "storage/storage.h"
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

// Virtual time, a scripted port checker, a memory store and a recording notification backend.
// The reference servers are two loopback addresses that the fake checker answers for.
class EngineTest : public ::testing::Test, public ScriptedNetwork {
protected:
    void SetUp() override {
        setInternet(true);
        storage.saveSettings(testSettings());
        store->writes.clear();
        store->bytesWritten = 0;
    }

    void TearDown() override { engine.reset(); }

    // An engine whose notifications reach the recording backend.
    template <typename Store>
    std::unique_ptr<MonitorEngine> makeEngine(Store s, std::shared_ptr<FakePortChecker> c) {
        auto made = std::make_unique<MonitorEngine>(std::move(s), clock, std::move(c));
        showEngineNotifications(*made, *notifier);
        return made;
    }

    // Builds the engine over the store as it is and runs init and the checks due at once.
    void start() {
        engine = makeEngine(store, checker);
        engine->init();
        clock->runDue();
    }

    void advance(qint64 ms) { clock->advance(ms); }

    ServiceStatus status(const QString& id) { return engine->runtimeFor(id).status; }
    int logCount(LogType type) const {
        int n = 0;
        for (const LogEntry& e : engine->logs())
            n += e.type == type;
        return n;
    }
    int serviceRefCalls() const { return checker->callCount(kRefHost, kRefA); }

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<RecordingNotificationBackend> notes =
        std::make_shared<RecordingNotificationBackend>();
    std::unique_ptr<NotificationService> notifier = std::make_unique<NotificationService>(notes);
    Storage storage{store};
    std::unique_ptr<MonitorEngine> engine;
};
