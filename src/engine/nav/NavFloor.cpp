/*
 * Describes a floor to its mesh: the rectangle, and the footprints of walls and obstacles on it.
 * `Mesh` compares version numbers at each call and rebuilds when the world or the floor's own
 * place has changed. A rebuild may replace the `NavMesh`, so its reference should not be kept
 * across a later call.
 */
#include "engine/nav/NavFloor.h"

#include "engine/content/Register.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Units pass under a wall that begins higher than this.
constexpr float kHeadroom = 8;

// Boxes face their own way, other shapes along `half`. One whose level half is shorter than its
// radius becomes round; a longer one is treated as a rectangle.
NavFootprint FootprintOf(const Collider& wall) {
    const ContactShape& shape = wall.WorldShape();
    const bool isBox = shape.kind == ContactShape::Kind::Box;
    const Vec3 forward = Vec3::FromYaw((isBox ? wall.Forward() : shape.half).Yaw());
    return {.center = shape.center.WithY(0),
            .forward = forward,
            .halfWidth = shape.Reach(Vec3::Cross(Vec3::Up, forward)),
            .halfLength = shape.Reach(forward),
            .round = !isBox && shape.half.WithY(0).Length() < shape.radius};
}

// On a floor at 0, a wall with its middle at 10 and a reach of 3 begins at 7 and counts; with its
// middle at 12 it begins at 9 and does not. One wholly below the floor does not either.
bool StandsOn(const Collider& wall, float floorHeight) {
    const float middle = wall.WorldShape().center.y - floorHeight;
    const float reach = wall.WorldExtent().y;
    return middle + reach > 0 && middle - reach < kHeadroom;
}

} // namespace

REGISTER(NavFloor, center, size, clearance);

NavFloor::NavFloor() = default;

// Defined where `NavMesh` is complete, as its `unique_ptr` needs to delete it.
NavFloor::~NavFloor() = default;

void NavFloor::OnActivated() {
    State<NavWorld>().floors.Add(*this, m_seat);
}

void NavFloor::OnDeactivated() {
    State<NavWorld>().floors.Remove(m_seat);
}

void NavFloor::SetSize(Vec2 value) {
    size = value;
    // No version compared in `Mesh` reflects the size, so the mesh is dropped to force a rebuild.
    m_mesh.reset();
}

NavGround NavFloor::Ground() const {
    const Vec3 middle = Owner().LocalToWorld(center);
    const Vec3 scale = Owner().Scale();
    // A side of 100 with a clearance of 3 reaches 47 from the middle. The floor of 0.5 keeps a
    // small or flattened rectangle at least one unit wide.
    const auto inset = [&](float length) { return std::max(std::abs(length) / 2 - clearance, 0.5f); };
    const Vec3 half{inset(size.x * scale.x), 0, inset(size.y * scale.z)};
    return {middle - half, middle + half};
}

float NavFloor::DistanceTo(Vec3 point) const {
    return (Ground().Clamp(point) - point).WithY(0).Length();
}

const NavMesh& NavFloor::Mesh() {
    if (!m_mesh || m_worldVersion != State<NavWorld>().Version() || m_placeVersion != Owner().PlaceVersion()) Rebuild();
    return *m_mesh;
}

void NavFloor::Rebuild() {
    const NavGround ground = Ground();
    // An unchanged rectangle keeps its mesh, so that just the tiles touched by a difference are
    // rebuilt.
    if (!m_mesh || m_mesh->Ground() != ground) m_mesh = std::make_unique<NavMesh>(ground);

    std::vector<NavFootprint> footprints;
    // The mesh treats a unit as a point, so its clearance is added to what it must avoid.
    const auto add = [&](NavFootprint footprint) {
        footprint.halfWidth += clearance;
        footprint.halfLength += clearance;
        if (footprint.Overlaps(ground)) footprints.push_back(footprint);
    };
    PhysicsWorld& physics = State<PhysicsWorld>();
    physics.Colliders().ForEach([&](const Collider& collider) {
        if (physics.IsWall(collider) && StandsOn(collider, ground.low.y)) add(FootprintOf(collider));
    });
    State<NavWorld>().obstacles.ForEach([&](const NavObstacle& obstacle) { add(obstacle.Footprint()); });

    // Adds 1 if anything differed and 0 otherwise, which lets agents keep their spots through a
    // rebuild that changed nothing.
    m_meshVersion += m_mesh->SetFootprints(footprints);
    m_worldVersion = State<NavWorld>().Version();
    m_placeVersion = Owner().PlaceVersion();
}

} // namespace engine
