/*
 * Handles a touch as a plain shot would, then ends the player's shot that touched it, playing that
 * shot's effect before its flight is over.
 */
#include "units/projectiles/monsters/BulletBlocker.h"

#include "app/Tags.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"

namespace game {

void BulletBlocker::OnHitVolumeEnter(Collider& other) {
    Super::OnHitVolumeEnter(other);
    const Ref<BaseBullet> shot = other.HasTag(Tags::bullet) ? other.GetComponent<BaseBullet>() : nullptr;
    if (!shot || !shot->IsPlayerSide()) return;
    shot->OnHitUnitEffect({});
    shot->Destroy();
}

REGISTER(BulletBlocker);

} // namespace game
