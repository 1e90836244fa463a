#pragma once

#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

// Starts a task and keeps its result, so a test can drive time (or the event loop) and look at
// the outcome afterwards: auto r = startTask(monitor.verdict(s)); clock.advance(5000); *r->value
template <typename T> struct TaskResult {
    std::optional<T> value;
    bool done() const { return value.has_value(); }
};

namespace task_result_detail {
template <typename T>
QCoro::Task<> collect(QCoro::Task<T> task, std::shared_ptr<TaskResult<T>> out) {
    out->value = co_await task;
}
} // namespace task_result_detail

template <typename T> std::shared_ptr<TaskResult<T>> startTask(QCoro::Task<T> task) {
    auto out = std::make_shared<TaskResult<T>>();
    task_result_detail::collect(std::move(task), out);
    return out;
}
