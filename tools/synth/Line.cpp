/*
 * Breaks recipe text into Line objects and hands out their settings. The constructor sorts a row
 * into words, settings and pattern; the Take methods then remove settings from the map as they
 * read them, so that CheckAllTaken, called last, finds just the ones that nobody asked for.
 * Mistakes are thrown as runtime_error without the place, which the caller has to add.
 */
#include "synth/Line.h"

#include <charconv>
#include <sstream>

#include "synth/Pattern.h"

namespace synth {
namespace {

float ParseNumber(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1.5s" and an empty text are refused, and so is "+1",
    // as from_chars takes no plus sign.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("\"{}\" is no number", text));
    return value;
}

} // namespace

Line::Line(const std::string& text, std::string where) : place(std::move(where)) {
    std::istringstream stream(text);
    bool inPattern = false;
    // A comment starts at a word that begins with "#", so the sharp in "F#3" is left alone.
    for (std::string word; stream >> word && word[0] != '#';) {
        const size_t equals = word.find('=');
        if (word == ":") {
            inPattern = true;
        } else if (inPattern || word == "|") {
            // A leading "|" opens the pattern without a colon, and is kept because the bar checks
            // need it.
            inPattern = true;
            pattern.push_back(word);
        } else if (equals != word.npos) {
            m_settings[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            words.push_back(word);
        }
    }
}

std::optional<std::string> Line::TakeText(const std::string& name) {
    // Extracting takes the entry out of the map, so a second call for the same name finds nothing.
    const auto taken = m_settings.extract(name);
    return taken ? std::optional(taken.mapped()) : std::nullopt;
}

std::optional<float> Line::Take(const std::string& name) {
    const auto text = TakeText(name);
    return text ? std::optional(ParseNumber(*text)) : std::nullopt;
}

Tone::Sweep Line::TakeSweep(const std::string& name) {
    const auto text = TakeText(name);
    return text ? ParseSweep(*text) : Tone::Sweep();
}

Tone::Modulation Line::TakePair(const std::string& name) {
    const auto text = TakeText(name);
    if (!text) return {};
    const size_t comma = text->find(',');
    if (comma == text->npos) throw std::runtime_error(name + " is two numbers with a comma between");
    return {ParseNumber(text->substr(0, comma)), ParseNumber(text->substr(comma + 1))};
}

void Line::CheckAllTaken() const {
    if (!m_settings.empty()) throw std::runtime_error(m_settings.begin()->first + " cannot be set here");
}

Tone::Sweep Line::ParseSweep(const std::string& text) {
    const auto parse = [](const std::string& end) {
        const float value = ParseNote(end) ? *ParseNote(end) : ParseNumber(end);
        if (value <= 0) throw std::runtime_error("a frequency must be above 0");
        return value;
    };
    const size_t arrow = text.find('>');
    // A single value serves as both ends: "800" gives 800 and 800, "A4>220" gives 440 and 220.
    return {parse(text.substr(0, arrow)), parse(arrow == text.npos ? text : text.substr(arrow + 1))};
}

std::vector<Line> SplitLines(const std::string& text, const std::string& file) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string row; std::getline(stream, row);) {
        // Counted for blank and comment rows as well, so that the place agrees with the file.
        Line line(row, fmt::format("{}:{}", file, ++number));
        if (!line.words.empty()) {
            lines.push_back(std::move(line));
        } else if (!lines.empty()) {
            std::ranges::copy(line.pattern, std::back_inserter(lines.back().pattern));
        }
    }
    return lines;
}

} // namespace synth
