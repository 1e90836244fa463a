#pragma once

#include <QString>

// The style of what the incidents and logs pages add to the application's style sheet: the
// empty message and the app bar's round icon buttons. Colours come from the palette, so the
// sheet follows the theme.
QString historyPageStyle();
