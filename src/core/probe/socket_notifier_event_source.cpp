#include "probe/probe_event_source.h"

#include <QSocketNotifier>

namespace {

// One QSocketNotifier per waiting socket: portable, but each costs the event dispatcher work
// that grows with the number of sockets it watches.
class SocketNotifierEventSource final : public ProbeEventSource {
public:
    explicit SocketNotifierEventSource(Sink& sink) : sink_(sink) {}

    bool watch(ProbeWait& wait) override {
        auto* notifier = new QSocketNotifier(wait.fd, QSocketNotifier::Write);
        wait.watcher = notifier;
        QObject::connect(notifier, &QSocketNotifier::activated, [this, w = &wait] {
            const auto hold = sink_.keepAlive();
            unwatch(*w);
            sink_.socketReady(*w, ProbeOutcome::ready);
        });
        return true;
    }

    void unwatch(ProbeWait& wait) override {
        auto* notifier = static_cast<QSocketNotifier*>(wait.watcher);
        if (!notifier)
            return;
        // Possibly inside the notifier's own signal: let Qt delete it afterwards.
        notifier->setEnabled(false);
        notifier->disconnect();
        notifier->deleteLater();
        wait.watcher = nullptr;
    }

private:
    Sink& sink_;
};

} // namespace

std::unique_ptr<ProbeEventSource> makeSocketNotifierEventSource(ProbeEventSource::Sink& sink) {
    return std::make_unique<SocketNotifierEventSource>(sink);
}
