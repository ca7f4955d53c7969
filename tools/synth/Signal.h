#pragma once

#include <cmath>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;

inline size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kRate));
}

struct Frame {
    float left = 0, right = 0;
};

/// Stereo samples, in which 1 is full scale.
using Signal = std::vector<Frame>;

} // namespace synth
