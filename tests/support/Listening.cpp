/*
 * Makes a test tone, and measures the loudness and pitch of samples.
 */
#include "support/Listening.h"

#include "engine/math/Math.h"
#include "synth/Vorbis.h"

namespace engine {

std::string SteadyTone(double seconds) {
    synth::Signal signal(synth::ToFrames(seconds));
    // The peak is 1/4, so the Level of this tone is about 0.177.
    for (size_t i = 0; i < signal.size(); ++i) signal[i].left = std::sin(2 * Math::kPi * 440 * i / synth::kRate) / 4;
    return synth::EncodeVorbis(signal, 1);
}

float Level(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size());
}

float Frequency(std::span<const float> samples) {
    float rises = 0;
    // A tone rises through zero once per period: 440 rises in kRate samples give 440 Hz.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises * synth::kRate / samples.size();
}

} // namespace engine
