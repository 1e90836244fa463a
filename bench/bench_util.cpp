/*
 * Measures CPU time, memory, written bytes and event loop gaps for the bench sections, and prints
 * their tables. The process figures are running totals or snapshots, so a caller reads them before
 * and after the work and subtracts, as measure() does for CPU time. The waiting functions turn the
 * Qt event loop on the calling thread until a condition holds or a guard time runs out.
 */
#include "bench_util.h"

#include "clock/virtual_clock.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

qint64 nsOf(const timeval& t) {
    // For example, 2 s and 500 µs give 2,000,000,000 + 500,000 = 2,000,500,000 ns.
    return qint64{t.tv_sec} * 1'000'000'000 + t.tv_usec * 1000;
}

} // namespace

// RUSAGE_SELF covers all threads of this process but not its children, so work done in a child
// process stays out of the figure.
qint64 processCpuNs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return nsOf(usage.ru_utime) + nsOf(usage.ru_stime);
}

qint64 processUserNs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return nsOf(usage.ru_utime);
}

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages: 2,560 pages of 4,096 bytes are
    // 10,485,760 bytes.
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

qint64 heapBytes() {
    const struct mallinfo2 info = ::mallinfo2();
    // Large blocks are mapped separately by malloc and appear only in hblkhd, so both counts are
    // needed.
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

qint64 writtenBytes() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

bool waitFor(const std::function<bool()>& done, VirtualClock* clock, int guardMs) {
    QTimer wake; // lets the guard be seen even when nothing else happens
    wake.start(250);
    const QDeadlineTimer guard(guardMs);
    // One turn of the virtual clock per turn of the loop, as a real clock's zero-delay timers
    // take turns with the other events; with virtual timers due the loop does not block.
    bool moreDue = false;
    while (!done() && !guard.hasExpired()) {
        QCoreApplication::processEvents(moreDue ? QEventLoop::AllEvents
                                                : QEventLoop::WaitForMoreEvents);
        if (clock)
            moreDue = clock->runDueOnce();
    }
    // Asked once more, so work that completes in the very turn in which the guard expires still
    // counts as done.
    return done();
}

struct StallMeter::Private {
    QTimer timer;
    QElapsedTimer sinceTurn;
    qint64 longestNs = 0;
};

StallMeter::StallMeter() : d(new Private) {
    d->timer.setTimerType(Qt::PreciseTimer);
    d->timer.setInterval(1);
    // The lambda holds the Private pointer, not the meter; the timer lives in that same object, so
    // no timeout can arrive after it is deleted.
    QObject::connect(&d->timer, &QTimer::timeout, [p = d] {
        p->longestNs = std::max(p->longestNs, p->sinceTurn.nsecsElapsed());
        p->sinceTurn.start();
    });
    reset();
    d->timer.start();
}

StallMeter::~StallMeter() {
    delete d;
}

void StallMeter::reset() {
    d->longestNs = 0;
    d->sinceTurn.start();
}

double StallMeter::longestMs() const {
    // Includes the gap still open: with a longest gap of 4 ms and 12 ms since the last timeout,
    // the answer is 12 ms.
    return std::max(d->longestNs, d->sinceTurn.nsecsElapsed()) / 1e6;
}

bool runEventLoopUntil(const std::function<bool()>& done, int guardMs) {
    QDeadlineTimer guard(guardMs);
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

Measurement measure(const std::function<qint64()>& work) {
    QElapsedTimer wall;
    const qint64 cpuBefore = processCpuNs();
    const qint64 userBefore = processUserNs();
    wall.start();
    Measurement m;
    m.checks = work();
    m.wallNs = wall.nsecsElapsed();
    m.cpuNs = processCpuNs() - cpuBefore;
    m.userNs = processUserNs() - userBefore;
    return m;
}

int roundsFor(const BenchConfig& config, int services) {
    // Rounds up: 30,000 checks over 7,000 services take 36,999 / 7,000 = 5 rounds, while 20,000
    // services need 2 and get the default minimum of 3.
    return std::max(config.minRounds, (config.minChecks + services - 1) / std::max(1, services));
}

BenchTable::BenchTable(QStringList headers) {
    for (const QString& h : headers)
        widths_ << std::max<int>(10, static_cast<int>(h.size()) + 2);
    // The widths must be filled before this call, since row() pads the headers with them too.
    row(headers);
}

void BenchTable::row(const QStringList& cells) {
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i)
        line += cells[i].rightJustified(i < widths_.size() ? widths_[i] : 10);
    std::printf("%s\n", qPrintable(line));
    // Shows each row as soon as it is measured, even when the output goes to a pipe.
    std::fflush(stdout);
}

QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}
