/*
 * Plays the hurt or the death clip once, at that clip's own volume, and stays silent if the clip
 * is unset.
 */
#include "app/audio/PlayerSoundAssets.h"

#include "engine/audio/Audio.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(PlayerSoundAssets, dmg, death, dmgVolue, deathVolue);

void PlayerSoundAssets::Play(eSound type, Vec3 position) const {
    const bool hurt = type == eSound::dmg;
    if (const AudioClip* clip = (hurt ? dmg : death).Get()) Audio::PlayOnce(*clip, hurt ? dmgVolue : deathVolue);
}

} // namespace game
