/*
 * Shows, replaces and closes desktop notifications through asynchronous D-Bus calls. show and
 * cancel each take the busy_ flag through acquire, ask who owns the notification service, and let
 * adoptIdsFor bring serverIds_ in line with that server before using an id; saveIds then writes
 * the map back and release wakes whoever is waiting. The two server signals work on the same map:
 * an invoked action is looked up in it to find its key, and a closed notification is dropped from
 * it.
 */
#include "freedesktop_notification_backend.h"

#include "notification_id_file.h"
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QVariantMap>
#include <qcoro/qcorodbus.h>
#include <qcoro/qcorosignal.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppName = QStringLiteral("Vigilo");
// The icon installed with the program, and its desktop entry (vigilo.desktop).
const QString kAppIcon = QStringLiteral("vigilo");
const QString kDesktopEntry = QStringLiteral("vigilo");
// The freedesktop sound theme's name for an incoming message.
const QString kSoundName = QStringLiteral("message-new-instant");

// These calls go to the bus itself, not to the notification server, so asking for an owner or an
// id does not start a server.
QDBusMessage busCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

} // namespace

FreedesktopNotificationBackend::FreedesktopNotificationBackend(QDBusConnection connection,
                                                               int callTimeoutMs, QString idFile)
    : connection_(std::move(connection)), callTimeoutMs_(callTimeoutMs),
      idFile_(std::move(idFile)) {}

FreedesktopNotificationBackend::~FreedesktopNotificationBackend() = default;

// With XDG_RUNTIME_DIR=/run/user/1000 this gives /run/user/1000/vigilo/notification-ids.json.
QString FreedesktopNotificationBackend::defaultIdFile() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    return runtime + QStringLiteral("/vigilo/notification-ids.json");
}

QCoro::Task<bool> FreedesktopNotificationBackend::initialize() {
    // There is no permission to ask for here; a bus is all that is needed. The server itself
    // may appear later (it is usually started on demand by the bus).
    if (!connection_.isConnected())
        co_return false;
    // Connecting twice would run each slot twice per signal, hence the flag. If subscribing fails
    // the flag stays false and the next initialize tries again; the result still reports only that
    // a bus is there. The slots are matched by their text at run time, so renaming one or changing
    // its parameters must be repeated here.
    if (!subscribed_) {
        subscribed_ =
            connection_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"),
                                this, SLOT(onNotificationClosed(uint, uint))) &&
            connection_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                                SLOT(onActionInvoked(uint, QString)));
    }
    co_return true;
}

QCoro::Task<> FreedesktopNotificationBackend::acquire() {
    // One idle signal can wake several waiters. The first to run takes the flag; the others must
    // find it set and wait again, so this has to be a loop.
    while (busy_)
        co_await qCoro(this, &FreedesktopNotificationBackend::idle);
    busy_ = true;
}

void FreedesktopNotificationBackend::release() {
    // Cleared before the signal, so that a waiter resumed by it finds the flag free.
    busy_ = false;
    emit idle();
}

QCoro::Task<QString> FreedesktopNotificationBackend::serverOwner() {
    QDBusMessage message = busCall(QStringLiteral("GetNameOwner"));
    message << kService;
    QDBusPendingReply<QString> reply = connection_.asyncCall(message, callTimeoutMs_);
    co_await reply;
    // An error, which is also the bus's answer when nobody owns the name, becomes an empty owner.
    // Callers read that as no server running yet.
    co_return reply.isError() ? QString() : reply.value();
}

QCoro::Task<QString> FreedesktopNotificationBackend::busId() {
    // Asked until it succeeds once, then cached. While it is empty saveIds writes nothing.
    if (busId_.isEmpty()) {
        QDBusPendingReply<QString> reply =
            connection_.asyncCall(busCall(QStringLiteral("GetId")), callTimeoutMs_);
        co_await reply;
        if (!reply.isError())
            busId_ = reply.value();
    }
    // A copy: QCoro 0.8 moves from a co_returned non-const lvalue, which would empty the member.
    co_return QString(busId_);
}

void FreedesktopNotificationBackend::adoptIdsFor(const QString& owner) {
    if (!idFile_.isEmpty() && !owner.isEmpty()) {
        // Another process may have shown or closed something meanwhile: the file is newer.
        QFile file(idFile_);
        if (file.open(QIODevice::ReadOnly)) {
            // A matching file replaces the whole map, it is not merged. If the file is missing or
            // belongs to another server, the ids in memory survive only when they came from this
            // same owner.
            if (auto ids = readNotificationIds(file.readAll(), busId_, owner)) {
                serverIds_ = std::move(*ids);
                idsOwner_ = owner;
                return;
            }
        }
    }
    if (idsOwner_ != owner) {
        // Ids of another server instance mean nothing to this one.
        serverIds_.clear();
        idsOwner_ = owner;
    }
}

