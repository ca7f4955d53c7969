#pragma once

#include "app/Singleton.h"

namespace game {

/// The part of the battle manager that runs in every frame, across the scenes of a run: it keeps the clock, notices
/// the player's death once all units have moved, and has a finished run settled.
class BattleReferee final : public SingletonDontDestroyed<BattleReferee> {
    COMPONENT(BattleReferee, Singleton<BattleReferee>);

public:
    void KillLateMonsters();

protected:
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void WatchPlayer();
    void AwaitFreeRevive();
    Task coKillMonster();

    /// Seconds spent in `REVIVE`.
    float m_reviveDelayTime = 0;
};

} // namespace game
