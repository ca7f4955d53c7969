/*
 * Steps a 64-bit state by a fixed odd amount and scrambles it into 32-bit draws, from which all
 * the other results are made. Each draw moves the state, so one more or one fewer call changes
 * every later result of that stream.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"
#include "engine/core/State.h"

namespace engine {

// SplitMix64.
uint32_t RandomSource::Next() {
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomSource::Range(int from, int to) {
    const uint64_t span = std::abs(int64_t{to} - from);
    // The high half of the product scales the draw into 0..span-1. Range(5, 2) has span 3; a draw
    // of 0x80000000 gives offset 1, hence 4.
    const auto offset = static_cast<int64_t>(Next() * span >> 32);
    return static_cast<int>(to > from ? from + offset : from - offset);
}

float RandomSource::Value() {
    constexpr int kBits = std::numeric_limits<float>::digits;
    // A float holds 24 bits exactly, so the quotient cannot round up to 1.
    return static_cast<float>(Next() >> (32 - kBits)) / (1 << kBits);
}

Vec2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrLength() <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrLength() <= 1) return point;
    }
}

RandomSource& Random::Source() {
    struct Seeded {
        RandomSource source{Engine::Current().Options().seed};
    };
    return State<Seeded>().source;
}

} // namespace engine
