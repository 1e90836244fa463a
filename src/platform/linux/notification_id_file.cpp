/*
 * Parses the shared id file, accepting its ids only after bus and server both match.
 */
#include "notification_id_file.h"

#include <QJsonDocument>
#include <QJsonObject>

std::optional<QHash<QString, uint>>
readNotificationIds(const QByteArray& saved, const QString& busId, const QString& server) {
    const QJsonObject file = QJsonDocument::fromJson(saved).object();
    if (file.value(QStringLiteral("bus")).toString() != busId ||
        file.value(QStringLiteral("server")).toString() != server) {
        return std::nullopt;
    }
    QHash<QString, uint> ids;
    const QJsonObject stored = file.value(QStringLiteral("ids")).toObject();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        // Read as 64 bits so that 4294967296 is seen as too large and dropped instead of wrapping
        // to 0. Values that are not integers become 0 and are dropped too.
        const qint64 value = it.value().toInteger(0);
        if (value > 0 && value <= 0xFFFFFFFFll) {
            ids.insert(it.key(), static_cast<uint>(value));
        }
    }
    return ids;
}
