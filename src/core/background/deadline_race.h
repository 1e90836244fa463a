#pragma once

#include "clock/clock.h"
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

// Ends early every wait that was given it (a round asked to end by a signal): the waits return
// at once as if their time had run out, and later ones do not wait at all.
class EarlyStop {
public:
    bool stopped() const { return stopped_; }
    void stop() {
        if (stopped_)
            return;
        stopped_ = true;
        const auto waits = std::exchange(waits_, {});
        for (const auto& end : waits)
            end();
    }
    void onStop(std::function<void()> end) { waits_.push_back(std::move(end)); }

private:
    bool stopped_ = false;
    std::vector<std::function<void()>> waits_;
};

// Waits for a task, but no longer than limitMs on the clock, nor past an early stop. Gives the
// task's result, or none when the time ran out first; the task then goes on alone and its late
// result is dropped. An exception of the task is passed on if it arrives in time.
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
QCoro::Task<std::optional<T>> awaitWithin(Clock& clock, qint64 limitMs, QCoro::Task<T> task,
                                          EarlyStop* stop = nullptr) {
    auto race = std::make_shared<deadline_detail::Race<T>>();
    deadline_detail::runInto(std::move(task), race);
    if (stop && !race->settled) {
        if (stop->stopped())
            race->settle();
        else
            stop->onStop([race] { race->settle(); });
    }
    if (!race->settled) {
        const std::unique_ptr<ClockTimer> timer = clock.createTimer();
        timer->start(limitMs, false, [race] { race->settle(); });
        co_await typename deadline_detail::Race<T>::Awaiter{*race};
    }
    if (race->error)
        std::rethrow_exception(race->error);
    co_return std::move(race->value);
}
