#pragma once

#include <span>
#include <string>
#include <string_view>

#include "synth/Tone.h"

namespace synth {

/// Semitones above C, from the root up.
using Chord = std::vector<int>;

/// "A4" is 440 Hz; also "F#3" and "Bb2". Nothing if the word is no note.
std::optional<float> ParseNote(std::string_view word);
/// "C", "F#m", "G7", "Am7", "FM7", "Dsus", "Bdim".
Chord ParseChord(std::string_view word);

/// How a pattern is laid out in time.
struct Grid {
    double stepSeconds = 0.1;
    /// 0 where there are no bars: the pattern is then played once.
    int stepsPerBar = 0;
    /// One for each bar. The pattern is repeated to fill them.
    std::span<const Chord> chords;
    /// Of the chords' roots.
    int octave = 4;
    /// The share of a step by which every second one comes late.
    float swing = 0;
};

/// The notes of a pattern such as "C5 - . E5 | 1 3 c -"; see docs/sound.md.
std::vector<Note> ParsePattern(std::span<const std::string> words, const Grid& grid);

} // namespace synth
