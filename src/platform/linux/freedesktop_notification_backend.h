#pragma once

#include "notify/notification_backend.h"
#include <QDBusConnection>
#include <QHash>
#include <QObject>

// Desktop notifications through the org.freedesktop.Notifications service on the session bus.
// The server assigns its own ids, so the backend remembers, per key, the id of the notification
// it showed last and passes it as replaces_id: a key's newer notification takes the place of the
// older one. Every call is asynchronous with a short time-out; without a session bus or without a
// notification server nothing is shown and nothing fails.
class FreedesktopNotificationBackend : public QObject, public NotificationBackend {
    Q_OBJECT
public:
    static constexpr int kDefaultCallTimeoutMs = 3000;

    explicit FreedesktopNotificationBackend(
        QDBusConnection connection = QDBusConnection::sessionBus(),
        int callTimeoutMs = kDefaultCallTimeoutMs);
    ~FreedesktopNotificationBackend() override;

    QCoro::Task<bool> initialize() override;
    QCoro::Task<> show(int id, QString key, QString title, QString body, bool sound) override;
    QCoro::Task<> cancel(int id, QString key) override;

    // The server id currently standing for a key, 0 if none.
    uint serverIdFor(const QString& key) const;

signals:
    void idle();

private slots:
    void onNotificationClosed(uint serverId, uint reason);

private:
    // Calls are made one after another so that a second show of a key sees the id of the first.
    QCoro::Task<> acquire();
    void release();

    QDBusConnection connection_;
    int callTimeoutMs_;
    bool busy_ = false;
    bool subscribed_ = false;
    QHash<QString, uint> serverIds_;
};
