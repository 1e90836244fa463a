/*
 * Takes one service through four failed checks and a recovery, comparing its status and kept
 * failure reason after each.
 */
#include "engine_fixture.h"

// The runtime keeps why the service's last probe failed; the status follows the verdict rules
// alone.
TEST_F(EngineTest, RuntimeKeepsWhyTheLastProbeFailed) {
    storage.saveServices({service("s1", 8001)});
    setService(8001, true);
    start();
    ASSERT_EQ(status("s1"), ServiceStatus::up);
    EXPECT_FALSE(engine->runtimeFor("s1").lastFailure.has_value());

    struct Step {
        FailureReason reason;
        bool internet;
        ServiceStatus status;
    };
    // The first three rows differ in reason yet all give down; the last also removes the Internet,
    // which turns the result into networkDown.
    const Step steps[] = {
        {FailureReason::timedOut, true, ServiceStatus::down},
        {FailureReason::noRoute, true, ServiceStatus::down},
        {FailureReason::refused, true, ServiceStatus::down},
        {FailureReason::localResources, false, ServiceStatus::networkDown},
    };
    // The service is still up before the first step, so its next check is 30 s away.
    qint64 wait = 30'000;
    for (const Step& step : steps) {
        checker->setResult(kHost, 8001, CheckResult::failed(step.reason));
        setInternet(step.internet);
        advance(wait);
        wait = 10'000; // the retry pace while not up
        EXPECT_EQ(status("s1"), step.status) << int(step.reason);
        EXPECT_EQ(engine->runtimeFor("s1").lastFailure, step.reason) << int(step.reason);
    }

    setInternet(true);
    setService(8001, true);
    advance(10'000);
    EXPECT_EQ(status("s1"), ServiceStatus::up);
    // A successful probe clears the reason, so it does not outlive the outage.
    EXPECT_FALSE(engine->runtimeFor("s1").lastFailure.has_value());
}
