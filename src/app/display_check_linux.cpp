#include "display_check.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace {

bool x11DisplayReachable() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

bool waylandDisplayReachable() {
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        return false;
    }
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            return false;
        }
        name = runtime + '/' + name;
    }
    struct stat info {};
    return ::stat(name.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Whether the named platform plugin finds what it needs. Plugins that draw without a desktop
// (offscreen, minimal, vnc, eglfs, linuxfb ...) were chosen on purpose and are let through.
bool platformAvailable(const QByteArray& platform) {
    if (platform == "xcb") {
        return x11DisplayReachable();
    }
    if (platform.startsWith("wayland")) {
        return waylandDisplayReachable();
    }
    return true;
}

} // namespace

bool graphicalSessionAvailable() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        return x11DisplayReachable() || waylandDisplayReachable();
    }
    // A list of platforms to try in turn, each possibly with arguments after a colon.
    for (const QByteArray& entry : chosen.split(';')) {
        if (platformAvailable(entry.split(':').first().trimmed())) {
            return true;
        }
    }
    return false;
}

std::optional<int> refuseWithoutGraphicalSession() {
    if (graphicalSessionAvailable()) {
        return std::nullopt;
    }
    std::fputs("vigilo: Vigilo needs a graphical session (no display found); without one, "
               "'vigilo --list' shows the services and 'vigilo --background-round' checks them "
               "once (see 'vigilo --help')\n",
               stderr);
    return 1;
}
