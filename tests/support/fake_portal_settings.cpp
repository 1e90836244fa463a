/*
 * Serves a colour scheme over D-Bus and runs a separate dbus-daemon, whose address is the first
 * line it prints. Any other group or key gets an invalid QVariant.
 */
#include "fake_portal_settings.h"

bool FakePortalSettings::publishOn(QDBusConnection& bus) {
    return bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
           bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
}

QDBusVariant FakePortalSettings::Read(const QString& group, const QString& key) {
    if (group != QStringLiteral("org.freedesktop.appearance") ||
        key != QStringLiteral("color-scheme")) {
        return QDBusVariant(QVariant());
    }
    const QVariant inner = QVariant::fromValue(QDBusVariant(colorScheme));
    // The reply is a variant holding a variant with the number; wrapTwice adds one more layer, so
    // a reader must unwrap until it reaches the uint.
    return QDBusVariant(wrapTwice ? QVariant::fromValue(QDBusVariant(inner)) : inner);
}

PrivateSessionBus::PrivateSessionBus() {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    if (daemon_.waitForReadyRead(10000)) {
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
}

PrivateSessionBus::~PrivateSessionBus() {
    daemon_.kill();
    daemon_.waitForFinished();
}
