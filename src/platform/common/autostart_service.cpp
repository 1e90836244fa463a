/*
 * Wraps the launch-at-login channel in awaitable calls with plain bool or AutoStartState results.
 * Nothing is cached, so each call asks the handler installed under kAutoStartChannelName, which
 * must be in place first.
 */
#include "autostart_service.h"

#include "method_channel.h"
#include <QVariantMap>

namespace {

MethodChannel channel() {
    return MethodChannel(QString::fromLatin1(kAutoStartChannelName));
}

// An empty answer counts as false.
bool asBool(const QVariant& answer) {
    return answer.isValid() && answer.toBool();
}

} // namespace

QCoro::Task<bool> AutoStartService::isEnabled() {
    co_return asBool(co_await channel().invokeMethod(QStringLiteral("isEnabled")));
}

QCoro::Task<bool> AutoStartService::setEnabled(bool enabled) {
    const QVariantMap arguments{{QStringLiteral("enabled"), enabled}};
    co_return asBool(co_await channel().invokeMethod(QStringLiteral("setEnabled"), arguments));
}

QCoro::Task<AutoStartState> AutoStartService::readState() {
    co_return (co_await isEnabled()) ? AutoStartState::enabled : AutoStartState::disabled;
}

QCoro::Task<AutoStartState> AutoStartService::requestState(bool enabled) {
    // An exception here skips the read below, so a failed change is not reported as a mere
    // disabled state.
    co_await setEnabled(enabled);
    co_return co_await readState();
}
