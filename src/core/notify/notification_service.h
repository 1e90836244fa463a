#pragma once

#include "notify/desktop_notification.h"
#include "notify/notification_backend.h"
#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

// The labels of a notification's actions, in the user's language.
struct NotificationActionLabels {
    QString open;        // clicking the notification
    QString acknowledge; // acknowledging the alarms of the services it is about
};

// Shows and removes the program's desktop notifications through the platform's backend, and
// tells what the user did with them. The program builds one and hands it to whoever shows
// notifications. With no backend every call is a quiet no-op, so the engine and the background
// round never depend on a notification server.
class NotificationService : public QObject {
    Q_OBJECT
public:
    explicit NotificationService(std::shared_ptr<NotificationBackend> backend,
                                 QObject* parent = nullptr);
    ~NotificationService() override;

    // Initialises the platform's notifications once; a refused initialisation is tried again by
    // the next show.
    QCoro::Task<> init();
    // Never fails towards the caller. A notification of services that are down offers to
    // acknowledge their alarms when action labels are given.
    QCoro::Task<> show(DesktopNotification notification);
    QCoro::Task<> cancel(QString key);

    // Asked at every show, so that the labels follow the user's language.
    void setActionLabels(std::function<NotificationActionLabels()> labels);

    // Fixed, unseeded 31-bit hash of the key.
    static int idFor(const QString& key);

signals:
    // The user clicked the notification shown under key.
    void activated(const QString& key);
    // The user chose to acknowledge the alarms of these services.
    void acknowledgeRequested(const QStringList& serviceIds);

private:
    void onResponse(const QString& key, const QString& actionKey);

    std::shared_ptr<NotificationBackend> backend_;
    bool initialised_ = false;
    std::function<NotificationActionLabels()> actionLabels_;
    // The services of each standing notification that offers acknowledging them.
    QHash<QString, QStringList> acknowledgeable_;
};

inline constexpr const char* kInternetNotificationKey = "__internet__";
