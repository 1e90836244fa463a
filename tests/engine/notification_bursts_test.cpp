#include "clock/virtual_clock.h"
#include "engine/notification_bursts.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include <gtest/gtest.h>

namespace {

struct BurstsTest : ::testing::Test {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::unique_ptr<AppLocalizations> texts = lookupAppLocalizationsOrEnglish("en");
    QList<DesktopNotification> shown;
    NotificationBursts bursts{clock, [this](const DesktopNotification& n) { shown.append(n); },
                              [](const QString& id) { return "Name of " + id; },
                              [this]() -> const AppLocalizations& { return *texts; }};

    static DesktopNotification down(const QString& id) {
        return {NotificationKind::serviceDown, id, "down " + id, "", true, {id}};
    }
};

} // namespace

TEST_F(BurstsTest, OneHeldBackNotificationIsShownAsItself) {
    for (const char* id : {"a", "b", "c", "d"})
        bursts.request(down(id));
    EXPECT_EQ(shown.size(), NotificationBursts::kShownPerBurst);
    clock->advance(NotificationBursts::kQuietMs);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.last().kind, NotificationKind::serviceDown);
    EXPECT_EQ(shown.last().key, "d");
}

// A service held twice in a burst counts once, in the place of its newer notification, which is
// the one shown when it is all that was held.
TEST_F(BurstsTest, ANewerNotificationReplacesTheHeldOneOfItsService) {
    for (const char* id : {"a", "b", "c", "d", "e"})
        bursts.request(down(id));
    DesktopNotification back = down("d");
    back.kind = NotificationKind::serviceBack;
    back.title = "back d";
    bursts.request(back);
    clock->advance(NotificationBursts::kQuietMs);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.last().kind, NotificationKind::burstSummary);
    EXPECT_EQ(shown.last().serviceIds, (QStringList{"e", "d"}));

    for (const char* id : {"f", "g", "h", "i"})
        bursts.request(down(id));
    back.key = back.serviceIds.first() = "i";
    bursts.request(back);
    clock->advance(NotificationBursts::kQuietMs);
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown.last().kind, NotificationKind::serviceBack);
    EXPECT_EQ(shown.last().key, "i");
}

TEST_F(BurstsTest, AQuietGapStartsANewBurst) {
    for (const char* id : {"a", "b", "c"})
        bursts.request(down(id));
    clock->advance(NotificationBursts::kQuietMs);
    for (const char* id : {"d", "e", "f"})
        bursts.request(down(id));
    EXPECT_EQ(shown.size(), 6);
}

TEST_F(BurstsTest, ABurstThatGoesOnGetsASummaryPerLongestHold) {
    for (int i = 0; i < NotificationBursts::kShownPerBurst; ++i)
        bursts.request(down("first" + QString::number(i)));
    // One more every second for 25 s: never quiet.
    for (int i = 0; i < 25; ++i) {
        bursts.request(down("s" + QString::number(i)));
        clock->advance(1'000);
    }
    const qsizetype summaries =
        std::count_if(shown.begin(), shown.end(), [](const DesktopNotification& n) {
            return n.kind == NotificationKind::burstSummary;
        });
    EXPECT_EQ(summaries, 2); // at 10 s and 20 s; the rest waits for the quiet
    EXPECT_EQ(shown.last().body, "Name of s10, Name of s11, Name of s12 and 7 more");
}

TEST_F(BurstsTest, TheInternetsNotificationsAreNeverHeldBack) {
    for (const char* id : {"a", "b", "c", "d"})
        bursts.request(down(id));
    bursts.request({NotificationKind::internetLost, "__internet__", "lost", "", true, {}});
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.last().kind, NotificationKind::internetLost);
}

TEST_F(BurstsTest, ASummaryOfDownsAloneAnnouncesDownServices) {
    const DesktopNotification back{NotificationKind::serviceBack, "z", "back z", "", true, {"z"}};
    const struct Case {
        const char* name;
        QList<DesktopNotification> held;
        bool announcesDowns;
    } cases[] = {
        {"downs", {down("a"), down("b"), down("c"), down("d"), down("e")}, true},
        {"downs and a back", {down("a"), down("b"), down("c"), down("d"), back}, false},
    };
    for (const Case& c : cases) {
        shown.clear();
        for (const DesktopNotification& n : c.held)
            bursts.request(n);
        clock->advance(NotificationBursts::kQuietMs);
        ASSERT_EQ(shown.last().kind, NotificationKind::burstSummary) << c.name;
        EXPECT_EQ(announcesDownServices(shown.last()), c.announcesDowns) << c.name;
        clock->advance(NotificationBursts::kQuietMs);
    }
}
