#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// A shooter with a second attack, whom no hit pushes while it attacks.
class MonsterCaster : public MonsterShooter {
    COMPONENT(MonsterCaster, MonsterShooter);

public:
    void OnTakeKnockback(Vec3 dir, float power) override;

protected:
    Template<BaseBullet> templateAttack02;
};

} // namespace game
