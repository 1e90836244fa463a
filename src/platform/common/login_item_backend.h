#pragma once

#include <QString>
#include <stdexcept>

// Registration state of the application as a login item.
enum class LoginItemStatus {
    notRegistered,
    enabled,
    // Registered, but the system waits for the user's approval.
    requiresApproval,
    notFound,
};

// A failed registration or unregistration; the message is the system's description.
class LoginItemError : public std::runtime_error {
public:
    explicit LoginItemError(const QString& message)
        : std::runtime_error(message.toStdString()), message(message) {}
    QString message;
};

// The system's login-item service for this application.
class LoginItemBackend {
public:
    virtual ~LoginItemBackend() = default;
    // False where the system offers no login-item service to this program (macOS 12).
    virtual bool isSupported() const { return true; }
    virtual LoginItemStatus status() const = 0;
    // Both throw LoginItemError.
    virtual void registerItem() = 0;
    virtual void unregisterItem() = 0;
};
