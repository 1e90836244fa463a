/*
 * Turns a log entry into one translated sentence, with the failure reason appended where it
 * applies. logEntryText picks the catalogue text through sentence, which fills in the service and,
 * for types that report a span of time, the formatted duration. The functions keep no state, so
 * the same entry can be worded again in another language by passing a different catalogue.
 */
#include "util/log_entry_text.h"

#include "util/duration_format.h"

namespace {

// The service as named inside a sentence: „NAS“ (nas.lan:445) in German, or the target alone
// when the service has no name.
QString serviceInSentence(const LogEntry& entry, const AppLocalizations& l10n) {
    // A name of blanks alone counts as missing, but the trimming is for this test only: a name
    // with outer spaces goes into the sentence unchanged.
    if (entry.serviceName.trimmed().isEmpty()) {
        return entry.target;
    }
    return l10n.logQuoteOpen() + entry.serviceName + l10n.logQuoteClose() + QStringLiteral(" (") +
           entry.target + u')';
}

QString duration(const LogEntry& entry) {
    return formatDurationSeconds(entry.durationSeconds);
}

} // namespace

QString failureReasonText(FailureReason reason, const AppLocalizations& l10n) {
    switch (reason) {
    case FailureReason::refused:
        return l10n.failureRefused();
    case FailureReason::timedOut:
        return l10n.failureTimedOut();
    case FailureReason::nameNotFound:
        return l10n.failureNameNotFound();
    case FailureReason::noRoute:
        return l10n.failureNoRoute();
    case FailureReason::localResources:
        return l10n.failureLocalResources();
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // that checks switches can point out a new reason without a text.
    return l10n.failureRefused();
}

namespace {

QString sentence(const LogEntry& entry, const AppLocalizations& l10n) {
    switch (entry.type) {
    case LogType::serviceDown:
        return l10n.logServiceDown(serviceInSentence(entry, l10n));
    case LogType::serviceUp:
        return l10n.logServiceUp(serviceInSentence(entry, l10n), duration(entry));
    case LogType::networkDown:
        return l10n.logNetworkDown(serviceInSentence(entry, l10n));
    case LogType::monitoringStarted:
        return l10n.logMonitoringStarted();
    case LogType::monitoringStopped:
        return l10n.logMonitoringStopped();
    case LogType::internetDown:
        return l10n.logInternetDown();
    case LogType::internetUp:
        return l10n.logInternetUp(duration(entry));
    case LogType::servicePaused:
        return l10n.logServicePaused(serviceInSentence(entry, l10n), duration(entry));
    }
    return QString();
}

} // namespace

QString logEntryText(const LogEntry& entry, const AppLocalizations& l10n) {
    // The reason is told where the entry reports a failed check: an outage or a network problem.
    const bool failure = entry.type == LogType::serviceDown || entry.type == LogType::networkDown;
    // The reason is optional: a serviceDown entry without one falls through to the plain sentence.
    // A reason on a type such as serviceUp is ignored.
    if (failure && entry.reason) {
        return l10n.logWithReason(sentence(entry, l10n), failureReasonText(*entry.reason, l10n));
    }
    return sentence(entry, l10n);
}
