#include "units/monsters/common/MonsterCaster.h"

#include "engine/content/Register.h"

namespace game {

/// A caster whose second attack is another shot straight ahead, from `tsmEffectEnd`.
class MonsterHumanoidRe final : public MonsterCaster {
    COMPONENT(MonsterHumanoidRe, MonsterCaster);

public:
    void OnAnimationStartEffect() override {}
    void OnAnimationEndEffect() override {}
    void OnAnimationAttack02() override {
        Shoot(templateAttack02, *tsmEffectEnd, Forward());
        Super::OnAnimationAttack02();
    }
};

REGISTER(MonsterHumanoidRe);

} // namespace game
