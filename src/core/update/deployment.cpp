/*
 * Turns the build-time macros into one Deployment object that all callers of ofThisBuild share.
 */
#include "update/deployment.h"

#include "deployment_values.h"

const Deployment& Deployment::ofThisBuild() {
    // The static local is filled once, on the first call, even when threads race for it; the
    // returned reference stays valid until the program's static objects are destroyed.
    static const Deployment deployment = [] {
        Deployment d;
        d.websiteHost = QStringLiteral(VIGILO_WEBSITE_HOST).trimmed();
        d.contactEmail = QStringLiteral(VIGILO_CONTACT_EMAIL).trimmed();
        d.maker.organisation = QStringLiteral(VIGILO_MAKER_ORGANISATION);
        d.maker.author = QStringLiteral(VIGILO_MAKER_AUTHOR);
        d.maker.email = QStringLiteral(VIGILO_MAKER_EMAIL);
        d.maker.phone = QStringLiteral(VIGILO_MAKER_PHONE);
        d.maker.countryByLanguage = {
            {QStringLiteral("de"), QStringLiteral(VIGILO_MAKER_COUNTRY_DE)},
            {QStringLiteral("en"), QStringLiteral(VIGILO_MAKER_COUNTRY_EN)},
            {QStringLiteral("es"), QStringLiteral(VIGILO_MAKER_COUNTRY_ES)},
            {QStringLiteral("pl"), QStringLiteral(VIGILO_MAKER_COUNTRY_PL)},
        };
        return d;
    }();
    return deployment;
}
