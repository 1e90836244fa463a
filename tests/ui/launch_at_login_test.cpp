/*
 * Tests how LaunchAtLogin turns the state and failures of a login-item backend into results. The
 * fixture shares one fake backend with the service: a test sets the fake's answers, calls the
 * service, and then reads the result and the call counters. Failures come back as an error with a
 * code and a message, not as exceptions. Cases without a backend and with an unsupported system
 * are covered as well.
 */
#include "launch_at_login.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A login-item service whose answers the test sets (the Apple one cannot run here).
class FakeLoginItems : public LoginItemBackend {
public:
    bool supported = true;
    LoginItemStatus current = LoginItemStatus::notRegistered;
    // What a registration leads to (the system may leave it waiting for approval).
    LoginItemStatus afterRegister = LoginItemStatus::enabled;
    // Empty means that calls succeed; any other text is thrown as the message of a LoginItemError.
    QString failure;
    // A failure of the system that is not a LoginItemError.
    bool failOtherwise = false;
    // Counted before anything is thrown, so failed attempts are included.
    int registerCalls = 0;
    int unregisterCalls = 0;

    bool isSupported() const override { return supported; }
    LoginItemStatus status() const override { return current; }
    // The general failure is looked at first and wins when both are set. The status changes only
    // if nothing was thrown.
    void registerItem() override {
        ++registerCalls;
        if (failOtherwise)
            throw std::runtime_error("No space left on device");
        if (!failure.isEmpty())
            throw LoginItemError(failure);
        current = afterRegister;
    }
    void unregisterItem() override {
        ++unregisterCalls;
        if (!failure.isEmpty())
            throw LoginItemError(failure);
        current = LoginItemStatus::notRegistered;
    }
};

class LaunchAtLoginTest : public ::testing::Test {
protected:
    // Declared before the service, which is constructed from it.
    std::shared_ptr<FakeLoginItems> items = std::make_shared<FakeLoginItems>();
    LaunchAtLogin service{items};
};

// Checks a failed result as a whole. The first check is an ASSERT because the error is
// dereferenced next; it leaves only this helper, and the calling test goes on. A failure must also
// report enabled as false.
void expectFailure(const LaunchAtLoginResult& result, LaunchAtLoginError error, const QString& code,
                   const QString& message) {
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(*result.error, error);
    EXPECT_EQ(LaunchAtLoginResult::codeOf(error), code);
    EXPECT_EQ(result.message, message);
    EXPECT_FALSE(result.enabled);
}

} // namespace

// A status other than enabled is still a successful answer, with enabled false. Even notFound is
// not an error.
TEST_F(LaunchAtLoginTest, IsEnabledIsTrueOnlyForTheEnabledStatus) {
    const std::pair<LoginItemStatus, bool> cases[] = {
        {LoginItemStatus::enabled, true},
        {LoginItemStatus::notRegistered, false},
        {LoginItemStatus::requiresApproval, false},
        {LoginItemStatus::notFound, false},
    };
    for (const auto& [status, expected] : cases) {
        items->current = status;
        const LaunchAtLoginResult r = service.isEnabled();
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.enabled, expected);
    }
}

// The fake moves from notRegistered to enabled, back to notRegistered, and at last to
// requiresApproval, and the service must report what the backend says after each call, not what
// was asked for.
TEST_F(LaunchAtLoginTest, SetEnabledRegistersAndAnswersTheNewStatus) {
    LaunchAtLoginResult r = service.setEnabled(true);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.enabled);
    EXPECT_EQ(items->registerCalls, 1);

    r = service.setEnabled(false);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.enabled);
    EXPECT_EQ(items->unregisterCalls, 1);

    // Accepted but waiting for approval is no error, and not enabled.
    items->afterRegister = LoginItemStatus::requiresApproval;
    r = service.setEnabled(true);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.enabled);
}

TEST_F(LaunchAtLoginTest, BackendFailureIsAutostartFailedWithItsMessage) {
    items->failure = QStringLiteral("Permission denied");
    // Switching off fails in the same way as switching on.
    for (const bool enabled : {true, false}) {
        expectFailure(service.setEnabled(enabled), LaunchAtLoginError::autostartFailed,
                      "autostart_failed", "Permission denied");
    }
    // The failure text is still set, but registerItem checks this flag first, so the message
    // expected is the one of the runtime_error.
    items->failOtherwise = true;
    expectFailure(service.setEnabled(true), LaunchAtLoginError::autostartFailed, "autostart_failed",
                  "No space left on device");
}

TEST_F(LaunchAtLoginTest, UnsupportedSystemAnswersEveryCallWithTheVersionError) {
    items->supported = false;
    const QString message = QStringLiteral("Automatic startup requires macOS 13 or newer.");
    expectFailure(service.isEnabled(), LaunchAtLoginError::unsupportedSystemVersion,
                  "unsupported_macos_version", message);
    for (const bool enabled : {true, false}) {
        expectFailure(service.setEnabled(enabled), LaunchAtLoginError::unsupportedSystemVersion,
                      "unsupported_macos_version", message);
    }
    // The service must ask for support before it touches the backend, so neither call may have got
    // through.
    EXPECT_EQ(items->registerCalls + items->unregisterCalls, 0);
}

// A null backend is allowed: calls answer with an error and an empty message.
TEST(LaunchAtLoginWithoutBackend, EveryCallIsNotImplemented) {
    LaunchAtLogin service(nullptr);
    expectFailure(service.isEnabled(), LaunchAtLoginError::notImplemented, "not_implemented", {});
    expectFailure(service.setEnabled(true), LaunchAtLoginError::notImplemented, "not_implemented",
                  {});
}

// None of the calls tested above gives this error, so its code is checked on its own.
TEST(LaunchAtLoginErrors, KeepTheirCodes) {
    EXPECT_EQ(LaunchAtLoginResult::codeOf(LaunchAtLoginError::invalidArguments),
              "invalid_arguments");
}
