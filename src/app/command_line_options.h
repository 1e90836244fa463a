#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for, read with QCommandLineParser and nothing else done:
//
//   vigilo                              the desktop program
//   vigilo --background-round           one check round without a window
//   vigilo --list [--json]              the services and their status, as a table or JSON lines
//   vigilo --export incidents|logs      the incidents or the event log as CSV on stdout
//   vigilo --help | -h, --version
//
// Qt's own options for the desktop program (-platform, -style, -reverse, ...) are accepted and
// left to QApplication.
struct CommandLineRequest {
    enum class Action { desktop, help, version, backgroundRound, list, exportCsv };
    Action action = Action::desktop;
    bool json = false;  // --list as one JSON object per line
    QString exportKind; // "incidents" or "logs" for exportCsv
    QString error;      // not empty: the arguments are wrong (a message for "vigilo: <error>")
};

// arguments as main() received them, the program's name first.
CommandLineRequest parseCommandLine(const QStringList& arguments);

// The text of --help.
QString commandLineUsage();
