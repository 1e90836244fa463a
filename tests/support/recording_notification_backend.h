#pragma once

#include "notify/notification_backend.h"
#include <QList>
#include <QString>

// A notification backend for tests: remembers every notification shown and cancelled, answers
// at once.
class RecordingNotificationBackend : public NotificationBackend {
public:
    struct Shown {
        int id = 0;
        QString key;
        QString title;
        QString body;
        bool sound = false;
        QList<NotificationAction> actions;
    };

    QCoro::Task<bool> initialize() override;
    QCoro::Task<> show(PlatformNotification notification) override;
    QCoro::Task<> cancel(int id, QString key) override;

    QList<Shown> shown;
    QStringList cancelled;
    int initializeCalls = 0;

    // Shown notifications under one key.
    QList<Shown> shownFor(const QString& key) const;
    void clear();
    // As if the user clicked the notification of key (kOpenActionKey) or chose one of its
    // actions.
    void userResponds(const QString& key, const QString& actionKey) { respond(key, actionKey); }
};
