#pragma once

#include "app/Prelude.h"
#include "engine/audio/AudioClip.h"

namespace game {

/// The sounds of a character's own, for one that the character table does not describe.
class PlayerSoundAssets final : public AssetRecord {
    REFLECT(PlayerSoundAssets, AssetRecord);

public:
    enum class eSound { dmg, death };

    /// Plays that clip once, if it is set. It sounds the same from every position.
    void Play(eSound type, Vec3 position) const;

private:
    Asset<AudioClip> dmg, death;
    float dmgVolue = 1;
    float deathVolue = 1;
};

} // namespace game
