#pragma once

#include "update/app_version.h"
#include "update/release_info.h"

// What an update check found: the installed version and the website's newest release.
struct UpdateCheckResult {
    AppVersion installed;
    ReleaseInfo release;

    bool updateAvailable() const { return release.version.compareTo(installed) > 0; }
};
