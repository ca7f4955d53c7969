/*
 * Turns an element into a status on the monster's debuff, treating a ball's element like the plain
 * one. A monster without a debuff is left alone, and other abilities such as `SHIELD` do nothing.
 */
#include "units/projectiles/Elements.h"

#include "units/monsters/MonsterBase.h"
#include "units/monsters/MonsterDebuff.h"

namespace game {

void Afflict(MonsterBase& monster, eABILITY_TYPE element, BaseBullet& shot, int damage) {
    using enum eABILITY_TYPE;
    const Ref<MonsterDebuff> debuff = monster.Debuff();
    if (!debuff) return;
    if (element == FLAME || element == FLAME_BALL) debuff->Burn(damage);
    if (element == FROZEN || element == FROZEN_BALL) debuff->Frozen();
    if (element == LIGHTING || element == LIGHTING_BALL) debuff->Electric(&shot);
    if (element == POISON || element == POISON_BALL) debuff->Poison(damage);
}

} // namespace game
