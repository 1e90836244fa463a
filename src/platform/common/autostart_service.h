#pragma once

#include <qcoro/qcorotask.h>

inline constexpr const char* kAutoStartChannelName = "com.orvane.vigilo/autostart";

enum class AutoStartState {
    // Registered and active as a login item.
    enabled,
    // Anything else, including a registration that waits for the user's approval.
    disabled,
};

// Launch at login, as the application logic sees it: two calls over the host's channel. The
// registration is not stored by the application; the system's is the only truth. Every
// failure of the channel (an error answer, no handler) reaches the caller as an exception.
class AutoStartService {
public:
    AutoStartService() = delete;

    static QCoro::Task<bool> isEnabled();
    static QCoro::Task<bool> setEnabled(bool enabled);
    static QCoro::Task<AutoStartState> readState();
    // Changes the registration, then reads the state again; setEnabled's own answer is unused.
    static QCoro::Task<AutoStartState> requestState(bool enabled);
};
