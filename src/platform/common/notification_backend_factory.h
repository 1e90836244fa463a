#pragma once

#include "notify/notification_backend.h"
#include <memory>

// This platform's notification backend. It needs no display, so the background round shows its
// notifications through it too.
std::shared_ptr<NotificationBackend> createNotificationBackend();
