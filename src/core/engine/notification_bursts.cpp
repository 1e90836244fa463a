/*
 * Limits how many service notifications appear in quick succession. request() passes other kinds
 * straight on, shows the first few of a burst and holds the rest until the timer runs
 * showSummary(), which merges them into one. held_ keeps them in order, while heldAt_ maps a
 * notification key to its latest position there.
 */
#include "engine/notification_bursts.h"

#include "clock/clock.h"
#include "l10n/app_localizations.h"
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace {

bool isAboutServices(const DesktopNotification& notification) {
    return notification.kind == NotificationKind::serviceDown ||
           notification.kind == NotificationKind::alarmRepeat ||
           notification.kind == NotificationKind::serviceBack;
}

} // namespace

NotificationBursts::NotificationBursts(std::shared_ptr<Clock> clock, Show show, NameOf nameOf,
                                       Texts texts)
    : clock_(std::move(clock)), show_(std::move(show)), nameOf_(std::move(nameOf)),
      texts_(std::move(texts)), timer_(clock_->createTimer()) {}

NotificationBursts::~NotificationBursts() = default;

qint64 NotificationBursts::steadyMs() const {
    return clock_->steadyNs() / 1'000'000;
}

void NotificationBursts::request(const DesktopNotification& notification) {
    if (!isAboutServices(notification)) {
        show_(notification);
        return;
    }
    const qint64 now = steadyMs();
    // The quiet time is measured from the last request, whether that one was shown or held.
    if (!lastAtMs_ || now - *lastAtMs_ >= kQuietMs)
        shownInBurst_ = 0; // a new burst
    lastAtMs_ = now;
    // While something is held, even the first request of a new burst is held too, so it cannot
    // overtake older ones.
    if (shownInBurst_ < kShownPerBurst && held_.isEmpty()) {
        ++shownInBurst_;
        show_(notification);
        return;
    }
    // A newer notification of the same service replaces the one held for it, and goes last.
    if (const auto it = heldAt_.constFind(notification.key); it != heldAt_.cend())
        held_[*it].reset();
    // The older entry was emptied, not removed, so the other positions stay right. Holding A, B
    // and A again gives an empty entry, B, A, with A now at 2 and B still at 1.
    heldAt_.insert(notification.key, held_.size());
    held_.append(notification);
    if (!heldSinceMs_)
        heldSinceMs_ = now;
    // Each request postpones the summary, but not beyond the longest hold. If the quiet time were
    // 5 and the longest hold 20, a request at 118 with holding begun at 100 gives min(123, 120) =
    // 120, a delay of 2.
    const qint64 due = std::min(now + kQuietMs, *heldSinceMs_ + kLongestHoldMs);
    timer_->start(std::max<qint64>(0, due - now), false, [this] { showSummary(); });
}

void NotificationBursts::showSummary() {
    QList<DesktopNotification> held;
    for (std::optional<DesktopNotification>& entry : held_) {
        if (entry)
            held.append(std::move(*entry));
    }
    // Cleared before anything is shown, so a request made from within show_ starts with an empty
    // hold.
    held_.clear();
    heldAt_.clear();
    heldSinceMs_.reset();
    if (held.isEmpty())
        return;
    if (held.size() == 1) {
        show_(held.first());
        return;
    }
    DesktopNotification summary;
    summary.kind = NotificationKind::burstSummary;
    summary.key = QString::fromLatin1(kSummaryKey);
    summary.sound = false;
    QStringList names;
    QSet<QString> counted;
    for (const DesktopNotification& notification : held) {
        summary.sound = summary.sound || notification.sound;
        // A service that went down and came back under different keys still counts once.
        for (const QString& id : notification.serviceIds) {
            if (counted.contains(id))
                continue;
            counted.insert(id);
            summary.serviceIds.append(id);
            if (names.size() < kNamedInSummary)
                names.append(nameOf_(id));
        }
    }
    // A summary of downs alone offers to acknowledge their alarms, as each of them would.
    const bool allDown = std::all_of(held.cbegin(), held.cend(), announcesDownServices);
    summary.summaryOf = allDown ? NotificationKind::serviceDown : NotificationKind::burstSummary;
    const AppLocalizations& texts = texts_();
    const int count = int(summary.serviceIds.size());
    // Services beyond the name limit are only counted: with 7 services and 3 names, more is 4.
    const int more = count - int(names.size());
    summary.title = texts.notifBurstTitle(count);
    summary.body = texts.notifBurstBody(names.join(QStringLiteral(", ")), more);
    show_(summary);
}
