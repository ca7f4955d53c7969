/*
 * Does the vector arithmetic for positions and directions held as three floats. Operands are taken
 * by value and results come back as new vectors, so just the compound assignments change one in
 * place. Angles are in degrees, and `Yaw`, `FromYaw` and a `SignedAngle` about +y share one sense:
 * from +z toward +x is positive.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A point or direction in the world: +x right, +y up, +z forward. Equality is approximate.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static const Vec3 Zero, One, Right, Left, Up, Down, Forward, Back;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Equal means less than 0.00001 apart. Past about 128 units neighbouring floats are further
    // apart than that, so there the test is in effect exact.
    friend constexpr bool operator==(Vec3 a, Vec3 b) { return (a - b).SqrLength() < 1e-10f; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec3{};
    }
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }
    /// The turn about the vertical, in degrees, that takes +z to this direction.
    float Yaw() const { return std::atan2(x, z) * Math::kRadToDeg; }

    /// The level unit vector of a `Yaw`.
    static Vec3 FromYaw(float degrees) {
        // Undoes `Yaw`: 90 degrees gives (1, 0, 0), whose atan2(1, 0) is 90 degrees again.
        return {std::sin(degrees * Math::kDegToRad), 0, std::cos(degrees * Math::kDegToRad)};
    }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: `Cross(Up, Forward)` is `Right`, and swapped it is
    // `Left`.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
    static constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
    // `normal` must have unit length: (1, -1, 0) off `Up` has a dot of -1 and comes out as (1, 1,
    // 0).
    static constexpr Vec3 Reflect(Vec3 direction, Vec3 normal) {
        return direction - normal * (2 * Dot(direction, normal));
    }
    static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
        const float distance = Distance(from, to);
        // Lands exactly on `to` once the step covers the distance. The test for zero keeps a
        // negative `maxStep`, which otherwise backs away from `to`, from dividing by zero.
        return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
    }
    static Vec3 ClampLength(Vec3 vector, float maxLength) { return MoveTowards({}, vector, maxLength); }
    /// In degrees, 0..180; 0 if either has no direction.
    static float Angle(Vec3 a, Vec3 b) {
        const float lengths = std::sqrt(a.SqrLength() * b.SqrLength());
        return lengths < 1e-15f ? 0 : Math::Acos(Dot(a, b) / lengths) * Math::kRadToDeg;
    }
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
        return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
    }
};

// The type is incomplete inside its own body, so the constants are declared there and get their
// values here.
inline constexpr Vec3 Vec3::Zero{0, 0, 0}, Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Right{1, 0, 0}, Vec3::Up{0, 1, 0}, Vec3::Forward{0, 0, 1};
inline constexpr Vec3 Vec3::Left{-1, 0, 0}, Vec3::Down{0, -1, 0}, Vec3::Back{0, 0, -1};

} // namespace engine
