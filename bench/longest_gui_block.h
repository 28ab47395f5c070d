#pragma once
// How long the GUI thread worked without turning its event loop while `run` drove it: a
// zero-interval timer ticks on every loop turn, and the longest gap between two ticks, or between
// the last tick and the end of `run` (work done after its loop stopped turning, such as reading a
// finished reply), is measured in the GUI thread's own CPU time (on a loaded machine it may wait
// for a core, which blocks nothing). In nanoseconds.
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <ctime>

// The calling thread's CPU time, in nanoseconds.
inline qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

template<class Run>
qint64 longestGuiBlockNs(Run &&run)
{
    const auto threadNs = threadCpuNs;
    qint64 lastTick = threadNs();
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = threadNs();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    ticker.start();
    run();
    ticker.stop();
    return std::max(longest, threadNs() - lastTick);
}
