/*
 * Keeps one bucket of uses per address and refills it by arithmetic when it is asked, so no timer
 * runs. `Take` settles an address's bucket and spends from it, while `Wait` reads the same bucket
 * through `Refilled` and changes nothing.
 */
#include "services/backend/server/Allowance.h"

#include <algorithm>

namespace services {

using namespace engine;

double Allowance::Refilled(const Left& left, Date now) const {
    const auto full = static_cast<double>(m_rate.count);
    const double perSecond = full / m_rate.period.TotalSeconds();
    return std::min(full, left.count + std::max(0.0, (now - left.at).TotalSeconds()) * perSecond);
}

Span Allowance::Wait(const std::string& address, Date now) const {
    const auto found = m_left.find(address);
    if (m_rate.count <= 0 || found == m_left.end()) return {};
    const double missing = 1 - Refilled(found->second, now);
    // With 60 a minute and 0.25 left, 0.75 is missing, which comes back in 0.75 * 60 / 60 = 0.75
    // seconds.
    return Span::FromSeconds(std::max(0.0, missing) * m_rate.period.TotalSeconds() / m_rate.count);
}

bool Allowance::Take(const std::string& address, Date now) {
    if (m_rate.count <= 0 || address.empty()) return true;
    const auto full = static_cast<double>(m_rate.count);
    const auto refilled = [&](const Left& left) { return Refilled(left, now); };

    if (m_left.size() >= m_sweepAt) {
        // A full bucket equals having none, as a new address starts full, so dropping it loses
        // nothing. Doubling the threshold keeps a map of busy addresses from being swept at every
        // call.
        std::erase_if(m_left, [&](const auto& entry) { return refilled(entry.second) >= full; });
        m_sweepAt = std::max(m_sweepAt, 2 * m_left.size());
    }
    const auto [found, added] = m_left.try_emplace(address, Left{full, now});
    Left& left = found->second;
    left = {refilled(left), now};
    if (left.count < 1) return false;
    left.count -= 1;
    return true;
}

} // namespace services
