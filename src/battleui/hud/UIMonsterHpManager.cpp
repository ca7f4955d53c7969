/*
 * Answers each monsterShown event by giving an ordinary monster a health bar at its "hp_point".
 * All bars come from the pool of the manager that Instance() returns, whichever object the call
 * came through.
 */
#include "battleui/hud/UIMonsterHpManager.h"

#include "battleui/hud/UIMonsterHp.h"
#include "engine/content/Register.h"
#include "units/UnitEvents.h"
#include "units/monsters/MonsterBase.h"

namespace game {

REGISTER(UIMonsterHpManager, bar);

void UIMonsterHpManager::OnWake() {
    Super::OnWake();
    UnitEvents::Get().monsterShown.Add(this, [this](Ref<MonsterBase> unit) {
        // Each manager that wakes subscribes, so without this test one event would be served once
        // per manager.
        if (Instance() == this) Show(unit);
    });
}

void UIMonsterHpManager::Show(Ref<MonsterBase> unit) {
    const Ref<UIMonsterHpManager> manager = Instance();
    if (!manager || unit->IsBoss() || unit->IsElite()) return;
    const Ref<Object> anchor = unit->GetTransformByName("hp_point");
    if (!anchor) return;

    // Monsters are pooled, so one may come back while its old bar still shows.
    const auto& bars = manager->m_queue.All();
    // Restarting the bar that still follows this monster avoids having two on it at once.
    const auto own = std::ranges::find_if(bars, [&](Ref<UIMonsterHp> other) { return other->Follows(unit); });
    (own != bars.end() ? *own : manager->m_queue.Take(manager->bar, manager->Owner()))->Show(anchor, unit);
}

} // namespace game
