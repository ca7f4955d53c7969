#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// Strikes the ground before it, with a hit box that moves with it.
class MonsterHumanoidBigNormal final : public MonsterShooter {
    COMPONENT(MonsterHumanoidBigNormal, MonsterShooter);

public:
    void OnAnimationAttack01() override {
        Attach(templateAttack01, *m_shotPoint01, ShotParam({}, attackDamage));
        MonsterBase::OnAnimationAttack01();
    }

protected:
    void OnDeath() override {
        Super::OnDeath();
        indicator->SetActive(false);
    }

private:
    /// The mark of the strike, which its clip shows.
    Ref<Object> indicator;
};

REGISTER(MonsterHumanoidBigNormal, indicator);

} // namespace game
