#pragma once

#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

/// A stream of draws that is the same on every machine for the same seed. Not for secrets. What is only for show, such
/// as particles, keeps a stream of its own, so that it cannot change the game.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : m_state(seed) {}

    /// From `from` toward `to`, which is excluded, whichever is larger; `from` when they are equal.
    int Range(int from, int to);
    float Range(float from, float to) { return Math::LerpUnclamped(from, to, Value()); }
    /// In 0..1.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint32_t Next();

    uint64_t m_state;
};

/// The game's one stream, seeded by the engine's options.
namespace Random {

RandomSource& Source();

inline int Range(int from, int to) {
    return Source().Range(from, to);
}
inline float Range(float from, float to) {
    return Source().Range(from, to);
}
inline float Value() {
    return Source().Value();
}
inline Vec2 InsideUnitCircle() {
    return Source().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Source().InsideUnitSphere();
}

/// An index into a list of `count` things; 0 for an empty one.
inline int Index(size_t count) {
    return Range(0, static_cast<int>(count));
}

} // namespace Random
} // namespace engine
