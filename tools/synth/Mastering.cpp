/*
 * Finishes signals in place: echo and reverberation lengthen them, then FoldIntoLoop or TrimTail
 * settles where they end, and SetLoudness sets the level. Loudness is measured by running each
 * side through a Weighting filter and finding the strongest window of the resulting power. Samples
 * may pass full scale until SetLoudness has scaled and rounded them.
 */
#include "synth/Mastering.h"

#include <numbers>

namespace synth {
namespace {

// A share of full strength, about 48 dB down. It decides both how many repeats an echo gets and
// where a tail is cut.
constexpr float kInaudible = 0.004f;
// Long enough for the reverberation to die: the longest echo below, 1601 frames, comes round about
// 44 times in it, and 0.84 to the 44th is under 0.001.
constexpr double kRoomSeconds = 1.6;
/// Above the knee peaks are bent toward the ceiling, which leaves room for what encoding adds.
constexpr float kKnee = 0.55f, kCeiling = 0.82f;

float Magnitude(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

/// Four damped echoes side by side, then two that smear them. `stretch` makes the two sides differ.
std::vector<float> Reverberate(const Signal& source, size_t frames, size_t stretch) {
    constexpr float kFeedback = 0.84f, kDamping = 0.35f, kSmear = 0.5f, kLevel = 0.12f;
    std::vector<float> wet(frames);
    for (const size_t delay : {1193, 1327, 1459, 1601}) {
        std::vector<float> line(delay + stretch);
        float damped = 0;
        for (size_t i = 0; i < frames; ++i) {
            // The line is a ring: the slot holds what was written one full length ago, so it is
            // read as the echo before it is overwritten.
            float& stored = line[i % line.size()];
            wet[i] += stored;
            // Mixes 0.65 of the echo with 0.35 of the last damped value, a gentle low-pass, so
            // treble dies faster than bass with each round.
            damped = std::lerp(stored, damped, kDamping);
            // Both sides go in as one. Past the source's end silence goes in, and the echoes ring
            // on by themselves.
            stored = damped * kFeedback + (i < source.size() ? (source[i].left + source[i].right) * kLevel : 0);
        }
    }
    for (const size_t delay : {547, 227}) {
        std::vector<float> line(delay + stretch);
        for (size_t i = 0; i < frames; ++i) {
            float& stored = line[i % line.size()];
            const float input = wet[i] + stored * kSmear;
            // An all-pass: it spreads sound in time but leaves the balance of frequencies. The
            // exchange yields the old slot while storing the new input.
            wet[i] = std::exchange(stored, input) - input * kSmear;
        }
    }
    return wet;
}

/// Weights a signal as the ear hears its loudness: deep bass counts for little, and the presence range for more than
/// the rest. A shelf of +4 dB from about 1.7 kHz, then a high-pass at 38 Hz, as loudness meters use.
class Weighting {
public:
    Weighting() {
        const double shelf = std::tan(std::numbers::pi * 1681.97 / kRate), rise = std::pow(10, 4.0 / 20);
        const double width = 0.70718, lift = std::pow(rise, 0.49967);
        const double norm = 1 + shelf / width + shelf * shelf;
        // Order is b0, b1, b2, a1, a2, all divided by the norm so that a0 is 1. The filter's
        // history is left at its zero defaults.
        m_shelf = {(rise + lift * shelf / width + shelf * shelf) / norm, 2 * (shelf * shelf - rise) / norm,
                   (rise - lift * shelf / width + shelf * shelf) / norm, 2 * (shelf * shelf - 1) / norm,
                   (1 - shelf / width + shelf * shelf) / norm};
        const double cut = std::tan(std::numbers::pi * 38.135 / kRate), damping = 0.50033;
        const double cutNorm = 1 + cut / damping + cut * cut;
        m_highpass = {1, -2, 1, 2 * (cut * cut - 1) / cutNorm, (1 - cut / damping + cut * cut) / cutNorm};
    }

    double Run(double sample) { return m_highpass.Run(m_shelf.Run(sample)); }

private:
    /// A second-order filter in direct form I.
    struct Biquad {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

        double Run(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, x);
            y2 = std::exchange(y1, y);
            return y;
        }
    };

    Biquad m_shelf, m_highpass;
};

float Rounded(float sample) {
    const float over = std::abs(sample) - kKnee;
    // Bends smoothly from the knee, where the slope is still 1, and doesn't pass the ceiling: 1.0
    // is 0.45 over and comes out at about 0.80, while 0.5 is unchanged.
    return over <= 0 ? sample
                     : std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over / (kCeiling - kKnee)), sample);
}

} // namespace

