#include "sm_app_service_backend.h"

#import <Foundation/Foundation.h>
#import <ServiceManagement/ServiceManagement.h>

#include <QString>

bool SmAppServiceBackend::isSupported() const {
    if (@available(macOS 13.0, *)) {
        return true;
    }
    return false;
}

LoginItemStatus SmAppServiceBackend::status() const {
    if (@available(macOS 13.0, *)) {
        switch (SMAppService.mainAppService.status) {
        case SMAppServiceStatusEnabled:
            return LoginItemStatus::enabled;
        case SMAppServiceStatusRequiresApproval:
            return LoginItemStatus::requiresApproval;
        case SMAppServiceStatusNotFound:
            return LoginItemStatus::notFound;
        case SMAppServiceStatusNotRegistered:
        default:
            return LoginItemStatus::notRegistered;
        }
    }
    return LoginItemStatus::notRegistered;
}

namespace {

void check(BOOL ok, NSError* error) {
    if (!ok) {
        throw LoginItemError(error ? QString::fromNSString(error.localizedDescription)
                                   : QStringLiteral("The login item could not be changed."));
    }
}

} // namespace

void SmAppServiceBackend::registerItem() {
    if (@available(macOS 13.0, *)) {
        NSError* error = nil;
        check([SMAppService.mainAppService registerAndReturnError:&error], error);
    }
}

void SmAppServiceBackend::unregisterItem() {
    if (@available(macOS 13.0, *)) {
        NSError* error = nil;
        check([SMAppService.mainAppService unregisterAndReturnError:&error], error);
    }
}
