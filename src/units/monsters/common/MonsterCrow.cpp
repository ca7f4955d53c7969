#include "units/monsters/MonsterShooter.h"

#include "engine/content/Register.h"

namespace game {

/// Its second attack fires the same shot from `tsmRazer`.
class MonsterCrow final : public MonsterShooter {
    COMPONENT(MonsterCrow, MonsterShooter);

public:
    void OnAnimationAttack02() override {
        Shoot(templateAttack01, *tsmRazer, Forward());
        MonsterBase::OnAnimationAttack01();
    }

private:
    Ref<Object> tsmRazer;
};

REGISTER(MonsterCrow, tsmRazer);

} // namespace game
