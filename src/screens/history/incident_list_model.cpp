#include "incident_list_model.h"

#include "engine/monitor_engine.h"
#include "l10n/app_localizations.h"
#include "util/duration_format.h"
#include "util/log_entry_text.h"
#include "util/timestamp_format.h"
#include <QDateTime>
#include <QSet>
#include <vector>

namespace {

// The rows hold copies of the engine's incidents that share their texts with it, so a text that
// did not change is the very same text: seen without comparing characters.
bool sameText(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// As operator==, cheapest parts first: a sync compares every row with the engine's incident.
bool sameIncident(const Incident& a, const Incident& b) {
    return a.startMs == b.startMs && a.endMs == b.endMs && a.acknowledged == b.acknowledged &&
           a.archived == b.archived && a.kind == b.kind && a.reason == b.reason &&
           sameText(a.id, b.id) && sameText(a.serviceId, b.serviceId) &&
           sameText(a.serviceName, b.serviceName) && sameText(a.target, b.target);
}

} // namespace

IncidentListModel::IncidentListModel(MonitorEngine& engine, bool archived, QObject* parent)
    : QAbstractListModel(parent), engine_(engine), archived_(archived),
      nowMs_([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    connect(&engine_, &MonitorEngine::incidentsChanged, this, &IncidentListModel::sync);
    connect(&engine_, &MonitorEngine::servicesReset, this, &IncidentListModel::sync);
    sync();
}

void IncidentListModel::setTexts(std::shared_ptr<const AppLocalizations> texts,
                                 const QString& language) {
    texts_ = std::move(texts);
    language_ = language;
    if (!rows_.isEmpty()) {
        emit dataChanged(index(0), index(rows_.size() - 1));
    }
}

void IncidentListModel::setClock(std::function<qint64()> nowMs) {
    nowMs_ = std::move(nowMs);
    refreshOngoing();
}

int IncidentListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

bool IncidentListModel::hasEnded() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Incident& incident) { return !incident.isOpen(); });
}

bool IncidentListModel::hasOpen() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Incident& incident) { return incident.isOpen(); });
}

void IncidentListModel::refreshOngoing() {
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_.at(row).isOpen()) {
            emit dataChanged(index(row), index(row), {DurationTextRole, Qt::AccessibleTextRole});
        }
    }
}

QString IncidentListModel::title(const Incident& incident) const {
    if (incident.kind == IncidentKind::internet) {
        return texts_ ? texts_->incidentNoInternet() : QString();
    }
    if (incident.serviceName.trimmed().isEmpty()) {
        return incident.target;
    }
    return incident.serviceName + QStringLiteral(" (") + incident.target + u')';
}

std::optional<FailureReason> IncidentListModel::reason(const Incident& incident) const {
    if (incident.kind != IncidentKind::service) {
        return std::nullopt;
    }
    // While the outage lasts, why the latest check failed; afterwards why it began.
    if (incident.isOpen()) {
        const ServiceRuntime* runtime = engine_.findRuntime(incident.serviceId);
        if (runtime && runtime->openIncidentId == incident.id && runtime->lastFailure) {
            return runtime->lastFailure;
        }
    }
    return incident.reason;
}

QString IncidentListModel::durationText(const Incident& incident) const {
    if (!texts_) {
        return QString();
    }
    QString text;
    if (incident.isOpen()) {
        // The page also shows how long it has been going on, and it keeps counting.
        text = texts_->incidentOngoing() + QStringLiteral(" · ") +
               formatDurationMs(incident.duration(nowMs_()));
    } else {
        text = texts_->incidentDuration(formatDurationMs(incident.duration(*incident.endMs)));
    }
    if (const std::optional<FailureReason> why = reason(incident)) {
        text += QStringLiteral(" · ") + failureReasonText(*why, *texts_);
    }
    return text;
}

