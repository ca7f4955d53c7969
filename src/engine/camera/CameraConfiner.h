#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A box, square to the world's axes, that a `CameraRig` keeps its camera in while this is active. It holds the camera
/// itself, not the point looked at, so its centre usually lies the rig's distance back from its object.
class CameraConfiner final : public Component {
    COMPONENT(CameraConfiner, Component);

public:
    /// `offset` leads from its object to the box's centre.
    void SetBox(Vec3 offset, Vec3 boxSize) {
        center = offset;
        size = boxSize;
    }
    /// Seconds in which a camera outside is all but drawn in; at 0 or less, at once.
    float Damping() const { return damping; }
    void SetDamping(float seconds) { damping = seconds; }

    /// The nearest point inside.
    Vec3 Confine(Vec3 point) const;

private:
    Vec3 center;
    Vec3 size = Vec3::One;
    float damping = 0;
};

} // namespace engine
