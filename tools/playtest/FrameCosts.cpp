/*
 * Measures the processor time that the calling thread spends between Begin and End, and keeps
 * totals, maxima and a breakdown of the slowest frame. Both calls must come from the same thread,
 * since the clock and the kernel's counters are read per thread. Frames that belong to a load are
 * summed apart and do not reach the ordinary statistics.
 */
#include "playtest/FrameCosts.h"

#include <algorithm>
#include <ctime>

#include <sys/resource.h>

namespace playtest {
namespace {

rusage ThreadUsage() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage;
}

/// What the kernel did for this thread: page faults, reclaiming memory, writing files.
double SystemMilliseconds(const rusage& usage) {
    return static_cast<double>(usage.ru_stime.tv_sec) * 1e3 + static_cast<double>(usage.ru_stime.tv_usec) / 1e3;
}

} // namespace

double FrameCosts::ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void FrameCosts::Begin() {
    m_begunMs = ThreadMilliseconds();
    m_begun = ThreadUsage();
}

void FrameCosts::End(const engine::Engine::StepArray& steps) {
    const double cost = ThreadMilliseconds() - m_begunMs;
    // The frames of one load add up until an ordinary frame resets the sum: 30 ms and then 50 ms
    // make slowestLoadMs at least 80.
    if (m_loadFramesLeft > 0) {
        --m_loadFramesLeft;
        m_loadMs += cost;
        slowestLoadMs = std::max(slowestLoadMs, m_loadMs);
        return;
    }
    m_loadMs = 0;
    ++frames;
    for (size_t i = 0; i < steps.size(); ++i) worstSteps[i] = std::max(worstSteps[i], steps[i]);
    totalMs += cost;
    if (cost > slowestMs) {
        slowestMs = cost;
        const rusage now = ThreadUsage();
        // The counters run since the thread began, so only the difference from Begin belongs to
        // this frame.
        slowestSystemMs = SystemMilliseconds(now) - SystemMilliseconds(m_begun);
        slowestFaults = now.ru_minflt + now.ru_majflt - m_begun.ru_minflt - m_begun.ru_majflt;
        slowestSwitches = now.ru_nvcsw + now.ru_nivcsw - m_begun.ru_nvcsw - m_begun.ru_nivcsw;
        slowestSteps = steps;
    }
}

} // namespace playtest
