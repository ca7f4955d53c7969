#pragma once

#include <span>
#include <string>

namespace engine {

/// An Ogg Vorbis file of an even 440 Hz.
std::string SteadyTone(double seconds);

/// The root of the mean square.
float Level(std::span<const float> samples);
/// Of a single tone, in hertz.
float Frequency(std::span<const float> samples);

} // namespace engine
