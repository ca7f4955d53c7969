/*
 * The questions share one path: the nearest floor is picked by level distance, then that floor's
 * own mesh is searched.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"

namespace engine {
namespace {

/// A point this near to the mesh is on it.
constexpr float kOnMesh = 0.05f;

std::optional<NavSpot> SpotNear(Vec3 point, float radius) {
    NavFloor* floor = State<NavWorld>().FloorNear(point, radius + 1);
    return floor ? floor->Mesh().Nearest(point, radius) : std::nullopt;
}

} // namespace

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius) {
    const auto spot = SpotNear(point, radius);
    // The full distance is checked here, so with a radius of 2 a spot 3 below the point is turned
    // down.
    if (!spot || Vec3::Distance(spot->point, point) > radius) return std::nullopt;
    return spot->point;
}

bool Navigation::IsOnMesh(Vec3 point) {
    return SpotNear(point, kOnMesh).has_value();
}

std::optional<Vec3> Navigation::Trace(Vec3 from, Vec3 to) {
    const auto start = SpotNear(from, kOnMesh);
    if (!start) return from;
    // A start was found, so some floor exists, and the infinite radius picks the same one again.
    return State<NavWorld>().FloorNear(from, Math::kInfinity)->Mesh().Trace(*start, to);
}

} // namespace engine
