/*
 * Builds finished sounds from a recipe. Read cuts the lines into blocks at their headings; a voice
 * block is stored in m_voices, while sound and music blocks are rendered at once, so a voice must
 * stand above the blocks that use it. An effect's lines play into one signal, whereas music mixes
 * its tracks into a Score, section after section, and gets its room and its loop at the end.
 * Everything is read inside At, which puts the line's place on mistakes and refuses settings left
 * over.
 */
#include "synth/Studio.h"

#include "synth/Mastering.h"

namespace synth {
namespace {

/// In decibels below full scale, over the loudest stretch of that many seconds. Music stays under the effects.
constexpr float kEffectLoudness = -18, kMusicLoudness = -24;
constexpr double kEffectWindow = 0.1, kMusicWindow = 3;
constexpr int kBeatsPerBar = 4;

bool IsHeading(const Line& line) {
    // Reads the first word unchecked, which holds because SplitLines keeps no line without words.
    return line.words[0] == "voice" || line.words[0] == "sound" || line.words[0] == "music";
}

/// Runs `body`, and gives a mistake in it the line's place.
template <class Body>
void At(Line& line, Body&& body) {
    try {
        body();
        // Has to follow the body, whose Take calls empty the settings.
        line.CheckAllTaken();
    } catch (const std::runtime_error& error) {
        // Thrown as invalid_argument, which is no runtime_error, so the At around the whole block
        // lets it through and the message keeps the place of the inner line.
        throw std::invalid_argument(fmt::format("{}: {}", line.place, error.what()));
    }
}

float Positive(float value, std::string_view name) {
    if (value <= 0) throw std::runtime_error(fmt::format("{} must be above 0", name));
    return value;
}

Tone TakeTone(Line& line) {
    static constexpr std::string_view kWaves[] = {"sine", "triangle", "saw", "square", "pulse", "noise"};
    const auto wave = std::ranges::find(kWaves, line.words[0]);
    if (wave == std::end(kWaves))
        throw std::runtime_error(fmt::format("\"{}\" is no wave and no voice", line.words[0]));

    // The position in kWaves becomes the enum's value, so the names must stand in the order of
    // Tone::Wave.
    Tone tone{.wave = static_cast<Tone::Wave>(wave - kWaves)};
    if (line.words.size() > 1) {
        tone.relative = line.words[1][0] == 'x';
        // The flag doubles as the count of characters to skip: "x2" is read from its second
        // character, "800" from its first.
        tone.pitch = Line::ParseSweep(line.words[1].substr(tone.relative));
    }
    tone.at = line.Take("at", 0);
    tone.length = line.Take("len");
    tone.decay = line.Take("decay");
    tone.glide = line.Take("glide");
    tone.attack = line.Take("attack", tone.attack);
    tone.release = line.Take("release", tone.release);
    // One check for five times: an absent one counts as 1, so the smallest is 0 or less just when
    // a time that is set is wrong.
    Positive(
        std::min({tone.length.value_or(1), tone.decay.value_or(1), tone.glide.value_or(1), tone.attack, tone.release}),
        "a time");
    tone.sustain = line.Take("sustain", 0);
    tone.gain = line.Take("gain", 1);
    tone.pan = line.Take("pan", 0);
    tone.lowpass = line.TakeSweep("low");
    tone.highpass = line.TakeSweep("high");
    tone.bandpass = line.TakeSweep("band");
    tone.resonance = Positive(line.Take("q", tone.resonance), "q");
    tone.vibrato = line.TakePair("vibrato");
    tone.tremolo = line.TakePair("tremolo");
    tone.fm = line.TakePair("fm");
    tone.drive = line.Take("drive", 0);
    tone.detune = line.Take("detune", 0);
    return tone;
}

void PlayNotes(Line& line, const std::vector<Tone>& voice, std::vector<Note> notes, Signal& signal) {
    // For a line that names a wave, TakeTone has already taken these three, so the defaults apply
    // here and nothing counts twice. For a named voice they are still there and move the whole
    // voice. TakeVoice must therefore run first.
    const float at = line.Take("at", 0), gain = line.Take("gain", 1), pan = line.Take("pan", 0);
    // The shift is in semitones: 12 doubles the frequency, -12 halves it.
    const float factor = std::exp2(line.Take("shift", 0) / 12);
    for (const Note& note : notes) {
        const Note played{note.start + at, note.length, note.frequency * factor, note.gain * gain, pan};
        for (const Tone& tone : voice) AddTone(signal, tone, played);
    }
}

void TakeEcho(Line& line, double unitSeconds, Signal& signal) {
    // The delay is in the caller's unit: seconds for an effect, beats for music. Without the
    // setting both numbers are zero, and there is no echo.
    const auto [delay, feedback] = line.TakePair("echo");
    if (delay <= 0) return;
    if (feedback <= 0 || feedback >= 1) throw std::runtime_error("an echo's feedback is between 0 and 1");
    AddEcho(signal, static_cast<float>(delay * unitSeconds), feedback);
}

void Mix(Signal& into, const Signal& part, size_t first, float gain) {
    into.resize(std::max(into.size(), first + part.size()));
    for (size_t i = 0; i < part.size(); ++i) {
        into[first + i].left += part[i].left * gain;
        into[first + i].right += part[i].right * gain;
    }
}

} // namespace

std::vector<Sound> Studio::Read(const std::string& text, const std::string& file) {
    std::vector<Line> lines = SplitLines(text, file);
    std::vector<Sound> sounds;
    for (auto first = lines.begin(); first != lines.end();) {
        // The search starts after the first line, so a block has at least one line and the loop
        // moves on.
        const std::span block(first, std::find_if(first + 1, lines.end(), IsHeading));
        At(*first, [&] {
            if (!IsHeading(*first) || first->words.size() != 2 || block.size() < 2)
                throw std::runtime_error("expected voice, sound or music, its name, and lines below it");
            if (first->words[0] == "voice") return ReadVoice(block);
            sounds.push_back(first->words[0] == "sound" ? ReadEffect(block) : ReadMusic(block));
        });
        first += block.size();
    }
    return sounds;
}

void Studio::ReadVoice(std::span<Line> block) {
    Voice voice;
    for (Line& line : block.subspan(1)) At(line, [&] { voice.push_back(TakeTone(line)); });
    // A name used again replaces the voice for the blocks that follow; those already rendered keep
    // the old one.
    m_voices[block[0].words[1]] = voice;
}

Studio::Voice Studio::TakeVoice(Line& line) const {
    const auto known = m_voices.find(line.words[0]);
    // Voices are looked up before waves, so a voice that bears a wave's name hides it.
    if (known == m_voices.end()) return {TakeTone(line)};
    if (line.words.size() > 1) throw std::runtime_error("a voice gets its notes after a colon");
    return known->second;
}

Sound Studio::ReadEffect(std::span<Line> block) const {
    Signal signal;
    for (Line& line : block.subspan(1)) At(line, [&] { PlayEffectLine(line, signal); });
    TakeEcho(block[0], 1, signal);
    // Comes after the echo, so the room rings with the repeats too.
    if (const auto room = block[0].Take("room")) AddRoom(signal, Signal(signal), *room);
    // Effects end up the same on both sides. This precedes the loudness, so that the level is
    // measured on what will be heard.
    for (Frame& frame : signal) frame.left = frame.right = (frame.left + frame.right) / 2;
    SetLoudness(signal, block[0].Take("loud", kEffectLoudness), kEffectWindow);
    // SetLoudness has thrown by now if the signal was silent or empty, so there is a peak to trim
    // against.
    TrimTail(signal);
    return {block[0].words[1], std::move(signal)};
}

void Studio::PlayEffectLine(Line& line, Signal& signal) const {
    const Voice voice = TakeVoice(line);
    const Grid grid{.stepSeconds = Positive(line.Take("step", 0.1f), "step")};
    // Without a pattern the voice plays one default note.
    PlayNotes(line, voice, line.pattern.empty() ? std::vector<Note>(1) : ParsePattern(line.pattern, grid), signal);
}

Sound Studio::ReadMusic(std::span<Line> block) const {
    // The length of a bar in seconds: four beats at a tempo of 120 take 2 s.
    Score score{kBeatsPerBar * 60.0 / Positive(block[0].Take("tempo", 120), "tempo"), block[0].Take("swing", 0)};
    for (Line& line : block.subspan(1)) {
        At(line, [&] {
            if (line.words[0] != "section") return PlayTrack(line, score);
            // The new section starts where the last one ends, which is read before its chords are
            // cleared.
            score.sectionStart = score.End();
            score.chords.clear();
            for (const std::string& word : std::span(line.words).subspan(1)) score.chords.push_back(ParseChord(word));
            if (score.chords.empty()) throw std::runtime_error("a section has a chord for each of its bars");
        });
    }
    // The tracks were sent at their own room amounts, so one reverberation at full amount serves
    // them all. It must come before the folding, which carries its tail over to the loop's start.
    AddRoom(score.dry, score.sent, 1);
    FoldIntoLoop(score.dry, ToFrames(score.End()));
    SetLoudness(score.dry, block[0].Take("loud", kMusicLoudness), kMusicWindow);
    return {block[0].words[1], std::move(score.dry), true};
}

void Studio::PlayTrack(Line& line, Score& score) const {
    if (score.chords.empty()) throw std::runtime_error("music begins with a section");
    const Voice voice = TakeVoice(line);
    // Rounded down before the check, so that 0.5 is refused and doesn't become a division by zero
    // below.
    const int steps = static_cast<int>(Positive(std::floor(line.Take("steps", 8)), "steps"));
    // A bar of 2 s in 16 steps has steps of 0.125 s. Swing applies to eight steps a bar and to no
    // other count.
    const Grid grid{score.barSeconds / steps, steps, score.chords, static_cast<int>(line.Take("octave", 4)),
                    steps == 8 ? score.swing : 0};
    // The line gets a signal of its own, starting at 0, so that its echo repeats this track alone.
    // The mixing then moves it to the section's start.
    Signal track;
    PlayNotes(line, voice, ParsePattern(line.pattern, grid), track);
    TakeEcho(line, score.barSeconds / kBeatsPerBar, track);
    Mix(score.dry, track, ToFrames(score.sectionStart), 1);
    // Sent after the echo, so the repeats reach the room as well.
    if (const auto room = line.Take("room")) Mix(score.sent, track, ToFrames(score.sectionStart), *room);
}

} // namespace synth
