/*
 * Assembles the services for freedesktop desktops: D-Bus notifications, a tray whose menu opens on
 * a primary click, the portal's appearance and XDG autostart for the given program.
 */
#include "notification_backend_factory.h"
#include "platform_services.h"
#include "portal_appearance.h"
#include "xdg_autostart_backend.h"

PlatformServices createPlatformServices(const QString& program) {
    return PlatformServices(
        std::make_unique<NotificationService>(createNotificationBackend()),
        std::make_unique<SystemTrayService>(SystemTrayService::PrimaryClick::opensMenu),
        std::make_unique<PortalAppearance>(),
        std::make_unique<LaunchAtLogin>(std::make_shared<XdgAutostartBackend>(program)));
}
