#pragma once

#include "notify/desktop_notification.h"
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class AppLocalizations;
class Clock;
class ClockTimer;

// Keeps the notifications of many services changing at once to a handful. Service
// notifications (down, still down, back) that come less than kQuietMs after the previous one
// form a burst: the first kShownPerBurst of a burst are shown as they come, the others are
// gathered and shown as one summary once the burst has been quiet for kQuietMs, or at the
// latest kLongestHoldMs after the first one was gathered (a burst that goes on gets a summary
// per such period). A summary of a single notification is that notification itself. The
// Internet's notifications are never held back.
class NotificationBursts {
public:
    using Show = std::function<void(const DesktopNotification&)>;
    using NameOf = std::function<QString(const QString& serviceId)>;
    using Texts = std::function<const AppLocalizations&()>;

    NotificationBursts(std::shared_ptr<Clock> clock, Show show, NameOf nameOf, Texts texts);
    ~NotificationBursts();

    void request(const DesktopNotification& notification);

    static constexpr int kShownPerBurst = 3;
    static constexpr qint64 kQuietMs = 2'000;
    static constexpr qint64 kLongestHoldMs = 10'000;
    static constexpr int kNamedInSummary = 3;
    static constexpr const char* kSummaryKey = "__burst__";

private:
    void showSummary();
    qint64 steadyMs() const;

    std::shared_ptr<Clock> clock_;
    Show show_;
    NameOf nameOf_;
    Texts texts_;
    std::unique_ptr<ClockTimer> timer_;
    std::optional<qint64> lastAtMs_; // steady time of the burst's latest notification
    int shownInBurst_ = 0;
    std::optional<qint64> heldSinceMs_;
    // In the order they came; one replaced by a newer one of its service is left empty. With
    // the place of each service's held one, a burst of thousands stays linear.
    QList<std::optional<DesktopNotification>> held_;
    QHash<QString, qsizetype> heldAt_;
};
