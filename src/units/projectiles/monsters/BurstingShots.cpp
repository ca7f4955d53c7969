/*
 * Changes only how three shots end: `Destroy` plays an effect where the shot is, and then hands
 * over to the base class.
 */
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"
#include "units/projectiles/BaseBullet.h"

// The plain shots that end in an effect.

namespace game {

/// Shows its wall effect however it ends.
class BulletCrowElite final : public BaseBullet {
    COMPONENT(BulletCrowElite, BaseBullet);

public:
    void Destroy() override {
        OnHitObjectEffect(Position());
        Super::Destroy();
    }
};

/// Bursts only if it has missed.
class BulletLion final : public BaseBullet {
    COMPONENT(BulletLion, BaseBullet);

public:
    void OnHitUnitEffect(Ref<Object> target) override {
        // Remembered until the next `SetData`, so one hit at any time in the flight keeps the
        // burst in `Destroy` from playing.
        hitUnit = true;
        Super::OnHitUnitEffect(target);
    }
    void Destroy() override {
        if (!hitUnit) EffectManager::Play(effDestory, Position());
        Super::Destroy();
    }

protected:
    // Cleared for each new use, or a hit in an earlier flight would silence the burst of this one.
    void OnSetData(const BulletParam& p) override { hitUnit = false; }

private:
    Template<> effDestory;
    bool hitUnit = false;
};

// Plays its hit effect however it ends, whether or not it has hit.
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

REGISTER(BulletCrowElite);
REGISTER(BulletLion, effDestory);
REGISTER(BulletBossWormAtk1, templateHitEffect);

} // namespace game
