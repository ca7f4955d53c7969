#pragma once

#include "engine/math/Vec3.h"

namespace engine {

/// A rotation. Angles are degrees; a positive turn about +y takes +z toward +x, and one about +x tips +z downward.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat Identity;

    /// Rolls about z, then pitches about x, then yaws about y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Takes +z to `forward`; the identity if that is zero.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);
    static Quat FromTo(Vec3 from, Vec3 to);
    /// Cheaper than `Slerp`, but does not turn at an even pace.
    static Quat Lerp(Quat from, Quat to, float t);
    static Quat Slerp(Quat from, Quat to, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    static float Angle(Quat a, Quat b);
    static constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// The angles that `Euler` takes, each in 0..360.
    Vec3 EulerAngles() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    /// `b` first, then `a`.
    friend constexpr Quat operator*(Quat a, Quat b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vec3 operator*(Quat q, Vec3 v) {
        const Vec3 axis{q.x, q.y, q.z};
        const Vec3 twice = Vec3::Cross(axis, v) * 2;
        return v + twice * q.w + Vec3::Cross(axis, twice);
    }
    friend bool operator==(Quat a, Quat b) { return std::abs(Dot(a, b)) > 1 - 1e-6f; }
};

inline constexpr Quat Quat::Identity{};

} // namespace engine
