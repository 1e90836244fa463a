/*
 * Declares the German text class, whose member declarations come from an include.
 */
#pragma once

#include "l10n/app_localizations.h"

class AppLocalizationsDe : public AppLocalizations {
public:
#include "l10n/app_localizations_overrides.inc"
};
