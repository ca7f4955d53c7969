#pragma once

#include "units/player/CharFSM.h"
#include "units/player/PlayerBase.h"

namespace game {

/// The base of the player's states, with the choice of its target.
class PlayerFSM : public CharFSM {
    REFLECT(PlayerFSM, CharFSM);

public:
    /// Where a push of the stick points on the ground, as the main camera sees `position`.
    static Vec3 OnGround(Vec2 push, Vec3 position);

protected:
    PlayerBase& Player();

    bool HasTarget();
    /// Keeps a live target unless `isRefresh`, else takes the nearest. Returns `HasTarget`.
    bool CheckSetupTarget(bool isRefresh);
    /// Finds the two nearest monsters that may be aimed at. Either may be empty.
    void GetTargetList();
    /// Turns part of the way, as a body does.
    void TurnToward(Vec3 direction);
    /// Sets what the clips go by.
    void ShowStanding();
    void ShowWalking();

    Ref<UnitBase> unitNearFirst, unitNearSecond;

private:
    Ref<PlayerBase> m_player;
};

} // namespace game
