/*
 * Connects an engine and a notifier in both directions: the engine's requests and withdrawals
 * become show and cancel calls, and an acknowledgement from the user comes back as one
 * acknowledgeAlarm call for each service id.
 */
#include "notify/engine_notifications.h"

#include "engine/monitor_engine.h"
#include "l10n/app_localizations.h"
#include "notify/notification_service.h"
#include <QPointer>

void showEngineNotifications(MonitorEngine& engine, NotificationService& notifier) {
    // The label callback is stored in the notifier and is no Qt connection, so it does not end
    // with the engine. Once the engine is gone it returns empty labels, and show then adds no
    // actions.
    const QPointer<MonitorEngine> alive(&engine);
    notifier.setActionLabels([alive]() -> NotificationActionLabels {
        if (!alive)
            return {};
        const AppLocalizations& texts = alive->localizations();
        return {texts.trayShowWindow(), texts.notifActionAcknowledge()};
    });
    // Nothing waits for a notification: the tasks run on by themselves.
    QObject::connect(&engine, &MonitorEngine::notificationRequested, &notifier,
                     [&notifier](const DesktopNotification& n) { auto shown = notifier.show(n); });
    QObject::connect(&engine, &MonitorEngine::notificationWithdrawn, &notifier,
                     [&notifier](const QString& key) { auto cancelled = notifier.cancel(key); });
    QObject::connect(&notifier, &NotificationService::acknowledgeRequested, &engine,
                     [&engine](const QStringList& serviceIds) {
                         for (const QString& id : serviceIds)
                             engine.acknowledgeAlarm(id);
                     });
}
