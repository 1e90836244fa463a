/*
 * Reads and changes the login-item registration through a backend and reports the outcome as a
 * value, turning the backend's standard exceptions from a change into failures. Both public calls
 * first pass through unavailable, which guards the backend pointer. A change is followed by a
 * fresh status read, so the answer reflects the system and not the request.
 */
#include "launch_at_login.h"

#include <exception>

LaunchAtLoginResult LaunchAtLoginResult::failure(LaunchAtLoginError error, QString message) {
    return {false, error, std::move(message)};
}

QString LaunchAtLoginResult::codeOf(LaunchAtLoginError error) {
    switch (error) {
    case LaunchAtLoginError::invalidArguments:
        return QStringLiteral("invalid_arguments");
    case LaunchAtLoginError::autostartFailed:
        return QStringLiteral("autostart_failed");
    case LaunchAtLoginError::unsupportedSystemVersion:
        return QStringLiteral("unsupported_macos_version");
    case LaunchAtLoginError::notImplemented:
        break;
    }
    return QStringLiteral("not_implemented");
}

LaunchAtLogin::LaunchAtLogin(std::shared_ptr<LoginItemBackend> backend)
    : backend_(std::move(backend)) {}

// An empty optional means the call may go on; a filled one is the failure to return as it stands.
// The null test has to come first, since isSupported is called through the pointer.
std::optional<LaunchAtLoginResult> LaunchAtLogin::unavailable() const {
    if (!backend_) {
        return LaunchAtLoginResult::failure(LaunchAtLoginError::notImplemented, {});
    }
    if (!backend_->isSupported()) {
        return LaunchAtLoginResult::failure(
            LaunchAtLoginError::unsupportedSystemVersion,
            QStringLiteral("Automatic startup requires macOS 13 or newer."));
    }
    return std::nullopt;
}

LaunchAtLoginResult LaunchAtLogin::isEnabled() const {
    if (const auto refused = unavailable()) {
        return *refused;
    }
    return LaunchAtLoginResult::success(backend_->status() == LoginItemStatus::enabled);
}

LaunchAtLoginResult LaunchAtLogin::setEnabled(bool enabled) {
    if (const auto refused = unavailable()) {
        return *refused;
    }
    try {
        if (enabled) {
            backend_->registerItem();
        } else {
            backend_->unregisterItem();
        }
    } catch (const LoginItemError& error) {
        // LoginItemError derives from std::exception, so its handler must stay first; otherwise
        // the general one would catch it and take the text from what() instead of the QString it
        // carries.
        return LaunchAtLoginResult::failure(LaunchAtLoginError::autostartFailed, error.message);
    } catch (const std::exception& error) {
        // Any other failure of the login-item service is a failed change all the same.
        return LaunchAtLoginResult::failure(LaunchAtLoginError::autostartFailed,
                                            QString::fromLocal8Bit(error.what()));
    }
    // A successful call need not mean enabled: after setEnabled(true) with the status
    // requiresApproval, ok() is true and enabled is false.
    return LaunchAtLoginResult::success(backend_->status() == LoginItemStatus::enabled);
}
