#pragma once

#include "app/Prelude.h"
#include "engine/audio/AudioClip.h"

namespace game {

/// A character's sounds of being hurt and of dying, as an asset record. The hero's come from its character row
/// (`m_FX_Hit`, `m_FX_Die`) through the pooled effects instead, so no template holds one.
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
