#pragma once

#include "color_scheme.h"

// The colour scheme of the theme on screen, for widgets that paint themselves. Light until a
// theme is applied.
const ColorScheme& activeColorScheme();
void setActiveColorScheme(const ColorScheme& scheme);
