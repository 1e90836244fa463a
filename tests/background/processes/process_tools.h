#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

// A child process whose output lines are collected as they arrive.
class LineProcess {
public:
    LineProcess(const QString& program, const QStringList& args, const QProcessEnvironment& env);
    ~LineProcess();

    // Spins the event loop until a line satisfies the predicate (true) or timeoutMs passes.
    bool waitForLine(const std::function<bool(const QString&)>& match, int timeoutMs);
    bool waitForLineStartingWith(const QString& prefix, int timeoutMs);
    bool waitForExit(int timeoutMs);
    void closeInput() { process_.closeWriteChannel(); }

    const QStringList& lines();
    QString errorOutput() { return QString::fromUtf8(process_.readAllStandardError()); }
    int exitCode() const { return process_.exitCode(); }
    bool exited() const { return process_.state() == QProcess::NotRunning; }
    qint64 processId() const { return process_.processId(); }

private:
    void collect();

    QProcess process_;
    QByteArray pending_;
    QStringList lines_;
};

// A loopback port whose accept queue is full: connection attempts neither succeed nor fail until
// the prober's own time-out. Makes a probe take a known, real time.
class StalledListener {
public:
    StalledListener();
    ~StalledListener();
    int port() const { return port_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

// Everything a run of the program needs to stay inside a temporary folder and off the desktop:
// XDG_DATA_HOME moved there, no session bus, no language.
QProcessEnvironment isolatedEnvironment(const QString& dataHome);
