#include "notify/notification_service.h"

#include <QByteArray>
#include <exception>

namespace {

// Process-wide state of the facade. Everything runs on the one event loop, so no locking.
struct State {
    std::shared_ptr<NotificationBackend> backend;
    bool initialised = false;
    std::function<void()> onSelected;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void NotificationService::setBackend(std::shared_ptr<NotificationBackend> backend) {
    state().backend = std::move(backend);
    state().initialised = false;
}

QCoro::Task<> NotificationService::init(std::function<void()> onNotificationSelected) {
    if (onNotificationSelected)
        state().onSelected = std::move(onNotificationSelected);
    if (state().initialised)
        co_return;
    // Keep the backend alive across the wait even if it is replaced meanwhile.
    auto backend = state().backend;
    if (!backend)
        co_return;
    bool ok = false;
    try {
        ok = co_await backend->initialize();
    } catch (...) {
        ok = false;
    }
    if (ok && state().backend == backend)
        state().initialised = true;
}

QCoro::Task<> NotificationService::show(QString key, QString title, QString body, bool sound) {
    try {
        co_await init();
        auto backend = state().backend;
        if (!backend)
            co_return;
        co_await backend->show(idFor(key), key, title, body, sound);
    } catch (...) {
        // A notification that cannot be shown is simply not shown.
    }
}

QCoro::Task<> NotificationService::cancel(QString key) {
    try {
        auto backend = state().backend;
        if (!backend)
            co_return;
        co_await backend->cancel(idFor(key), key);
    } catch (...) {
    }
}

int NotificationService::idFor(const QString& key) {
    // FNV-1a (32 bit) over the UTF-8 bytes: fixed and unseeded, so an id survives a restart.
    const QByteArray bytes = key.toUtf8();
    quint32 hash = 2166136261u;
    for (char c : bytes) {
        hash ^= static_cast<quint8>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash & 0x7FFFFFFFu);
}

std::function<void()> NotificationService::selectionCallback() {
    return state().onSelected;
}

void NotificationService::resetForTesting() {
    state() = State{};
}
