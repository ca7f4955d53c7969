/*
 * Passes the game's sound calls to the one Mixer held in State.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/State.h"

namespace engine::Audio {

bool OpenDevice() {
    return State<Mixer>().Open(Mixer::Output::Device);
}

bool OpenLoopback() {
    return State<Mixer>().Open(Mixer::Output::Loopback);
}

std::vector<float> Listen(double seconds) {
    // Whole samples, rounded down: half a second is 22050.
    return State<Mixer>().Render(static_cast<int>(seconds * kLoopbackRate));
}

void PlayOnce(const AudioClip& clip, float volume) {
    Mixer& mixer = State<Mixer>();
    // The voice is given up at once, as no caller gets its number.
    mixer.Abandon(mixer.Start(clip, {.volume = volume}, 0));
}

} // namespace engine::Audio
