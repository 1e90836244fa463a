// The --background-round entry of the program, with its probes printed for the tests.
#include "command_line.h"
#include "logging_port_checker.h"
#include "probe/tcp_port_checker.h"

#include <cstdio>

int main(int argc, char** argv) {
    const auto handled = handleCommandLine(argc, argv, [](BackgroundRoundParts& parts) {
        parts.checker = std::make_shared<LoggingPortChecker>(
            "round", std::make_shared<TcpPortChecker>(parts.clock));
    });
    if (!handled) {
        std::printf("desktop program would start\n");
        return 3;
    }
    return *handled;
}
