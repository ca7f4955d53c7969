/*
 * Describes a patch of ground as a level footprint and tells `NavWorld` when one comes or goes.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/content/Register.h"
#include "engine/nav/NavTile.h"
#include "engine/nav/NavWorld.h"

namespace engine {

REGISTER(NavObstacle, center, size, round);

NavFootprint NavObstacle::Footprint() const {
    const Vec3 scale = Owner().Scale();
    return {.center = Owner().LocalToWorld(center).WithY(0),
            .forward = Vec3::FromYaw(Forward().Yaw()),
            .halfWidth = std::abs(size.x * scale.x) / 2,
            .halfLength = std::abs(size.y * scale.z) / 2,
            .round = round};
}

void NavObstacle::OnActivated() {
    State<NavWorld>().obstacles.Add(*this, m_seat);
    State<NavWorld>().NoteChange();
}

void NavObstacle::OnDeactivated() {
    State<NavWorld>().obstacles.Remove(m_seat);
    State<NavWorld>().NoteChange();
}

} // namespace engine
