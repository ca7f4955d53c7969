#pragma once

#include <vector>

#include "engine/math/Ease.h"

namespace engine {

/// A value over time, through keys. In content: "0:0 0.5:1:out 1:0", each key a time, a value and the ease toward it.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    /// In order of time.
    std::vector<Key> keys;

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }

    /// Holds the first and last value outside the keys; 0 without keys.
    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
};

} // namespace engine
