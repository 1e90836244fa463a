/*
 * Drives the alarm repeater on a virtual clock, so that minutes of ticks take no real time and
 * every tick falls on an exact millisecond. The callback given to the constructor receives the
 * service id and is the tests' only view of a tick.
 */
#include "clock/virtual_clock.h"
#include "engine/alarm_repeater.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {

ServiceConfig alarmed(const QString& id, int repeatSeconds, bool notify = true,
                      bool repeat = true) {
    ServiceConfig c;
    c.id = id;
    c.notify = notify;
    c.repeatAlarm = repeat;
    c.repeatIntervalSeconds = repeatSeconds;
    return c;
}

} // namespace

TEST(AlarmRepeater, TicksEveryPeriodWithAFiveSecondFloorUntilStopped) {
    auto clock = std::make_shared<VirtualClock>();
    QStringList ticks;
    AlarmRepeater alarms(clock, [&](const QString& id) { ticks.append(id); });
    // A period of 1 s is raised to 5 s, so the first tick comes at 5'000 ms and not at 1'000.
    EXPECT_TRUE(alarms.start(alarmed("fast", 1)));
    EXPECT_TRUE(alarms.start(alarmed("slow", 60)));
    clock->advance(4'999);
    EXPECT_TRUE(ticks.isEmpty());
    clock->advance(1);
    EXPECT_EQ(ticks, QStringList({"fast"}));
    // Now at 60 s: 60 / 5 gives 12 fast ticks and 60 / 60 gives one slow tick.
    clock->advance(55'000);
    EXPECT_EQ(ticks.count("fast"), 12);
    EXPECT_EQ(ticks.count("slow"), 1);
    alarms.stop("fast");
    EXPECT_FALSE(alarms.active("fast"));
    clock->advance(60'000);
    EXPECT_EQ(ticks.count("fast"), 12);
    EXPECT_EQ(ticks.count("slow"), 2);
}

TEST(AlarmRepeater, OnlyServicesThatWantRepeatsGetAnAlarm) {
    auto clock = std::make_shared<VirtualClock>();
    AlarmRepeater alarms(clock, [](const QString&) {});
    // Either flag alone is not enough: start refuses when notify or repeatAlarm is off.
    EXPECT_FALSE(alarms.start(alarmed("quiet", 10, false, true)));
    EXPECT_FALSE(alarms.start(alarmed("once", 10, true, false)));
    EXPECT_EQ(alarms.count(), 0);
}

TEST(AlarmRepeater, AnAlarmMayEndInsideItsOwnTick) {
    auto clock = std::make_shared<VirtualClock>();
    int ticks = 0;
    // Declared before it is built so that the callback can reach it and stop the alarm while that
    // alarm's tick is still being delivered. The 20 s below have room for four ticks, but only one
    // may happen.
    std::unique_ptr<AlarmRepeater> alarms;
    alarms = std::make_unique<AlarmRepeater>(clock, [&](const QString& id) {
        ++ticks;
        alarms->stop(id);
    });
    alarms->start(alarmed("a", 5));
    clock->advance(20'000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(alarms->active("a"));
}
