/*
 * Leaves footprints in a ring at even intervals and draws a ribbon from the object's present place
 * back through them, newest first.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace engine {

REGISTER(TrailRenderer, seconds, Clear);

TrailRenderer::TrailRenderer() {
    taper = Curve::Linear(1, 0);
    alpha = Curve::Linear(1, 0);
}

void TrailRenderer::OnActivated() {
    RibbonRenderer::OnActivated();
    Clear();
}

void TrailRenderer::OnAfterFrame() {
    const double now = Time::Now();
    if (m_count > 0 && now < m_nextTime) return;
    m_footprints[m_count++ % kFootprints] = {Position(), now};
    // Twelve footprints span eleven gaps, so the ring reaches back about `seconds`.
    m_nextTime = now + seconds / (kFootprints - 1);
}

void TrailRenderer::Draw(DrawList& list) const {
    std::vector<Station> stations{{Position(), 0}};
    for (int i = m_count - 1; i >= std::max(m_count - kFootprints, 0) && stations.back().along < 1; --i) {
        const Footprint& footprint = m_footprints[i % kFootprints];
        const Station newer = stations.back();
        if (footprint.position == newer.position) continue;
        const float age = static_cast<float>(Time::Now() - footprint.time) / seconds;
        // The stretch that crosses the end is cut there: between ages 0.9 and 1.1 half is kept,
        // and the last station lies at exactly 1.
        const float kept = age > 1 ? Math::InverseLerp(newer.along, age, 1) : 1;
        stations.push_back({Vec3::Lerp(newer.position, footprint.position, kept), std::min(age, 1.0f)});
    }
    DrawRibbon(list, stations);
}

} // namespace engine
