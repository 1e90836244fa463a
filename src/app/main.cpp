#include "command_line.h"
#include "display_check.h"
#include "vigilo_host.h"

int main(int argc, char** argv) {
    // --help, --version, --background-round and unknown options end here, before any window.
    if (const auto handled = handleCommandLine(argc, argv)) {
        return *handled;
    }
    if (const auto refused = refuseWithoutGraphicalSession()) {
        return *refused;
    }
    return runDesktopProgram(argc, argv);
}
