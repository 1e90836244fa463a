#pragma once

class MonitorEngine;
class NotificationService;

// Shows what the engine asks for through the notifier, with action labels in the engine's
// language, and acknowledges the alarms the user acknowledges from a notification. The
// connections end with either object.
void showEngineNotifications(MonitorEngine& engine, NotificationService& notifier);
