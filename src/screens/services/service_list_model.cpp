/*
 * Presents the engine's services as rows and translates the engine's signals into model
 * notifications. The service data stays in the engine: data() maps a row to a position in the
 * stored list and reads from there. In a sorted view order_ leads from row to position and rowOf_
 * back; in manual order computeOrder() returns an empty list, and row and position are the same.
 * Each change of order_ has to be followed by rebuildRowIndex(), and rows_ changes only between
 * the matching begin and end calls, so that views never see a count they were not told about.
 */
#include "service_list_model.h"

#include "engine/monitor_engine.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include "service_status_style.h"
#include "util/timestamp_format.h"
#include <QLocale>

namespace {

// A disabled service counts as paused whatever its last check said, so an old failure shows
// neither as down nor as a pending alarm.
ServiceStatus displayedStatus(const ServiceConfig& config, const ServiceRuntime& runtime) {
    return config.enabled ? runtime.status : ServiceStatus::paused;
}

} // namespace

ServiceListModel::ServiceListModel(MonitorEngine& engine, QObject* parent)
    : QAbstractListModel(parent), engine_(engine),
      texts_(lookupAppLocalizationsOrEnglish(QStringLiteral("en"))),
      sortMode_(engine.settings().serviceSortMode),
      sortDirection_(engine.settings().serviceSortDirection) {
    rows_ = int(engine_.services().size());
    // Depends on sortMode_, which the initializer list has already set.
    order_ = computeOrder();
    rebuildRowIndex();
    connect(&engine_, &MonitorEngine::serviceRuntimeChanged, this,
            &ServiceListModel::onRuntimeChanged);
    connect(&engine_, &MonitorEngine::serviceAdded, this, &ServiceListModel::onAdded);
    connect(&engine_, &MonitorEngine::serviceRemoved, this, &ServiceListModel::onRemoved);
    connect(&engine_, &MonitorEngine::serviceEdited, this, &ServiceListModel::onEdited);
    connect(&engine_, &MonitorEngine::serviceMoved, this, &ServiceListModel::onMoved);
    connect(&engine_, &MonitorEngine::servicesReset, this, &ServiceListModel::onReset);
    connect(&engine_, &MonitorEngine::settingsChanged, this, &ServiceListModel::onSettingsChanged);
    connect(&engine_, &MonitorEngine::incidentsChanged, this,
            &ServiceListModel::onIncidentsChanged);
}

ServiceListModel::~ServiceListModel() = default;

// data() dereferences the texts, so they must not be null. No roles are named in the signal, which
// tells views that any of them may have changed.
void ServiceListModel::setTexts(std::shared_ptr<const AppLocalizations> texts) {
    texts_ = std::move(texts);
    if (rows_ > 0) {
        emit dataChanged(index(0), index(rows_ - 1));
    }
}

int ServiceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

// The engine's live count. It can differ from rowCount() while a change in the engine has not yet
// been announced to the views.
int ServiceListModel::size() const {
    return int(engine_.services().size());
}

bool ServiceListModel::manualOrder() const {
    return sortMode_ == ServiceSortMode::manual;
}

// Returns -1 for a row out of range. With order_ = {2, 0, 1}, row 0 shows the service stored at
// position 2.
int ServiceListModel::positionOfRow(int row) const {
    if (row < 0 || row >= rows_) {
        return -1;
    }
    return identityOrder() ? row : order_.value(row, -1);
}

// The inverse of positionOfRow(): for order_ = {2, 0, 1}, rowOf_ is {1, 2, 0}, so position 2 is
// found in row 0.
int ServiceListModel::rowOfPosition(int position) const {
    if (position < 0 || position >= rows_) {
        return -1;
    }
    return identityOrder() ? position : rowOf_.value(position, -1);
}

