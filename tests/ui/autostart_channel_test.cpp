/*
 * Tests the autostart method channel at two levels. The first group calls handleAutoStartCall
 * directly with a fake login-item backend and checks the MethodResult it returns. The
 * fixture-based group installs the same handler on the channel and goes through AutoStartService,
 * with runTask running each coroutine to its end, to see how those results reach a caller as
 * states or exceptions.
 */
#include "autostart_channel_handler.h"
#include "autostart_service.h"
#include "method_channel.h"
#include "run_task.h"
#include <QVariantHash>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A login-item service whose answers the test sets.
class FakeLoginItems : public LoginItemBackend {
public:
    // Tests change these fields between calls, also after the backend has been installed on the
    // channel.
    bool supported = true;
    LoginItemStatus current = LoginItemStatus::notRegistered;
    // What a registration leads to (the system may leave it waiting for approval).
    LoginItemStatus afterRegister = LoginItemStatus::enabled;
    // While this is not empty, registering and unregistering both throw a LoginItemError with this
    // text and leave the status as it was.
    QString failure;
    // A failure of the system that is not a LoginItemError.
    bool failOtherwise = false;
    // The counters go up before anything is thrown, so they count attempts and not successes.
    int registerCalls = 0;
    int unregisterCalls = 0;

    bool isSupported() const override { return supported; }
    LoginItemStatus status() const override { return current; }
    void registerItem() override {
        ++registerCalls;
        // Comes before the check of failure, so a test that has both set gets the runtime_error.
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

// Takes a QVariant rather than a bool so that tests can also pass values of the wrong type.
QVariantMap enabledArg(QVariant value) {
    return {{QStringLiteral("enabled"), value}};
}

// Handlers are found by channel name, not through a particular MethodChannel object. That is why
// TearDown can remove the handler through a new object of the same name, and why it must: the
// handler would otherwise stay installed for later tests.
class AutoStartChannelTest : public ::testing::Test {
protected:
    void SetUp() override { installAutoStartChannel(backend); }
    void TearDown() override {
        MethodChannel(QString::fromLatin1(kAutoStartChannelName)).setMethodCallHandler({});
    }
    // Shared with the installed handler, so the test can alter the backend's answers while the
    // channel is using it. Each test gets a fresh one.
    std::shared_ptr<FakeLoginItems> backend = std::make_shared<FakeLoginItems>();
};

} // namespace

// A registration that waits for approval counts as off, just like one that is missing.
TEST(AutoStartChannelHandler, IsEnabledIsTrueOnlyForTheEnabledStatus) {
    FakeLoginItems items;
    const std::pair<LoginItemStatus, bool> cases[] = {
        {LoginItemStatus::enabled, true},
        {LoginItemStatus::notRegistered, false},
        {LoginItemStatus::requiresApproval, false},
        {LoginItemStatus::notFound, false},
    };
    for (const auto& [status, expected] : cases) {
        items.current = status;
        const MethodResult r = handleAutoStartCall(items, QStringLiteral("isEnabled"), {});
        // ASSERT stops here on an error answer, whose value would mean nothing in the next
        // comparison.
        ASSERT_EQ(r.kind, MethodResult::Kind::success);
        EXPECT_EQ(r.value, QVariant(expected));
    }
}

// The steps share one backend and build on each other: register, unregister, register again, then
// register once more while already enabled.
TEST(AutoStartChannelHandler, SetEnabledRegistersAndAnswersTheNewStatus) {
    FakeLoginItems items;
    MethodResult r = handleAutoStartCall(items, QStringLiteral("setEnabled"), enabledArg(true));
    ASSERT_EQ(r.kind, MethodResult::Kind::success);
    EXPECT_EQ(r.value, QVariant(true));
    EXPECT_EQ(items.registerCalls, 1);

    r = handleAutoStartCall(items, QStringLiteral("setEnabled"), enabledArg(false));
    EXPECT_EQ(r.value, QVariant(false));
    EXPECT_EQ(items.unregisterCalls, 1);

    // A map in Qt's other map type is a map all the same.
    r = handleAutoStartCall(items, QStringLiteral("setEnabled"),
                            QVariantHash{{QStringLiteral("enabled"), true}});
    ASSERT_EQ(r.kind, MethodResult::Kind::success);
    EXPECT_EQ(r.value, QVariant(true));
    EXPECT_EQ(items.registerCalls, 2);

    // Accepted but waiting for approval is no error, and not enabled.
    items.afterRegister = LoginItemStatus::requiresApproval;
    // The status is already enabled at this point. The answer can turn to false only because the
    // handler registers again instead of skipping the call and then reads the status anew.
    r = handleAutoStartCall(items, QStringLiteral("setEnabled"), enabledArg(true));
    ASSERT_EQ(r.kind, MethodResult::Kind::success);
    EXPECT_EQ(r.value, QVariant(false));
}

// The argument must be a map with the exact key "enabled" and a real bool. The string "true" and
// the number 1 would both convert to true in a QVariant, yet they are refused, as is the key in
// another case.
TEST(AutoStartChannelHandler, BadArgumentsAreInvalidArguments) {
    FakeLoginItems items;
    const QVariant cases[] = {
        QVariant(),
        QVariant(true),
        QVariant(QVariantMap{}),
        QVariant(enabledArg(QStringLiteral("true"))),
        QVariant(enabledArg(1)),
        QVariant(QVariantMap{{QStringLiteral("Enabled"), true}}),
    };
    for (const QVariant& arguments : cases) {
        const MethodResult r = handleAutoStartCall(items, QStringLiteral("setEnabled"), arguments);
        ASSERT_EQ(r.kind, MethodResult::Kind::error) << arguments.typeName();
        EXPECT_EQ(r.errorCode, QStringLiteral("invalid_arguments"));
        EXPECT_EQ(r.errorMessage, QStringLiteral("The enabled argument is required."));
        EXPECT_FALSE(r.errorDetails.isValid());
    }
    // Bad arguments have to be refused before the backend is touched, or a malformed call could
    // change the login item.
    EXPECT_EQ(items.registerCalls + items.unregisterCalls, 0);
}

TEST(AutoStartChannelHandler, BackendFailureIsAutostartFailedWithItsMessage) {
    FakeLoginItems items;
    items.failure = QStringLiteral("Permission denied");
    // Both directions must report the failure, so registering and unregistering are tried in turn.
    for (const bool enabled : {true, false}) {
        const MethodResult r =
            handleAutoStartCall(items, QStringLiteral("setEnabled"), enabledArg(enabled));
        ASSERT_EQ(r.kind, MethodResult::Kind::error);
        EXPECT_EQ(r.errorCode, QStringLiteral("autostart_failed"));
        EXPECT_EQ(r.errorMessage, QStringLiteral("Permission denied"));
        EXPECT_FALSE(r.errorDetails.isValid());
    }
    // failure is still set, but the fake tests failOtherwise first and throws a plain
    // std::runtime_error. The handler must turn that into the same error code, with what() as the
    // message.
    items.failOtherwise = true;
    const MethodResult r =
        handleAutoStartCall(items, QStringLiteral("setEnabled"), enabledArg(true));
    ASSERT_EQ(r.kind, MethodResult::Kind::error);
    EXPECT_EQ(r.errorCode, QStringLiteral("autostart_failed"));
    EXPECT_EQ(r.errorMessage, QStringLiteral("No space left on device"));
}

// Support is checked before the method name: even "somethingElse" gets the version error and not
// notImplemented.
TEST(AutoStartChannelHandler, UnsupportedSystemAnswersEveryMethodWithTheVersionError) {
    FakeLoginItems items;
    items.supported = false;
    for (const char* method : {"isEnabled", "setEnabled", "somethingElse"}) {
        const MethodResult r =
            handleAutoStartCall(items, QString::fromLatin1(method), enabledArg(true));
        ASSERT_EQ(r.kind, MethodResult::Kind::error) << method;
        EXPECT_EQ(r.errorCode, QStringLiteral("unsupported_macos_version"));
        EXPECT_EQ(r.errorMessage, QStringLiteral("Automatic startup requires macOS 13 or newer."));
    }
    EXPECT_EQ(items.registerCalls, 0);
}

// Method names are compared exactly, so "isenabled" is as unknown as an empty name.
TEST(AutoStartChannelHandler, OtherMethodsAreNotImplemented) {
    FakeLoginItems items;
    for (const char* method : {"", "isenabled", "toggle"}) {
        EXPECT_EQ(handleAutoStartCall(items, QString::fromLatin1(method), {}).kind,
                  MethodResult::Kind::notImplemented);
    }
}

// The steps depend on their order. The backend starts as notRegistered, the first request enables
// it, and the last two both end as disabled: one because approval is pending, the other because
// the item was unregistered.
TEST_F(AutoStartChannelTest, ServiceReadsAndRequestsStateOverTheChannel) {
    EXPECT_EQ(runTask(AutoStartService::readState()), AutoStartState::disabled);
    EXPECT_EQ(runTask(AutoStartService::requestState(true)), AutoStartState::enabled);
    EXPECT_TRUE(runTask(AutoStartService::isEnabled()));
    // Waiting for approval reads back as disabled.
    backend->afterRegister = LoginItemStatus::requiresApproval;
    EXPECT_EQ(runTask(AutoStartService::requestState(true)), AutoStartState::disabled);
    EXPECT_EQ(runTask(AutoStartService::requestState(false)), AutoStartState::disabled);
}

TEST_F(AutoStartChannelTest, ErrorAnswersReachTheCallerAsPlatformExceptions) {
    backend->failure = QStringLiteral("disk full");
    // A try block instead of EXPECT_THROW, because the code and message of the exception are
    // checked as well. FAIL covers the case that nothing is thrown.
    try {
        runTask(AutoStartService::setEnabled(true));
        FAIL() << "no exception";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code, QStringLiteral("autostart_failed"));
        EXPECT_EQ(e.message, QStringLiteral("disk full"));
    }
    // Reading the state does not run into failure, which affects only registering and
    // unregistering, so an unsupported backend is what makes it throw.
    backend->supported = false;
    EXPECT_THROW(runTask(AutoStartService::readState()), PlatformException);
}

// A handler that does not know the method and a channel without a handler look the same to the
// caller. The first call still reaches the handler from SetUp; setting an empty one then removes
// it.
TEST_F(AutoStartChannelTest, NoHandlerAndNotImplementedAreMissingPlugin) {
    const MethodChannel channel(QString::fromLatin1(kAutoStartChannelName));
    EXPECT_THROW(runTask(channel.invokeMethod(QStringLiteral("toggle"))), MissingPluginException);
    channel.setMethodCallHandler({});
    EXPECT_THROW(runTask(AutoStartService::isEnabled()), MissingPluginException);
}

TEST_F(AutoStartChannelTest, EmptyAnswersCountAsFalse) {
    // Replaces the handler from SetUp with one that succeeds without a value. Such an answer must
    // read as false and not raise an error, even when the request was to enable.
    MethodChannel(QString::fromLatin1(kAutoStartChannelName))
        .setMethodCallHandler(
            [](const QString&, const QVariant&) { return MethodResult::success(); });
    EXPECT_FALSE(runTask(AutoStartService::isEnabled()));
    EXPECT_FALSE(runTask(AutoStartService::setEnabled(true)));
}
