#pragma once

#include <optional>

#include "engine/math/Vec3.h"

/// Questions about the ground that units can stand on.
namespace engine::Navigation {

/// The nearest such point within `radius`; height counts.
std::optional<Vec3> NearestPoint(Vec3 point, float radius);
/// Whether a unit can stand right below or above this point.
bool IsOnMesh(Vec3 point);
/// Where a straight walk is stopped, or none if it gets there. One that starts off the mesh is stopped at once.
std::optional<Vec3> Trace(Vec3 from, Vec3 to);

} // namespace engine::Navigation
