#pragma once

#include "engine/camera/CameraConfiner.h"
#include "engine/math/Vec2.h"
#include "engine/render/Camera.h"

namespace engine {

/// Moves its object's `Camera` after a target, at the very end of each frame's movement. It keeps the object's
/// rotation, and stands `Distance` back from the point it looks at.
class CameraRig final : public Component {
    COMPONENT(CameraRig, Component);

public:
    using Requires = Camera;

    Camera& Lens() const { return *GetComponent<Camera>(); }

    Ref<Object> Target() const { return target; }
    void SetTarget(Ref<Object> followed) { target = followed; }
    float Distance() const { return distance; }
    void SetDistance(float value) { distance = value; }
    /// The share of the view's width and height, about its middle, that damping never lets the target leave.
    Vec2 SoftZone() const { return softZone; }
    void SetSoftZoneWidth(float share) { softZone.x = share; }

    /// Looks at the ground point with this x and z at once, and follows on from there.
    void ForcePosition(Vec3 position);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Rigs;

    void Step();
    Vec3 Chase(Vec3 from, Vec3 to) const;
    Vec3 Unconfined() const { return *m_focus - Forward() * distance; }

    OptionalRef<Object> target;
    OptionalRef<CameraConfiner> confiner;
    /// From the target to the point to look at.
    Vec3 offset;
    float distance = 1000;
    /// Seconds in which it all but catches up.
    float damping = 0.5f;
    Vec2 softZone{0.8f, 0.8f};

    /// The point it would look at without confiner and shake. None until it has had a target or been forced.
    std::optional<Vec3> m_focus;
    Vec3 m_correction;
    RosterSeat m_seat;
};

} // namespace engine
