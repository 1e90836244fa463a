#include "recording_notification_backend.h"

QCoro::Task<bool> RecordingNotificationBackend::initialize() {
    ++initializeCalls;
    co_return true;
}

QCoro::Task<> RecordingNotificationBackend::show(int id, QString key, QString title, QString body,
                                                 bool sound) {
    shown.append(Shown{id, key, title, body, sound});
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

void RecordingNotificationBackend::clear() {
    shown.clear();
    cancelled.clear();
}
