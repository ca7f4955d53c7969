#pragma once

#include "app/Singleton.h"

namespace game {

/// The part of the battle manager that runs in every frame, across the scenes of a run: it keeps the clock, notices
/// the player's death once all units have moved, and has a finished run settled. While the window has lost the focus
/// in the battle scene, it holds the fight still, and there it has each change of the rubies uploaded at once.
class BattleReferee final : public SingletonDontDestroyed<BattleReferee> {
    COMPONENT(BattleReferee, Singleton<BattleReferee>);

public:
    void KillLateMonsters();

protected:
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;

private:
    void HoldWhileAway();
    void WatchPlayer();
    void AwaitFreeRevive();
    Task coKillMonster();

    /// Seconds spent in `REVIVE`.
    float m_reviveDelayTime = 0;
    /// Whether it holds the pause reason `Background`.
    bool m_away = false;
};

} // namespace game