QVariant ServiceListModel::data(const QModelIndex& index, int role) const {
    const int position = positionOfRow(index.row());
    // The check against size() covers the moment when the engine's list is already shorter than
    // the rows announced to the views.
    if (!index.isValid() || position < 0 || position >= size()) {
        return {};
    }
    const ServiceConfig& config = engine_.services()[position];
    // Stands in for a service that has no runtime record; static, so that the reference below
    // stays valid.
    static const ServiceRuntime kNoRuntime;
    const ServiceRuntime* found = engine_.findRuntime(config.id);
    const ServiceRuntime& runtime = found ? *found : kNoRuntime;
    const ServiceStatus status = displayedStatus(config, runtime);
    const auto latencyText = [&]() -> QString {
        // A latency is given only while the service is up, so one left from an earlier check does
        // not appear beside another status.
        if (status != ServiceStatus::up || !runtime.latencyMs) {
            return {};
        }
        return texts_->latencyMs(*runtime.latencyMs);
    };
    switch (role) {
    case Qt::DisplayRole:
        return config.displayName();
    case Qt::AccessibleTextRole: {
        // Read out as "Web, online, 12 ms".
        QStringList parts{config.displayName(),
                          QLocale(texts_->localeName()).toLower(statusLabel(status, *texts_))};
        if (const QString latency = latencyText(); !latency.isEmpty()) {
            parts.append(latency);
        }
        return parts.join(QStringLiteral(", "));
    }
    case IdRole:
        return config.id;
    case PositionRole:
        return position;
    case TargetRole:
        return config.target();
    case HasNameRole:
        return !config.name.trimmed().isEmpty();
    case DisplayedStatusRole:
        return int(status);
    case LastCheckTextRole:
        return runtime.lastCheckMs
                   ? texts_->lastCheck(formatTimestamp(*runtime.lastCheckMs, texts_->localeName()))
                   : QString();
    case LatencyTextRole:
        return latencyText();
    case StatusLabelRole:
        return statusLabel(status, *texts_);
    case AlarmPendingRole:
        // Uses the displayed status, so disabling a service also ends its pending alarm here.
        return status == ServiceStatus::down && engine_.alarmActive(config.id) &&
               !runtime.alarmAcknowledged;
    default:
        return {};
    }
}

QHash<int, QByteArray> ServiceListModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "serviceId");
    names.insert(PositionRole, "position");
    names.insert(TargetRole, "target");
    names.insert(HasNameRole, "hasName");
    names.insert(DisplayedStatusRole, "displayedStatus");
    names.insert(LastCheckTextRole, "lastCheckText");
    names.insert(LatencyTextRole, "latencyText");
    names.insert(StatusLabelRole, "statusLabel");
    names.insert(AlarmPendingRole, "alarmPending");
    return names;
}

void ServiceListModel::onRuntimeChanged(const QString&, int position) {
    const int row = rowOfPosition(position);
    if (row >= 0) {
        // A range of exactly one row lets ServiceItemView take its short path for single changes.
        emit dataChanged(index(row), index(row));
    }
}

void ServiceListModel::onAdded(const QString&, int position) {
    if (identityOrder() && manualOrder()) {
        beginInsertRows({}, position, position);
        ++rows_;
        endInsertRows();
        return;
    }
    // The services after it move up one place; their relative order stays.
    QList<int> order = computeOrder();
    // beginInsertRows() needs the final row, so the new order is worked out first, from an engine
    // list that already holds the service. If order_ was {1, 0} and a service arrives at position
    // 1, the new order may be {2, 1, 0}, and the row inserted is 1.
    const int row = int(order.indexOf(position));
    beginInsertRows({}, row, row);
    ++rows_;
    order_ = std::move(order);
    rebuildRowIndex();
    endInsertRows();
}

void ServiceListModel::onRemoved(const QString&, int position) {
    const int row = rowOfPosition(position);
    if (row < 0) {
        return;
    }
    beginRemoveRows({}, row, row);
    --rows_;
    if (!identityOrder()) {
        order_.removeAt(row);
        // Removing one service leaves the order of the others alone, so the map is patched instead
        // of computed again. With {2, 0, 1} and position 0 removed, row 1 goes, {2, 1} remains and
        // becomes {1, 0}.
        for (int& p : order_) {
            if (p > position) {
                --p;
            }
        }
        rebuildRowIndex();
    }
    endRemoveRows();
}

void ServiceListModel::onEdited(const QString&, int position) {
    int row = rowOfPosition(position);
    if (!identityOrder()) {
        // A new name may move the service in name order; nothing else moves.
        QList<int> order = computeOrder();
        const int newRow = int(order.indexOf(position));
        if (newRow >= 0 && newRow != row) {
            // Qt counts the destination before the row is taken out: moving row 1 to row 3 needs
            // 4, moving row 3 to row 1 needs 1. The move is announced before dataChanged, which
            // then names the new row.
            beginMoveRows({}, row, row, {}, newRow > row ? newRow + 1 : newRow);
            order_ = std::move(order);
            rebuildRowIndex();
            endMoveRows();
            row = newRow;
        }
    }
    if (row >= 0) {
        emit dataChanged(index(row), index(row));
    }
}

