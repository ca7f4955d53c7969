/*
 * Runs a bomb from mark to blast to end. The monster's task switches the mark off and the blast
 * on, and ends the bomb after `efLifeTime`. A `Destroy` from elsewhere during the blast starts a
 * wait of its own, and both ways finish in `End`.
 */
#include "units/projectiles/monsters/BulletHumanoidBig.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "units/UnitBase.h"

namespace game {

REGISTER(BulletHumanoidBig, indicator, explosionEffect, bulletCollider, efLifeTime);

void BulletHumanoidBig::OnSetData(const BulletParam& p) {
    ++m_use;
    bulletCollider->SetEnabled(false);
    explosionEffect->SetActive(false);
    indicator->SetActive(true);
}

Task BulletHumanoidBig::coExplosiveTirgger() {
    return coExplode(this);
}

Task BulletHumanoidBig::coExplode(Ref<BulletHumanoidBig> bomb) {
    if (!bomb || !bomb->IsRunning()) co_return;
    // Compared after the wait, so that a bomb set up again meanwhile is not ended by the old
    // blast.
    const int use = bomb->m_use;
    bomb->indicator->SetActive(false);
    bomb->bulletCollider->SetEnabled(true);
    bomb->explosionEffect->SetActive(true);
    co_await Wait::Frame();
    if (!bomb) co_return;
    bomb->bulletCollider->SetEnabled(false);
    co_await Wait::Seconds(bomb->efLifeTime);
    if (bomb && bomb->m_use == use) bomb->End();
}

// The check on `m_turnOff` keeps repeated calls from starting a second wait.
void BulletHumanoidBig::Destroy() {
    // With its monster dead it ends at once, or it would leave a coin in every frame.
    if (!explosionEffect->ActiveSelf() || !Shooter() || !Shooter()->IsAlive())
        End();
    else if (!m_turnOff.IsRunning())
        m_turnOff = StartTask(TurnOffExplosionEffect());
}

Task BulletHumanoidBig::TurnOffExplosionEffect() {
    co_await Wait::Seconds(efLifeTime);
    End();
}

// Goes straight to the base's `Destroy`, as the override would wait again.
void BulletHumanoidBig::End() {
    explosionEffect->SetActive(false);
    Super::Destroy();
}

} // namespace game
