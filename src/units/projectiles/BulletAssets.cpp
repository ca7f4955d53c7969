/*
 * Registers the records of speed and life, of weaving and of element effects, each with its listed
 * members, which must match those declared in the header.
 */
#include "units/projectiles/BulletAssets.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(BulletSettingAssets, bulletSpeed, bulletLifeTime);
REGISTER(BulletMagnitudeAssets, magnitudeCurve, magnitude, magnitudeRange, magnitudeAcc, magnitudeMax, magnitudeSpeed);
REGISTER(HitEffectAssets, hitEffectFlame, hitEffectFrozen, hitEffectElectric, hitEffectPoison, lightingAbility,
         lightingAbilityHit, StatusEeffectFlame, StatusEffectFrozen, StatusEffectElectric, StatusEffectPoison);

} // namespace game
