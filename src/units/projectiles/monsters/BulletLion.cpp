#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A plain shot that bursts in an effect only if it has missed.
class BulletLion final : public BaseBullet {
    COMPONENT(BulletLion, BaseBullet);

public:
    void OnHitUnitEffect(Ref<Object> target) override {
        hitUnit = true;
        Super::OnHitUnitEffect(target);
    }
    void Destroy() override {
        if (!hitUnit) EffectManager::Play(effDestory, Position());
        Super::Destroy();
    }

protected:
    void OnSetData(const BulletParam& p) override { hitUnit = false; }

private:
    Template<> effDestory;
    bool hitUnit = false;
};

REGISTER(BulletLion, effDestory);

} // namespace game
