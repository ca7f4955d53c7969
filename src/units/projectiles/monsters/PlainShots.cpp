#include "engine/content/Register.h"
#include "units/projectiles/BaseBullet.h"

// The monsters' shots that only fly. Their templates tell them apart.

#define PLAIN_SHOT(Class)                   \
    class Class final : public BaseBullet { \
        COMPONENT(Class, BaseBullet);       \
    };                                      \
    REGISTER(Class)

namespace game {

PLAIN_SHOT(BulletAngelfish);
PLAIN_SHOT(BulletBase);
PLAIN_SHOT(BulletCrow);
PLAIN_SHOT(BulletDog);
PLAIN_SHOT(BulletNormal);
PLAIN_SHOT(BulletRazer);
PLAIN_SHOT(BulletSnake);
PLAIN_SHOT(BulletTurtleAttack02);
PLAIN_SHOT(BulletWildPig);

} // namespace game
