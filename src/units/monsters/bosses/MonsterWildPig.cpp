/*
 * Fires the fan, one shot for each angle in `shotDirection`, and carries out the charge's steps as
 * its node calls them: hit box on, strikes on the ground, hit box off.
 */
#include "units/monsters/bosses/MonsterWildPig.h"

#include "engine/content/Register.h"
#include "stage/FollowPosition.h"

namespace game {

REGISTER(MonsterWildPig, templateAttack02, templateAttack03, shotDirection, effectDash, effectBottom);

void MonsterWildPig::OnAnimationAttack01() {
    for (const float angle : shotDirection) Shoot(templateAttack01, *m_shotPoint01, Turned(Forward(), angle));
    MonsterBase::OnAnimationAttack01();
}

void MonsterWildPig::Attack02() {
    bulletDash = Attach(templateAttack02, *ShotPointOf(templateAttack02),
                        {.owner = this, .dmg = attackDamage2, .dir = Forward()});
    MonsterBase::OnAnimationAttack02();
}

void MonsterWildPig::DisableBulletDash() {
    // The reference is emptied as the box goes, so a second call does nothing.
    if (bulletDash) std::exchange(bulletDash, {})->Destroy();
}

void MonsterWildPig::Attack03(float offset) {
    Shoot(templateAttack03, Position() + Forward() * offset, {}, {.owner = this, .dmg = attackDamage2});
    MonsterBase::OnAnimationAttack02();
}

void MonsterWildPig::OnDeath() {
    // Death may come in mid-charge, with this still showing.
    effectDash->SetActive(false);
    Super::OnDeath();
}

} // namespace game
