#pragma once

#include "units/projectiles/BaseBullet.h"

namespace game {

/// A fire on the ground, which burns whoever stands in it again and again. It must not pierce: it is the `Destroy`
/// after a hit that gives its volume a rest.
class BulletFireBottom : public BaseBullet {
    COMPONENT(BulletFireBottom, BaseBullet);

public:
    void Destroy() override;
    void OnHitUnitEffect(Ref<Object> target) override;

protected:
    void OnActivated() override;
    void OnFrame() override;
    void LateStep() override {}
    /// The unit is not remembered, so that it can be burnt again.
    void OnTakeAttack(UnitBase& unit) override;

private:
    Ref<Object> goFireCollider;
    /// In seconds: when it begins to burn, its rest after a hit, and when it stops.
    float fDelayed = 0, fCoolTime = 0, fColliderTime = 0;
    /// When it last hit; 0 before that.
    float time = 0;
};

} // namespace game
