/*
 * Turns a ball's radius and its object's scale into a contact shape; rotation plays no part.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(SphereCollider, radius);

ContactShape SphereCollider::MakeShape(Quat rotation, Vec3 scale) const {
    return {.kind = ContactShape::Kind::Sphere, .radius = radius * Largest(scale)};
}

} // namespace engine
