/*
 * Runs child processes for the tests and holds open a loopback port on which connection attempts
 * stall. The waits are polling loops: each turn reads the child's output, then gives this
 * process's event loop and the child short slices of time, until a match, the child's exit or the
 * deadline. Output reaches callers through one growing list of whole lines, which later waits
 * search again from the start.
 */
#include "process_tools.h"

#include "accept_queue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LineProcess::LineProcess(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env) {
    process_.setProcessEnvironment(env);
    process_.start(program, args);
    process_.waitForStarted(5000);
}

LineProcess::~LineProcess() {
    // Ends a child that is still running, for example after a failed assertion left the test
    // early, and gives it up to three seconds to be gone before process_ is destroyed.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

// Moves complete lines from the pipe to lines_ and keeps the rest in pending_: "ab\ncd" adds "ab"
// and holds "cd" until its newline arrives. Decoding whole lines only means that a UTF-8 character
// split between two reads stays intact.
void LineProcess::collect() {
    pending_ += process_.readAllStandardOutput();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        lines_.append(QString::fromUtf8(pending_.left(end)));
        pending_.remove(0, end + 1);
    }
}

const QStringList& LineProcess::lines() {
    collect();
    return lines_;
}

bool LineProcess::waitForLine(const std::function<bool(const QString&)>& match, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // Starts at zero on each call, so a line that came before the call matches at once, and one
    // line can satisfy several waits.
    qsizetype seen = 0;
    for (;;) {
        collect();
        for (; seen < lines_.size(); ++seen) {
            if (match(lines_[seen]))
                return true;
        }
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
            // The child may have printed its last lines and exited after the read above, so read
            // once more before giving up.
            collect();
            for (; seen < lines_.size(); ++seen) {
                if (match(lines_[seen]))
                    return true;
            }
            return false;
        }
        // The test's own listeners need the event loop too.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process_.waitForReadyRead(20);
    }
}

bool LineProcess::waitForLineStartingWith(const QString& prefix, int timeoutMs) {
    return waitForLine([&](const QString& line) { return line.startsWith(prefix); }, timeoutMs);
}

bool LineProcess::waitForExit(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (process_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process_.waitForFinished(20);
    }
    collect();
    return process_.state() == QProcess::NotRunning;
}

StalledListener::StalledListener() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 in the zeroed address lets the kernel pick a free port, which getsockname then reads
    // back. If a call fails, port_ stays 0, and callers must check for that.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 0) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    // Fill the accept queue; nobody ever accepts, so later handshakes go unanswered.
    for (int i = 0; i < 2; ++i) {
        // Non-blocking, because a connect that gets no answer would hold up the constructor.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers_.push_back(fd);
    }
    // The fillers' handshakes complete in the kernel; then later ones go unanswered.
    (void)QTest::qWaitFor([this] { return acceptQueueFull(listener_); }, 5000);
}

StalledListener::~StalledListener() {
    for (int fd : fillers_)
        ::close(fd);
    if (listener_ >= 0)
        ::close(listener_);
}

QProcessEnvironment isolatedEnvironment(const QString& dataHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/vigilo-test-bus"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // LC_ALL outranks LANG and the other LC_ variables, so the tester's own locale does not change
    // the child's output.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LANG"));
    return env;
}
