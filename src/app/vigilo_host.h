#pragma once

// Runs the desktop program after the command line was handled: single-instance guard, tray,
// notifications, engine, root, event loop. Returns the process's exit status.
int runDesktopProgram(int argc, char** argv);
