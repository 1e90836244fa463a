#pragma once

class FileSaveDialog;
class LaunchAtLogin;
class MonitorEngine;
class ScreenNavigator;

// What the pages need from the program: the engine, the navigator for screens pushed over the
// shell, and the desktop services a page uses (null where a test or a platform has none).
struct ScreenContext {
    MonitorEngine& engine;
    ScreenNavigator& navigator;
    LaunchAtLogin* launchAtLogin = nullptr;
    FileSaveDialog* fileSaveDialog = nullptr;
};
