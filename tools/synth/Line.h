#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "synth/Tone.h"

namespace synth {

/// One line of a recipe: words, then `name=value` settings, then after a colon a pattern. Each setting is taken once;
/// those that nobody takes are mistakes.
class Line {
public:
    /// `where` is the file and line, for messages.
    Line(const std::string& text, std::string where);

    std::optional<float> Take(const std::string& name);
    float Take(const std::string& name, float fallback) { return Take(name).value_or(fallback); }
    /// "800" or "800>200"; off if absent.
    Tone::Sweep TakeSweep(const std::string& name);
    /// "6,0.3"; zeros if absent.
    Tone::Modulation TakePair(const std::string& name);
    void CheckAllTaken() const;

    /// Of numbers above 0, or of notes.
    static Tone::Sweep ParseSweep(const std::string& text);

    std::string place;
    std::vector<std::string> words;
    std::vector<std::string> pattern;

private:
    std::optional<std::string> TakeText(const std::string& name);

    std::map<std::string, std::string> m_settings;
};

/// Without comments and empty lines. One that begins with "|" goes on with the pattern before it.
std::vector<Line> SplitLines(const std::string& text, const std::string& file);

} // namespace synth