void AddEcho(Signal& signal, float seconds, float feedback) {
    const size_t delay = ToFrames(seconds);
    // Room for repeats until they fall to kInaudible: at a feedback of 0.5 that is 8, since 0.5 to
    // the 8th is 0.0039. The feedback must lie between 0 and 1, or the logarithms make no count.
    signal.resize(signal.size() + delay * static_cast<size_t>(std::ceil(std::log(kInaudible) / std::log(feedback))));
    for (size_t i = delay; i < signal.size(); ++i) {
        // Runs forward over its own output, so later repeats come from earlier ones, and swaps
        // sides at each.
        signal[i].left += signal[i - delay].right * feedback;
        signal[i].right += signal[i - delay].left * feedback;
    }
}

void AddRoom(Signal& signal, const Signal& source, float amount) {
    constexpr size_t kStereoStretch = 29;
    const size_t frames = source.size() + ToFrames(kRoomSeconds);
    const auto left = Reverberate(source, frames, 0), right = Reverberate(source, frames, kStereoStretch);
    signal.resize(std::max(signal.size(), frames));
    for (size_t i = 0; i < frames; ++i) {
        signal[i].left += left[i] * amount;
        signal[i].right += right[i] * amount;
    }
}

void FoldIntoLoop(Signal& signal, size_t frames) {
    for (size_t i = frames; i < signal.size(); ++i) {
        // With 100 frames kept of 250, frames 100 to 199 land on 0 to 99, and 200 to 249 on 0 to
        // 49. `frames` must be above 0; a shorter signal is just padded with silence.
        signal[i % frames].left += signal[i].left;
        signal[i % frames].right += signal[i].right;
    }
    signal.resize(frames);
}

void TrimTail(Signal& signal) {
    constexpr double kFadeSeconds = 0.01;
    // The signal must not be empty. The loop below stops at the loudest frame at the latest, so it
    // can't empty it.
    const float peak = Magnitude(std::ranges::max(signal, {}, Magnitude));
    while (Magnitude(signal.back()) < peak * kInaudible) signal.pop_back();
    const size_t fade = std::min(ToFrames(kFadeSeconds), signal.size());
    for (size_t i = 0; i < fade; ++i) {
        Frame& frame = signal[signal.size() - 1 - i];
        frame = {frame.left * i / fade, frame.right * i / fade};
    }
}

void SetLoudness(Signal& signal, float decibels, double window) {
    const size_t frames = ToFrames(window);
    std::vector<double> power(signal.size());
    for (const bool left : {true, false}) {
        // A new filter for each side, as its history must not carry over from one to the other.
        Weighting weighting;
        for (size_t i = 0; i < signal.size(); ++i) {
            const double heard = weighting.Run(left ? signal[i].left : signal[i].right);
            power[i] += heard * heard / 2;
        }
    }
    double sum = 0, most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // A running sum: the newest frame enters and the one that leaves the window goes out.
        sum += power[i] - (i >= frames ? power[i - frames] : 0);
        most = std::max(most, sum);
    }
    if (most <= 0) throw std::runtime_error("it is silent");
    // The target, negative as in -18, becomes an amplitude, 0.126; a loudest mean power of 0.01 is
    // an amplitude of 0.1, so the gain is 1.26. A signal shorter than the window is still divided
    // by the whole window, and so counts as quieter.
    const auto gain = static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(most / frames));
    for (Frame& frame : signal) frame = {Rounded(frame.left * gain), Rounded(frame.right * gain)};
}

} // namespace synth
