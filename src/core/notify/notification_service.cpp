/*
 * Turns a DesktopNotification into the backend's form, and the user's response back into a signal.
 * show derives the numeric id, attaches the actions that have labels, initialises the backend if
 * that has not succeeded yet, and then hands over. A response carries only the key and the action,
 * so the service ids behind an acknowledge action wait in acknowledgeable_ under the key: show
 * refreshes the entry, cancel drops it and onResponse consumes it.
 */
#include "notify/notification_service.h"

#include <QByteArray>
#include <QPointer>

NotificationService::NotificationService(std::shared_ptr<NotificationBackend> backend,
                                         QObject* parent)
    : QObject(parent), backend_(std::move(backend)) {
    if (backend_) {
        backend_->setResponseHandler(
            [this](const QString& key, const QString& actionKey) { onResponse(key, actionKey); });
    }
}

NotificationService::~NotificationService() {
    // The handler captures this, and the shared backend may outlive the service; respond() skips
    // an empty handler.
    if (backend_)
        backend_->setResponseHandler({});
}

void NotificationService::setActionLabels(std::function<NotificationActionLabels()> labels) {
    actionLabels_ = std::move(labels);
}

QCoro::Task<> NotificationService::init() {
    if (initialised_ || !backend_)
        co_return;
    // Keep the backend alive across the wait; the service itself may be gone afterwards.
    const std::shared_ptr<NotificationBackend> backend = backend_;
    const QPointer<NotificationService> self(this);
    bool ok = false;
    try {
        ok = co_await backend->initialize();
    } catch (...) {
        ok = false;
    }
    if (ok && self)
        initialised_ = true;
}

QCoro::Task<> NotificationService::show(DesktopNotification notification) {
    if (!backend_)
        co_return;
    const std::shared_ptr<NotificationBackend> backend = backend_;
    try {
        PlatformNotification shown{idFor(notification.key), notification.key,   notification.title,
                                   notification.body,       notification.sound, {}};
        const NotificationActionLabels labels =
            actionLabels_ ? actionLabels_() : NotificationActionLabels{};
        if (!labels.open.isEmpty())
            shown.actions.append({QString::fromLatin1(kOpenActionKey), labels.open});
        if (!labels.acknowledge.isEmpty() && announcesDownServices(notification)) {
            shown.actions.append({QString::fromLatin1(kAcknowledgeActionKey), labels.acknowledge});
            acknowledgeable_.insert(notification.key, notification.serviceIds);
        } else {
            // The newer notification replaces the one under the same key, so ids kept for the
            // older one must not stay acknowledgeable.
            acknowledgeable_.remove(notification.key);
        }
        // The outcome is not consulted: the backend is asked to show even after a refused
        // initialisation.
        co_await init();
        co_await backend->show(std::move(shown));
    } catch (...) {
        // A notification that cannot be shown is simply not shown.
    }
}

QCoro::Task<> NotificationService::cancel(QString key) {
    if (!backend_)
        co_return;
    acknowledgeable_.remove(key);
    const std::shared_ptr<NotificationBackend> backend = backend_;
    try {
        co_await backend->cancel(idFor(key), key);
    } catch (...) {
    }
}

void NotificationService::onResponse(const QString& key, const QString& actionKey) {
    if (actionKey == QLatin1String(kOpenActionKey)) {
        emit activated(key);
    } else if (actionKey == QLatin1String(kAcknowledgeActionKey)) {
        // take also removes the entry, so a second acknowledgement under the same key finds an
        // empty list and emits nothing.
        const QStringList serviceIds = acknowledgeable_.take(key);
        if (!serviceIds.isEmpty())
            emit acknowledgeRequested(serviceIds);
    }
}

int NotificationService::idFor(const QString& key) {
    // FNV-1a (32 bit) over the UTF-8 bytes: fixed and unseeded, so an id survives a restart.
    const QByteArray bytes = key.toUtf8();
    quint32 hash = 2166136261u;
    for (char c : bytes) {
        hash ^= static_cast<quint8>(c);
        hash *= 16777619u;
    }
    // Clearing the top bit keeps the id from being negative as an int: a hash of 0x80000005 gives
    // 5.
    return static_cast<int>(hash & 0x7FFFFFFFu);
}
