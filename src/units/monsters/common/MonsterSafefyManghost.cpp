#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// A shooter that fires the same shot in its second attack.
class MonsterSafefyManghost final : public MonsterShooter {
    COMPONENT(MonsterSafefyManghost, MonsterShooter);

public:
    void OnAnimationAttack02() override {
        Shoot(templateAttack01, *m_shotPoint01, Forward());
        Super::OnAnimationAttack02();
    }
};

REGISTER(MonsterSafefyManghost);

} // namespace game
