#include "freedesktop_notification_backend.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <qcoro/qcorodbus.h>
#include <qcoro/qcorosignal.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppName = QStringLiteral("Vigilo");
// The freedesktop sound theme's name for an incoming message.
const QString kSoundName = QStringLiteral("message-new-instant");

} // namespace

FreedesktopNotificationBackend::FreedesktopNotificationBackend(QDBusConnection connection,
                                                               int callTimeoutMs)
    : connection_(std::move(connection)), callTimeoutMs_(callTimeoutMs) {}

FreedesktopNotificationBackend::~FreedesktopNotificationBackend() = default;

QCoro::Task<bool> FreedesktopNotificationBackend::initialize() {
    // There is no permission to ask for here; a bus is all that is needed. The server itself
    // may appear later (it is usually started on demand by the bus).
    if (!connection_.isConnected())
        co_return false;
    if (!subscribed_) {
        subscribed_ =
            connection_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"),
                                this, SLOT(onNotificationClosed(uint, uint)));
    }
    co_return true;
}

QCoro::Task<> FreedesktopNotificationBackend::acquire() {
    while (busy_)
        co_await qCoro(this, &FreedesktopNotificationBackend::idle);
    busy_ = true;
}

void FreedesktopNotificationBackend::release() {
    busy_ = false;
    emit idle();
}

QCoro::Task<> FreedesktopNotificationBackend::show(int id, QString key, QString title, QString body,
                                                   bool sound) {
    Q_UNUSED(id);
    if (!connection_.isConnected())
        co_return;
    co_await acquire();
    QVariantMap hints;
    if (sound)
        hints.insert(QStringLiteral("sound-name"), kSoundName);
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    message << kAppName << serverIds_.value(key, 0u) << QString() << title << body << QStringList()
            << hints << qint32(-1);
    QDBusPendingReply<uint> reply = connection_.asyncCall(message, callTimeoutMs_);
    co_await reply;
    if (reply.isValid() && !reply.isError())
        serverIds_.insert(key, reply.value());
    release();
}

QCoro::Task<> FreedesktopNotificationBackend::cancel(int id, QString key) {
    Q_UNUSED(id);
    if (!connection_.isConnected())
        co_return;
    co_await acquire();
    const uint serverId = serverIds_.take(key);
    if (serverId != 0) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                              QStringLiteral("CloseNotification"));
        message << serverId;
        QDBusPendingCall call = connection_.asyncCall(message, callTimeoutMs_);
        co_await call;
    }
    release();
}

uint FreedesktopNotificationBackend::serverIdFor(const QString& key) const {
    return serverIds_.value(key, 0u);
}

void FreedesktopNotificationBackend::onNotificationClosed(uint serverId, uint reason) {
    Q_UNUSED(reason);
    // A closed notification cannot be replaced any more; the next show of its key starts anew.
    for (auto it = serverIds_.begin(); it != serverIds_.end();) {
        if (it.value() == serverId)
            it = serverIds_.erase(it);
        else
            ++it;
    }
}
