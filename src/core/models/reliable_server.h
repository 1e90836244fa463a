#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// A reference server for the Internet verdict.
struct ReliableServer {
    QString host;
    int port = 53;

    QString key() const { return host + QLatin1Char(':') + QString::number(port); }
    // 1.1.1.1, 8.8.8.8 and 9.9.9.9 on port 53, in this order.
    static QList<ReliableServer> defaults();

    static ReliableServer fromJson(const Json& object); // throws JsonReadError
    Json toJson() const;
    bool operator==(const ReliableServer&) const = default;
};
