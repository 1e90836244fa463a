/*
 * Takes ownership of the desktop services and links notification clicks to the tray service.
 */
#include "platform_services.h"

PlatformServices::PlatformServices(std::unique_ptr<NotificationService> notifications,
                                   std::unique_ptr<SystemTrayService> trayIcon,
                                   std::unique_ptr<SystemAppearance> look,
                                   std::unique_ptr<LaunchAtLogin> loginItem)
    : notifier(std::move(notifications)), tray(std::move(trayIcon)), appearance(std::move(look)),
      launchAtLogin(std::move(loginItem)) {
    // Uses the members, as the parameters are empty after the moves. Both must be non-null.
    QObject::connect(notifier.get(), &NotificationService::activated, tray.get(),
                     &SystemTrayService::showWindow);
}
