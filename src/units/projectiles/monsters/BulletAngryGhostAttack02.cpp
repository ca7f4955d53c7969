/*
 * Plays an effect where the shot ends, and forgets all its hits when a player leaves it, so that
 * stepping in again counts anew.
 */
#include "units/projectiles/monsters/BulletAngryGhostAttack02.h"

#include "app/Tags.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "stage/effects/EffectManager.h"

namespace game {

void BulletAngryGhostAttack02::Destroy() {
    Super::Destroy();
    EffectManager::Play(destroyEffect, Position());
}

void BulletAngryGhostAttack02::OnHitVolumeExit(Collider& other) {
    if (other.HasTag(Tags::Player)) m_damageList.clear();
}

REGISTER(BulletAngryGhostAttack02, destroyEffect);

} // namespace game
