/*
 * Answers rays and sweeps by casting a sphere at the enabled colliders one by one. `Sweep` filters
 * by layer and trigger, drops those whose bounding ball is out of the way, and only then pays for
 * `CastShape`. The nearest-hit and all-hits calls differ just in what they do with each hit.
 */
#include "engine/physics/Physics.h"

#include "engine/core/State.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Whether a line passes through the ball around a collider, widened by `radius`, within `maxDistance`.
bool ComesNear(const Collider& collider, Vec3 origin, Vec3 direction, float radius, float maxDistance) {
    const Vec3 toCenter = collider.WorldShape().center - origin;
    // The clamp keeps the nearest point between the start and the end of the sweep, so a collider
    // behind the origin is measured from the origin.
    const float along = Math::Clamp(Vec3::Dot(toCenter, direction), 0.0f, maxDistance);
    // Half the diagonal of the upright box, so the ball holds the whole shape. It is generous: a
    // sphere of radius 1 gets about 1.73.
    const float reach = collider.WorldExtent().Length() + radius;
    return (toCenter - direction * along).SqrLength() <= reach * reach;
}

/// Calls `found` for each collider on the way. That may shorten `filter.maxDistance`.
template <class Found>
void Sweep(Vec3 origin, float radius, Vec3 direction, const RayFilter& filter, const Found& found) {
    direction = direction.Normalized();
    if (direction == Vec3::Zero) return;
    const ContactShape sphere{.center = origin, .radius = radius};
    State<PhysicsWorld>().Colliders().ForEach([&](Collider& collider) {
        if (!filter.layers.Has(collider.Layer()) || (collider.IsTrigger() && !filter.triggers)) return;
        if (!ComesNear(collider, origin, direction, radius, filter.maxDistance)) return;
        const auto impact = CastShape(sphere, direction, filter.maxDistance, collider.WorldShape());
        // Zero means that they touched from the start, which is no hit.
        if (impact && impact->travelled > 0)
            found(RayHit{&collider, impact->gap.point, impact->gap.normal, impact->travelled});
    });
}

} // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, RayFilter filter) {
    // A sphere of radius 0 is a point, which hits once the surface is within `kTouching`.
    return SphereCast(origin, 0, direction, filter);
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, RayFilter filter) {
    return SphereCastAll(origin, 0, direction, filter);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RayFilter filter) {
    std::optional<RayHit> nearest;
    Sweep(origin, radius, direction, filter, [&](const RayHit& hit) {
        nearest = hit;
        // `Sweep` holds this same filter by reference, so each hit shortens the search for the
        // colliders after it, and a later hit is no farther than the last.
        filter.maxDistance = hit.distance;
    });
    return nearest;
}

std::vector<RayHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, RayFilter filter) {
    std::vector<RayHit> hits;
    Sweep(origin, radius, direction, filter, [&](const RayHit& hit) { hits.push_back(hit); });
    // Hits at equal distances keep the order in which the colliders were visited.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::SkipSweep(Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* collider = Cast<Collider>(component.get())) collider->SkipSweep();
    }
    for (int i = 0; i < object.ChildCount(); ++i) SkipSweep(object.Child(i));
}

} // namespace engine
