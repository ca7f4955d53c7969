#include "engine/content/Register.h"
#include "units/projectiles/monsters/BulletAngryGhostAttack02.h"

namespace game {

/// The elephant's blocker, which its template tells apart.
class BulletElephantAtk2 final : public BulletAngryGhostAttack02 {
    COMPONENT(BulletElephantAtk2, BulletAngryGhostAttack02);
};

REGISTER(BulletElephantAtk2);

} // namespace game
