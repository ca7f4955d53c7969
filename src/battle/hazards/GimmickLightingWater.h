#pragma once

#include "battle/hazards/GimmickBase.h"

namespace game {

/// Charged water, which hurts and slows the player while they wade in it. Pools that overlap slow only once.
class GimmickLightingWater final : public GimmickBase {
    COMPONENT(GimmickLightingWater, GimmickBase);

protected:
    void GimmickEvent(Object& other) override;
    void ClearGimmick() override;

private:
    /// Plays on the player as they step in.
    Template<Object> goEffect;
    /// Added to their speed.
    float slowOffset = 0;
};

} // namespace game
