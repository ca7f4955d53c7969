/*
 * Turns a radius, full height and axis into a world shape, thickened by the larger scale across
 * the axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(CapsuleCollider, radius, height, axis);

ContactShape CapsuleCollider::MakeShape(Quat rotation, Vec3 scale) const {
    const float thickness = radius * Largest(scale * (Vec3::One - axis));
    const float toCap = height / 2 * Vec3::Dot(scale, axis) - thickness;
    // Height 2 and radius 1 at scale 1 leave nothing between the caps, hence a sphere.
    if (toCap <= ContactShape::kTouching) return {.kind = ContactShape::Kind::Sphere, .radius = thickness};
    return {.kind = ContactShape::Kind::Capsule, .half = rotation * axis * toCap, .radius = thickness};
}

} // namespace engine
