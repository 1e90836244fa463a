#pragma once

#include <optional>

// Without a display Qt's platform plugin aborts with a hint to reinstall the program. Before any
// window is made, this says in one line that Vigilo needs a graphical session and what can be run
// without one; the returned exit status is non-zero. Nothing when a display is there (or a
// platform that needs none, such as offscreen, was chosen).
std::optional<int> refuseWithoutGraphicalSession();

// Whether the platform Qt would pick can show windows here.
bool graphicalSessionAvailable();
