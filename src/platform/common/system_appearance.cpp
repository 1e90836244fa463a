/*
 * Tracks whether the desktop prefers dark and emits darkChanged when that changes. On macOS start
 * judges by the window colour; elsewhere it subscribes to the settings portal on D-Bus and asks
 * for the current value without blocking. The reply and later change signals both end in setDark,
 * which holds the shared state and drops repeats.
 */
#include "system_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");
constexpr int kReadTimeoutMs = 2000;

// Read answers a variant holding the value; older portals wrap it once more.
QVariant unwrap(QVariant value) {
    // Peels off every layer: a variant in a variant holding 1 becomes plain 1, and a value without
    // wrapping passes through unchanged.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

} // namespace

SystemAppearance::SystemAppearance(QObject* parent, QDBusConnection bus)
    : QObject(parent), bus_(std::move(bus)) {
    // The signal's slot takes a QDBusVariant, which QtDBus must know by name before connecting.
    qRegisterMetaType<QDBusVariant>();
}

void SystemAppearance::start() {
    if (started_) {
        return;
    }
    // Set before the attempt, so a later call does nothing even when the bus was not connected.
    started_ = true;
#ifdef Q_OS_MACOS
    // Lightness runs from 0 to 255, so a window colour in the darker half counts as dark.
    setDark(QGuiApplication::palette().color(QPalette::Window).lightness() < 128);
#else
    QDBusConnection& bus = bus_;
    if (!bus.isConnected()) {
        return;
    }
    // Subscribing comes before reading, so a change made while the read is under way is not
    // missed.
    bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"),
                this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       kSettingsInterface, QStringLiteral("Read"));
    read << kAppearanceGroup << kColorSchemeKey;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, kReadTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) { onReadFinished(finished); });
#endif
}

void SystemAppearance::onReadFinished(QDBusPendingCallWatcher* watcher) {
    // Deferred, because the watcher is still emitting the signal that led here.
    watcher->deleteLater();
    const QDBusMessage reply = watcher->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return;
    }
    const QVariant value = unwrap(reply.arguments().first());
    // A reply that is no number leaves the current look alone, whereas an unreadable value in a
    // change signal sets it to light.
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    if (ok) {
        setDark(prefersDark(scheme));
    }
}

void SystemAppearance::onSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
    // The portal sends this signal for other settings too.
    if (group != kAppearanceGroup || key != kColorSchemeKey) {
        return;
    }
    bool ok = false;
    const uint scheme = unwrap(value.variant()).toUInt(&ok);
    setDark(ok && prefersDark(scheme));
}

void SystemAppearance::setDark(bool dark) {
    if (dark == dark_) {
        return;
    }
    dark_ = dark;
    emit darkChanged(dark);
}
