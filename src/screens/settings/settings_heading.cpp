/*
 * Registers the accessibility factory, then takes the name the style rules select by.
 */
#include "settings/settings_heading.h"

#include "settings/settings_accessibility.h"

SettingsHeading::SettingsHeading(QWidget* parent) : QLabel(parent) {
    installSettingsAccessibility();
    setObjectName(QStringLiteral("SettingsHeading"));
}
