/*
 * Registers the mark's component with its template, key and boss flag.
 */
#include "battle/zones/MonsterSpawn.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(MonsterSpawn, templateMonster, tableKey, isBoss);

} // namespace game
