#include "engine/internet_watch.h"
#include "engine/state_writer.h"
#include "engine_fixture.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include "probe/connectivity_monitor.h"

namespace {

// The watch alone, over plain state and a memory store.
class InternetWatchTest : public ::testing::Test, public ScriptedNetwork {
protected:
    InternetWatchTest() {
        state.settings = testSettings();
        state.settings.notifyNoInternet = true;
        state.settings.noInternetIncidents = true;
    }
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    MonitoringState state;
    StateWriter writer{store, clock, state};
    std::unique_ptr<AppLocalizations> texts = lookupAppLocalizationsOrEnglish("en");
    QList<DesktopNotification> shown;
    int changes = 0;
    InternetWatch watch{
        state, writer, std::make_shared<ConnectivityMonitor>(clock, checker), clock,
        InternetWatch::Owner{[this](const LogEntry& e) { state.log.append(e); },
                             [this](const DesktopNotification& n) { shown.append(n); },
                             [this] {
                                 ++changes;
                                 writer.commit();
                             },
                             [this]() -> const AppLocalizations& { return *texts; }}};
};

} // namespace

TEST_F(InternetWatchTest, AVerdictOlderThanTheLastAppliedIsDropped) {
    const qint64 t = clock->nowMs();
    clock->advance(5'000); // every verdict below was made in the past
    watch.applyVerdict(InternetVerdict{InternetState::online, t});
    watch.applyVerdict(InternetVerdict{InternetState::offline, t + 2'000});
    ASSERT_EQ(state.internetRuntime.status, InternetStatus::offline);
    watch.applyVerdict(InternetVerdict{InternetState::online, t + 1'000}); // made earlier
    EXPECT_EQ(state.internetRuntime.status, InternetStatus::offline);
    EXPECT_EQ(shown.size(), 1);
    watch.applyVerdict(InternetVerdict{InternetState::online, t + 3'000});
    EXPECT_EQ(state.internetRuntime.status, InternetStatus::online);
    ASSERT_EQ(state.incidents.size(), 1);
    EXPECT_EQ(state.incidents[0].endMs.value_or(-1), t + 3'000);
    EXPECT_EQ(Storage(store).loadIncidents().size(), 1);
    EXPECT_EQ(changes, 3);
}

TEST_F(InternetWatchTest, AWallClockSetBackStartsTheOrderAfresh) {
    const qint64 future = clock->nowMs() + 3'600'000; // applied before the clock was set back
    watch.applyVerdict(InternetVerdict{InternetState::offline, future});
    watch.applyVerdict(InternetVerdict{InternetState::online, clock->nowMs()});
    EXPECT_EQ(state.internetRuntime.status, InternetStatus::online);
}
