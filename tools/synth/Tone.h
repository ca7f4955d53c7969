#pragma once

#include <optional>

#include "synth/Signal.h"

namespace synth {

/// One oscillator with its envelope and filters. Times are seconds, frequencies hertz; docs/sound.md has the rest.
struct Tone {
    enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

    /// A value that moves from one figure to another, evenly in octaves. 0 is off.
    struct Sweep {
        float from = 0, to = 0;

        float At(float share) const { return from == to ? from : from * std::pow(to / from, share); }
        explicit operator bool() const { return from > 0; }
    };

    struct Modulation {
        float rate = 0, depth = 0;
    };

    Wave wave = Wave::Sine;
    Sweep pitch{1, 1};
    /// Whether the pitch is a multiple of the note's.
    bool relative = true;

    float at = 0;
    /// By default the note's.
    std::optional<float> length;
    /// By default the length.
    std::optional<float> decay, glide;
    float attack = 0.003f, sustain = 0, release = 0.02f;
    float gain = 1, pan = 0;

    Sweep lowpass, highpass, bandpass;
    float resonance = 0.7f;
    Modulation vibrato, tremolo, fm;
    float drive = 0;
    /// Cents by which a second oscillator, on the other side, differs.
    float detune = 0;
};

/// When and how a tone is sounded.
struct Note {
    double start = 0;
    float length = 0.2f;
    float frequency = 440;
    float gain = 1;
    float pan = 0;
};

/// Mixes the tone in, lengthening the signal as needed.
void AddTone(Signal& signal, const Tone& tone, const Note& note);

} // namespace synth
