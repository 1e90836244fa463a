#pragma once

#include "models/incident.h"
#include <QAbstractListModel>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppLocalizations;
class MonitorEngine;

// One tab of the incidents page: the engine's incidents that are archived (or not), newest
// first. It follows the engine's incidentsChanged with row insertions, removals and changes of
// the rows that changed, so a new incident inserts one row and an acknowledgement repaints one.
class IncidentListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // Second subtitle line: "ongoing" with the running duration, or "Duration: …", then
        // why the check failed when that is known.
        DurationTextRole = Qt::UserRole + 1,
        StartTextRole,
        OpenRole,
        AcknowledgedRole,
        IncidentIdRole,
    };

    IncidentListModel(MonitorEngine& engine, bool archived, QObject* parent = nullptr);

    // The interface's texts and language; repaints every row.
    void setTexts(std::shared_ptr<const AppLocalizations> texts, const QString& language);
    // The wall clock an open incident's duration runs to; tests give virtual time.
    void setClock(std::function<qint64()> nowMs);
    const AppLocalizations* texts() const { return texts_.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const Incident& incidentAt(int row) const { return rows_.at(row); }
    bool archived() const { return archived_; }
    // True when an ended incident is in this tab (the clear button is offered).
    bool hasEnded() const;
    bool hasOpen() const;
    // Repaints the duration of each open incident, and nothing else.
    void refreshOngoing();

private:
    void sync();
    bool syncAddedAndTrimmed(const std::vector<const Incident*>& fresh);
    void syncInGeneral(const std::vector<const Incident*>& fresh);
    void updateChanged(qsizetype row, const Incident& incident);
    QString title(const Incident& incident) const;
    QString durationText(const Incident& incident) const;
    std::optional<FailureReason> reason(const Incident& incident) const;

    MonitorEngine& engine_;
    bool archived_;
    QList<Incident> rows_;
    std::shared_ptr<const AppLocalizations> texts_;
    QString language_ = QStringLiteral("en");
    std::function<qint64()> nowMs_;
};
