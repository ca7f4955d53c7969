/*
 * Burns by switching a child object on and off each frame from the clock in `elapsed`.
 */
#include "units/projectiles/monsters/BulletFireBottom.h"

#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"
#include "units/UnitBase.h"

namespace game {

// Leaves out the base's `Destroy` on purpose: the fire stays active and only starts its rest, and
// `OnFrame` ends it.
void BulletFireBottom::Destroy() {
    goFireCollider->SetActive(false);
    time = elapsed;
}

void BulletFireBottom::OnHitUnitEffect(Ref<Object> target) {
    EffectManager::Play(templateUnitHitEffect, hitOnEffectTarget && target ? HitPointOn(*target) : Position(), true);
}

void BulletFireBottom::OnActivated() {
    goFireCollider->SetActive(false);
    time = 0;
}

void BulletFireBottom::OnFrame() {
    elapsed += Time::Delta();
    // After a hit at 3 seconds with a rest of 0.5, it burns again once `elapsed` passes 3.5.
    const bool hasCaught = time == 0 ? elapsed >= fDelayed : elapsed - time > fCoolTime;
    goFireCollider->SetActive(hasCaught && elapsed < fColliderTime);
    if (elapsed >= LifeTime() + fDelayed) SetActive(false);
}

void BulletFireBottom::OnTakeAttack(UnitBase& unit) {
    unit.OnTakeDamage(*this);
}

REGISTER(BulletFireBottom, goFireCollider, fDelayed, fCoolTime, fColliderTime);

} // namespace game
