/*
 * Keeps a copy of the engine's journal, stored oldest first, and presents it upside down, so row 0
 * is the last element. Both engine signals lead to sync(), which compares the copy with the
 * engine's list and turns the difference into row removals and insertions. Texts and language come
 * in separately and affect only how rows read.
 */
#include "log_list_model.h"

#include "engine/monitor_engine.h"
#include "l10n/app_localizations.h"
#include "util/log_entry_text.h"
#include "util/timestamp_format.h"

LogListModel::LogListModel(MonitorEngine& engine, QObject* parent)
    : QAbstractListModel(parent), engine_(engine) {
    connect(&engine_, &MonitorEngine::logChanged, this, &LogListModel::sync);
    connect(&engine_, &MonitorEngine::servicesReset, this, &LogListModel::sync);
    entries_ = engine_.logs();
}

void LogListModel::setTexts(std::shared_ptr<const AppLocalizations> texts,
                            const QString& language) {
    texts_ = std::move(texts);
    language_ = language;
    // An empty journal has no rows to announce: rowCount() - 1 would be -1 and give no valid
    // index.
    if (!entries_.isEmpty()) {
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

int LogListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QList<LogEntry> LogListModel::newestFirst() const {
    return QList<LogEntry>(entries_.crbegin(), entries_.crend());
}

QVariant LogListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size()) {
        return {};
    }
    const LogEntry& entry = entryAt(index.row());
    switch (role) {
    // Rows have an empty sentence until setTexts() has supplied the texts.
    case Qt::DisplayRole:
        return texts_ ? logEntryText(entry, *texts_) : QString();
    case TimestampTextRole:
        return formatTimestamp(entry.timestampMs, language_);
    case TypeRole:
        return static_cast<int>(entry.type);
    case Qt::AccessibleTextRole:
        return (texts_ ? logEntryText(entry, *texts_) : QString()) + QStringLiteral(", ") +
               formatTimestamp(entry.timestampMs, language_);
    default:
        return {};
    }
}

void LogListModel::sync() {
    const QList<LogEntry>& fresh = engine_.logs();
    const int shown = static_cast<int>(entries_.size());
    // Where the newest entry shown so far is now; what follows it is new, what came before it
    // in the old list has been dropped.
    qsizetype last = -1;
    if (shown > 0) {
        for (qsizetype i = fresh.size() - 1; i >= 0; --i) {
            if (fresh.at(i) == entries_.last()) {
                last = i;
                break;
            }
        }
    }
    // Of the entries shown, last + 1 are still there. With a b c d e shown and c d e f fresh, e is
    // found at 2, so 5 - 3 = 2 were dropped (rows 3 and 4) and 4 - 1 - 2 = 1 is added at row 0.
    const qsizetype dropped = shown - (last + 1);
    // Nothing in common, or more entries up to the match than were shown: the whole content is
    // replaced.
    if (shown == 0 || last < 0 || dropped < 0) {
        if (shown > 0) {
            beginRemoveRows({}, 0, shown - 1);
            entries_.clear();
            endRemoveRows();
        }
        if (!fresh.isEmpty()) {
            beginInsertRows({}, 0, static_cast<int>(fresh.size()) - 1);
            entries_ = fresh;
            endInsertRows();
        }
        return;
    }
    if (dropped > 0) { // the oldest, at the bottom
        beginRemoveRows({}, shown - static_cast<int>(dropped), shown - 1);
        entries_.remove(0, dropped);
        endRemoveRows();
    }
    const qsizetype added = fresh.size() - 1 - last;
    if (added > 0) { // the newest, at the top
        beginInsertRows({}, 0, static_cast<int>(added) - 1);
        entries_.append(fresh.mid(last + 1));
        endInsertRows();
    }
    if (entries_ != fresh) { // not a plain append and trim after all
        beginResetModel();
        entries_ = fresh;
        endResetModel();
    }
}
