/*
 * Lays markers on the units that the player aims at, once the frame is done, and hides those it
 * does not need. It reads the player's `targetingList` from the back, so with more targets than
 * markers the newest are the ones marked. `Instance` returns whichever manager woke last.
 */
#include "units/player/TargeterManager.h"

#include "engine/content/Register.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(TargeterManager, targeter);

namespace {

struct Current {
    Ref<TargeterManager> s_this;
};

} // namespace

Ref<TargeterManager> TargeterManager::Instance() {
    return State<Current>().s_this;
}

void TargeterManager::OnWake() {
    State<Current>().s_this = this;
}

void TargeterManager::OnAfterFrame() {
    const Ref<PlayerBase> player = PlayerBase::Main();
    if (!player) return;

    auto marker = targeter.begin();
    const auto& targets = player->targetingList;
    for (auto target = targets.rbegin(); target != targets.rend() && marker != targeter.end(); ++target) {
        const UnitBase* unit = target->Get();
        // Skipped before a marker is taken, so gone or untargetable units use none up.
        if (!unit || !unit->IsTargetable()) continue;
        Object& mark = **marker++;
        mark.SetActive(true);
        mark.SetPosition(unit->Position());
        mark.SetLocalScale(Vec3::One * static_cast<float>(unit->UnitSize));
    }
    for (; marker != targeter.end(); ++marker) (*marker)->SetActive(false);
}

} // namespace game
