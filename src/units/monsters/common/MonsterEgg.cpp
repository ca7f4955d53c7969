#include "units/monsters/MonsterShooter.h"

#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"

namespace game {

/// Attacks once and is gone. It counts as killed, but leaves no body.
class MonsterEgg final : public MonsterShooter {
    COMPONENT(MonsterEgg, MonsterShooter);

public:
    bool IgnoreTarget() const override { return static_cast<bool>(m_hatchTask); }

    void InitData() override {
        Super::InitData();
        m_hatchTask = {};
    }

    void OnAnimationAttack01() override {
        if (!m_hatchTask) m_hatchTask = StartTask(StartAttack());
    }

private:
    /// Its shot must have done its harm by then: that of a dead monster hurts nobody.
    static constexpr float kHatchSeconds = 1.35f;

    Task StartAttack() {
        Shoot(templateAttack01, m_shotPoint01->Position(), {}, ShotParam(Forward(), attackDamage));
        EffectManager::Play(templateEffect, m_shotPoint01->Position());
        MonsterBase::OnAnimationAttack01();
        co_await Wait::Seconds(kHatchSeconds);
        // A stray shot or poison has killed it meanwhile.
        if (Hp() <= 0) co_return;
        SetHp(0);
        OnDeath();
        SetActive(false);
    }

    Template<> templateEffect;

    Task m_hatchTask;
};

REGISTER(MonsterEgg, templateEffect);

} // namespace game
