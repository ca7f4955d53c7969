#include "engine/platform/Resting.h"

#include <utility>

namespace engine {

bool Resting::ShouldDraw(double now, bool touched, int restingRate) {
    if (touched || restingRate <= 0 || !m_started) {
        m_quietSince = now;
        m_started = true;
    }
    const bool wasResting = std::exchange(m_resting, now - m_quietSince >= kQuietSeconds);
    if (!m_resting) return true;

    const double period = 1.0 / restingRate;
    // The first rested picture comes a period after the last one of the full rate.
    if (!wasResting) m_due = now + period;
    if (now < m_due) return false;
    m_due += period;
    // A late picture is not made up for.
    if (m_due <= now) m_due = now + period;
    return true;
}

} // namespace engine
