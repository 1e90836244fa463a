#pragma once

#include "login_item_backend.h"
#include <QString>
#include <memory>
#include <optional>

// Why a launch-at-login call failed.
enum class LaunchAtLoginError {
    invalidArguments,         // "invalid_arguments": the request was malformed
    autostartFailed,          // "autostart_failed": registering or unregistering failed
    unsupportedSystemVersion, // "unsupported_macos_version": the system has no login items
    notImplemented,           // this platform has no launch at login at all
};

// The answer of a launch-at-login call: whether the program is now registered and enabled, or
// why the call failed (with the system's description where it gave one).
struct LaunchAtLoginResult {
    bool enabled = false;
    std::optional<LaunchAtLoginError> error;
    QString message;

    bool ok() const { return !error; }
    static LaunchAtLoginResult success(bool enabled) { return {enabled, std::nullopt, {}}; }
    static LaunchAtLoginResult failure(LaunchAtLoginError error, QString message);
    // The error's code as the program has always reported it ("autostart_failed", ...).
    static QString codeOf(LaunchAtLoginError error);
};

// Launch at login over the system's login-item service. The registration is not stored by the
// program: the system's is the only truth, read again on every call.
class LaunchAtLogin {
public:
    // backend null: the platform has none, every call answers notImplemented.
    explicit LaunchAtLogin(std::shared_ptr<LoginItemBackend> backend);

    // Whether the program is registered and enabled; a registration that waits for the user's
    // approval is not.
    LaunchAtLoginResult isEnabled() const;
    // Registers or unregisters, then answers whether the program is enabled now.
    LaunchAtLoginResult setEnabled(bool enabled);

private:
    std::optional<LaunchAtLoginResult> unavailable() const;

    std::shared_ptr<LoginItemBackend> backend_;
};
