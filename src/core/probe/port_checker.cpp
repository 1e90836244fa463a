/*
 * Turns seconds into bounded milliseconds: 0 gives 1000, 90 gives 60000.
 */
#include "probe/port_checker.h"

#include <QtGlobal>

qint64 clampedConnectTimeoutMs(int connectTimeoutSeconds) {
    return qBound(1, connectTimeoutSeconds, 60) * qint64{1000};
}
