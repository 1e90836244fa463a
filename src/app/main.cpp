#include "command_line.h"
#include "vigilo_host.h"

int main(int argc, char** argv) {
    // --help, --version, --background-round and unknown options end here, before any window.
    if (const auto handled = handleCommandLine(argc, argv)) {
        return *handled;
    }
    return runDesktopProgram(argc, argv);
}
