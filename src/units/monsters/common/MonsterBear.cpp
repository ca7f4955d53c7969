/*
 * Plays the bear's opening effect, if it has a place for one, and attaches its strike to the shot
 * point.
 */
#include "units/monsters/common/MonsterBear.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"

namespace game {

void MonsterBear::OnAnimationStartEffect() {
    if (tsmEffectStart) EffectManager::Play(goEffectStart, tsmEffectStart, true);
}

void MonsterBear::OnAnimationAttack01() {
    GameManager::PlayFX("Eff_bear_jump_end");
    Attach(templateAttack01, *m_shotPoint01, ShotParam(Forward(), attackDamage));
    // Calls `MonsterBase` directly, past `MonsterShooter`, whose version would fire an ordinary
    // shot as well.
    MonsterBase::OnAnimationAttack01();
}

void MonsterBear::OnTakeKnockback(Vec3 dir, float power) {
    if (!ConIsAttack()) Super::OnTakeKnockback(dir, power);
}

REGISTER(MonsterBear);

} // namespace game
