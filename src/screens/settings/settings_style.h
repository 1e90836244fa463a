#pragma once

#include <QString>
#include <functional>

class QEvent;
class QWidget;

// Style rules of the settings page, its dialog and the information pages, in the colours of the
// active scheme: subdued secondary lines, error lines, section titles, tonal and text buttons.
// Widgets apply it to themselves and again when the palette changes.
QString settingsStyleSheet();

// On a palette change of `widget`: applies the style sheet again (if it changed) and then
// `repaint` (icons drawn in the scheme's colours), once the application has finished restyling.
void restyleOnPaletteChange(QWidget* widget, const QEvent* event,
                            std::function<void()> repaint = {});
