/*
 * Finds the two keys around a time and blends their values with the later key's ease.
 */
#include "engine/math/Curve.h"

#include "engine/math/Math.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later, so among keys sharing a time the last one wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Math::LerpUnclamped(previous.value, next->value,
                               Eased(next->ease, Math::InverseLerp(previous.time, next->time, time)));
}

} // namespace engine
