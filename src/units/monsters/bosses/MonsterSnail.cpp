#include "engine/content/Register.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// The snail boss. Its first three attacks are hit boxes that move with it until their own time is up; the fourth is
/// left behind. Each has its own attack value.
class MonsterSnail final : public MonsterShooter {
    COMPONENT(MonsterSnail, MonsterShooter);

public:
    void OnAnimationAttack01() override {
        Wear(templateAttack01, attackDamage);
        MonsterBase::OnAnimationAttack01();
    }
    void OnAnimationAttack02() override {
        Wear(templateAttack02, attackDamage2);
        MonsterBase::OnAnimationAttack02();
    }
    void OnAnimationAttack03() override {
        Wear(templateAttack03, attackDamage3);
        MonsterBase::OnAnimationAttack03();
    }
    void OnAnimationAttack04() override {
        Shoot(templateAttack04, GetPositionByName("tsm_attack03Center"), {}, ShotParam(Forward(), attackDamage4));
    }

protected:
    void OnDeath() override {
        Super::OnDeath();
        if (effect) effect->SetActive(false);
    }

private:
    void Wear(const Template<BaseBullet>& hitBox, int damage) {
        Attach(hitBox, *GetTransformByName("attack_point01"), ShotParam(Forward(), damage));
    }

    Template<BaseBullet> templateAttack02, templateAttack03, templateAttack04;
    OptionalRef<Object> effect;
};

REGISTER(MonsterSnail, templateAttack02, templateAttack03, templateAttack04, effect);

} // namespace game
