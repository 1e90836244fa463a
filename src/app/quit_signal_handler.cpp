/*
 * Carries a signal from its handler to the event loop. onSignal writes to one end of a socket
 * pair; the notifier watches the other and calls onReadable, which emits quitRequested. The pair
 * is global because a signal handler gets no object, so only one QuitSignalHandler can work at a
 * time.
 */
#include "quit_signal_handler.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Terminate (the session ends), interrupt (Ctrl+C) and hang-up (the launching terminal closed).
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

int pipeEnds[2] = {-1, -1};

// write() may be called in a signal handler, unlike Qt functions.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

QuitSignalHandler::QuitSignalHandler(QObject* parent) : QObject(parent) {
    // Non-blocking, so the handler can't stall and the loop in onReadable ends once the pair is
    // empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignalHandler::onReadable);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kQuitSignals) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        // A signal ignored at launch stays ignored: `nohup vigilo` means to outlive the terminal.
        if (previous.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

QuitSignalHandler::~QuitSignalHandler() {
    for (const int signal : kQuitSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        // Leaves ignored signals and handlers installed by others alone.
        if (current.sa_handler == onSignal) {
            std::signal(signal, SIG_DFL);
        }
    }
}

void QuitSignalHandler::onReadable() {
    char buffer[16];
    // Three signals before the loop runs give one quitRequested.
    while (::read(pipeEnds[1], buffer, sizeof buffer) > 0) {
    }
    emit quitRequested();
}
