#pragma once

#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// Helpers for tests that talk to the real session bus and a real notification server.
namespace session_tools {

// Runs a command to its end and returns its standard output ("" if it could not run).
QString run(const QString& program, const QStringList& args, int timeoutMs = 5000);

// Spins the event loop until done() holds or timeoutMs passes; returns done().
bool spinUntil(const std::function<bool()>& done, int timeoutMs = 5000);

bool notificationServerPresent();

struct ShownNotification {
    QString appName;
    QString summary;
    QString body;
};

// dunst through dunstctl.
int dunstCount(const QString& which); // "displayed", "waiting" or "history"
// Closes every standing notification (moving it into the history) and returns the history,
// newest first.
QList<ShownNotification> dunstCloseAllAndReadHistory();

// A dunst process with the test configuration, owning org.freedesktop.Notifications.
class DunstServer {
public:
    DunstServer();
    ~DunstServer();
    bool running() const { return running_; }

private:
    QProcess process_;
    bool running_ = false;
};

// A bus of its own with no services and no activation: nobody answers notifications there.
class EmptyBus {
public:
    EmptyBus();
    ~EmptyBus();
    QString address() const { return address_; }

private:
    QProcess process_;
    QString address_;
    QString configPath_;
};

} // namespace session_tools
