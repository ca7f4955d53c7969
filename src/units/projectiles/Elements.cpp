#include "units/projectiles/Elements.h"

#include "units/monsters/MonsterBase.h"

namespace game {

void Afflict(MonsterBase& monster, eABILITY_TYPE element, BaseBullet& shot, int damage) {
    // TODO(MonsterDebuff): FLAME and FLAME_BALL: Burn(damage); FROZEN, FROZEN_BALL: Frozen(); LIGHTING, LIGHTING_BALL:
    // Electric(shot); POISON, POISON_BALL: Poison(damage).
}

} // namespace game
