#pragma once

#include "probe/sliced_resumer.h"
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

// A result that any number of coroutines can await at once (a QCoro::Task can be awaited only
// once). Keep it in a shared_ptr while waiters may still arrive; every waiter gets a copy.
// With a resumer, a burst of waiters resumes through it, a slice at a time.
template <typename T> class SharedResult {
public:
    SharedResult() = default;
    explicit SharedResult(std::shared_ptr<SlicedResumer> resumer) : resumer_(std::move(resumer)) {}

    bool isDone() const { return value_.has_value() || error_ != nullptr; }

    void setValue(T value) {
        value_ = std::move(value);
        resumeWaiters();
    }
    void setError(std::exception_ptr error) {
        error_ = std::move(error);
        resumeWaiters();
    }

    auto operator co_await() {
        struct Awaiter {
            SharedResult& shared;
            bool await_ready() const noexcept { return shared.isDone(); }
            void await_suspend(std::coroutine_handle<> handle) {
                shared.waiters_.push_back(handle);
            }
            T await_resume() const {
                if (shared.error_)
                    std::rethrow_exception(shared.error_);
                return *shared.value_;
            }
        };
        return Awaiter{*this};
    }

private:
    void resumeWaiters() {
        // A resumed waiter may drop the last other reference to this object; stay alive.
        auto waiters = std::move(waiters_);
        waiters_.clear();
        if (resumer_) {
            resumer_->resume(std::move(waiters));
            return;
        }
        for (auto handle : waiters)
            handle.resume();
    }

    std::optional<T> value_;
    std::exception_ptr error_;
    std::vector<std::coroutine_handle<>> waiters_;
    std::shared_ptr<SlicedResumer> resumer_;
};
