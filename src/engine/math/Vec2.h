/*
 * Plain arithmetic on a pair of floats, passed and returned by value. Comparing and normalizing
 * share one idea of negligible, a length of about 1e-5, so a vector equal to `Zero` normalizes to
 * zero instead of blowing up its noise.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A point or direction in a plane. Equality is approximate.
struct Vec2 {
    float x = 0, y = 0;

    static const Vec2 Zero, One;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    // Component by component, as for a scale; `Dot` gives the scalar product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return a * s; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    // Compares squared lengths, so it needs no root. Being approximate, it does not chain: a == b
    // and b == c do not ensure a == c.
    friend constexpr bool operator==(Vec2 a, Vec2 b) { return (a - b).SqrLength() < 1e-10f; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }

    // Enough for comparing lengths, and usable in constant expressions, unlike `Length`.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Math::Clamp01(t); }
};

inline constexpr Vec2 Vec2::Zero{0, 0}, Vec2::One{1, 1};

} // namespace engine
