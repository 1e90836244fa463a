/*
 * Provides macOS with its notification backend, a new object per call.
 */
#include "notification_backend_factory.h"

#include "user_notification_backend.h"

std::shared_ptr<NotificationBackend> createNotificationBackend() {
    return std::make_shared<UserNotificationBackend>();
}
