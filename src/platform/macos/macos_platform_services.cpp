#include "notification_backend_factory.h"
#include "palette_appearance.h"
#include "platform_services.h"
#include "sm_app_service_backend.h"

PlatformServices createPlatformServices(const QString& program) {
    Q_UNUSED(program); // the system knows the application bundle itself
    return PlatformServices(
        std::make_unique<NotificationService>(createNotificationBackend()),
        // The menu bar opens a status item's menu on any click by itself.
        std::make_unique<SystemTrayService>(SystemTrayService::PrimaryClick::leftToPlatform),
        std::make_unique<PaletteAppearance>(),
        std::make_unique<LaunchAtLogin>(std::make_shared<SmAppServiceBackend>()));
}
