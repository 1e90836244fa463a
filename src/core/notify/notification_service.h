#pragma once

#include "notify/notification_backend.h"
#include <functional>
#include <memory>

// Class-level facade over the notification backend. With no backend installed every call is a
// quiet no-op, so the engine and the background round never depend on a notification server.
class NotificationService {
public:
    NotificationService() = delete;

    static void setBackend(std::shared_ptr<NotificationBackend> backend);
    static QCoro::Task<> init(std::function<void()> onNotificationSelected = {});
    static QCoro::Task<> show(QString key, QString title, QString body, bool sound);
    static QCoro::Task<> cancel(QString key);
    // Fixed, unseeded 31-bit hash of the key.
    static int idFor(const QString& key);
    static std::function<void()> selectionCallback();
    // Test hook: back to "not initialised", no backend, no callback.
    static void resetForTesting();
};

inline constexpr const char* kInternetNotificationKey = "__internet__";
