#pragma once

#include "units/projectiles/BaseBullet.h"

namespace game {

/// A bomb that lies under its mark until its monster sets it off.
class BulletHumanoidBig final : public BaseBullet {
    COMPONENT(BulletHumanoidBig, BaseBullet);

public:
    /// The blast, which hurts for one frame. For the monster to start; nothing happens to a bomb that has ended.
    Task coExplosiveTirgger();
    /// A blast that is showing is let finish first.
    void Destroy() override;

protected:
    void OnSetData(const BulletParam& p) override;

private:
    static Task coExplode(Ref<BulletHumanoidBig> bomb);
    Task TurnOffExplosionEffect();
    void End();

    Ref<Object> indicator, explosionEffect;
    Ref<Collider> bulletCollider;
    /// How long the blast shows, in seconds.
    float efLifeTime = 0;

    /// Counts its uses, by which a task of its monster's notices that it is another bomb by now.
    int m_use = 0;
    Task m_turnOff;
};

} // namespace game
