#pragma once

#include "app/Prelude.h"
#include "engine/math/Curve.h"

// The records that shots share.

namespace game {

/// Takes the place of a shot's own speed and life.
class BulletSettingAssets final : public AssetRecord {
    REFLECT(BulletSettingAssets, AssetRecord);

public:
    float bulletSpeed = 1;
    float bulletLifeTime = 10;
};

/// Makes a shot weave, ever more widely.
class BulletMagnitudeAssets final : public AssetRecord {
    REFLECT(BulletMagnitudeAssets, AssetRecord);

public:
    /// One swing, over 0..1.
    Curve magnitudeCurve{
        {{0, 0}, {0.25f, -1, Ease::InOut}, {0.5f, 0, Ease::InOut}, {0.75f, 1, Ease::InOut}, {1, 0, Ease::InOut}}};
    /// The sideways pull, against the `magnitudeRange` that holds it on its way.
    float magnitude = 10;
    float magnitudeRange = 60;
    /// The pull grows with the seconds flown to this power, up to `magnitudeMax` times.
    float magnitudeAcc = 1.2f;
    float magnitudeMax = 30;
    /// Swings a second.
    float magnitudeSpeed = 2;
};

/// The effects of the four elements.
class HitEffectAssets final : public AssetRecord {
    REFLECT(HitEffectAssets, AssetRecord);

public:
    /// Where a shot of that element hits.
    Template<> hitEffectFlame, hitEffectFrozen, hitEffectElectric, hitEffectPoison;
    /// The line of a chain of lightning, and the spark on each monster that it reaches.
    Template<> lightingAbility, lightingAbilityHit;
    /// On a monster for as long as the status lasts.
    Template<> StatusEeffectFlame, StatusEffectFrozen, StatusEffectElectric, StatusEffectPoison;
};

} // namespace game
