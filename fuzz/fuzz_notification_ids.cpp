// The notification-id file that processes share: whatever it holds, reading it never crashes,
// only a file of the running server gives ids, and every id given is one a server can have given.

#include "notification_id_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto ids = readNotificationIds(bytes, QStringLiteral("bus-1"), QStringLiteral(":1.42"));
    if (!ids) {
        return 0;
    }
    for (const uint id : *ids) {
        if (id == 0) {
            std::abort();
        }
    }
    // The same file is another server's for any other server name.
    if (readNotificationIds(bytes, QStringLiteral("bus-1"), QStringLiteral(":1.43"))) {
        std::abort();
    }
    return 0;
}
