#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

class NavMesh;
struct NavGround;

/// A level rectangle to walk on, square to the world's axes, less the walls and obstacles that stand on it. Each floor
/// is a mesh of its own, built when it is first needed; only a warp leads from one to another.
class NavFloor final : public Component {
    COMPONENT(NavFloor, Component);

public:
    NavFloor();
    ~NavFloor() override;

    void SetSize(Vec2 value);
    /// The level distance from a point to its rectangle.
    float DistanceTo(Vec3 point) const;
    /// Brought up to date with the walls and obstacles.
    const NavMesh& Mesh();
    /// Changes whenever `Mesh` has changed.
    uint32_t MeshVersion() const { return m_meshVersion; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    NavGround Ground() const;
    void Rebuild();

    Vec3 center;
    /// Along x and z.
    Vec2 size{100, 100};
    /// How far a unit's middle stays from every edge, wall and obstacle.
    float clearance = 3;

    std::unique_ptr<NavMesh> m_mesh;
    uint32_t m_meshVersion = 0;
    uint32_t m_worldVersion = 0;
    uint32_t m_placeVersion = 0;
    RosterSeat m_seat;
};

} // namespace engine
