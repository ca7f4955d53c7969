#pragma once

#include <array>
#include <string_view>

namespace engine {

/// The pace of a change between two values.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic, Step };

constexpr auto EnumNames(Ease) {
    return std::to_array<std::string_view>(
        {"linear", "in", "out", "inOut", "inBack", "outBack", "outBounce", "outElastic", "step"});
}

/// How far the change has come at `t`, which is clamped to 0..1. Some eases overshoot on the way.
float Eased(Ease ease, float t);

} // namespace engine
