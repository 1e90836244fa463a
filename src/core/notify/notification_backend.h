#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

// The key of the action that stands for clicking the notification itself.
inline constexpr const char* kOpenActionKey = "default";
// The key of the action that acknowledges the alarms of the services a notification is about.
inline constexpr const char* kAcknowledgeActionKey = "acknowledge";

// A choice the user can make on a notification besides dismissing it.
struct NotificationAction {
    QString key;
    QString label;
    bool operator==(const NotificationAction&) const = default;
};

// One notification as the platform shows it.
struct PlatformNotification {
    int id = 0; // NotificationService::idFor(key)
    QString key;
    QString title;
    QString body;
    bool sound = true;
    // Offered where the platform shows actions; the others leave them out.
    QList<NotificationAction> actions;
};

// The platform's local-notification service. Implementations never throw towards the caller.
class NotificationBackend {
public:
    // The user clicked the notification shown under key (kOpenActionKey) or chose one of its
    // actions.
    using ResponseHandler = std::function<void(const QString& key, const QString& actionKey)>;

    virtual ~NotificationBackend() = default;
    // True once the platform accepted the initialisation (a refused permission still counts).
    virtual QCoro::Task<bool> initialize() = 0;
    // Shows a notification; a newer one with the same key replaces the older one.
    virtual QCoro::Task<> show(PlatformNotification notification) = 0;
    virtual QCoro::Task<> cancel(int id, QString key) = 0;

    void setResponseHandler(ResponseHandler handler) { responseHandler_ = std::move(handler); }

protected:
    void respond(const QString& key, const QString& actionKey) const {
        if (responseHandler_)
            responseHandler_(key, actionKey);
    }

private:
    ResponseHandler responseHandler_;
};
