/*
 * Turns a one-shot ClockTimer into something a coroutine can wait on.
 */
#include "clock/sleep.h"

#include <coroutine>

namespace {

struct TimerAwaiter {
    ClockTimer& timer;
    qint64 ms;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        timer.start(ms, false, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace

QCoro::Task<> sleepFor(Clock& clock, qint64 ms) {
    // Kept in the coroutine's frame until it fires; destroying it would stop it.
    const std::unique_ptr<ClockTimer> timer = clock.createTimer();
    co_await TimerAwaiter{*timer, ms};
}
