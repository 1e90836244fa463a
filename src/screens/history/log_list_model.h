#pragma once

#include "models/log_entry.h"
#include <QAbstractListModel>
#include <memory>

class AppLocalizations;
class MonitorEngine;

// The event journal newest first. It follows the engine's logChanged with insertions at the top
// (new entries) and removals at the bottom (the oldest, beyond the journal's bound), so a new
// entry costs one inserted row.
class LogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TimestampTextRole = Qt::UserRole + 1,
        TypeRole, // LogType as int
    };

    explicit LogListModel(MonitorEngine& engine, QObject* parent = nullptr);
    void setTexts(std::shared_ptr<const AppLocalizations> texts, const QString& language);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const LogEntry& entryAt(int row) const { return entries_.at(entries_.size() - 1 - row); }
    // The entries newest first, as the page shows them.
    QList<LogEntry> newestFirst() const;

private:
    void sync();

    MonitorEngine& engine_;
    QList<LogEntry> entries_; // stored order: oldest first
    std::shared_ptr<const AppLocalizations> texts_;
    QString language_ = QStringLiteral("en");
};
