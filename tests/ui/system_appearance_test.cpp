/*
 * Checks how PortalAppearance learns from the desktop portal whether the look is dark: the first
 * value through start(), later ones through the SettingChanged signal. Each test runs its own bus
 * daemon with two connections, one for the fake portal and one for the client, so calls and
 * signals really travel over D-Bus. A test sets the fake's fields, publishes it and only then
 * starts the client, or leaves it unpublished to get the failing call.
 */
#include "fake_portal_settings.h"
#include "portal_appearance.h"
#include <QDBusConnection>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace {

// A dbus-daemon of the test's own, so the test never depends on (or touches) a desktop session.
class PrivateBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        bus = std::make_unique<PrivateSessionBus>();
        ASSERT_FALSE(bus->address().isEmpty());
        // The two connections need different names, because connectToBus hands back the existing
        // connection when a name is already in use.
        portalBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus->address(), QStringLiteral("portal")));
        clientBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus->address(), QStringLiteral("client")));
        ASSERT_TRUE(portalBus->isConnected());
        ASSERT_TRUE(clientBus->isConnected());
    }
    // Also runs after a skipped SetUp, when the pointers are still null, which reset() accepts.
    // The handles and the named connections go before the daemon they talk to.
    void TearDown() override {
        portalBus.reset();
        clientBus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        bus.reset();
    }
    // Kept out of SetUp so that a test can choose the portal's values first, or have no portal at
    // all.
    void publishPortal() { ASSERT_TRUE(portal.publishOn(*portalBus)); }

    std::unique_ptr<PrivateSessionBus> bus;
    std::unique_ptr<QDBusConnection> portalBus;
    std::unique_ptr<QDBusConnection> clientBus;
    FakePortalSettings portal;
};

} // namespace

TEST_F(PrivateBusTest, FollowsThePortalColorScheme) {
    portal.colorScheme = 1;
    publishPortal();
    PortalAppearance appearance(*clientBus);
    QSignalSpy changes(&appearance, &SystemAppearance::darkChanged);
    // Known once start() is done: the program waits for it before it shows its window.
    QCoro::waitFor(appearance.start());
    EXPECT_TRUE(appearance.dark());
    // The object begins light, so reading the value 1 counts as one change.
    EXPECT_EQ(changes.count(), 1);

    emit portal.SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(2u));
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_FALSE(appearance.dark());
    // Other settings are ignored.
    emit portal.SettingChanged("org.freedesktop.appearance", "accent-color", QDBusVariant(1u));
    emit portal.SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(1u));
    ASSERT_TRUE(changes.wait(5000));
    // One change to dark from start(), one to light from the value 2, one back to dark from the
    // value 1.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(appearance.dark());
}

TEST_F(PrivateBusTest, OlderPortalsWrappingTheValueTwiceAreUnderstood) {
    portal.colorScheme = 1;
    // The value then arrives as a variant inside a variant and must be unpacked to the same 1.
    portal.wrapTwice = true;
    publishPortal();
    PortalAppearance appearance(*clientBus);
    QCoro::waitFor(appearance.start());
    EXPECT_TRUE(appearance.dark());
}

TEST_F(PrivateBusTest, NoPreferenceOrNoPortalIsLight) {
    // Of the values used in these tests only 1 means dark; 0 and 2 both give light.
    for (const uint scheme : {0u, 2u}) {
        EXPECT_FALSE(PortalAppearance::prefersDark(scheme));
    }
    // Nobody owns the portal name: the call fails, the look stays light.
    PortalAppearance appearance(*clientBus);
    QSignalSpy changes(&appearance, &SystemAppearance::darkChanged);
    QElapsedTimer took;
    took.start();
    // A failed read must still let start() finish, as the caller waits for it. Nothing changes
    // from the initial light look, so no signal follows.
    QCoro::waitFor(appearance.start());
    EXPECT_LT(took.elapsed(), PortalAppearance::kReadTimeoutMs); // nobody there: answered at once
    EXPECT_FALSE(changes.wait(300));
    EXPECT_FALSE(appearance.dark());
}
