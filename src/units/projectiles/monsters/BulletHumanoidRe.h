#pragma once

#include "units/projectiles/BaseBullet.h"
#include "units/projectiles/monsters/LandingMark.h"

namespace game {

/// Flies straight to a marked point, and leaves a puddle there or wherever it ends before.
class BulletHumanoidRe final : public BaseBullet {
    COMPONENT(BulletHumanoidRe, BaseBullet);

public:
    void Destroy() override;

    // The shooter writes these before `SetData`.
    Vec3 targetPoint;
    Template<BaseBullet> templateSwamp;

protected:
    void OnSetData(const BulletParam& p) override;
    void UpdateMove() override;
    void OnDestroyed() override { m_indicator.Destroy(); }

private:
    void LeaveSwamp();

    Template<> indicator, templateExplosionEffect;
    float indicatorRadius = 6;
    /// The puddle's share of its damage.
    float swampDotDamageScale = 0.1f;

    LandingMark m_indicator;
    Vec3 startPoint;
    float moveDistance = 0, currentMove = 0;
};

} // namespace game