QVariant IncidentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const Incident& incident = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return title(incident);
    case StartTextRole:
        return formatTimestamp(incident.startMs, language_);
    case DurationTextRole:
        return durationText(incident);
    case OpenRole:
        return incident.isOpen();
    case AcknowledgedRole:
        return incident.acknowledged;
    case IncidentIdRole:
        return incident.id;
    case Qt::AccessibleTextRole: {
        // Title, state, duration: what a screen reader says for the row.
        QStringList parts{title(incident)};
        if (incident.acknowledged && texts_) {
            parts << texts_->incidentAcknowledged();
        }
        parts << durationText(incident) << formatTimestamp(incident.startMs, language_);
        return parts.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

void IncidentListModel::sync() {
    // Called for every change of the incidents (a mass outage adds thousands in a row): the
    // engine's list is read in place, never copied whole.
    const QList<Incident>& all = engine_.incidents();
    std::vector<const Incident*> fresh;
    fresh.reserve(static_cast<size_t>(all.size()));
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->archived == archived_) {
            fresh.push_back(&*it);
        }
    }
    if (!syncAddedAndTrimmed(fresh)) {
        syncInGeneral(fresh);
    }
}

void IncidentListModel::updateChanged(qsizetype row, const Incident& incident) {
    if (!sameIncident(rows_.at(row), incident)) {
        rows_[row] = incident;
        emit dataChanged(index(int(row)), index(int(row)));
    }
}

// The usual change, and in a mass outage the only one: incidents added at the top and the oldest
// trimmed at the bottom, every other row where it was. Taken without hashing a single id; false
// (nothing done) when the lists differ otherwise.
bool IncidentListModel::syncAddedAndTrimmed(const std::vector<const Incident*>& fresh) {
    const auto freshCount = static_cast<qsizetype>(fresh.size());
    if (rows_.isEmpty() || freshCount == 0) {
        return false;
    }
    qsizetype added = 0;
    while (added < freshCount &&
           !sameText(fresh[static_cast<size_t>(added)]->id, rows_.first().id)) {
        ++added;
    }
    const qsizetype kept = freshCount - added;
    if (kept == 0 || kept > rows_.size()) {
        return false;
    }
    for (qsizetype row = 0; row < kept; ++row) {
        if (!sameText(fresh[static_cast<size_t>(added + row)]->id, rows_.at(row).id)) {
            return false;
        }
    }
    if (rows_.size() > kept) {
        beginRemoveRows({}, int(kept), int(rows_.size() - 1));
        rows_.remove(kept, rows_.size() - kept);
        endRemoveRows();
    }
    for (qsizetype row = 0; row < kept; ++row) {
        updateChanged(row, *fresh[static_cast<size_t>(added + row)]);
    }
    if (added > 0) {
        beginInsertRows({}, 0, int(added - 1));
        for (qsizetype row = 0; row < added; ++row) {
            rows_.insert(row, *fresh[static_cast<size_t>(row)]);
        }
        endInsertRows();
    }
    return true;
}

void IncidentListModel::syncInGeneral(const std::vector<const Incident*>& fresh) {
    QSet<QString> freshIds;
    freshIds.reserve(static_cast<qsizetype>(fresh.size()));
    for (const Incident* incident : fresh) {
        freshIds.insert(incident->id);
    }
    // Rows that went away, in runs from the bottom up.
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0;) {
        if (freshIds.contains(rows_.at(row).id)) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && !freshIds.contains(rows_.at(first - 1).id)) {
            --first;
        }
        beginRemoveRows({}, first, row);
        rows_.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }
    // The survivors keep their order (the engine appends and removes, never reorders), so the
    // new rows fall into place walking both lists together.
    const auto freshCount = static_cast<qsizetype>(fresh.size());
    for (int row = 0; row < freshCount; ++row) {
        const Incident& incident = *fresh[static_cast<size_t>(row)];
        if (row < rows_.size() && rows_.at(row).id == incident.id) {
            updateChanged(row, incident);
            continue;
        }
        beginInsertRows({}, row, row);
        rows_.insert(row, incident);
        endInsertRows();
    }
    if (rows_.size() != freshCount) { // duplicate ids in stored data: start over
        beginResetModel();
        rows_.clear();
        for (const Incident* incident : fresh) {
            rows_.append(*incident);
        }
        endResetModel();
    }
}
