#pragma once

#include "battle/hazards/GimmickTrap.h"

namespace game {

/// A plate that springs a trap, once, when the player steps on it.
class GimmickTrapButton final : public Component {
    COMPONENT(GimmickTrapButton, Component);

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<GimmickTrap> trap;
    Ref<Collider> triggerCollider;
    /// Its local place when it is pressed.
    Vec3 targetPosition;
    float fPushTime = 0.2f;
};

} // namespace game
