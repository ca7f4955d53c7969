#pragma once

#include "app/Singleton.h"
#include "battleui/hud/InstancePool.h"

namespace game {

class MonsterBase;
class UIMonsterHp;

/// Hands out the small health bars that follow ordinary monsters.
class UIMonsterHpManager final : public StaticUI<UIMonsterHpManager> {
    COMPONENT(UIMonsterHpManager, StaticUI<UIMonsterHpManager>);

public:
    /// A boss, an elite and a monster without an "hp_point" get none, and nobody does without a manager in the scene.
    static void Show(Ref<MonsterBase> unit);

protected:
    /// Takes the monsters that the units show, while it is the one that serves the static calls.
    void OnWake() override;

private:
    Template<UIMonsterHp> bar;

    InstancePool<UIMonsterHp> m_queue;
};

} // namespace game
