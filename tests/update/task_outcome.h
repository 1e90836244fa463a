#pragma once

#include <QTest>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

// Starts a task and keeps what it returned or threw, so a test can drive virtual time and the
// event loop and look at the outcome afterwards.
template <typename T> struct TaskOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;

    // Rethrows what the task threw (call after done).
    template <typename E> std::optional<E> errorAs() const {
        try {
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const E& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
};

namespace task_outcome_detail {
template <typename T>
QCoro::Task<> collect(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> out) {
    try {
        out->value = co_await std::move(task);
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
}
} // namespace task_outcome_detail

template <typename T> std::shared_ptr<TaskOutcome<T>> startOutcome(QCoro::Task<T> task) {
    auto out = std::make_shared<TaskOutcome<T>>();
    task_outcome_detail::collect(std::move(task), out);
    return out;
}

// Runs the event loop until the task has ended (loopback answers come within milliseconds).
template <typename T> bool finishes(const std::shared_ptr<TaskOutcome<T>>& outcome) {
    return QTest::qWaitFor([&] { return outcome->done; }, 20'000);
}
