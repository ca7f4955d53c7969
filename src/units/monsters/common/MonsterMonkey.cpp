#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// Lobs its shot at where the player stands.
class MonsterMonkey : public MonsterShooter {
    COMPONENT(MonsterMonkey, MonsterShooter);

public:
    void OnAnimationAttack01() override {
        if (Target()) Shoot(templateAttack01, *m_shotPoint01, Target()->Position());
        MonsterBase::OnAnimationAttack01();
    }
};

class MonsterMonkeyElite final : public MonsterMonkey {
    COMPONENT(MonsterMonkeyElite, MonsterMonkey);
};

REGISTER(MonsterMonkey);
REGISTER(MonsterMonkeyElite);

} // namespace game
