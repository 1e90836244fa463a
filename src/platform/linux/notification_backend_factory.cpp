/*
 * Supplies the D-Bus backend with its default bus, time-out and id file.
 */
#include "notification_backend_factory.h"

#include "freedesktop_notification_backend.h"

std::shared_ptr<NotificationBackend> createNotificationBackend() {
    return std::make_shared<FreedesktopNotificationBackend>();
}
