#pragma once

#include <span>

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What lines and trails share: a band whose width and opacity change from its start, 0, to its end, 1.
class RibbonRenderer : public Renderer {
    COMPONENT(RibbonRenderer, Renderer);

public:
    /// In world units.
    float Width() const { return width; }
    void SetWidth(float units) { width = units; }

protected:
    struct Station {
        Vec3 position;
        /// From 0 to 1.
        float along;
    };

    void DrawRibbon(DrawList& list, std::span<const Station> stations) const;

    /// These multiply the width and the opacity.
    Curve taper = Curve::Constant(1);
    Curve alpha = Curve::Constant(1);

private:
    float width = 1;
    /// The width of a white band down the middle, as a share of the whole.
    float core = 0;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float additive = 0;
    /// Whether its edges fade.
    bool soft = true;
    /// Whether it lies level, under what stands on the ground, instead of facing the camera.
    bool flat = false;
};

} // namespace engine
