#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

/// Lobs its shot at where the player stands.
class MonsterMonkey : public MonsterShooter {
    COMPONENT(MonsterMonkey, MonsterShooter);

public:
    void OnAnimationAttack01() override;
};

} // namespace game
