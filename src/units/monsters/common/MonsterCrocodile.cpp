/*
 * Runs the dive and the rise as tasks of which only the latest lives on. It is hidden the moment a
 * move begins, but shown again only by `Emerge`, at the end of the rise.
 */
#include "units/monsters/common/MonsterCrocodile.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"

namespace game {

void MonsterCrocodile::InitData() {
    Super::InitData();
    m_ignoreTarget = false;
    oilEffect->SetActive(true);
}

void MonsterCrocodile::OnMoveBegin() {
    SetHidden(true);
    Begin(coDive());
    Super::OnMoveBegin();
}

void MonsterCrocodile::OnMoveExit() {
    Begin(coSurface());
    Super::OnMoveExit();
}

void MonsterCrocodile::OnDeath() {
    // It must not come up, and get its colliders back, as a corpse.
    m_moveTask.Stop();
    oilEffect->SetActive(false);
    Super::OnDeath();
}

Task MonsterCrocodile::coSurface() {
    Splash();
    co_await Wait::Seconds(kRiseSeconds);
    Emerge();
}

void MonsterCrocodile::Splash() {
    EffectManager::Play(oilEffect_up, &Owner(), true);
}

void MonsterCrocodile::Emerge() {
    GetAnimator()->SetTrigger("move_up");
    oilEffect->SetActive(true);
    SetHidden(false);
}

void MonsterCrocodile::Begin(Task move) {
    // If a move ends after 0.6 seconds, the dive must not go on to hide the oil at 1.0, with the
    // crocodile about to come up at 1.1.
    m_moveTask.Stop();
    m_moveTask = StartTask(std::move(move));
}

void MonsterCrocodile::SetHidden(bool hidden) {
    m_ignoreTarget = hidden;
    SetCollider(!hidden);
}

Task MonsterCrocodile::coDive() {
    // A trigger left unused from the last rise would bring it straight up again.
    GetAnimator()->ResetTrigger("move_up");
    GetAnimator()->SetTrigger("move_down");
    co_await Wait::Seconds(kDiveSeconds);
    oilEffect->SetActive(false);
    EffectManager::Play(oilEffect_down, &Owner(), true);
}

REGISTER(MonsterCrocodile, oilEffect, oilEffect_up, oilEffect_down);

} // namespace game
