/*
 * Repeats warning, pour and pause in one task, and hurts and slows a player who enters the volume.
 * A restart and a switch-off both stop the task before they stop the water, so a half-finished
 * cycle cannot turn it on again.
 */
#include "battle/hazards/GimmickWaterFall.h"

#include "app/GlobalUtil.h"
#include "app/audio/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(GimmickWaterFall, goIndicator, goEffect, animator, slowOffset, fTime);

void GimmickWaterFall::GimmickStartForce() {
    m_cycle.Stop();
    StopPouring();
    m_cycle = StartTask(coCycle());
}

Task GimmickWaterFall::coCycle() {
    constexpr float kWarningSeconds = 1.5f;
    co_await coAwaitFirstCycle();
    // With a pour of 2 seconds and a pause of 100, one round takes 103.5 seconds, the warning
    // included.
    while (true) {
        goIndicator->SetActive(true);
        co_await GlobalUtil::WaitForSeconds(kWarningSeconds);

        GameManager::PlayFX("Eff_water_side");
        animator->SetEnabled(true);
        goEffect->SetActive(true);
        animator->SetTrigger("play");
        co_await GlobalUtil::waitEndOfFrame;
        goIndicator->SetActive(false);
        collider->SetEnabled(true);
        co_await GlobalUtil::WaitForSeconds(fDuration);

        StopPouring();
        co_await GlobalUtil::WaitForSeconds(fInterVal);
    }
}

void GimmickWaterFall::StopPouring() {
    collider->SetEnabled(false);
    goEffect->SetActive(false);
    animator->SetEnabled(false);
    // The damage task has no end of its own while there is a player, so it is stopped here without
    // counting on an exit event.
    StopDotDamage();
}

void GimmickWaterFall::GimmickEvent(Object& other) {
    const Ref<PlayerBase> player = AsPlayer(other);
    if (!isOn || !player) return;
    Soak(*player, goHitEffect);
    // Unlike the lasting damage, this is not taken back when the player leaves the water.
    player->AddCondition(Condition::SLOW, slowOffset, fTime);
}

void GimmickWaterFall::ClearGimmick() {
    m_cycle.Stop();
    StopPouring();
    goIndicator->SetActive(false);
}

} // namespace game
