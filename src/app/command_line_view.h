#pragma once

#include <QString>
#include <cstdio>

// The stored state as the command line shows it, for scripts and for people without the window.
// The store is opened read-only: nothing is created, migrated, repaired or locked, so a running
// desktop program or background round is not disturbed. A store that does not exist yet reads
// as empty. Each returns the exit status (0, or 1 when the store cannot be read).

// Every service in the order of the services page, with its status, latency and last check:
// an aligned table with a header line, or (json) one JSON object per line.
int printServiceList(const QString& storePath, bool json, std::FILE* out, std::FILE* err);

// The CSV text of the incidents ("incidents") or of the event log ("logs"), newest first, with
// headers in the language the interface would use, without byte order mark.
int printCsvExport(const QString& storePath, const QString& kind, std::FILE* out, std::FILE* err);
