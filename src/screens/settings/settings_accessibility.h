#pragma once

// Roles the settings widgets need beyond Qt's defaults: section titles are headings, and a
// toggle switch is a check box named by its row's title (so it reads its label and its state).
// Idempotent.
void installSettingsAccessibility();
