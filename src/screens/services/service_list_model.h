#pragma once

#include "models/enums.h"
#include <QAbstractListModel>
#include <QList>
#include <memory>

class AppLocalizations;
class MonitorEngine;

// The engine's services in the order the services page shows them (the engine's sort order),
// one row per service, fed by the engine's fine-grained signals: a check result changes its own
// row only, an added, removed or moved service inserts, removes or moves one row, and a new sort
// order rearranges the rows without a reset. The rows keep no copies: every value is read from
// the engine when asked for.
class ServiceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        PositionRole,        // int: where the service is in MonitorEngine::services()
        TargetRole,          // "host:port"
        HasNameRole,         // bool: a name with more than white space (the title is not host:port)
        DisplayedStatusRole, // ServiceStatus as int: paused when not enabled, else the runtime's
        LastCheckTextRole,   // "Last check: …", empty before the first check
        LatencyTextRole,     // "12 ms" while up with a known latency, else empty
        StatusLabelRole,     // the localised label of the displayed status
        AlarmPendingRole,    // bool: down, alarm ringing, not acknowledged
    };

    explicit ServiceListModel(MonitorEngine& engine, QObject* parent = nullptr);
    ~ServiceListModel() override;

    // The interface's texts and language (status labels, "Last check: ", timestamps).
    void setTexts(std::shared_ptr<const AppLocalizations> texts);
    const AppLocalizations& texts() const { return *texts_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Position in MonitorEngine::services() of the service shown in a row, and back (-1: none).
    int positionOfRow(int row) const;
    int rowOfPosition(int position) const;
    bool manualOrder() const;

private:
    void onRuntimeChanged(const QString& id, int position);
    void onAdded(const QString& id, int position);
    void onRemoved(const QString& id, int position);
    void onEdited(const QString& id, int position);
    void onMoved(int from, int to);
    void onReset();
    void onSettingsChanged();
    void onIncidentsChanged();
    // The display order computed from the engine: positions of services, row by row.
    QList<int> computeOrder() const;
    void setOrder(QList<int> order); // rearranges the rows (same services) as a layout change
    void rebuildRowIndex();
    bool identityOrder() const { return order_.isEmpty(); }
    int size() const;

    MonitorEngine& engine_;
    std::shared_ptr<const AppLocalizations> texts_;
    // Row -> position; empty while the rows are in stored order (manual sorting), so that moving
    // a service in manual order costs nothing per row.
    QList<int> order_;
    QList<int> rowOf_; // position -> row, filled when order_ is
    int rows_ = 0;
    ServiceSortMode sortMode_;
    SortDirection sortDirection_;
};
