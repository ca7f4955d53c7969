#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

/// Shakes every `CameraRig`. A shake dies down on unscaled time, so a pause does not freeze the view askew.
class ImpulseSource final : public Component {
    COMPONENT(ImpulseSource, Component);

public:
    /// Starts a shake, unless what is left of the last one is stronger.
    void Shake(float force);

    /// How far the view is thrown right and up in this frame, in world units.
    static Vec2 Displacement();

private:
    /// The first swing of a force of 1, in world units.
    float amplitude = 1.6f;
    float seconds = 0.35f;
    /// Swings a second.
    float frequency = 13;
};

} // namespace engine