void FreedesktopNotificationBackend::saveIds() {
    if (idFile_.isEmpty() || idsOwner_.isEmpty() || busId_.isEmpty())
        return;
    QJsonObject ids;
    for (auto it = serverIds_.cbegin(); it != serverIds_.cend(); ++it)
        ids.insert(it.key(), static_cast<qint64>(it.value()));
    const QJsonObject saved{{QStringLiteral("bus"), busId_},
                            {QStringLiteral("server"), idsOwner_},
                            {QStringLiteral("ids"), ids}};
    QDir().mkpath(QFileInfo(idFile_).path());
    // QSaveFile writes to a temporary file and renames it on commit, so another process reads
    // either the old ids or the new ones, never half a file.
    QSaveFile file(idFile_);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(QJsonDocument(saved).toJson(QJsonDocument::Compact));
        file.commit(); // a failure only costs the replacement across processes
    }
}

QCoro::Task<bool> FreedesktopNotificationBackend::serverOffersActions(QString owner) {
    // The answer is cached under the server's unique name: asked once for :1.42, and again when a
    // restarted server appears as :1.97. An empty owner has no name to compare, so it leads to a
    // new question. A failed call counts as no actions.
    if (owner.isEmpty() || owner != capabilitiesOwner_) {
        QDBusPendingReply<QStringList> reply =
            connection_.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                                 QStringLiteral("GetCapabilities")),
                                  callTimeoutMs_);
        co_await reply;
        serverOffersActions_ =
            !reply.isError() && reply.value().contains(QStringLiteral("actions"));
        // The call may have started the server: remember whose answer this is.
        if (owner.isEmpty())
            owner = co_await serverOwner();
        capabilitiesOwner_ = owner;
    }
    co_return serverOffersActions_;
}

QCoro::Task<> FreedesktopNotificationBackend::show(PlatformNotification notification) {
    if (!connection_.isConnected())
        co_return;
    // Held until release at the end, across every co_await between. Without it two shows of one
    // key could both read the old id before either had stored its new one.
    co_await acquire();
    co_await busId();
    QString owner = co_await serverOwner();
    adoptIdsFor(owner);

    // Key and label alternate in one flat list: actions (a, A) and (b, B) are sent as a, A, b, B.
    // The list stays empty when the server does not offer actions.
    QStringList actions;
    if (!notification.actions.isEmpty() && co_await serverOffersActions(owner)) {
        for (const NotificationAction& action : notification.actions)
            actions << action.key << action.label;
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), kDesktopEntry);
    if (notification.sound)
        hints.insert(QStringLiteral("sound-name"), kSoundName);
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The order and the integer types are fixed by the Notify signature. An id of 0 replaces
    // nothing, and -1 leaves the display time to the server.
    message << kAppName << serverIds_.value(notification.key, 0u) << kAppIcon << notification.title
            << notification.body << actions << hints << qint32(-1);
    QDBusPendingReply<uint> reply = connection_.asyncCall(message, callTimeoutMs_);
    co_await reply;
    // After a failed call the map keeps the id it had for this key.
    if (reply.isValid() && !reply.isError()) {
        if (owner.isEmpty()) {
            // The bus has just started the server for this call.
            owner = co_await serverOwner();
            // Must come before the insert, because adopting can replace or clear the map and would
            // lose the new id. It also sets idsOwner_, without which saveIds does nothing.
            adoptIdsFor(owner);
        }
        serverIds_.insert(notification.key, reply.value());
        saveIds();
    }
    // Reached after a failed call too; a path that skipped it would leave busy_ set and block
    // later calls for good.
    release();
}

QCoro::Task<> FreedesktopNotificationBackend::cancel(int id, QString key) {
    Q_UNUSED(id);
    if (!connection_.isConnected())
        co_return;
    co_await acquire();
    co_await busId();
    const QString owner = co_await serverOwner();
    adoptIdsFor(owner);
    // take removes the entry and yields 0 for an unknown key, in which case nothing is sent or
    // saved. The entry is gone whether or not the close call succeeds.
    const uint serverId = serverIds_.take(key);
    if (serverId != 0) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                              QStringLiteral("CloseNotification"));
        message << serverId;
        QDBusPendingCall call = connection_.asyncCall(message, callTimeoutMs_);
        co_await call;
        saveIds();
    }
    release();
}

uint FreedesktopNotificationBackend::serverIdFor(const QString& key) const {
    return serverIds_.value(key, 0u);
}

void FreedesktopNotificationBackend::onActionInvoked(uint serverId, const QString& actionKey) {
    for (auto it = serverIds_.cbegin(); it != serverIds_.cend(); ++it) {
        // Ids not in the map are ignored. Returning straight after respond means the iterator is
        // not used again, even if the map changes meanwhile.
        if (it.value() == serverId) {
            respond(it.key(), actionKey);
            return;
        }
    }
}

void FreedesktopNotificationBackend::onNotificationClosed(uint serverId, uint reason) {
    Q_UNUSED(reason);
    // A closed notification cannot be replaced any more; the next show of its key starts anew.
    // The shared file is left alone: another process may have written it since, and replacing
    // an id that has closed merely shows a new notification.
    for (auto it = serverIds_.begin(); it != serverIds_.end();) {
        // erase returns the next valid iterator, so only the other branch may advance.
        if (it.value() == serverId)
            it = serverIds_.erase(it);
        else
            ++it;
    }
}
