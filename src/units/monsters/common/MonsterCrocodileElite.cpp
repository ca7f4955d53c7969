#include "units/monsters/common/MonsterCrocodile.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"

namespace game {

/// A crocodile that marks the spot where it will come up, and adds a fan of seven to its shot.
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

REGISTER(MonsterCrocodileElite, templateAttack02, goIndicator);

} // namespace game
