/*
 * Drops a knockback that comes during an attack, rather than saving it for later.
 */
#include "units/monsters/common/MonsterCaster.h"

#include "engine/content/Register.h"

namespace game {

void MonsterCaster::OnTakeKnockback(Vec3 dir, float power) {
    if (!ConIsAttack()) Super::OnTakeKnockback(dir, power);
}

REGISTER(MonsterCaster, templateAttack02);

} // namespace game
