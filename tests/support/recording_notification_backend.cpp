/*
 * Each coroutine finishes without suspending, so a test finds the new entry in shown or cancelled
 * as soon as the call returns, in call order.
 */
#include "recording_notification_backend.h"

QCoro::Task<bool> RecordingNotificationBackend::initialize() {
    ++initializeCalls;
    co_return true;
}

QCoro::Task<> RecordingNotificationBackend::show(PlatformNotification n) {
    shown.append(Shown{n.id, n.key, n.title, n.body, n.sound, n.actions});
    co_return;
}

QCoro::Task<> RecordingNotificationBackend::cancel(int, QString key) {
    cancelled.append(key);
    co_return;
}

QList<RecordingNotificationBackend::Shown>
RecordingNotificationBackend::shownFor(const QString& key) const {
    QList<Shown> out;
    for (const Shown& s : shown) {
        if (s.key == key)
            out.append(s);
    }
    return out;
}

// initializeCalls is left alone, so it keeps counting across a clear.
void RecordingNotificationBackend::clear() {
    shown.clear();
    cancelled.clear();
}
