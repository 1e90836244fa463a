#pragma once

#include "login_item_backend.h"
#include "method_channel.h"
#include <memory>

// The host's side of the launch-at-login channel ("com.orvane.vigilo/autostart"):
//   "isEnabled"  → whether the login item is enabled;
//   "setEnabled" with a map {"enabled": bool} → registers or unregisters, then answers whether
//                   the item is enabled now;
//   any other method → not implemented.
// Errors: "unsupported_macos_version" for every call where the system has no login-item service,
// "invalid_arguments" for a missing or non-boolean "enabled", "autostart_failed" with the
// system's description when (un)registering fails. Details are always empty.
MethodResult handleAutoStartCall(LoginItemBackend& backend, const QString& method,
                                 const QVariant& arguments);

// Installs the handler over the backend on the process's channel.
void installAutoStartChannel(std::shared_ptr<LoginItemBackend> backend);
