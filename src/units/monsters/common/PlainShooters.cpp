#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

// The monsters whose only attack is one shot straight ahead. Their shots and graphs tell them apart.

namespace game {

class MonsterHumanoidNor final : public MonsterShooter {
    COMPONENT(MonsterHumanoidNor, MonsterShooter);
};

class MonsterLittleBlackghost final : public MonsterShooter {
    COMPONENT(MonsterLittleBlackghost, MonsterShooter);
};

class MonsterRainCoatghost final : public MonsterShooter {
    COMPONENT(MonsterRainCoatghost, MonsterShooter);
};

class MonsterMangtaeOldMan final : public MonsterShooter {
    COMPONENT(MonsterMangtaeOldMan, MonsterShooter);
};

/// Fires the same shot in its second attack.
class MonsterSafefyManghost final : public MonsterShooter {
    COMPONENT(MonsterSafefyManghost, MonsterShooter);

public:
    void OnAnimationAttack02() override {
        Shoot(templateAttack01, *m_shotPoint01, Forward());
        Super::OnAnimationAttack02();
    }
};

REGISTER(MonsterHumanoidNor);
REGISTER(MonsterLittleBlackghost);
REGISTER(MonsterRainCoatghost);
REGISTER(MonsterMangtaeOldMan);
REGISTER(MonsterSafefyManghost);

} // namespace game
