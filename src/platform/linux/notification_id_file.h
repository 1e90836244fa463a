#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// The file in which processes share the notification server's ids per key:
// {"bus": <bus id>, "server": <server's unique name>, "ids": {<key>: <id>, ...}}.
// Reads it for the server now running: nothing when the file is not valid JSON or belongs to
// another bus or server instance (its ids would name someone else's notifications); otherwise
// the ids, keeping only those a server can have given (1 to 2^32 - 1).
std::optional<QHash<QString, uint>>
readNotificationIds(const QByteArray& saved, const QString& busId, const QString& server);
