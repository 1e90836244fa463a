#pragma once

#include "engine/monitor_engine.h"
#include "notify/notification_service.h"

// Shows what the engine asks for through the notification service, as the desktop program does.
inline void forwardNotifications(MonitorEngine& engine) {
    QObject::connect(&engine, &MonitorEngine::notificationRequested,
                     [](const DesktopNotification& n) {
                         auto shown = NotificationService::show(n.key, n.title, n.body, n.sound);
                     });
    QObject::connect(&engine, &MonitorEngine::notificationWithdrawn,
                     [](const QString& key) { auto cancelled = NotificationService::cancel(key); });
}
