#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

class FollowPosition;

/// The boar boss: a fan of shots, and a charge that tears up the ground. WildPigActions.cpp has the nodes that drive
/// it.
class MonsterWildPig final : public MonsterShooter {
    COMPONENT(MonsterWildPig, MonsterShooter);

public:
    /// The fan.
    void OnAnimationAttack01() override;
    /// Puts on the charge's hit box, which `DisableBulletDash` takes off.
    void Attack02();
    void DisableBulletDash();
    /// Tears up the ground `offset` ahead.
    void Attack03(float offset);

    /// Shown while it charges fast.
    Ref<Object> effectDash;
    /// The trail of a charge.
    Ref<FollowPosition> effectBottom;

protected:
    void OnDeath() override;

private:
    Template<BaseBullet> templateAttack02, templateAttack03;
    /// The fan's angles.
    std::vector<float> shotDirection;
    Ref<BaseBullet> bulletDash;
};

} // namespace game
