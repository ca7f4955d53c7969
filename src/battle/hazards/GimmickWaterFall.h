#pragma once

#include "battle/hazards/GimmickBase.h"

namespace engine {
class Animator;
}

namespace game {

/// Water that pours after a warning, and hurts and slows the player. Its volume sits under `goEffect`, which content
/// leaves inactive.
class GimmickWaterFall final : public GimmickBase {
    COMPONENT(GimmickWaterFall, GimmickBase);

public:
    /// Starts the cycle anew.
    void GimmickStartForce();

protected:
    void OnWake() override { m_cycle = StartTask(coCycle()); }
    void GimmickEvent(Object& other) override;
    void ClearGimmick() override;
    void OnHitVolumeExit() override { StopDotDamage(); }

private:
    Task coCycle();
    void StopPouring();

    Ref<Object> goIndicator;
    Ref<Object> goEffect;
    Ref<Animator> animator;
    /// What is added to the player's speed, and for how long.
    float slowOffset = 0;
    float fTime = 0;
    Task m_cycle;
};

} // namespace game
