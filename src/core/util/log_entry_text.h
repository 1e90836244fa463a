#pragma once

#include "l10n/app_localizations.h"
#include "models/log_entry.h"
#include "probe/failure_reason.h"
#include <QString>

// The one wording of an event-log entry, in the catalogue's language: the sentence the logs
// page shows and the log CSV file carries.
QString logEntryText(const LogEntry& entry, const AppLocalizations& l10n);

// Why a check failed, in a few words of the catalogue's language ("connection refused").
QString failureReasonText(FailureReason reason, const AppLocalizations& l10n);
