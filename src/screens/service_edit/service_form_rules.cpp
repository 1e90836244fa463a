/*
 * Turns the raw text of form fields into numbers or a FieldError, with no widget involved. The
 * port and interval checks and the clamped conversion go through wholeNumber, so what counts as a
 * number is decided in one place, while the host check relies on normalizeHostInput. An error
 * stays an enum value until errorText picks its wording.
 */
#include "service_edit/service_form_rules.h"

#include "l10n/app_localizations.h"
#include "util/host_input.h"
#include <chrono>
#include <limits>

namespace ServiceFormRules {

std::optional<qint64> wholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QChar c : trimmed) {
        // Signs stop here, although toLongLong would accept them, so a parsed value is never
        // negative.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    // With nothing but digits left, this fails only above 9223372036854775807.
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

int clampedWholeNumber(const QString& text) {
    // Text without a number counts as 0; 3000000000 becomes 2147483647 below.
    const qint64 value = wholeNumber(text).value_or(0);
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

FieldError validateHost(const QString& text) {
    if (text.trimmed().isEmpty())
        return FieldError::required;
    return normalizeHostInput(text) ? FieldError::none : FieldError::host;
}

FieldError validatePort(const QString& text) {
    const std::optional<qint64> port = wholeNumber(text);
    return port && *port >= 1 && *port <= 65535 ? FieldError::none : FieldError::port;
}

FieldError validateInterval(const QString& text) {
    const std::optional<qint64> seconds = wholeNumber(text);
    return seconds && *seconds >= kMinimumIntervalSeconds ? FieldError::none : FieldError::interval;
}

QString errorText(FieldError error, const AppLocalizations& texts) {
    switch (error) {
    case FieldError::none:
        break;
    case FieldError::required:
        return texts.validationRequired();
    case FieldError::host:
        return texts.validationHost();
    case FieldError::port:
        return texts.validationPort();
    case FieldError::interval:
        return texts.validationInterval();
    }
    return {};
}

QString serviceIdFor(qint64 microsecondsSinceEpoch) {
    // 35 gives "z" and 36 gives "10".
    return QString::number(microsecondsSinceEpoch, 36);
}

QString newServiceId() {
    // The clock's tick length depends on the platform, hence the cast to microseconds.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return serviceIdFor(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

} // namespace ServiceFormRules
