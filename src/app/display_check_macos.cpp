#include "display_check.h"

// A program started on macOS always has the window server.
bool graphicalSessionAvailable() {
    return true;
}

std::optional<int> refuseWithoutGraphicalSession() {
    return std::nullopt;
}
