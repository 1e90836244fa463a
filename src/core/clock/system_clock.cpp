/*
 * Implements Clock with Qt: SystemClock reads the time and hands out SystemTimer objects, which
 * need a running event loop to fire. Each timeout goes through fire(), which holds its own
 * reference to the callback. It also leaves a flag on its stack for the destructor to set, and so
 * learns whether the callback destroyed the timer.
 */
#include "clock/clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <limits>

namespace {

// A QTimer behind the ClockTimer interface. The callback may restart, stop or destroy this
// very timer; the shared callback copy and the destroyed flag keep that safe.
class SystemTimer final : public ClockTimer {
public:
    SystemTimer() : timer_(new QTimer) {
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, [this] { fire(); });
    }

    ~SystemTimer() override {
        timer_->disconnect();
        timer_->stop();
        if (destroyedFlag_) {
            // Destroyed from inside its own timeout: let Qt finish the emission first.
            *destroyedFlag_ = true;
            timer_->deleteLater();
        } else {
            delete timer_;
        }
    }

    void start(qint64 intervalMs, bool repeating, std::function<void()> onFire) override {
        // A new object rather than an assignment, as fire() may be running the old one.
        callback_ = std::make_shared<std::function<void()>>(std::move(onFire));
        timer_->setSingleShot(!repeating);
        // QTimer takes an int here, so longer waits are cut to 2,147,483,647 ms, about 24.8 days.
        const qint64 clamped =
            qBound(qint64{0}, intervalMs, qint64{std::numeric_limits<int>::max()});
        timer_->start(static_cast<int>(clamped));
    }

    void stop() override { timer_->stop(); }
    bool isActive() const override { return timer_->isActive(); }

private:
    void fire() {
        auto callback = callback_;
        bool destroyed = false;
        // Not null when a callback's nested event loop fires this timer again; the outer call must
        // then learn of a destruction too.
        bool* outer = destroyedFlag_;
        destroyedFlag_ = &destroyed;
        if (callback && *callback)
            (*callback)();
        if (!destroyed)
            destroyedFlag_ = outer;
        else if (outer)
            *outer = true;
    }

    QTimer* timer_;
    std::shared_ptr<std::function<void()>> callback_;
    bool* destroyedFlag_ = nullptr;
};

class SystemClock final : public Clock {
public:
    SystemClock() { elapsed_.start(); }
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    qint64 steadyNs() const override { return elapsed_.nsecsElapsed(); }
    std::unique_ptr<ClockTimer> createTimer() override { return std::make_unique<SystemTimer>(); }

private:
    QElapsedTimer elapsed_;
};

} // namespace

std::shared_ptr<Clock> systemClock() {
    // One instance for the whole program, so all steady readings share an origin.
    static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
