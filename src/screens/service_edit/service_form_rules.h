#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class AppLocalizations;

// The rules of the service form, apart from the widgets: what each field accepts and how a new
// service is named.
namespace ServiceFormRules {

enum class FieldError { none, required, host, port, interval };

// Empty after trimming: required; not a host, IP or HTTP(S) address: host.
FieldError validateHost(const QString& text);
// A whole number from 1 to 65535 (leading zeros allowed).
FieldError validatePort(const QString& text);
// A whole number of at least 5 that fits into 64 bits; no upper bound.
FieldError validateInterval(const QString& text);

// The trimmed text as a whole number made of ASCII digits only, if it fits into 64 bits.
std::optional<qint64> wholeNumber(const QString& text);
// wholeNumber for a record field: values beyond the field's range become its largest value.
int clampedWholeNumber(const QString& text);

// The message under a field, empty for none.
QString errorText(FieldError error, const AppLocalizations& texts);

// The id of a new service: microseconds since the Unix epoch in base 36 (0-9, a-z).
QString serviceIdFor(qint64 microsecondsSinceEpoch);
// serviceIdFor the current time.
QString newServiceId();

// Default of the repeat interval, also shown when a stored one is below the minimum.
inline constexpr int kDefaultRepeatIntervalSeconds = 60;
inline constexpr int kMinimumIntervalSeconds = 5;

} // namespace ServiceFormRules
