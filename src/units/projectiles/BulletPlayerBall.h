#pragma once

#include "data/TableEnums.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// An orbiting ball, or a shield. Its carrier moves it, and it never ends. A ball hurts what it touches again and
/// again; a shield hurts nothing, and stops the monsters' shots.
class BulletPlayerBall final : public BaseBullet {
    COMPONENT(BulletPlayerBall, BaseBullet);

public:
    bool IsPiercing() const override { return true; }
    void Destroy() override {}

    /// Forgets all that it is touching, or one unit.
    void ReleaseTarget() { m_damageList.clear(); }
    void ReleaseTarget(const UnitBase& unit);

    eABILITY_TYPE ballType{};

protected:
    void UpdateMove() override {}
    void LateStep() override;
    void OnHitVolumeEnter(Collider& other) override;
    void OnHitVolumeExit(Collider& other) override;
    void OnTakeAttack(UnitBase& unit) override;
    void DamageFow(float fow) override {}

private:
    void Block(Collider& other);

    /// Since it last hurt those it touches.
    float timeLaps = 0;
};

} // namespace game
