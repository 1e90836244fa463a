#pragma once

#include <QString>

enum class ExportStatus { saved, cancelled, failed };

// Outcome of saving an export; never an error towards the caller.
struct ExportResult {
    ExportStatus status = ExportStatus::failed;
    // For saved: the saved location, for display.
    QString location;

    static ExportResult saved(QString location) { return {ExportStatus::saved, location}; }
    static ExportResult cancelled() { return {ExportStatus::cancelled, {}}; }
    static ExportResult failed() { return {ExportStatus::failed, {}}; }
    bool operator==(const ExportResult&) const = default;
};
