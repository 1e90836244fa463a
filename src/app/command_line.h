#pragma once

#include <functional>
#include <memory>
#include <optional>

class Clock;
class KeyValueStore;
class NotificationBackend;
class PortChecker;

// The program's command line (parsed in command_line_options.h), handled in main() before any
// QGuiApplication exists:
//
//   vigilo                          starts the desktop program (handleCommandLine returns nullopt)
//   vigilo --background-round       one background check round without any window, then exit
//   vigilo --list [--json]          the services and their status, read-only, no display needed
//   vigilo --export incidents|logs  the CSV of the incidents or the event log on stdout
//   vigilo --help | -h              usage on stdout, exit 0
//   vigilo --version                "vigilo <version>" on stdout, exit 0
//
// Anything else is an error: one message on stderr and exit status 2. Qt's own single-dash
// options for the desktop program (-platform, -style, -display, ...) are left to QApplication.
//
// Call it first thing in main():
//     if (const auto handled = handleCommandLine(argc, argv))
//         return *handled;
std::optional<int> handleCommandLine(int argc, char** argv);

// What --background-round runs on. The program uses the defaults: the SQLite store at
// SqliteKeyValueStore::defaultPath(), systemClock(), TcpPortChecker and the desktop's
// notification server. Tests replace parts through the customizer.
struct BackgroundRoundParts {
    std::shared_ptr<KeyValueStore> store;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<PortChecker> checker;
    std::shared_ptr<NotificationBackend> notifications;
};
using BackgroundRoundCustomizer = std::function<void(BackgroundRoundParts&)>;

std::optional<int> handleCommandLine(int argc, char** argv,
                                     const BackgroundRoundCustomizer& customize);

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRoundFailed = 1;
inline constexpr int kExitUsage = 2;
