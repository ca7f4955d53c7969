#include "units/projectiles/monsters/PlainShot.h"

namespace game {

/// A monster's shot that only flies; its template tells it apart.
PLAIN_SHOT(BulletDog);

} // namespace game
