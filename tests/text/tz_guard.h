#pragma once

#include <QByteArray>
#include <cstdlib>
#include <ctime>

// Pins the process's local time zone (TZ) for the lifetime of the guard.
class TzGuard {
public:
    explicit TzGuard(const char* zone)
        : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TzGuard() {
        if (had_) {
            qputenv("TZ", old_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    TzGuard(const TzGuard&) = delete;
    TzGuard& operator=(const TzGuard&) = delete;

private:
    bool had_;
    QByteArray old_;
};
