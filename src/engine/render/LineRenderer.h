#pragma once

#include "engine/render/RibbonRenderer.h"

namespace engine {

/// A line through points: an aiming ray, a beam, or with `jitter` a bolt of lightning.
class LineRenderer final : public RibbonRenderer {
    COMPONENT(LineRenderer, RibbonRenderer);

public:
    /// In the world, unless the line is `local`.
    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> through) { points = std::move(through); }
    /// Adds points as far as `index`, if there are fewer.
    void SetPoint(int index, Vec3 point);

    void Draw(DrawList& list) const override;

private:
    std::vector<Vec3> points;
    bool local = false;
    /// How far it zigzags to the sides, flickering.
    float jitter = 0;
};

} // namespace engine
