#pragma once

#include <QString>
#include <QStringList>

// What happened, for the notification that tells the user.
enum class NotificationKind {
    serviceDown,  // a service went down
    alarmRepeat,  // a service that is still down, announced again until acknowledged
    serviceBack,  // a service is back online
    internetLost, // this machine lost its Internet connection
    internetBack, // the Internet connection is back
    burstSummary, // many of the above at once, in one notification
};

// A notification the engine or a background round wants shown, with its texts already in the
// user's language. A newer notification with the same key replaces the older one.
struct DesktopNotification {
    NotificationKind kind = NotificationKind::serviceDown;
    QString key;
    QString title;
    QString body;
    bool sound = true;
    // The services it is about; empty for the Internet's notifications.
    QStringList serviceIds;
    // For a burstSummary: the kind of the notifications it stands for (burstSummary when they
    // are of several kinds).
    NotificationKind summaryOf = NotificationKind::burstSummary;
};

// Whether the notification tells of services that are down, so that the user can acknowledge
// their alarms from it.
inline bool announcesDownServices(const DesktopNotification& notification) {
    const auto isDown = [](NotificationKind kind) {
        return kind == NotificationKind::serviceDown || kind == NotificationKind::alarmRepeat;
    };
    const NotificationKind kind = notification.kind == NotificationKind::burstSummary
                                      ? notification.summaryOf
                                      : notification.kind;
    return isDown(kind) && !notification.serviceIds.isEmpty();
}
