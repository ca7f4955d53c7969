/*
 * Turns the words of a pattern into notes with a start, a length and a frequency. ParsePattern
 * lets Steps drop and check the bar lines, repeats the steps over the grid's chords, and has
 * Frequencies turn each sounding step into one or more pitches. Chords come from ParseChord as
 * semitones without an octave, which the grid adds. What can't be read is thrown as runtime_error.
 */
#include "synth/Pattern.h"

namespace synth {
namespace {

constexpr int kOctave = 12;
/// The share of its last step for which a note is held, so that repeated ones are heard apart.
constexpr double kHeld = 0.85;
constexpr float kSoftHit = 0.45f;
/// Roots from here up are taken an octave lower, so that a run of chords stays close together.
constexpr int kHighRoot = 8;

float Frequency(int octave, int semitone) {
    // Semitones are counted from C of octave 0, so A4 is 57. C5 is 60, three above it, and comes
    // to about 523 Hz.
    constexpr int kConcertA = 4 * kOctave + 9;
    return 440 * std::exp2(static_cast<float>(octave * kOctave + semitone - kConcertA) / kOctave);
}

/// Takes a letter and its sharp or flat from the front of the word.
std::optional<int> TakeSemitone(std::string_view& word) {
    // A letter's position in this text is its semitone: C is 0, E is 4, B is 11. The underscores
    // keep the places of the black keys, which is why "_" itself has to be refused.
    const size_t letter = word.empty() ? word.npos : std::string_view("C_D_EF_G_A_B").find(word[0]);
    if (letter == word.npos || word[0] == '_') return {};
    word.remove_prefix(1);
    // 1 for a sharp, -1 for a flat, 0 for neither. The result may leave the octave, as Cb is -1,
    // and Frequency then gives the B below.
    const int shift = word.starts_with('#') - word.starts_with('b');
    if (shift) word.remove_prefix(1);
    return static_cast<int>(letter) + shift;
}

// The steps are views into `words`, which must outlive them.
std::vector<std::string_view> Steps(std::span<const std::string> words, int stepsPerBar) {
    std::vector<std::string_view> steps;
    const auto checkBar = [&] {
        if (stepsPerBar && steps.size() % stepsPerBar)
            throw std::runtime_error(
                fmt::format("bar {} does not have {} steps", steps.size() / stepsPerBar + 1, stepsPerBar));
    };
    for (const std::string& word : words) word == "|" ? checkBar() : steps.push_back(word);
    // Checks the last bar, which needs no line after it. A pattern without bar lines skips this,
    // so that four steps may repeat within bars of eight.
    if (std::ranges::count(words, "|") > 0) checkBar();
    if (steps.empty()) throw std::runtime_error("the pattern is empty");
    return steps;
}

std::vector<float> Frequencies(std::string_view step, const Chord* chord, int octave) {
    if (step == "x" || step == "o") return {Note().frequency};
    if (const auto note = ParseNote(step)) return {*note};
    const bool isDegree = step.size() == 1 && step[0] >= '1' && step[0] <= '9';
    if (!chord || (step != "c" && !isDegree)) throw std::runtime_error(fmt::format("\"{}\" is no step here", step));

    std::vector<float> all;
    for (const int semitone : *chord) all.push_back(Frequency(octave, semitone));
    if (!isDegree) return all;
    // Counted through the triad, so that a pattern fits every chord alike.
    const int degree = step[0] - '1';
    // "1" to "3" are the triad, "4" is the root an octave up, and "9" the fifth two octaves up. A
    // chord's seventh is heard in "c" alone.
    return {all[degree % 3] * static_cast<float>(1 << degree / 3)};
}

} // namespace

std::optional<float> ParseNote(std::string_view word) {
    const auto semitone = TakeSemitone(word);
    if (!semitone || word.size() != 1 || word[0] < '0' || word[0] > '8') return {};
    return Frequency(word[0] - '0', *semitone);
}

Chord ParseChord(std::string_view word) {
    static const std::map<std::string_view, Chord> kKinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"M7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
    std::string_view kind = word;
    const auto root = TakeSemitone(kind);
    if (!root || !kKinds.contains(kind)) throw std::runtime_error(fmt::format("\"{}\" is no chord", word));
    Chord chord = kKinds.at(kind);
    // Am has its root at 9, which becomes -3, and so gives -3, 0, 4; G at 7 stays and gives 7, 11,
    // 14.
    for (int& semitone : chord) semitone += *root >= kHighRoot ? *root - kOctave : *root;
    return chord;
}

std::vector<Note> ParsePattern(std::span<const std::string> words, const Grid& grid) {
    const std::vector<std::string_view> steps = Steps(words, grid.stepsPerBar);
    // Four chords of eight steps make 32, which a pattern of 16 fills twice; one of 12 is refused.
    const size_t count = grid.stepsPerBar ? grid.chords.size() * grid.stepsPerBar : steps.size();
    if (count % steps.size())
        throw std::runtime_error(fmt::format("{} steps do not fill the {} of the section evenly", steps.size(), count));

    std::vector<Note> notes;
    for (size_t i = 0; i < count; ++i) {
        const std::string_view step = steps[i % steps.size()];
        if (step == "." || step == "-") continue;
        // Counts the "-" steps that follow, into the next repeat of the pattern too, but not past
        // the section's end.
        size_t held = 0;
        while (i + held + 1 < count && steps[(i + held + 1) % steps.size()] == "-") ++held;
        const Chord* chord = grid.stepsPerBar ? &grid.chords[i / grid.stepsPerBar] : nullptr;
        for (const float frequency : Frequencies(step, chord, grid.octave)) {
            // Odd steps come late: with a swing of 0.2 and steps of 0.25 s, step 3 starts at 3.2
            // steps, or 0.8 s. A note held for one more step lasts 1.85 steps.
            notes.push_back({(i + i % 2 * grid.swing) * grid.stepSeconds,
                             static_cast<float>((held + kHeld) * grid.stepSeconds), frequency,
                             step == "o" ? kSoftHit : 1});
        }
    }
    return notes;
}

} // namespace synth
