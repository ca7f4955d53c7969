#pragma once

#include <vector>

namespace engine {

class AudioClip;

/// Where sound goes. Until an output is opened the game is silent, and otherwise runs exactly the same.
namespace Audio {

inline constexpr int kLoopbackRate = 44100;

/// The machine's loudspeakers. Returns false if there are none.
bool OpenDevice();
/// An output that `Listen` reads, for tests.
bool OpenLoopback();
/// Mixes the next seconds of the loopback output, in one channel.
std::vector<float> Listen(double seconds);

/// Plays a clip to its end, whatever happens meanwhile.
void PlayOnce(const AudioClip& clip, float volume = 1);

} // namespace Audio
} // namespace engine
