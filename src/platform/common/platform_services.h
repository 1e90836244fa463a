#pragma once

#include "launch_at_login.h"
#include "notification_backend_factory.h"
#include "notify/notification_service.h"
#include "system_appearance.h"
#include "system_tray_service.h"
#include <QString>
#include <memory>

// The desktop services of this platform, built once by the program and handed to whoever needs
// them. Only the platform's own folder knows which implementations these are.
struct PlatformServices {
    // Takes the parts and joins them: clicking a notification shows and raises the main window.
    PlatformServices(std::unique_ptr<NotificationService> notifier,
                     std::unique_ptr<SystemTrayService> tray,
                     std::unique_ptr<SystemAppearance> appearance,
                     std::unique_ptr<LaunchAtLogin> launchAtLogin);
    PlatformServices(PlatformServices&&) = default;

    std::unique_ptr<NotificationService> notifier;
    std::unique_ptr<SystemTrayService> tray;
    std::unique_ptr<SystemAppearance> appearance;
    std::unique_ptr<LaunchAtLogin> launchAtLogin;
};

// Builds this platform's services. program: the executable that launch at login starts.
PlatformServices createPlatformServices(const QString& program);
