#pragma once

#include "clock/virtual_clock.h"
#include "fake_port_checker.h"
#include "models/app_settings.h"
#include "models/service_config.h"
#include <memory>

// Virtual time and a scripted port checker for which two loopback reference servers and the
// services answer: the common ground of the engine and background-round fixtures.
class ScriptedNetwork {
protected:
    static constexpr const char* kHost = "127.0.0.1";
    static constexpr const char* kRefHost = kHost;
    static constexpr int kRefA = 5301;
    static constexpr int kRefB = 5302;

    // Default settings with the two reference servers.
    static AppSettings testSettings() {
        AppSettings s;
        s.reliableServers = {ReliableServer{kRefHost, kRefA}, ReliableServer{kRefHost, kRefB}};
        return s;
    }
    static ServiceConfig service(const QString& id, int port, const QString& name = "Web") {
        ServiceConfig c;
        c.id = id;
        c.name = name;
        c.host = kHost;
        c.port = port;
        return c;
    }

    void setInternet(bool online) {
        const CheckResult r = online ? FakePortChecker::ok() : FakePortChecker::refused();
        checker->setResult(kRefHost, kRefA, r);
        checker->setResult(kRefHost, kRefB, r);
    }
    void setService(int port, bool up) {
        checker->setResult(kHost, port, up ? FakePortChecker::ok(7) : FakePortChecker::refused());
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<FakePortChecker> checker = std::make_shared<FakePortChecker>(clock);
};
