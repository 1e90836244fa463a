#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What every section gets: the service counts to measure (each section has its own unless
// --sizes names them) and how many checks to aim for per measurement (rounds are repeated until
// at least that many checks were made).
struct BenchConfig {
    std::vector<int> sizes; // empty: each section's own
    int minChecks = 30'000;
    int minRounds = 3;
    std::vector<int> sizesOr(std::vector<int> defaults) const {
        return sizes.empty() ? defaults : sizes;
    }
};

// CPU time of this process (user + system), in ns.
qint64 processCpuNs();
// The user-space part of it, in ns.
qint64 processUserNs();
// Resident memory of this process, in bytes.
qint64 residentBytes();
// Bytes allocated on the heap and not freed (malloc's own count): unlike the resident size, it
// also grows when freed memory of an earlier measurement is reused.
qint64 heapBytes();
// Bytes this process passed to write calls so far (files, sockets, pipes: /proc/self/io wchar).
qint64 writtenBytes();

class VirtualClock;
// Waits on the event loop without spinning (as the bare loop blocks in epoll_wait), so that only
// the work itself is counted as CPU time. A virtual clock, when given, runs its due timers as a
// real one would.
bool waitFor(const std::function<bool()>& done, VirtualClock* clock = nullptr,
             int guardMs = 600'000);

// The longest time the event loop went without turning while it runs: a precise 1 ms timer
// notes the largest gap between its turns.
class StallMeter {
public:
    StallMeter();
    ~StallMeter();
    void reset();
    double longestMs() const;

private:
    struct Private;
    Private* d;
};

// Runs the Qt event loop until done() or the guard runs out; false on the guard.
bool runEventLoopUntil(const std::function<bool()>& done, int guardMs = 600'000);

// CPU and wall time of a piece of work.
struct Measurement {
    qint64 cpuNs = 0;
    qint64 userNs = 0; // the part of cpuNs spent outside the kernel
    qint64 wallNs = 0;
    qint64 checks = 0;
    double cpuUsPerCheck() const { return checks ? cpuNs / 1000.0 / checks : 0; }
    double userUsPerCheck() const { return checks ? userNs / 1000.0 / checks : 0; }
    Measurement& operator+=(const Measurement& other) {
        cpuNs += other.cpuNs;
        userNs += other.userNs;
        wallNs += other.wallNs;
        checks += other.checks;
        return *this;
    }
};
Measurement measure(const std::function<qint64()>& work); // work returns its number of checks

// Rounds needed for n services to reach config.minChecks.
int roundsFor(const BenchConfig& config, int services);

// A fixed-width table printed row by row.
class BenchTable {
public:
    explicit BenchTable(QStringList headers);
    void row(const QStringList& cells);

private:
    QList<int> widths_;
};

QString fixed(double value, int decimals = 1);
