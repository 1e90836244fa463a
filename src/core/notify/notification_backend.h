#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The platform's local-notification service. Implementations never throw towards the caller.
class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;
    // True once the platform accepted the initialisation (a refused permission still counts).
    virtual QCoro::Task<bool> initialize() = 0;
    // Shows a notification; a newer one with the same id replaces the older one.
    virtual QCoro::Task<> show(int id, QString key, QString title, QString body, bool sound) = 0;
    virtual QCoro::Task<> cancel(int id, QString key) = 0;
};
