#pragma once

#include "notify/notification_backend.h"
#include <QObject>

// Desktop notifications through the system's notification centre (UNUserNotificationCenter).
//
// The request identifier is the notification's key, so a newer notification of a key replaces
// the older one and cancel removes it, whichever process of the program showed it. A
// notification with actions belongs to a category that carries them; the categories are
// registered again when the labels change (they follow the user's language). The centre's
// answers arrive on its own queue and are handed to the Qt event loop before the backend reports
// them. Outside an application bundle the centre is not available: nothing is shown and nothing
// fails.
class UserNotificationBackend : public QObject, public NotificationBackend {
    Q_OBJECT
public:
    UserNotificationBackend();
    ~UserNotificationBackend() override;

    QCoro::Task<bool> initialize() override;
    QCoro::Task<> show(PlatformNotification notification) override;
    QCoro::Task<> cancel(int id, QString key) override;

    // Called on the Qt event loop with what the user did with a notification.
    void deliverResponse(const QString& key, const QString& actionKey) { respond(key, actionKey); }

private:
    void registerCategory(const QList<NotificationAction>& actions);

    bool available_ = false;
    void* delegate_ = nullptr; // the centre's delegate (an Objective-C object)
    QList<NotificationAction> registeredActions_;
};
