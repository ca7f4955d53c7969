#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A plain shot that ends in its hit effect however it ends.
class BulletBossWormAtk1 final : public BaseBullet {
    COMPONENT(BulletBossWormAtk1, BaseBullet);

public:
    void Destroy() override {
        EffectManager::Play(templateHitEffect, Position());
        Super::Destroy();
    }

private:
    Template<> templateHitEffect;
};

REGISTER(BulletBossWormAtk1, templateHitEffect);

} // namespace game
