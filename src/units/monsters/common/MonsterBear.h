#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// Strikes with a volume that moves with it, and cannot be pushed meanwhile.
class MonsterBear : public MonsterShooter {
    COMPONENT(MonsterBear, MonsterShooter);

public:
    void OnAnimationStartEffect() override;
    void OnAnimationAttack01() override;
    void OnTakeKnockback(Vec3 dir, float power) override;
};

} // namespace game
