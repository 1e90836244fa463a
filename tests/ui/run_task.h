#pragma once

#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

// Runs a task to its end and gives its value, or throws what it threw. (QCoro 0.8's waitFor
// never returns when the awaited task throws, so the exception is caught inside a coroutine.)
namespace run_task_detail {
template <typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
};
template <typename T> QCoro::Task<Outcome<T>> catching(QCoro::Task<T> task) {
    Outcome<T> outcome;
    try {
        outcome.value = co_await task;
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}
} // namespace run_task_detail

template <typename T> T runTask(QCoro::Task<T> task) {
    auto outcome = QCoro::waitFor(run_task_detail::catching(std::move(task)));
    if (outcome.error) {
        std::rethrow_exception(outcome.error);
    }
    return *outcome.value;
}
