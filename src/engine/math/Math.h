#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// Scalar arithmetic as the game expects it: `float` throughout, angles in degrees unless a name says otherwise.
namespace engine::Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, accepts `low > high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Truncates toward zero, and saturates where a plain cast would be undefined. Not-a-number gives 0.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}
/// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// A sum that stops at the type's limits, for balances.
template <class Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
/// Runs from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}
/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}
inline float MoveTowardsAngle(float from, float to, float maxStep) {
    return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}
/// In radians. Clamps its argument, which rounding can push past 1.
inline float Acos(float cosine) {
    return std::acos(Clamp(cosine, -1.0f, 1.0f));
}

inline bool Approximately(float a, float b) {
    constexpr float kTolerance = 1e-6f;
    return std::abs(a - b) <= kTolerance * std::max({std::abs(a), std::abs(b), kTolerance});
}

} // namespace engine::Math
