#pragma once

#include <array>

#include "engine/render/RibbonRenderer.h"

namespace engine {

/// A ribbon along the way its object has come, which by default narrows and fades to nothing. It starts afresh when the
/// object is activated.
class TrailRenderer final : public RibbonRenderer {
    COMPONENT(TrailRenderer, RibbonRenderer);

public:
    TrailRenderer();

    /// Forgets the way so far, as after a jump.
    void Clear() { m_count = 0; }

    void Draw(DrawList& list) const override;

protected:
    void OnActivated() override;
    void OnAfterFrame() override;

private:
    static constexpr int kFootprints = 12;

    struct Footprint {
        Vec3 position;
        double time;
    };

    /// How far back it reaches, in scaled seconds.
    float seconds = 0.2f;

    /// A ring, in which the latest is the one before `m_count`.
    std::array<Footprint, kFootprints> m_footprints{};
    int m_count = 0;
    double m_nextTime = 0;
};

} // namespace engine
