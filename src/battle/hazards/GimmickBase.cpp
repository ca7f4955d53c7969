/*
 * Keeps a shared list that hazards join when they are activated, so that one call can switch them
 * all off. It also gives them their common harm: a hit at once, then a task that repeats the
 * lasting damage until it is stopped.
 */
#include "battle/hazards/GimmickBase.h"

#include "app/GlobalUtil.h"
#include "app/Tags.h"
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(GimmickBase, fDelay, fInterVal, fDuration, isWait, Damage, DotDamage, collider, goHitEffect, isActivateGo);

namespace {

constexpr Vec3 kEffectOffset = {0, 10, 0};
constexpr float kDotSeconds = 0.5f;

struct Hazards {
    std::vector<Ref<GimmickBase>> listGimmick;
};

} // namespace

void GimmickBase::SetOffAll() {
    // The list is emptied before the walk, so a hazard that joins meanwhile waits for the next
    // call.
    for (const Ref<GimmickBase>& hazard : std::exchange(State<Hazards>().listGimmick, {})) {
        if (!hazard) continue;
        // The object may already be inactive when its `ClearGimmick` runs.
        if (!hazard->isActivateGo) hazard->SetActive(false);
        hazard->isOn = false;
        hazard->ClearGimmick();
        hazard->collider->SetEnabled(false);
    }
}

void GimmickBase::OnActivated() {
    State<Hazards>().listGimmick.emplace_back(this);
    collider->SetEnabled(true);
}

void GimmickBase::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag(Tags::Player)) OnHitVolumeExit();
}

Ref<PlayerBase> GimmickBase::AsPlayer(const Object& other) {
    return other.HasTag(Tags::Player) ? PlayerBase::Main() : nullptr;
}

void GimmickBase::Soak(PlayerBase& player, const Template<Object>& effect) {
    player.OnTakeDamageImmediately(Damage);
    EffectManager::Play(effect, player.Position() + kEffectOffset);
    // Coming in again while the task runs costs another `Damage` but starts no second task, so the
    // ticks never double up.
    if (DotDamage > 0 && !m_dotDamage.IsRunning()) m_dotDamage = StartTask(ePlayDotDamage());
}

Task GimmickBase::ePlayDotDamage() {
    while (const Ref<PlayerBase> player = PlayerBase::Main()) {
        // The tick precedes the wait: with `DotDamage` 3, the player loses 3 as the task starts
        // and 3 more every half second.
        player->OnTakeDamageImmediately(DotDamage);
        EffectManager::Play(goHitEffect, player->Position() + kEffectOffset);
        co_await GlobalUtil::WaitForSeconds(kDotSeconds);
    }
}

Task GimmickBase::coAwaitFirstCycle() {
    // The delay runs down even while `isWait` is set.
    co_await GlobalUtil::WaitForSeconds(fDelay);
    while (isWait) co_await Wait::Frame();
}

} // namespace game
