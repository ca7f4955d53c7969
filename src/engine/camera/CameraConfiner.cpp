/*
 * Clamps a point, axis by axis, into a box around its object's position; a point already inside
 * comes back unchanged.
 */
#include "engine/camera/CameraConfiner.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(CameraConfiner, center, size, damping);

Vec3 CameraConfiner::Confine(Vec3 point) const {
    const Vec3 low = Position() + center - size / 2;
    const Vec3 high = low + size;
    return {Math::Clamp(point.x, low.x, high.x), Math::Clamp(point.y, low.y, high.y),
            Math::Clamp(point.z, low.z, high.z)};
}

} // namespace engine
