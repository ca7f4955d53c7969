#include "engine/content/Register.h"
#include "units/projectiles/monsters/BulletElephantAtk3.h"

namespace game {

/// The turtle's pulsing wave, which its template tells apart.
class BulletTurtleAttack03 final : public BulletElephantAtk3 {
    COMPONENT(BulletTurtleAttack03, BulletElephantAtk3);
};

REGISTER(BulletTurtleAttack03);

} // namespace game
