#pragma once

#include "background/background_round.h"
#include "clock/virtual_clock.h"
#include "fake_port_checker.h"
#include "memory_store.h"
#include "notify/notification_service.h"
#include "recording_notification_backend.h"
#include "scripted_network.h"
#include "storage/storage.h"
#include "task_result.h"
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

// Virtual time, a scripted checker whose two reference servers answer, a memory store and a
// recording notification backend.
class RoundTest : public ::testing::Test, public ScriptedNetwork {
protected:
    void SetUp() override {
        setInternet(true);
        storage.saveSettings(testSettings());
    }

    // Runs one round to its end in virtual time (at most a minute of it).
    BackgroundRoundResult round(const QString& systemLocale = QStringLiteral("en_US.UTF-8")) {
        store->writtenKeys.clear();
        store->markerHistory.clear();
        auto result =
            startTask(runBackgroundCheckRound(store, clock, checker, systemLocale, notifier));
        for (int i = 0; i < 600 && !result->done(); ++i)
            clock->advance(100);
        EXPECT_TRUE(result->done());
        return result->value.value_or(BackgroundRoundResult{});
    }

    ServiceRuntime runtime(const QString& id) { return storage.loadStatuses().value(id); }
    int logCount(LogType type) {
        int n = 0;
        for (const LogEntry& e : storage.loadLogs())
            n += e.type == type;
        return n;
    }
    // The marker was written with the round's start and then cleared.
    void expectMarkerSetAndCleared(qint64 startMs) {
        ASSERT_EQ(store->markerHistory.size(), 2) << store->markerHistory.join(',').toStdString();
        EXPECT_EQ(store->markerHistory[0], QString::number(startMs));
        EXPECT_EQ(store->markerHistory[1], QString());
        EXPECT_FALSE(storage.backgroundRoundRunning(clock->nowMs()));
    }

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<RecordingNotificationBackend> notes =
        std::make_shared<RecordingNotificationBackend>();
    std::shared_ptr<NotificationService> notifier = std::make_shared<NotificationService>(notes);
    Storage storage{store};
};
