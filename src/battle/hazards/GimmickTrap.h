#pragma once

#include "battle/hazards/GimmickBase.h"

namespace game {

enum class TrapState { DownWait, Attack, AttackWait, Down };

/// Moves `object` in its parent from `from` to `to` over `seconds`, a step each frame. The spikes and their button
/// both slide so.
Task coSlide(Ref<Object> object, Vec3 from, Vec3 to, float seconds);

/// Spikes that hurt the player and monsters alike, once for each thrust or step onto them.
class GimmickTrap final : public GimmickBase {
    COMPONENT(GimmickTrap, GimmickBase);

public:
    /// Starts the cycle anew, unless the trap is switched off.
    void GimmickStartForce();

protected:
    void OnStart() override;
    void GimmickEvent(Object& other) override;
    void ClearGimmick() override;
    void OnHitVolumeExit() override { StopDotDamage(); }

private:
    Task coCycle();

    /// The spikes, which content places at rest. They are up at their parent's origin.
    OptionalRef<Object> goThorn;
    float fUpTime = 0.2f, fDownTime = 0.5f;
    /// A share of the victim's full health.
    float fDamagePercent = 0;
    /// Otherwise it thrusts once, when a button is stepped on.
    bool isLooped = false;

    Vec3 trapStartPos;
    TrapState state = TrapState::Attack;
    bool turnOffTrap = false;
    Task m_cycle;
};

} // namespace game
