#pragma once

#include <QString>

// Style rules of the settings page, its dialog and the information pages, in the colours of the
// active scheme: subdued secondary lines, error lines, section titles, tonal and text buttons.
// Widgets apply it to themselves and again when the palette changes.
QString settingsStyleSheet();
