#include "app/audio/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "stage/effects/EffectManager.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A stone that rises from the ground after a long warning, and hurts for half a second.
class BulletBossWormAtk3 final : public BaseBullet {
    COMPONENT(BulletBossWormAtk3, BaseBullet);

protected:
    void OnSetData(const BulletParam& p) override;
    void UpdateMove() override {}

private:
    static constexpr float kGuideSpeed = -0.1f;
    // In seconds.
    static constexpr float kShortestWait = 0.5f, kLongestWait = 2.5f;
    static constexpr float kWarning = 2, kRise = 0.7f, kStand = 0.5f;

    Task coPlayAction();

    /// The warning. Its animator's clip plays backward, slowly, just before the stone rises.
    Ref<Object> goGuide;
    Ref<Collider> mainCollider;
    Template<> templateActionEffect;
};

REGISTER(BulletBossWormAtk3, goGuide, mainCollider, templateActionEffect);

void BulletBossWormAtk3::OnSetData(const BulletParam& p) {
    goGuide->SetActive(false);
    mainCollider->SetEnabled(false);
    StopAllTasks();
    StartTask(coPlayAction());
}

Task BulletBossWormAtk3::coPlayAction() {
    const Ref<Animator> anim = goGuide->GetComponent<Animator>();
    if (anim) anim->SetEnabled(false);
    co_await Wait::Seconds(Random::Range(kShortestWait, kLongestWait));

    goGuide->SetActive(true);
    EffectManager::Play(templateActionEffect, Position());
    co_await Wait::Seconds(kWarning);

    if (anim) {
        anim->speed = kGuideSpeed;
        anim->SetEnabled(true);
    }
    co_await Wait::Seconds(kRise);

    mainCollider->SetEnabled(true);
    goGuide->SetActive(false);
    lifeTime = elapsed + kStand;
    GameManager::PlayFX("Eff_stone_end");
}

} // namespace game
