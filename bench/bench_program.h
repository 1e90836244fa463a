#pragma once

#include "models/enums.h"
#include "probe/tcp_port_checker.h"
#include <functional>
#include <memory>
#include <vector>

class Clock;
class KeyValueStore;
class MonitorEngine;
class QMainWindow;
class VirtualClock;

// A store file holding n services on 127.0.0.1 at the given ports (checked every
// intervalSeconds) and settings whose one reference server is the loopback listener at
// referencePort (never the public servers).
std::shared_ptr<KeyValueStore> benchStore(const QString& path, const std::vector<int>& ports,
                                          int referencePort, int intervalSeconds = 30);

// The engine over a store, as the desktop program builds it. With the application root, also
// what the desktop program puts around it: the main window (shown, offscreen) with the
// application root in it, and listeners on the engine's notification requests, counted here
// instead of shown (no notification server in the bench).
class BenchProgram {
public:
    BenchProgram(std::shared_ptr<KeyValueStore> store, std::shared_ptr<Clock> clock,
                 std::shared_ptr<TcpPortChecker> checker, bool withRoot);
    ~BenchProgram();
    MonitorEngine& engine() { return *engine_; }
    qint64 notifications() const { return notifications_; }

private:
    std::unique_ptr<MonitorEngine> engine_;
    std::unique_ptr<QMainWindow> window_;
    qint64 notifications_ = 0;
};

// Number of the engine's services whose settled status is `status`.
int servicesIn(const MonitorEngine& engine, ServiceStatus status);
