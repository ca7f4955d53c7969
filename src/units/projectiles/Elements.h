#pragma once

#include "data/TableEnums.h"

namespace game {

class BaseBullet;
class MonsterBase;

/// Gives a monster the status of `FLAME`, `FROZEN`, `LIGHTING` or `POISON`, or of the ball of that element. Fire and
/// poison work from `damage`, lightning from the shot.
void Afflict(MonsterBase& monster, eABILITY_TYPE element, BaseBullet& shot, int damage);

} // namespace game
