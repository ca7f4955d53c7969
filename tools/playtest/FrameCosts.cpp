#include "playtest/FrameCosts.h"

#include <algorithm>
#include <ctime>

namespace playtest {
namespace {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

} // namespace

void FrameCosts::Begin() {
    m_begunMs = ThreadMilliseconds();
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
    slowestMs = std::max(slowestMs, cost);
}

} // namespace playtest
