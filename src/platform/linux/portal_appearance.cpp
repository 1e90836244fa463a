/*
 * Follows the desktop's dark preference through the settings portal. start subscribes to changes
 * and then reads the current value once; both paths unwrap the value to a number and hand it
 * through prefersDark to setDark.
 */
#include "portal_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <qcoro/qcorodbus.h>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");

// Read answers a variant holding the value; older portals wrap it once more.
QVariant unwrap(QVariant value) {
    // A 1 wrapped twice takes two rounds to come out; a plain value passes through untouched.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

} // namespace

PortalAppearance::PortalAppearance(QDBusConnection bus, QObject* parent)
    : SystemAppearance(parent), bus_(std::move(bus)) {
    // The signal's slot takes a QDBusVariant, which QtDBus must know by name before connecting.
    qRegisterMetaType<QDBusVariant>();
}

QCoro::Task<> PortalAppearance::start() {
    if (started_ || !bus_.isConnected()) {
        co_return;
    }
    // Set before the first co_await, so a second start during the read returns at once. Without a
    // bus it stays false and a later start can try again.
    started_ = true;
    // Subscribed before the read, so a change made while the read is under way is not missed.
    bus_.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"),
                 this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       kSettingsInterface, QStringLiteral("Read"));
    read << kAppearanceGroup << kColorSchemeKey;
    QDBusPendingReply<QDBusVariant> reply = bus_.asyncCall(read, kReadTimeoutMs);
    co_await reply;
    const QDBusMessage answer = reply.reply();
    // On an error or time-out setDark is not called and the appearance stays as it was.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        co_return;
    }
    bool ok = false;
    const uint scheme = unwrap(answer.arguments().first()).toUInt(&ok);
    if (ok) {
        setDark(prefersDark(scheme));
    }
}

void PortalAppearance::onSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
    if (group != kAppearanceGroup || key != kColorSchemeKey) {
        return;
    }
    bool ok = false;
    const uint scheme = unwrap(value.variant()).toUInt(&ok);
    // Unlike in start, a value that is not a number sets light here.
    setDark(ok && prefersDark(scheme));
}
