#include "engine/content/Register.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A plain shot that shows its wall effect however it ends.
class BulletCrowElite final : public BaseBullet {
    COMPONENT(BulletCrowElite, BaseBullet);

public:
    void Destroy() override {
        OnHitObjectEffect(Position());
        Super::Destroy();
    }
};

REGISTER(BulletCrowElite);

} // namespace game
