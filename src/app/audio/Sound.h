#pragma once

#include <string>

namespace engine {
class AudioClip;
}

/// How the game plays sounds: by their key in the sound table. A key without a row plays nothing.
namespace game::GameManager {

/// Fades over to that music, unless it is the one started last.
void PlayBGM(const std::string& key);
/// The key of the music started last; empty at first.
const std::string& PLAYING_BGM();

/// `speed` is the pitch too.
void PlayFX(const std::string& key, float speed = 1);
/// Plays a clip that has no row, at full volume.
void PlayFX(const engine::AudioClip* clip);
/// The click of an ordinary button.
void PlayButton();

} // namespace game::GameManager
