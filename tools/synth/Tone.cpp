/*
 * Renders a tone into a signal that may already hold others, adding to its frames rather than
 * replacing them. AddTone combines the tone's settings with the note's and calls AddOscillator
 * once, or twice when the tone is detuned. For each frame AddOscillator works out the envelope
 * level, which Oscillator::Next needs for its modulation, then scales and pans the sample. Control
 * has to run before the first Next, as it sets the step and tunes the filters.
 */
#include "synth/Tone.h"

#include <numbers>

namespace synth {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
/// Pitch and filters are worked out anew after this many frames.
constexpr size_t kControlFrames = 16;
/// A decay falls to a hundredth in its time.
constexpr float kDecayExponent = 4.6f;
// Stays below half the sample rate, where the tangent in Filter::Tune would run off to infinity.
// It also holds a step to 0.45 of a cycle, so the two rounded ends in SmoothSaw do not overlap.
constexpr float kHighestFrequency = kRate * 0.45f;

float Fraction(float value) {
    return value - std::floor(value);
}

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
float SmoothSaw(float phase, float step) {
    const float saw = 2 * phase - 1;
    // Both corrections bring the saw to 0 at the jump, so its ends meet. With a step of 0.1, a
    // phase of 0.05 gives -0.9 + 0.25 = -0.65.
    if (phase < step) return saw + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return saw - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return saw;
}

/// A state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float frequency, float resonance) {
        m_slope = std::tan(kTau / 2 * std::min(frequency, kHighestFrequency) / kRate);
        m_damping = 1 / resonance;
        m_scale = 1 / (1 + m_slope * (m_slope + m_damping));
    }

    Output Run(float input) {
        const float band = (m_band + m_slope * (input - m_low)) * m_scale;
        const float low = m_low + m_slope * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return {low, band * m_damping, input - m_damping * band - low};
    }

private:
    float m_slope = 0, m_damping = 0, m_scale = 0, m_band = 0, m_low = 0;
};

class Oscillator {
public:
    Oscillator(const Tone& tone, float factor, uint32_t seed) : m_tone(tone), m_factor(factor), m_noise(seed) {}

    /// `swept` is how far the sweeps have got, from 0 to 1.
    void Control(float time, float swept) {
        const float semitones = m_tone.vibrato.depth * std::sin(kTau * m_tone.vibrato.rate * time);
        m_step = std::min(m_tone.pitch.At(swept) * m_factor * std::exp2(semitones / 12), kHighestFrequency) / kRate;
        if (m_tone.lowpass) m_lowpass.Tune(m_tone.lowpass.At(swept), m_tone.resonance);
        if (m_tone.highpass) m_highpass.Tune(m_tone.highpass.At(swept), m_tone.resonance);
        if (m_tone.bandpass) m_bandpass.Tune(m_tone.bandpass.At(swept), m_tone.resonance);
    }

    /// Modulation fades with `level`, so that a struck note mellows as it rings.
    float Next(float level) {
        float phase = m_phase;
        // The depth is in radians, hence the division to get cycles. Only the phase that is read
        // is bent; m_phase advances by the plain step, so the pitch does not drift.
        if (m_tone.fm.depth > 0)
            phase = Fraction(phase + m_tone.fm.depth * level * std::sin(kTau * m_modulator) / kTau);
        m_phase = Fraction(m_phase + m_step);
        m_modulator = Fraction(m_modulator + m_step * m_tone.fm.rate);

        float sample = Wave(phase);
        if (m_tone.drive > 0) sample = std::tanh(sample * m_tone.drive);
        if (m_tone.lowpass) sample = m_lowpass.Run(sample).low;
        if (m_tone.highpass) sample = m_highpass.Run(sample).high;
        if (m_tone.bandpass) sample = m_bandpass.Run(sample).band;
        return sample;
    }

private:
    float Wave(float phase) {
        switch (m_tone.wave) {
            case Tone::Wave::Sine: return std::sin(kTau * phase);
            case Tone::Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
            case Tone::Wave::Saw: return SmoothSaw(phase, m_step);
            // Two saws half a cycle apart differ by a constant between jumps: -0.6 - 0.4 = -1 at
            // phase 0.2, and 1 at 0.7. The pulse's quarter cycle gives -0.5 and 1.5, which still
            // average to zero.
            case Tone::Wave::Square: return SmoothSaw(phase, m_step) - SmoothSaw(Fraction(phase + 0.5f), m_step);
            case Tone::Wave::Pulse: return SmoothSaw(phase, m_step) - SmoothSaw(Fraction(phase + 0.25f), m_step);
            case Tone::Wave::Noise: break;
        }
        // Noise ignores the phase, so pitch and vibrato leave it unchanged. The unsigned product
        // wraps, and reading it as signed spreads it over -1 to 1.
        m_noise = m_noise * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int32_t>(m_noise)) / 2147483648.0f;
    }

    const Tone& m_tone;
    float m_factor;
    uint32_t m_noise;
    float m_phase = 0, m_modulator = 0, m_step = 0;
    Filter m_lowpass, m_highpass, m_bandpass;
};

void AddOscillator(Signal& signal, const Tone& tone, const Note& note, float cents, float pan, float gain) {
    const float length = tone.length.value_or(note.length), glide = tone.glide.value_or(length);
    const size_t first = ToFrames(note.start + tone.at), frames = ToFrames(length + tone.release);
    signal.resize(std::max(signal.size(), first + frames));

    Oscillator oscillator(tone, (tone.relative ? note.frequency : 1) * std::exp2(cents / 1200), first * 7919 + frames);
    // Multiplied in once a frame, this comes to exp(-4.6), about 0.01, after the decay time.
    const float fall = std::exp(-kDecayExponent / (tone.decay.value_or(length) * kRate));
    // Maps the pan onto a quarter turn, so the power of both sides together stays constant: the
    // centre gives each 0.707. The clamp is needed because AddTone's widening can push the pan
    // past 1.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kTau / 8;
    const Frame sides{std::cos(angle) * gain, std::sin(angle) * gain};
    float ringing = 1, trembling = 1;
    for (size_t i = 0; i < frames; ++i) {
        const float time = static_cast<float>(i) / kRate;
        if (i % kControlFrames == 0) {
            oscillator.Control(time, std::min(time / glide, 1.0f));
            trembling = 1 - tone.tremolo.depth * (1 - std::cos(kTau * tone.tremolo.rate * time)) / 2;
        }
        if (time > tone.attack) ringing *= fall;
        // The release follows the length. With a length of 0.2 and a release of 0.02, the second
        // factor is capped at 1 until 0.2, is 0.5 at 0.21 and reaches 0 at 0.22.
        const float edges = std::min(time / tone.attack, 1.0f) * std::min(1 - (time - length) / tone.release, 1.0f);
        const float level = (tone.sustain + (1 - tone.sustain) * ringing) * edges;
        const float sample = oscillator.Next(level) * level * trembling;
        signal[first + i].left += sample * sides.left;
        signal[first + i].right += sample * sides.right;
    }
}

} // namespace

void AddTone(Signal& signal, const Tone& tone, const Note& note) {
    const float pan = tone.pan + note.pan, gain = tone.gain * note.gain;
    if (tone.detune == 0) return AddOscillator(signal, tone, note, 0, pan, gain);
    constexpr float kWidth = 0.6f, kShare = 0.6f;
    // A detune of 10 puts the pair at -5 and +5 cents, so the note's pitch stays midway.
    for (const float side : {-1.0f, 1.0f})
        AddOscillator(signal, tone, note, side * tone.detune / 2, pan + side * kWidth, gain * kShare);
}

} // namespace synth
