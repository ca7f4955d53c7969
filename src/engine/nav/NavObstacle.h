#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

struct NavFootprint;

/// Keeps units off a patch of the floor for as long as it is enabled: a pond, a gate, a rock to hide behind. It stops
/// no shot. Each coming, going or move rebuilds the mesh around it, so it is not for things that keep moving.
class NavObstacle final : public Component {
    COMPONENT(NavObstacle, Component);

public:
    NavFootprint Footprint() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class NavWorld;

    Vec3 center;
    /// Along its object's x and z.
    Vec2 size = Vec2::One;
    bool round = false;

    uint32_t m_placeVersion = 0;
    RosterSeat m_seat;
};

} // namespace engine
