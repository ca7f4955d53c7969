#pragma once

#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"

namespace engine {

/// What a ray or a sweep met.
struct RayHit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, went.
    float distance = 0;
};

/// What a ray or a sweep can meet.
struct RayFilter {
    float maxDistance = Math::kInfinity;
    LayerMask layers = LayerMask::All();
    bool triggers = false;
};

/// Rays and sweeps against the enabled colliders, where they are now. None hits a collider that it starts in. A
/// direction may have any length; zero hits nothing. Each call looks at every collider's bounds once.
namespace Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, RayFilter filter = {});
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, RayFilter filter = {});
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, RayFilter filter = {});
std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, RayFilter filter = {});

/// Says that the last move of `object` was a jump: the colliders at and below it hit nothing on the way.
void SkipSweep(Object& object);

} // namespace Physics
} // namespace engine
