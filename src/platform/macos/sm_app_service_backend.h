#pragma once

#include "login_item_backend.h"

// Launch at login on macOS: the main application's SMAppService (macOS 13 or newer). On older
// systems isSupported() is false and the channel answers every call with the version error.
class SmAppServiceBackend : public LoginItemBackend {
public:
    bool isSupported() const override;
    LoginItemStatus status() const override;
    void registerItem() override;
    void unregisterItem() override;
};
