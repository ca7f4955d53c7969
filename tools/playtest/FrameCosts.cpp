#include "playtest/FrameCosts.h"

#include <algorithm>
#include <ctime>

#include <sys/resource.h>

namespace playtest {
namespace {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// What the kernel did for this thread: page faults, reclaiming memory, writing files.
double SystemMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_stime.tv_sec) * 1e3 + static_cast<double>(usage.ru_stime.tv_usec) / 1e3;
}

} // namespace

void FrameCosts::Begin() {
    m_begunMs = ThreadMilliseconds();
    m_begunSystemMs = SystemMilliseconds();
}

void FrameCosts::End() {
    const double cost = ThreadMilliseconds() - m_begunMs;
    if (m_loadFramesLeft > 0) {
        --m_loadFramesLeft;
        m_loadMs += cost;
        slowestLoadMs = std::max(slowestLoadMs, m_loadMs);
        return;
    }
    m_loadMs = 0;
    ++frames;
    totalMs += cost;
    if (cost > slowestMs) {
        slowestMs = cost;
        slowestSystemMs = SystemMilliseconds() - m_begunSystemMs;
    }
}

} // namespace playtest
