/*
 * Hands Shoot the target's position at the moment of the attack; without a target only the
 * MonsterBase handler runs.
 */
#include "units/monsters/common/MonsterMonkey.h"

#include "engine/content/Register.h"

namespace game {

void MonsterMonkey::OnAnimationAttack01() {
    if (Target()) Shoot(templateAttack01, *m_shotPoint01, Target()->Position());
    MonsterBase::OnAnimationAttack01();
}

REGISTER(MonsterMonkey);

} // namespace game
