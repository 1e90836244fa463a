#pragma once

#include "clock/clock.h"
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

// Waits for a task, but no longer than limitMs on the clock. Gives the task's result, or none
// when the time ran out first; the task then goes on alone and its late result is dropped.
// An exception of the task is passed on if it arrives in time.
namespace deadline_detail {

template <typename T> struct Race {
    std::optional<T> value;
    std::exception_ptr error;
    bool settled = false;
    std::coroutine_handle<> waiter;

    void settle() {
        if (settled)
            return;
        settled = true;
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }

    struct Awaiter {
        Race& race;
        bool await_ready() const noexcept { return race.settled; }
        void await_suspend(std::coroutine_handle<> handle) { race.waiter = handle; }
        void await_resume() const noexcept {}
    };
};

template <typename T> QCoro::Task<> runInto(QCoro::Task<T> task, std::shared_ptr<Race<T>> race) {
    try {
        T result = co_await task;
        if (!race->settled)
            race->value = std::move(result);
    } catch (...) {
        if (!race->settled)
            race->error = std::current_exception();
    }
    race->settle();
}

} // namespace deadline_detail

template <typename T>
QCoro::Task<std::optional<T>> awaitWithin(Clock& clock, qint64 limitMs, QCoro::Task<T> task) {
    auto race = std::make_shared<deadline_detail::Race<T>>();
    deadline_detail::runInto(std::move(task), race);
    if (!race->settled) {
        const std::unique_ptr<ClockTimer> timer = clock.createTimer();
        timer->start(limitMs, false, [race] { race->settle(); });
        co_await typename deadline_detail::Race<T>::Awaiter{*race};
    }
    if (race->error)
        std::rethrow_exception(race->error);
    co_return std::move(race->value);
}
