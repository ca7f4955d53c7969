#pragma once

#include "engine/math/Quat.h"

namespace engine {

/// A place that may also stretch, shear and mirror: where the three axes and the origin go.
struct Affine {
    Vec3 x = Vec3::Right, y = Vec3::Up, z = Vec3::Forward, origin;

    static constexpr Affine From(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One) {
        return {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0}, rotation * Vec3{0, 0, scale.z},
                position};
    }

    constexpr Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Point(Vec3 v) const { return origin + Direction(v); }
    constexpr bool Mirrors() const { return Vec3::Dot(Vec3::Cross(x, y), z) < 0; }
    /// Where the normal of a surface goes, as a unit vector.
    Vec3 Normal(Vec3 n) const {
        const Vec3 turned = Vec3::Cross(y, z) * n.x + Vec3::Cross(z, x) * n.y + Vec3::Cross(x, y) * n.z;
        return (Mirrors() ? -turned : turned).Normalized();
    }
    float LargestScale() const { return std::sqrt(std::max({x.SqrLength(), y.SqrLength(), z.SqrLength()})); }

    /// `b` first, then `a`.
    friend constexpr Affine operator*(const Affine& a, const Affine& b) {
        return {a.Direction(b.x), a.Direction(b.y), a.Direction(b.z), a.Point(b.origin)};
    }
};

} // namespace engine
