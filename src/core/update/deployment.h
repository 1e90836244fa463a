#pragma once

#include "update/maker_details.h"
#include <QString>

// The values a deployment of the program fixes at build time (CMake cache variables of the top
// CMakeLists.txt): the maker's website host (update check; empty: this build has none), the
// contact address of the settings page and the about-the-app text, and the maker's details.
struct Deployment {
    QString websiteHost;
    QString contactEmail;
    MakerDetails maker;

    static const Deployment& ofThisBuild();
};