void ServiceListModel::onMoved(int from, int to) {
    if (!identityOrder()) {
        setOrder(computeOrder()); // the stored order moved under a sorted view
        return;
    }
    if (from == to || from < 0 || to < 0 || from >= rows_ || to >= rows_) {
        return;
    }
    // Nothing of the model's own changes between begin and end, since rows are read straight from
    // the engine's list. The pair lets views and persistent indexes follow. Here "to" is the final
    // place, hence the same adjustment as in onEdited().
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    endMoveRows();
}

void ServiceListModel::onReset() {
    beginResetModel();
    rows_ = size();
    // The sort settings are taken over as well, so a later settingsChanged with the same values
    // causes no second reordering.
    sortMode_ = engine_.settings().serviceSortMode;
    sortDirection_ = engine_.settings().serviceSortDirection;
    order_ = computeOrder();
    rebuildRowIndex();
    endResetModel();
}

void ServiceListModel::onSettingsChanged() {
    const AppSettings& settings = engine_.settings();
    // Other settings arrive through the same signal and must not cause a new layout.
    if (settings.serviceSortMode == sortMode_ && settings.serviceSortDirection == sortDirection_) {
        return;
    }
    sortMode_ = settings.serviceSortMode;
    sortDirection_ = settings.serviceSortDirection;
    setOrder(computeOrder());
}

void ServiceListModel::onIncidentsChanged() {
    if (sortMode_ != ServiceSortMode::lastIncident) {
        return;
    }
    QList<int> order = computeOrder();
    // Many incidents leave the order as it is; the comparison then spares the views a layout.
    if (order != order_) {
        setOrder(std::move(order));
    }
}

// Returns the stored position for each row, or an empty list in manual order. Suppose the stored
// ids are a, b, a and the engine sorts them as b, second a, first a: the result is {1, 2, 0}.
QList<int> ServiceListModel::computeOrder() const {
    if (sortMode_ == ServiceSortMode::manual) {
        return {};
    }
    const QList<ServiceConfig>& stored = engine_.services();
    // The engine sorts copies; find each copy's place in the stored list by its id (services
    // that share an id are told apart by their whole record).
    QHash<QString, QList<int>> positionsById;
    positionsById.reserve(stored.size());
    for (int p = 0; p < stored.size(); ++p) {
        positionsById[stored[p].id].append(p);
    }
    QList<int> order;
    order.reserve(stored.size());
    for (const ServiceConfig& config : engine_.orderedServices()) {
        QList<int>& candidates = positionsById[config.id];
        qsizetype pick = 0;
        // Whole records are compared only where an id occurs more than once. If none matches, the
        // first position left is used.
        for (qsizetype i = 0; candidates.size() > 1 && i < candidates.size(); ++i) {
            if (stored[candidates[i]] == config) {
                pick = i;
                break;
            }
        }
        // Taking the position out means that no two rows get the same one. It requires every
        // ordered service to be in the stored list too, as there would be no candidate left
        // otherwise.
        order.append(candidates.takeAt(pick));
    }
    return order;
}

// Changes the order as a layout change, not a reset, so that selection and current item stay with
// their services. An index on row 0 of {2, 0, 1} stands for position 2 and ends up in row 2 of {0,
// 1, 2}.
void ServiceListModel::setOrder(QList<int> order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after layoutAboutToBeChanged, since views may create persistent indexes in answer to
    // it. The positions have to be looked up before order_ is replaced, while the old rows still
    // count.
    const QModelIndexList before = persistentIndexList();
    QList<int> positions;
    positions.reserve(before.size());
    for (const QModelIndex& index : before) {
        positions.append(positionOfRow(index.row()));
    }
    order_ = std::move(order);
    rebuildRowIndex();
    QModelIndexList after;
    after.reserve(before.size());
    for (int position : positions) {
        after.append(index(rowOfPosition(position)));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ServiceListModel::rebuildRowIndex() {
    rowOf_.clear();
    if (identityOrder()) {
        return;
    }
    // order_ has to hold each position from 0 to its size less one exactly once; otherwise the
    // loop would write outside the list or leave gaps.
    rowOf_.resize(order_.size());
    for (int row = 0; row < order_.size(); ++row) {
        rowOf_[order_[row]] = row;
    }
}
