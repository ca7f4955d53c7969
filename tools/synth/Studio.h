#pragma once

#include <map>
#include <span>
#include <string>

#include "synth/Line.h"
#include "synth/Pattern.h"

namespace synth {

struct Sound {
    std::string name;
    Signal signal;
    /// Music is stereo, and loops.
    bool isMusic = false;
};

/// Turns recipes into sounds, and remembers the voices they define. docs/sound.md gives the format.
class Studio {
public:
    /// The sounds and music of one file. A mistake throws, naming the file and line.
    std::vector<Sound> Read(const std::string& text, const std::string& file);

private:
    using Voice = std::vector<Tone>;

    /// A piece of music as it is built up.
    struct Score {
        double barSeconds;
        float swing;
        double sectionStart = 0;
        std::vector<Chord> chords;
        /// What is heard, and the share of it that goes to the room.
        Signal dry, sent;

        double End() const { return sectionStart + barSeconds * chords.size(); }
    };

    /// A block is its heading and the lines below it.
    void ReadVoice(std::span<Line> block);
    Sound ReadEffect(std::span<Line> block) const;
    Sound ReadMusic(std::span<Line> block) const;

    /// The voice that the line names, or else its one tone.
    Voice TakeVoice(Line& line) const;
    void PlayEffectLine(Line& line, Signal& signal) const;
    void PlayTrack(Line& line, Score& score) const;

    std::map<std::string, Voice> m_voices;
};

} // namespace synth
