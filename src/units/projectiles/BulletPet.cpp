#include "engine/content/Register.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A pet's shot, which carries no abilities.
class BulletPet final : public BaseBullet {
    COMPONENT(BulletPet, BaseBullet);
};

REGISTER(BulletPet);

} // namespace game
