/*
 * Turns a box's full size into the half size, scaled axis by axis, that contact tests use.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(BoxCollider, size);

ContactShape BoxCollider::MakeShape(Quat rotation, Vec3 scale) const {
    return {.kind = ContactShape::Kind::Box, .rotation = rotation, .half = size * scale / 2};
}

} // namespace engine
