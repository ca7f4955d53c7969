#include "battle/hazards/GimmickLightingWater.h"

#include "engine/content/Register.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(GimmickLightingWater, goEffect, slowOffset);

namespace {

/// The one slow that all pools share. It goes with the player it was put on.
struct WaterSlow {
    Ref<PlayerBase> slowed;
    float m_addedSlowOffset = 0;
    /// Further pools that they stand in.
    int m_stackedSlow = 0;
};

} // namespace

void GimmickLightingWater::GimmickEvent(Object& other) {
    const Ref<PlayerBase> player = AsPlayer(other);
    if (!isOn || isWait || !player) return;
    Soak(*player, goEffect);
    if (slowOffset == 0) return;

    WaterSlow& slow = State<WaterSlow>();
    if (slow.slowed == player) {
        ++slow.m_stackedSlow;
    } else {
        slow = {player, slowOffset, 0};
        player->fSlowOffset += slowOffset;
    }
}

void GimmickLightingWater::ClearGimmick() {
    StopDotDamage();
    WaterSlow& slow = State<WaterSlow>();
    if (!slow.slowed || slowOffset == 0) return;
    if (slow.m_stackedSlow > 0) {
        --slow.m_stackedSlow;
    } else {
        slow.slowed->fSlowOffset -= slow.m_addedSlowOffset;
        slow = {};
    }
}

} // namespace game
