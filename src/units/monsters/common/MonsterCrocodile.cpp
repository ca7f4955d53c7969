#include "units/monsters/MonsterShooter.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"

namespace game {

/// Dives into its pool of oil to move, and can be neither aimed at nor hit until it is up again.
class MonsterCrocodile : public MonsterShooter {
    COMPONENT(MonsterCrocodile, MonsterShooter);

public:
    bool IgnoreTarget() const override { return m_ignoreTarget; }

    void InitData() override {
        Super::InitData();
        m_ignoreTarget = false;
        oilEffect->SetActive(true);
    }

    void OnMoveBegin() override {
        SetHidden(true);
        Begin(coDive());
        Super::OnMoveBegin();
    }

    void OnMoveExit() override {
        Begin(coSurface());
        Super::OnMoveExit();
    }

protected:
    static constexpr float kDiveSeconds = 1, kRiseSeconds = 0.5f;

    void OnDeath() override {
        // It must not come up, and get its colliders back, as a corpse.
        m_moveTask.Stop();
        oilEffect->SetActive(false);
        Super::OnDeath();
    }

    virtual Task coSurface() {
        Splash();
        co_await Wait::Seconds(kRiseSeconds);
        Emerge();
    }

    void Splash() { EffectManager::Play(oilEffect_up, &Owner(), true); }

    void Emerge() {
        GetAnimator()->SetTrigger("move_up");
        oilEffect->SetActive(true);
        SetHidden(false);
    }

private:
    void Begin(Task move) {
        m_moveTask.Stop();
        m_moveTask = StartTask(std::move(move));
    }

    void SetHidden(bool hidden) {
        m_ignoreTarget = hidden;
        SetCollider(!hidden);
    }

    Task coDive() {
        GetAnimator()->ResetTrigger("move_up");
        GetAnimator()->SetTrigger("move_down");
        co_await Wait::Seconds(kDiveSeconds);
        oilEffect->SetActive(false);
        EffectManager::Play(oilEffect_down, &Owner(), true);
    }

    Ref<Object> oilEffect;
    Template<> oilEffect_up, oilEffect_down;

    bool m_ignoreTarget = false;
    Task m_moveTask;
};

/// Marks the spot where it will come up, and adds a fan of seven to its shot.
class MonsterCrocodileElite final : public MonsterCrocodile {
    COMPONENT(MonsterCrocodileElite, MonsterCrocodile);

public:
    void OnAnimationAttack01() override {
        Super::OnAnimationAttack01();
        for (const float angle : kFan) Shoot(templateAttack02, *m_shotPoint01, Quat::Euler(0, angle, 0) * Forward());
    }

protected:
    void OnDeactivated() override {
        Super::OnDeactivated();
        goIndicator->SetActive(false);
    }

    void OnDeath() override {
        goIndicator->SetActive(false);
        Super::OnDeath();
    }

    Task coSurface() override {
        goIndicator->SetActive(true);
        co_await Wait::Seconds(kWarningSeconds);
        Splash();
        co_await Wait::Seconds(kRiseSeconds);
        goIndicator->SetActive(false);
        Emerge();
        // Once more, in case its clip was not listening.
        co_await Wait::Seconds(kReminderSeconds);
        GetAnimator()->SetTrigger("move_up");
    }

private:
    static constexpr float kWarningSeconds = 1, kReminderSeconds = 2;
    static constexpr float kFan[] = {-60, -40, -20, 0, 20, 40, 60};

    Template<BaseBullet> templateAttack02;
    Ref<Object> goIndicator;
};

REGISTER(MonsterCrocodile, oilEffect, oilEffect_up, oilEffect_down);
REGISTER(MonsterCrocodileElite, templateAttack02, goIndicator);

} // namespace game
