#include "units/monsters/MonsterShooter.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"

namespace game {

/// Strikes with a volume that moves with it, and cannot be pushed meanwhile.
class MonsterBear : public MonsterShooter {
    COMPONENT(MonsterBear, MonsterShooter);

public:
    void OnAnimationStartEffect() override {
        if (tsmEffectStart) EffectManager::Play(goEffectStart, tsmEffectStart, true);
    }

    void OnAnimationAttack01() override {
        GameManager::PlayFX("Eff_bear_jump_end");
        Attach(templateAttack01, *m_shotPoint01, ShotParam(Forward(), attackDamage));
        MonsterBase::OnAnimationAttack01();
    }

    void OnTakeKnockback(Vec3 dir, float power) override {
        if (!ConIsAttack()) Super::OnTakeKnockback(dir, power);
    }
};

/// Has a second strike of that kind.
class MonsterBearElite final : public MonsterBear {
    COMPONENT(MonsterBearElite, MonsterBear);

public:
    void OnAnimationAttack02() override {
        EffectManager::Play(effTemplateAttack02, m_shotPoint02->Position());
        Attach(templateAttack02, *m_shotPoint02, {.owner = this, .dmg = attackDamage, .dir = Forward()});
        Super::OnAnimationAttack02();
    }

protected:
    void OnWake() override {
        Super::OnWake();
        m_shotPoint02 = ShotPointOf(templateAttack02);
    }

    void OnDeath() override {
        if (goIndicator) goIndicator->SetActive(false);
        Super::OnDeath();
    }

private:
    Template<BaseBullet> templateAttack02;
    Template<> effTemplateAttack02;
    OptionalRef<Object> goIndicator;

    Ref<Object> m_shotPoint02;
};

REGISTER(MonsterBear);
REGISTER(MonsterBearElite, templateAttack02, effTemplateAttack02, goIndicator);

} // namespace game
