#pragma once

#include "notify/notification_backend.h"
#include <QDBusConnection>
#include <QHash>
#include <QObject>

// Desktop notifications through the org.freedesktop.Notifications service on the session bus.
//
// The server assigns its own ids, so the backend remembers, per key, the id of the notification
// it showed last and passes it as replaces_id: a key's newer notification takes the place of the
// older one, and cancel closes it. The ids are kept in a small file in the user's runtime folder
// as well, so that a background round started later (another process) or the program after a
// restart still replaces or removes what an earlier process showed. Ids are only valid for the
// server instance that gave them; the file records that instance (bus id and the server's unique
// name) and is ignored after the server or the session changed, so another program's
// notification is never replaced.
//
// Actions (clicking the notification, acknowledging) are offered only where the server
// advertises the "actions" capability; the server's ActionInvoked signal, which reaches only the
// process that showed the notification, becomes the backend's response. Every notification
// carries the program's icon and desktop entry.
//
// Every call is asynchronous with a short time-out; without a session bus or without a
// notification server nothing is shown and nothing fails.
class FreedesktopNotificationBackend : public QObject, public NotificationBackend {
    Q_OBJECT
public:
    static constexpr int kDefaultCallTimeoutMs = 3000;

    // idFile: where the ids are shared between processes; empty keeps them in this process only.
    explicit FreedesktopNotificationBackend(
        QDBusConnection connection = QDBusConnection::sessionBus(),
        int callTimeoutMs = kDefaultCallTimeoutMs, QString idFile = defaultIdFile());
    ~FreedesktopNotificationBackend() override;

    QCoro::Task<bool> initialize() override;
    QCoro::Task<> show(PlatformNotification notification) override;
    QCoro::Task<> cancel(int id, QString key) override;

    // The server id currently standing for a key, 0 if none.
    uint serverIdFor(const QString& key) const;

    // $XDG_RUNTIME_DIR/vigilo/notification-ids.json; empty when there is no runtime folder.
    static QString defaultIdFile();

signals:
    void idle();

private slots:
    void onNotificationClosed(uint serverId, uint reason);
    void onActionInvoked(uint serverId, const QString& actionKey);

private:
    // Calls are made one after another so that a second show of a key sees the id of the first.
    QCoro::Task<> acquire();
    void release();
    // The current server's unique bus name, empty when none runs.
    QCoro::Task<QString> serverOwner();
    QCoro::Task<QString> busId();
    // Whether the server now running offers actions; asked once per server instance.
    QCoro::Task<bool> serverOffersActions(QString owner);
    // Brings the ids up to date for the server now running (owner, possibly empty).
    void adoptIdsFor(const QString& owner);
    void saveIds();

    QDBusConnection connection_;
    int callTimeoutMs_;
    QString idFile_;
    bool busy_ = false;
    bool subscribed_ = false;
    QString busId_;
    QString idsOwner_; // the server the ids belong to
    QHash<QString, uint> serverIds_;
    QString capabilitiesOwner_; // the server whose capabilities are known
    bool serverOffersActions_ = false;
};
